// The bonus stage.
#include "game/tfmain.h"

void TfMain::initialiserBonusOr() {}
void TfMain::initialiserNuages() {}
void TfMain::aniReadyFinish(ui::Animation* /*Sender*/) {}
void TfMain::aniGoFinish(ui::Animation* /*Sender*/) {}
void TfMain::deplacerBonusOr() {}
void TfMain::deplacerNuages() {}
void TfMain::deplacerJoueurBonusDroite() {}
void TfMain::deplacerJoueurBonusGauche() {}
void TfMain::deplacerJoueurBonusHaut() {}
void TfMain::deplacerJoueurBonusBas() {}
bool TfMain::estFinBonus() {
    return false;
}
TCollisionAvec TfMain::testerCollisionsBonus() {
    return TCollisionAvec::pasDeCollision;
}
void TfMain::btnPlayClick(QObject* /*Sender*/) {}
