#include "game/tfmain.h"

void TfMain::deplacerJoueur() {}

TCollisionAvec TfMain::testerCollisions() {
    return TCollisionAvec::pasDeCollision;
}

void TfMain::aniParticuleBonusFinish(ui::Animation* Sender) {
    Q_UNUSED(Sender);
}

void TfMain::aniParticuleBonusProcess(ui::Animation* Sender) {
    Q_UNUSED(Sender);
}
