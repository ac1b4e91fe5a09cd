// The hero's moves: each tick the held keys become speeds, poses and sprite sheets. Speeds are level
// pixels per tick; vitesseX is the level's speed, so going right makes it negative.
#include "game/tfmain.h"

#include "game/mouvementjoueur.h"
#include "game/uarrondi.h"
#include "game/usounds.h"
#include "ui/bitmaplistanimation.h"
#include "ui/floatanimation.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/rectangle.h"
#include "ui/timer.h"

namespace {

const QString kBesoinConsole = QStringLiteral("You need to get the console...");

} // namespace

void TfMain::gererTouches() {
    if (niveauBonus) {
        if (toucheDroite)
            deplacerJoueurBonusDroite();
        if (toucheGauche)
            deplacerJoueurBonusGauche();
        if (toucheHaut)
            deplacerJoueurBonusHaut();
        if (toucheBas)
            deplacerJoueurBonusBas();
        return;
    }
    if (attaqueEncours)
        return;
    if (toucheHaut) {
        // Looking towards the back plane lets the player see through the front one.
        if (!enSaut && Niveau2Possible() && layNiveau->opacity() == 1.0) {
            ui::animateFloat(layNiveau, QStringLiteral("Opacity"), opacity, 0.2);
            ui::animateFloat(recDecorDevant, QStringLiteral("Opacity"), opacity, 0.2);
        }
        animerHaut();
        vitesseX = 0;
    } else if (!estSurPlan2) {
        layNiveau->setOpacity(1.0);
        recDecorDevant->setOpacity(1.0);
    }
    if (toucheBas) {
        accroupir();
        vitesseX = 0;
        if (enSaut)
            vitesseY = vitesseYMax;
    }
    // Later moves override earlier ones: up or down with a direction walks.
    if (toucheSauter)
        sauter();
    if (toucheDroite)
        avancer();
    if (toucheGauche)
        reculer();
    if (toucheAction)
        gererAction();
}

void TfMain::poserFeuille(const QPixmap& feuille, int images) {
    aniPlayer->setAnimationBitmap(feuille);
    aniPlayer->setAnimationCount(images);
}

void TfMain::avancer() {
    if (attaqueEncours)
        return;
    toucheGauche = false;
    vitesseX = enMontee ? -vitesseXMaxEnMontee : -vitesseXMax;
    direction = oldDirection = TDirection::droite;
    if (enSaut) {
        orienterSaut();
        return;
    }
    if (peutCourirDroite) {
        joueurCourt = true;
        tCourt->setEnabled(true);
        vitesseX = enMontee ? -vitesseXMaxEnMonteeCourt : -vitesseXMaxCourt;
        oldAnimation = TAnimationJoueur::courtDroite;
        poserFeuille(playerRun, 8);
    } else {
        oldAnimation = TAnimationJoueur::marcheDroite;
        poserFeuille(playerWalk, 8);
    }
}

void TfMain::reculer() {
    if (attaqueEncours)
        return;
    toucheDroite = false;
    vitesseX = enDescente ? vitesseXMaxEnMontee : vitesseXMax;
    direction = oldDirection = TDirection::gauche;
    if (enSaut) {
        orienterSaut();
        return;
    }
    if (peutCourirGauche) {
        joueurCourt = true;
        tCourt->setEnabled(true);
        vitesseX = enDescente ? vitesseXMaxEnMonteeCourt : vitesseXMaxCourt;
        oldAnimation = TAnimationJoueur::courtGauche;
        poserFeuille(playerRunGauche, 8);
    } else {
        oldAnimation = TAnimationJoueur::marcheGauche;
        poserFeuille(playerWalkGauche, 8);
    }
}

void TfMain::sauter() {
    if (attaqueEncours || !enCollisionAvecPlateforme)
        return;
    enDescente = enMontee = false;
    if (toucheHaut) {
        if (estSurPlan2)
            passerSurPlan1();
        else
            passerSurPlan2();
        return;
    }
    enSaut = true;
    if (sons)
        jouerSon(MediaSaut, volumeSon);
    animerPoussiereSaut();
    orienterSaut();
    vitesseY = joueurCourt ? mouvementJoueur::sautCourse : mouvementJoueur::saut;
}

void TfMain::orienterSaut() {
    if (!enSaut)
        return;
    switch (direction) {
    case TDirection::fond:
        poserFeuille(playerSauterDerriere, 1);
        vitesseX = 0;
        break;
    case TDirection::devant:
        poserFeuille(playerSauterDevant, 1);
        vitesseX = 0;
        break;
    default:
        if (attaqueEncours)
            break;
        {
            const bool tombe = joueur->y() > oldPosY;
            if (direction == TDirection::droite)
                poserFeuille(tombe ? playerSauterFin : playerSauter, 3);
            else
                poserFeuille(tombe ? playerSauterFinGauche : playerSauterGauche, 3);
        }
        break;
    }
}

void TfMain::animerHaut() {
    if (enSaut)
        return;
    oldAnimation = TAnimationJoueur::haut;
    poserFeuille(estSurPlan2 ? playerSauterDevant : playerSauterDerriere, 1);
}

void TfMain::accroupir() {
    oldAnimation = TAnimationJoueur::bas;
    poserFeuille(direction == TDirection::droite ? playerCrouch : playerCrouchGauche, 6);
}

void TfMain::gererAction() {
    if (recInfoSpecial->isVisible()) {
        // At a special object the key acts on it, never as an attack, and once per press: a held key
        // would start a teleport's fade again on every tick.
        if (lblInfoSpecial->text() != kBesoinConsole && !aniGoto->running())
            executerActionSpecial();
        toucheAction = false;
        return;
    }
    if (attaqueEncours || !possedeEpee())
        return;
    attaqueEncours = true;
    // The sword reaches left only when the hero faces left (tfmain_combat.cpp): so do its pictures.
    const bool gauche = direction == TDirection::gauche;
    oldAnimation = gauche ? TAnimationJoueur::actionGauche : TAnimationJoueur::actionDroite;
    if (enSaut) {
        poserFeuille(gauche ? playerAttaqueAirGauche : playerAttaqueAir, 5);
        attaque = 1;
    } else if (attaque == 1) {
        poserFeuille(gauche ? playerAttaque1Gauche : playerAttaque1, 5);
        attaque = 2;
    } else {
        poserFeuille(gauche ? playerAttaque2Gauche : playerAttaque2, 6);
        attaque = 1;
    }
    aniPlayer->setDuration(0.5);
    aniPlayer->setLoop(false);
    if (sons)
        jouerSon(mediaCoup, volumeSon);
    aniPlayer->start();
}

// Any sword strikes, bought alone or loaded with the ones below it; the best one sets the power.
bool TfMain::possedeEpee() const {
    return aEpee || aEpee2 || aEpee3;
}

void TfMain::setAnimationPrecedente() {
    switch (oldAnimation) {
    case TAnimationJoueur::idleDroite:
        poserFeuille(playerIdle, 8);
        break;
    case TAnimationJoueur::idleGauche:
        poserFeuille(playerIdleGauche, 8);
        break;
    case TAnimationJoueur::marcheDroite:
        poserFeuille(playerWalk, 8);
        break;
    case TAnimationJoueur::marcheGauche:
        poserFeuille(playerWalkGauche, 8);
        break;
    case TAnimationJoueur::haut:
        animerHaut();
        break;
    case TAnimationJoueur::bas:
        accroupir();
        break;
    case TAnimationJoueur::actionDroite:
    case TAnimationJoueur::actionGauche:
        if (!attaqueEncours)
            poserFeuille(oldAnimation == TAnimationJoueur::actionDroite ? playerIdle : playerIdleGauche, 8);
        break;
    default:
        // The run sheet stays; a hit or a death plays to its end.
        break;
    }
}

QPoint TfMain::getPositionJoueur() const {
    return {arrondir(joueur->x()), arrondir(joueur->y())};
}

void TfMain::animerPoussiereSaut() {
    joueurPoussiere->setVisible(true);
    joueurPoussiere->setPosition(joueur->position());
    joueurPoussiere->bringToFront();
    aniPoussiere->setAnimationBitmap(dustJump);
    aniPoussiere->setAnimationCount(5);
    aniPoussiere->setDuration(0.4);
    aniPoussiere->start();
    // The next landing shows its own dust.
    aniPoussiereJouee = false;
}

void TfMain::aniPoussiereFinish(ui::Animation* /*Sender*/) {
    joueurPoussiere->setVisible(false);
}
