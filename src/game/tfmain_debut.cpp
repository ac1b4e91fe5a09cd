#include "game/tfmain.h"

void TfMain::initialiserNiveau(bool complet, int initX, int initY, int plan) {
    Q_UNUSED(complet);
    Q_UNUSED(initX);
    Q_UNUSED(initY);
    Q_UNUSED(plan);
}

TDateTime TfMain::maintenant() const {
    return 0;
}
