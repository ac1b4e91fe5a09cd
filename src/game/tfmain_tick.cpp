#include "game/tfmain.h"

void TfMain::tGameloopTimer() {}

void TfMain::executerBoucleJeu() {}

void TfMain::entretenirMusique() {}

void TfMain::centrerNuit() {}

void TfMain::FormPaint() {}

void TfMain::tFPSTimer() {}

void TfMain::executerBoucleBonus() {}

void TfMain::terminerBonus() {}

QString TfMain::formaterChrono(TDateTime temps) {
    Q_UNUSED(temps);
    return {};
}
