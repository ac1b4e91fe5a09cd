// The how-to-play screen's twelve steps: sheet, caption, highlighted control and movement of each.
#include "screens/tgamehowtoplay.h"

#include "game/usounds.h"
#include "game/uutils.h"
#include "ui/bitmaplistanimation.h"
#include "ui/effect.h"
#include "ui/floatanimation.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/mediaplayer.h"
#include "ui/rectangle.h"
#include "ui/timer.h"

#include <array>

namespace {

// The order matches the `icones` array in `afficherAction`: none, then Image5, Image6, Image8,
// Image9, Image4, Image2.
enum class Touche { aucune, gauche, droite, haut, bas, action, saut };
enum class Mouvement {
    aucun,
    marcheGauche,
    marcheDroite,
    arret,
    saut,
    derriere,
    devant,
    courseGauche,
    courseDroite
};

// One step: the sheet's file name without ".png", its frame count, whether it loops, and its
// duration in seconds, then the caption, control, pulse widths and movement.
struct Etape {
    const char* planche;
    int images;
    bool boucle;
    double duree;
    const char* legende; // nullptr: no caption
    Touche touche;
    double de, a; // icon width at the start and end of the pulse
    bool tenir;   // the icon stays pulsed 0.2 s longer
    Mouvement mouvement;
};

// In the order of TAction. The "back" and "front" steps also light the up control (second pulse).
constexpr std::array<Etape, 12> kEtapes = {{
    {"idle", 8, true, 0.8, nullptr, Touche::aucune, 0, 0, false, Mouvement::aucun},
    {"walk-left", 8, true, 0.8, "Move left", Touche::gauche, 55, 45, false, Mouvement::marcheGauche},
    {"walk", 8, true, 0.8, "Move right", Touche::droite, 55, 45, false, Mouvement::marcheDroite},
    {"jump-back", 1, true, 0.8, "See background", Touche::haut, 50, 40, false, Mouvement::arret},
    {"crouch", 6, true, 0.8, "Crouch", Touche::bas, 50, 40, false, Mouvement::arret},
    {"jump", 3, false, 0.4, "Jump", Touche::saut, 90, 80, false, Mouvement::saut},
    {"idle", 8, true, 0.8, "Performs the action mentioned on the panel", Touche::action, 90, 80, false,
     Mouvement::aucun},
    {"attack1", 5, true, 0.5, "Attack when you have a sword", Touche::action, 90, 80, false,
     Mouvement::aucun},
    {"jump-back", 1, false, 0.4, "Go on the back", Touche::saut, 90, 80, false, Mouvement::derriere},
    {"jump-front", 1, false, 0.4, "Go on the front", Touche::saut, 90, 80, false, Mouvement::devant},
    {"run-left", 8, true, 0.5, "Run when you have a super boots", Touche::gauche, 55, 45, true,
     Mouvement::courseGauche},
    {"run", 8, true, 0.5, "Run when you have a super boots", Touche::droite, 1, 45, true,
     Mouvement::courseDroite},
}};

// A walk takes this whole period, a run half of it, and each half of a jump (2000 - 100) / 2 = 950
// ms.
constexpr int kIntervalle = 2000;      // ms between two steps
constexpr double kMarche = 220;        // pixels walked or run per step
constexpr double kSaut = 128;          // height of a jump in pixels
// A jump to the back lands at a smaller Y; a jump to the front lands the same amount lower.
constexpr double kChangementPlan = 32; // a jump to the back lands this much higher

} // namespace

void TGameHowToPlay::Initialiser() {
    termine = false;
    // A showing cut short may have left the hero off the ground.
    arreterDeplacements();
    // `deplacer` moves the hero from where he is, so every showing starts him at the centre and on
    // the ground.
    imgJoueur->setPosition(QPointF((layHowToPlay->width() - imgJoueur->width()) * 0.5, solY_));
    mpMusique->setVolume(volumeMusique);
    if (musiques)
        mpMusique->play();
    action = TAction::idle;
    // A fresh period, even when the screen is shown again without having been left.
    tChangementAction->setEnabled(false);
    tChangementAction->setEnabled(true);
    afficherAction();
}

void TGameHowToPlay::quitter() {
    tChangementAction->setEnabled(false);
    arreterDeplacements();
    // Without the run steps' extra pulse.
    aniZoom->setTag(0);
    for (ui::Animation* a : std::initializer_list<ui::Animation*>{aniZoom, aniZoom2, aniPlayer})
        a->stop();
    mpMusique->stop();
    setVisible(false);
}

void TGameHowToPlay::arreterDeplacements() {
    // The tag is cleared before stopping, so that `aniDeplacementFinish`, should it run, starts
    // nothing after the stop.
    aniDeplacement->setTag(0);
    aniDeplacement->stopAtCurrent();
    aniDeplacement2->stopAtCurrent();
}

void TGameHowToPlay::tChangementActionTimer() {
    if (!termine)
        action = TAction(int(action) + 1);
    afficherAction();
}

void TGameHowToPlay::afficherAction() {
    rgbEffect->setEnabled(false);
    rgbEffect2->setEnabled(false);
    // The tag is cleared before the pulses are stopped, so the previous step gets no extra pulse.
    aniZoom->setTag(0);
    for (ui::FloatAnimation* a : {aniZoom, aniZoom2})
        if (a->running())
            a->stop();
    reinitialiserTouches();
    recInfoSpecial->setVisible(false);
    lblMessage->setVisible(false);
    if (termine) {
        tChangementAction->setEnabled(false);
        lblPlay->setText(QStringLiteral("Start"));
        lblMessage->setText(QStringLiteral("You are ready to play !"));
        lblMessage->setVisible(true);
        return;
    }
    // The `termine` guard and the stop after `runRight` keep `action` within the table's 12
    // entries.
    const Etape& e = kEtapes[std::size_t(action)];
    if (e.legende) {
        lblMessage->setText(QString::fromUtf8(e.legende));
        lblMessage->setVisible(true);
    }
    // The panel shows only on the step whose action it names.
    recInfoSpecial->setVisible(action == TAction::action);
    const std::array<ui::Image*, 7> icones = {nullptr, Image5, Image6, Image8, Image9, Image4, Image2};
    if (e.touche != Touche::aucune) {
        surligner(rgbEffect, aniZoom, icones[std::size_t(e.touche)], e.de, e.a);
        // Set once the pulse has started; `aniZoomFinish` reads it when the pulse ends.
        aniZoom->setTag(e.tenir ? 1 : 0);
    }
    // The back and front steps also pulse the up icon from 50 to 40.
    if (action == TAction::back || action == TAction::front)
        surligner(rgbEffect2, aniZoom2, Image8, 50, 40);
    deplacer(action);
    jouerPlanche(QString::fromLatin1(e.planche), e.images, e.boucle, e.duree);
    if (action == TAction::runRight)
        termine = true;
}

// The same effect and pulse serve every control: each call moves them onto the given icon as its
// children before starting.
void TGameHowToPlay::surligner(ui::FillRGBEffect* effet, ui::FloatAnimation* pulsation, ui::Image* icone,
                               double de, double a) {
    icone->addChild(effet);
    effet->setEnabled(true);
    icone->addChild(pulsation);
    pulsation->setStartValue(de);
    pulsation->setStopValue(a);
    pulsation->start();
}

void TGameHowToPlay::jouerPlanche(const QString& planche, int images, bool boucle, double duree) {
    QPixmap feuille;
    // If loading fails, the sheet is handed over as it is.
    chargerImage(feuille, planche + QStringLiteral(".png"));
    aniPlayer->stop();
    aniPlayer->setAnimationBitmap(feuille);
    aniPlayer->setAnimationCount(images);
    aniPlayer->setLoop(boucle);
    aniPlayer->setDuration(duree);
    aniPlayer->setInverse(false);
    aniPlayer->start();
}

void TGameHowToPlay::deplacer(TAction etape) {
    const Mouvement m = kEtapes[std::size_t(etape)].mouvement;
    switch (m) {
    case Mouvement::aucun:
        return;
    case Mouvement::arret:
        // Standing steps halt any walk and clear the tag, so no rest sheet follows.
        aniDeplacement->stop();
        aniDeplacement->setTag(0);
        return;
    case Mouvement::marcheGauche:
    case Mouvement::marcheDroite:
    case Mouvement::courseGauche:
    case Mouvement::courseDroite: {
        // A walk that is still finishing lands first, so that the hero comes back to the centre.
        if (aniDeplacement->running())
            aniDeplacement->stop();
        // A run lasts 1000 ms and a walk 2000 ms. Tag 2 marks a run to the left, 3 a run to the
        // right, and 0 a walk, which gets no rest sheet.
        const bool course = m == Mouvement::courseGauche || m == Mouvement::courseDroite;
        const bool gauche = m == Mouvement::marcheGauche || m == Mouvement::courseGauche;
        // Each step sets its own easing, whatever the step before set: a walk is even, a run slows
        // into the rest that follows it.
        aniDeplacement->setPropertyName(QStringLiteral("position.x"));
        aniDeplacement->setInterpolation(course ? ui::Interpolation::Sinusoidal : ui::Interpolation::Linear);
        aniDeplacement->setAnimationType(course ? ui::AnimationType::Out : ui::AnimationType::In);
        aniDeplacement->setStartValue(imgJoueur->x());
        // The movement is relative: from X 192, a walk left goes to 192 - 220 = -28.
        aniDeplacement->setStopValue(imgJoueur->x() + (gauche ? -kMarche : kMarche));
        aniDeplacement->setDuration((course ? kIntervalle / 2 : kIntervalle) / 1000.0);
        aniDeplacement->setTag(course ? (gauche ? 2 : 3) : 0);
        aniDeplacement->start();
        return;
    }
    case Mouvement::saut:
    case Mouvement::derriere:
    case Mouvement::devant: {
        // The rise eases out over 0.95 s and its tag 1 starts the fall. From Y -49 the hero rises
        // to -177, then lands at -49 for a jump, -81 to the back or -17 to the front.
        const double y = imgJoueur->y();
        const double fin =
            m == Mouvement::saut ? y : (m == Mouvement::derriere ? y - kChangementPlan : y + kChangementPlan);
        const double duree = (kIntervalle - 100) / 2 / 1000.0;
        // A jump reuses the horizontal animation on Y; each walk sets the property back to
        // `position.x`.
        aniDeplacement->setPropertyName(QStringLiteral("position.Y"));
        aniDeplacement->setStartValue(y);
        aniDeplacement->setStopValue(y - kSaut);
        aniDeplacement->setInterpolation(ui::Interpolation::Sinusoidal);
        aniDeplacement->setAnimationType(ui::AnimationType::Out);
        aniDeplacement->setDuration(duree);
        aniDeplacement->setTag(1);
        aniDeplacement2->setStartValue(y - kSaut);
        aniDeplacement2->setStopValue(fin);
        aniDeplacement2->setInterpolation(ui::Interpolation::Sinusoidal);
        aniDeplacement2->setAnimationType(ui::AnimationType::In);
        aniDeplacement2->setDuration(duree);
        aniDeplacement->start();
        return;
    }
    }
}

void TGameHowToPlay::aniDeplacementFinish() {
    // Tag 1 ends a jump's rise, 2 and 3 end a run; a walk or a cleared tag does nothing.
    switch (aniDeplacement->tag()) {
    case 1:
        aniDeplacement2->start();
        break;
    case 2:
    case 3:
        // A run rests on the idle sheet that faces its direction.
        jouerPlanche(aniDeplacement->tag() == 2 ? QStringLiteral("idle-left") : QStringLiteral("idle"), 8,
                     true, 0.8);
        aniDeplacement->setTag(0);
        break;
    default:
        break;
    }
}

void TGameHowToPlay::aniZoomFinish() {
    if (aniZoom->tag() != 1)
        return;
    // The tag is cleared first, so the extra pulse happens only once. Starting at 45 toward the
    // step's stop width (45 on run steps) holds the icon pulsed 0.2 s longer.
    aniZoom->setTag(0);
    aniZoom->setStartValue(45);
    aniZoom->start();
}
