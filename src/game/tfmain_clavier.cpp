#include "game/tfmain.h"

void TfMain::FormKeyDown(int& Key, QChar& KeyChar, Qt::KeyboardModifiers Shift) {
    Q_UNUSED(Key);
    Q_UNUSED(KeyChar);
    Q_UNUSED(Shift);
}

void TfMain::FormKeyUp(int& Key, QChar& KeyChar, Qt::KeyboardModifiers Shift) {
    Q_UNUSED(Key);
    Q_UNUSED(KeyChar);
    Q_UNUSED(Shift);
}

void TfMain::stopperMouvement(bool droite) {
    Q_UNUSED(droite);
}

void TfMain::relacherHautBas() {}

void TfMain::autoriserCourse() {}

void TfMain::gererRelacheCourse() {}

void TfMain::initialiserTouches(bool initierAction) {
    Q_UNUSED(initierAction);
}

void TfMain::tPeutCourirTimer() {}

void TfMain::tCourtTimer() {}

void TfMain::tJoypadTimer() {}

void TfMain::lireJoypad() {}
