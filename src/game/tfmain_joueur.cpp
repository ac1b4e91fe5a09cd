#include "game/tfmain.h"

void TfMain::gererTouches() {}

void TfMain::avancer() {}

void TfMain::reculer() {}

void TfMain::sauter() {}

void TfMain::orienterSaut() {}

void TfMain::animerHaut() {}

void TfMain::accroupir() {}

void TfMain::gererAction() {}

void TfMain::setAnimationPrecedente() {}

QPoint TfMain::getPositionJoueur() const {
    return {};
}

void TfMain::animerPoussiereSaut() {}

void TfMain::aniPoussiereFinish(ui::Animation* Sender) {
    Q_UNUSED(Sender);
}
