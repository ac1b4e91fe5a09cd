#include "game/tfmain.h"

bool TfMain::estFinDeJeu() {
    return false;
}

void TfMain::aniPlayerFinish(ui::Animation* Sender) {
    Q_UNUSED(Sender);
}

void TfMain::terminerPartie() {}

void TfMain::arreterJeu() {}

void TfMain::ajouterHighScore() {}

void TfMain::libererPlateformeTombe() {}
