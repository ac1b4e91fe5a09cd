#include "game/tfmain.h"

void TfMain::calculerBornes() {}

void TfMain::deplacerNiveaux() {}

void TfMain::deplacementNormal() {}

void TfMain::deplacementBornerX() {}

void TfMain::deplacementBornerY() {}

void TfMain::deplacementBornerHautBas() {}

void TfMain::deplacementBornerHautBasEtGaucheDroite() {}

void TfMain::deplacerScrollings(TAxes axe, float vitesseX, float vitesseYScolling,
                                bool deplacementPlateforme) {
    Q_UNUSED(axe);
    Q_UNUSED(vitesseX);
    Q_UNUSED(vitesseYScolling);
    Q_UNUSED(deplacementPlateforme);
}

void TfMain::mettreScrollingPremierPlan() {}

void TfMain::gererAnimations() {}

void TfMain::FormResize() {}
