// Plane switching: the hero jumps (or, for a teleport, is placed) between the front plane layNiveau
// and the back plane layNiveau2; the front plane fades while he is behind it.
#include "game/tfmain.h"

#include "game/mouvementjoueur.h"
#include "game/ugame.h"
#include "game/usounds.h"
#include "ui/floatanimation.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/rectangle.h"

namespace {

// Added to SCALE while the hero stands on the back plane, so the play area zooms from SCALE to
// SCALE + 0.05 and back.
constexpr float kZoomPlan2 = 0.05f;

} // namespace

// The back plane counts as usable only when recPlateforme2 holds at least one platform; an empty
// one refuses both the jump and the placement there.
bool TfMain::Niveau2Possible() const {
    return !recPlateforme2->childControls().isEmpty();
}

void TfMain::changerPlan(bool versPlan2, bool avecSaut) {
    ui::Layout* plan = versPlan2 ? layNiveau2 : layNiveau;
    if (avecSaut)
        animerPoussiereSaut();
    // The hero and his dust move into the target plane's layout, so they are drawn with that
    // plane.
    plan->addChild(joueur);
    plan->addChild(joueurPoussiere);
    if (avecSaut) {
        (versPlan2 ? toucheHaut : toucheBas) = false;
        toucheSauter = false;
        vitesseY = mouvementJoueur::sautPlan;
        enSaut = true;
        if (sons)
            jouerSon(MediaSaut, volumeSon);
        // fond or devant makes orienterSaut show the back or front jump picture and zero vitesseX.
        direction = versPlan2 ? TDirection::fond : TDirection::devant;
        orienterSaut();
    }
    // Cleared by the matching finish handler.
    basculePlanEnCours = true;
    (versPlan2 ? aniBasculePlan2 : aniBasculePlan1)->start();
    if (activerZoom) {
        if (versPlan2) {
            aniZoom->setStartValue(SCALE);
            aniZoom->setStopValue(SCALE + kZoomPlan2);
        } else {
            // The way back starts where the last zoom stopped: after a switch to plane 2 that is
            // SCALE + 0.05.
            aniZoom->setStartValue(aniZoom->stopValue());
            aniZoom->setStopValue(SCALE);
        }
        aniZoom->start();
    }
    // Set at the start of the switch, not at its end, so a second request during the fade goes the
    // other way.
    estSurPlan2 = versPlan2;
}

void TfMain::passerSurPlan2() {
    if (!Niveau2Possible() || estSurPlan2)
        return;
    // In the air, only the jump picture is refreshed and the switch is refused.
    if (enSaut) {
        orienterSaut();
        return;
    }
    changerPlan(true, true);
}

// The front plane needs no platform check: the hero can always come back.
void TfMain::passerSurPlan1() {
    if (!estSurPlan2)
        return;
    if (enSaut) {
        orienterSaut();
        return;
    }
    changerPlan(false, true);
}

// Without a jump there is no dust, sound or speed, but the fade and the zoom still run.
void TfMain::placerSurPlan2() {
    if (Niveau2Possible() && !estSurPlan2)
        changerPlan(true, false);
}

void TfMain::placerSurPlan1() {
    if (estSurPlan2)
        changerPlan(false, false);
}

// Keeps the front decor's opacity equal to layNiveau's at each step of the fade.
void TfMain::aniBasculePlan2Process(ui::Animation* /*Sender*/) {
    recDecorDevant->setOpacity(layNiveau->opacity());
}

void TfMain::aniBasculePlan1Process(ui::Animation* /*Sender*/) {
    recDecorDevant->setOpacity(layNiveau->opacity());
}

// Each bringToFront puts its item above the previous ones: night, then scrolling foreground, then
// both HUD layers on top.
void TfMain::mettreIHMDevant() {
    if (recNuit->isVisible())
        recNuit->bringToFront();
    mettreScrollingPremierPlan();
    layIHM->bringToFront();
    layIHMMobile->bringToFront();
}

void TfMain::aniBasculePlan2Finish(ui::Animation* /*Sender*/) {
    joueur->bringToFront();
    // The faded front plane goes over the hero, so he shows behind it.
    layNiveau->bringToFront();
    recDecorDevant->bringToFront();
    mettreIHMDevant();
    lblPlan->setOpacity(1);
    lblPlan->setText(QStringLiteral("2"));
    basculePlanEnCours = false;
}

void TfMain::aniBasculePlan1Finish(ui::Animation* /*Sender*/) {
    layNiveau->setOpacity(1.0);
    recDecorDevant->setOpacity(1.0);
    layNiveau->bringToFront();
    joueur->bringToFront();
    recDecorDevant->bringToFront();
    mettreIHMDevant();
    lblPlan->setText(QStringLiteral("1"));
    lblPlan->setOpacity(1);
    basculePlanEnCours = false;
}

// Keeps the vertical scale equal to the horizontal one at each step.
void TfMain::aniZoomProcess(ui::Animation* /*Sender*/) {
    layZoneJeu->setScaleY(layZoneJeu->scaleX());
}
