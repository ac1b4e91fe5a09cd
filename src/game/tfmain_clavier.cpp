// Keyboard: key events set and clear the held-key flags; the tick acts on them (tfmain_joueur.cpp).
// Key codes are the platform's virtual key codes (arrows 37 to 40, Escape 27) or, for letters,
// character codes, as the key bindings store them.
#include "game/tfmain.h"

#include "screens/tfstore.h"
#include "ui/animation.h"
#include "ui/effect.h"
#include "ui/floatanimation.h"
#include "ui/layout.h"
#include "ui/rectangle.h"
#include "ui/timer.h"

#include <QFocusEvent>
#include <QKeyEvent>

#include <utility>

namespace {

constexpr int kEchap = 27;
constexpr int kGauche = 37;
constexpr int kHaut = 38;
constexpr int kDroite = 39;
constexpr int kBas = 40;

bool correspond(int code, int Key) {
    return code != 0 && code == Key;
}

// The code a key event stands for among the bindings: its key code, a letter's as the lower-case
// character (65 to 90 are the letter keys' virtual codes), and the typed character only for an
// event without a key code. A character that shares a named key's code (' is 39, the right
// arrow's) binds nothing: bindings answer keys, not characters.
int codeLie(int Key, QChar KeyChar) {
    if (Key >= 'A' && Key <= 'Z')
        return Key - 'A' + 'a';
    if (Key != 0)
        return Key;
    const int c = KeyChar.toLower().unicode();
    switch (c) {
    case 13:
    case 16:
    case 17:
    case kEchap:
    case kGauche:
    case kHaut:
    case kDroite:
    case kBas:
        return 0;
    default:
        return c;
    }
}

// In a bonus stage each arrow flies the plane one way: the flag it holds, the opposite flag and the
// speed of its axis.
struct TVol {
    bool TfMain::*touche;
    bool TfMain::*opposee;
    float TfMain::*vitesse;
};

const TVol* volDeFleche(int code) {
    static const TVol vols[] = {
        {&TfMain::toucheGauche, &TfMain::toucheDroite, &TfMain::accelerationH},
        {&TfMain::toucheHaut, &TfMain::toucheBas, &TfMain::accelerationV},
        {&TfMain::toucheDroite, &TfMain::toucheGauche, &TfMain::accelerationH},
        {&TfMain::toucheBas, &TfMain::toucheHaut, &TfMain::accelerationV},
    };
    return code >= kGauche && code <= kBas ? &vols[code - kGauche] : nullptr;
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
    case Qt::Key_Space:
        return 32;
    default:
        break;
    }
    // Letters bind as their lower-case characters, whether Shift is down or not.
    if (cleQt >= Qt::Key_A && cleQt <= Qt::Key_Z)
        return cleQt - Qt::Key_A + 'a';
    // %, &, ' and ( carry the arrows' codes: they bind nothing.
    if (cleQt >= Qt::Key_Percent && cleQt <= Qt::Key_ParenLeft)
        return 0;
    return cleQt > 0x20 && cleQt <= 0x7e ? cleQt : 0;
}

void TfMain::keyPressEvent(QKeyEvent* event) {
    if (event->isAutoRepeat() && layZoneJeu->isVisible()) {
        event->accept();
        return;
    }
    toucheRepetee_ = event->isAutoRepeat();
    ui::Window::keyPressEvent(event);
    toucheRepetee_ = false;
}

void TfMain::focusOutEvent(QFocusEvent* event) {
    // Keys let go in another window never send their release here: each held key is let go now, and
    // no flag outlives them.
    const QSet<int> tenues = std::exchange(touchesTenues_, {});
    for (int code : tenues)
        relacherTouche(code);
    initialiserTouches(true);
    ui::Window::focusOutEvent(event);
}

void TfMain::FormKeyDown(int& Key, QChar& KeyChar, Qt::KeyboardModifiers /*Shift*/) {
    const int code = codeLie(Key, KeyChar);
    if (code != 0)
        touchesTenues_.insert(code);
    if (!layZoneJeu->isVisible())
        return;
    if (code == kEchap)
        gererEchap();
    // Keys pressed during a pause count from the resumption (reprendreTouches).
    else if (!enPause)
        appuyerTouche(code);
    Key = 0;
}

void TfMain::appuyerTouche(int code) {
    if (niveauBonus) {
        const TVol* vol = volDeFleche(code);
        if (vol && !(this->*vol->touche)) {
            this->*vol->touche = true;
            this->*vol->opposee = false;
        }
        return;
    }
    if (correspond(codeToucheDroite, code)) {
        toucheDroite = true;
        autoriserCourse(true);
    }
    if (correspond(codeToucheGauche, code)) {
        toucheGauche = true;
        autoriserCourse(false);
    }
    if (correspond(codeToucheBas, code))
        toucheBas = true;
    if (correspond(codeToucheHaut, code))
        toucheHaut = true;
    if (correspond(codeToucheSaut, code))
        toucheSauter = true;
    if (correspond(codeToucheAction, code))
        toucheAction = true;
}

// Escape pauses and resumes play; it leaves a shop as its way out does, and waits while the
// screen is changing.
void TfMain::gererEchap() {
    if (transitionEnCours())
        return;
    if (frmStore->isVisible())
        frmStorebtnForgeBackClick();
    else
        basculerPause(true);
}

bool TfMain::transitionEnCours() const {
    return PixelateEffect->enabled() || aniGoto->running() || (niveauBonus && rectangleBonusFin->isVisible());
}

void TfMain::FormKeyUp(int& Key, QChar& KeyChar, Qt::KeyboardModifiers /*Shift*/) {
    const int code = codeLie(Key, KeyChar);
    touchesTenues_.remove(code);
    relacherTouche(code);
}

void TfMain::relacherTouche(int code) {
    if (enPause)
        return;
    // The arrow that starts a flight ends it, whatever the movement keys are bound to.
    if (niveauBonus) {
        if (const TVol* vol = volDeFleche(code)) {
            this->*vol->touche = false;
            this->*vol->vitesse = 0;
        }
        return;
    }
    const bool droite = correspond(codeToucheDroite, code);
    const bool gauche = correspond(codeToucheGauche, code);
    const bool haut = correspond(codeToucheHaut, code);
    const bool bas = correspond(codeToucheBas, code);
    const bool saut = correspond(codeToucheSaut, code);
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
    if (correspond(codeToucheAction, code))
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
    // Whatever pose the release leaves, the key let go no longer walks: under up or down its flag
    // would outlive it and the hero would walk on alone.
    (droite ? toucheDroite : toucheGauche) = false;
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
        return;
    }
    // A grant lasts while the key that earned it is held: a later single press must not run.
    if (!joueurCourt)
        peutCourirDroite = peutCourirGauche = false;
    if (aSuperBottes) {
        peutCourir = true;
        tPeutCourir->setEnabled(true);
    }
}

// A pause or a shop ends the run and its energy drain; the next run needs a new double tap.
void TfMain::arreterCourse() {
    joueurCourt = peutCourir = peutCourirDroite = peutCourirGauche = false;
    tCourt->setEnabled(false);
    tPeutCourir->setEnabled(false);
}

void TfMain::reprendreTouches() {
    initialiserTouches(true);
    for (int code : std::as_const(touchesTenues_))
        appuyerTouche(code);
    // The action key acts on a press only: one held through a shop must not open it again.
    toucheAction = false;
    const bool horizontale = toucheDroite || toucheGauche;
    if (niveauBonus) {
        if (!horizontale)
            accelerationH = 0;
        if (!toucheHaut && !toucheBas)
            accelerationV = 0;
        return;
    }
    if (horizontale)
        return;
    // Released while paused: the hero stops as at a release.
    switch (oldAnimation) {
    case TAnimationJoueur::marcheDroite:
    case TAnimationJoueur::marcheGauche:
    case TAnimationJoueur::courtDroite:
    case TAnimationJoueur::courtGauche:
        vitesseX = 0;
        oldAnimation =
            oldDirection == TDirection::droite ? TAnimationJoueur::idleDroite : TAnimationJoueur::idleGauche;
        break;
    case TAnimationJoueur::haut:
    case TAnimationJoueur::bas:
        // Up or down let go while paused: the hero gets up as at their release.
        if (!toucheHaut && !toucheBas)
            relacherHautBas();
        break;
    default:
        break;
    }
}

// Only the direction the hero faces, pressed again, earns the run; the other direction earns
// nothing, so no grant waits for a later single press.
void TfMain::autoriserCourse(bool droite) {
    if (!peutCourir)
        return;
    const bool faceADroite = direction == TDirection::droite;
    peutCourirDroite = droite && faceADroite;
    peutCourirGauche = !droite && !faceADroite;
}

void TfMain::tPeutCourirTimer() {
    peutCourir = false;
    tPeutCourir->setEnabled(false);
}

void TfMain::tCourtTimer() {
    nbEnergie -= endurance;
    recMarqueurEnergie->setWidth(nbEnergie);
}
