// Keyboard: key events set and clear the held-key flags; the tick acts on them (tfmain_joueur.cpp).
// Key codes are the platform's virtual key codes (arrows 37 to 40, Escape 27) or, for letters,
// character codes, as the key bindings store them.
#include "game/tfmain.h"

#include "ui/layout.h"
#include "ui/rectangle.h"
#include "ui/timer.h"

namespace {

constexpr int kEchap = 27;
constexpr int kGauche = 37;
constexpr int kHaut = 38;
constexpr int kDroite = 39;
constexpr int kBas = 40;

// A bound code matches the key's code or the character it types; 0 binds nothing.
bool correspond(int code, int Key, QChar KeyChar) {
    return code != 0 && (code == Key || code == int(KeyChar.unicode()));
}

} // namespace

int codeToucheVirtuel(int cleQt) {
    switch (cleQt) {
    case Qt::Key_Left:
        return kGauche;
    case Qt::Key_Up:
        return kHaut;
    case Qt::Key_Right:
        return kDroite;
    case Qt::Key_Down:
        return kBas;
    case Qt::Key_Escape:
        return kEchap;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Shift:
        return 16;
    case Qt::Key_Control:
        return 17;
    default:
        // Space, digits and the letters A to Z carry the same codes in both tables.
        return cleQt >= 0x20 && cleQt <= 0x7e ? cleQt : 0;
    }
}

void TfMain::FormKeyDown(int& Key, QChar& KeyChar, Qt::KeyboardModifiers /*Shift*/) {
    if (!layZoneJeu->isVisible())
        return;
    if (Key == kEchap)
        basculerPause(true);
    if (niveauBonus) {
        auto fleche = [](bool& appuyee, bool& opposee) {
            if (!appuyee) {
                appuyee = true;
                opposee = false;
            }
        };
        if (Key == kGauche)
            fleche(toucheGauche, toucheDroite);
        if (Key == kHaut)
            fleche(toucheHaut, toucheBas);
        if (Key == kDroite)
            fleche(toucheDroite, toucheGauche);
        if (Key == kBas)
            fleche(toucheBas, toucheHaut);
    } else {
        if (correspond(codeToucheDroite, Key, KeyChar)) {
            toucheDroite = true;
            autoriserCourse();
        }
        if (correspond(codeToucheGauche, Key, KeyChar)) {
            toucheGauche = true;
            autoriserCourse();
        }
        if (correspond(codeToucheBas, Key, KeyChar))
            toucheBas = true;
        if (correspond(codeToucheHaut, Key, KeyChar))
            toucheHaut = true;
        if (correspond(codeToucheSaut, Key, KeyChar))
            toucheSauter = true;
        if (correspond(codeToucheAction, Key, KeyChar))
            toucheAction = true;
    }
    Key = 0;
}

void TfMain::FormKeyUp(int& Key, QChar& KeyChar, Qt::KeyboardModifiers /*Shift*/) {
    if (enPause)
        return;
    const bool droite = correspond(codeToucheDroite, Key, KeyChar);
    const bool gauche = correspond(codeToucheGauche, Key, KeyChar);
    const bool haut = correspond(codeToucheHaut, Key, KeyChar);
    const bool bas = correspond(codeToucheBas, Key, KeyChar);
    const bool saut = correspond(codeToucheSaut, Key, KeyChar);
    if (niveauBonus) {
        if (droite || gauche) {
            (droite ? toucheDroite : toucheGauche) = false;
            accelerationH = 0;
        }
        if (bas || haut) {
            (bas ? toucheBas : toucheHaut) = false;
            accelerationV = 0;
        }
        return;
    }
    if (droite) {
        stopperMouvement(true);
        gererRelacheCourse();
    }
    if (gauche) {
        stopperMouvement(false);
        gererRelacheCourse();
    }
    if (haut || bas)
        relacherHautBas();
    if (haut || bas || saut)
        toucheSauter = false;
    if (saut)
        direction = oldDirection;
    if (correspond(codeToucheAction, Key, KeyChar))
        toucheAction = false;
}

void TfMain::initialiserTouches(bool initierAction) {
    toucheDroite = toucheGauche = toucheHaut = toucheBas = toucheSauter = false;
    if (initierAction)
        toucheAction = false;
}

void TfMain::stopperMouvement(bool droite) {
    vitesseX = 0;
    if (toucheHaut) {
        animerHaut();
        toucheHaut = false;
    } else if (toucheBas) {
        accroupir();
        toucheBas = false;
    } else if (!droite && oldDirection != TDirection::droite) {
        oldAnimation = TAnimationJoueur::idleGauche;
        toucheGauche = false;
    } else {
        oldAnimation = TAnimationJoueur::idleDroite;
        toucheDroite = toucheGauche = false;
    }
}

void TfMain::relacherHautBas() {
    toucheHaut = toucheBas = false;
    if (direction == TDirection::droite)
        stopperMouvement(true);
}

// Running: release a direction and press it again within the 150 ms window (boots needed).
void TfMain::gererRelacheCourse() {
    if (joueurCourt && !toucheDroite && !toucheGauche) {
        joueurCourt = peutCourirDroite = peutCourirGauche = false;
        tCourt->setEnabled(false);
    } else if (aSuperBottes) {
        peutCourir = true;
        tPeutCourir->setEnabled(true);
    }
}

void TfMain::autoriserCourse() {
    if (!peutCourir)
        return;
    peutCourirDroite = direction == TDirection::droite;
    peutCourirGauche = !peutCourirDroite;
}

void TfMain::tPeutCourirTimer() {
    peutCourir = false;
    tPeutCourir->setEnabled(false);
}

void TfMain::tCourtTimer() {
    nbEnergie -= endurance;
    recMarqueurEnergie->setWidth(nbEnergie);
}
