// Level start: a loaded level put into its starting state, in full when it is entered, or again
// after a lost life. Positions are level pixels; a start tile is a column and a row.
#include "game/tfmain.h"

#include "game/tscrolling.h"
#include "game/uarrondi.h"
#include "game/usounds.h"
#include "screens/tgamemenu.h"
#include "ui/bitmaplistanimation.h"
#include "ui/floatanimation.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/mediaplayer.h"
#include "ui/rectangle.h"
#include "ui/timer.h"

void TfMain::initialiserNiveau(bool complet, int initX, int initY, int plan) {
    placerNuit();
    aniZoom->setStartValue(SCALE);
    aniZoom->setStopValue(SCALE + 0.05f);
    lblChrono->setOpacity(1);
    attaque = 1;
    layNiveau->bringToFront();
    estMort = basculePlanEnCours = enPause = toucheJoypadPause = false;
    // A start ends any pause, its picture with it.
    imgPause->setVisible(false);
    preparerJoueur();
    layIHM->setPosition(QPointF(0, 0));
    layIHM->bringToFront();
    layIHMMobile->bringToFront();
    bornerADroite = bornerAGauche = bornerEnHaut = bornerEnBas = gestionAttaqueEncours = false;
    recDecorDevant->bringToFront();
    if (recNuit->isVisible())
        recNuit->bringToFront();
    mettreScrollingPremierPlan();
    choisirPlanDepart(plan);
    joueurPoussiere->setVisible(false);
    attaqueEncours = false;
    layNomNiveau->setOpacity(1);
    const bool caseDonnee = initX != -1 || initY != -1;
    placerAuDepart(initX, initY);
    if (TileSize != 0)
        oldTileX = arrondir(joueur->x() / TileSize);
    vitesseX = vitesseY = 0;
    recEnergie->setWidth(maxEnergie + 4);
    if (complet) {
        commencerNiveau(caseDonnee);
    } else {
        restaurerPlateformesTombees();
        remplirEnergie();
        invincible = true;
        tInvincible->setEnabled(true);
    }
    heureDebut = maintenant();
    oldAnimation = TAnimationJoueur::idleDroite;
    // The keyboard repeats no press for a key held into the start: read the held keys back.
    reprendreTouches();
    if (musiques)
        jouerSon(MediaMusique, volumeMusique);
    placerScrollingsAuDepart();
    direction = oldDirection = TDirection::droite;
    joueur->bringToFront();
    joueurBonus->bringToFront();
    layIHM->bringToFront();
    layIHMMobile->bringToFront();
    aniNomNiveau->start();
    lancerNiveau();
}

// The spotlight and its four black masks, laid out in the spotlight's own coordinates.
void TfMain::placerNuit() {
    if (!night) {
        recNuit->setVisible(false);
        return;
    }
    recNuit->setPosition(QPointF(0, 0));
    recNuit->setVisible(true);
    const double W = clientSize().width(), H = clientSize().height();
    recNuitHaut->setSize(QSizeF(W * SCALE, H));
    recNuitHaut->setPosition(QPointF(-recNuitHaut->width() / 2, -recNuitHaut->height()));
    recNuitBas->setSize(QSizeF(W * SCALE, H));
    recNuitBas->setPosition(QPointF(-recNuitBas->width() / 2, recNuit->height()));
    recNuitGauche->setSize(QSizeF(W * 0.5, H));
    recNuitGauche->setPosition(QPointF(-recNuitGauche->width(), 0));
    recNuitDroite->setSize(QSizeF(W * 0.5, H));
    recNuitDroite->setPosition(QPointF(recNuit->width(), 0));
    centrerNuit();
}

void TfMain::preparerJoueur() {
    if (niveauBonus) {
        chargerSon(MediaMusique, QString::fromLatin1(nomsSons::musiqueBonus));
        joueurBonus->setPosition(
            QPointF(playerStartPosX, (layZoneJeu->height() - joueurBonus->height()) / 2));
        joueur->setVisible(false);
        joueurBonus->setVisible(true);
        aniPlayerJoueurBonus->start();
    } else {
        joueur->setVisible(true);
        joueurBonus->setVisible(false);
    }
    enCollisionAvecEnnemi = false;
    aniPlayer->setAnimationBitmap(playerIdle);
    aniPlayer->setAnimationCount(8);
    aniPlayer->setDuration(0.8);
    aniPlayer->setLoop(true);
    aniPlayer->start();
    aniPlayer->setPause(false);
    peutCourir = peutCourirDroite = peutCourirGauche = invincible = joueurCourt = false;
    tCourt->setEnabled(false);
    aniPoussiereJouee = true;
    musiqueChangee = false;
    MediaMusiqueBoss->stop();
}

void TfMain::choisirPlanDepart(int plan) {
    estSurPlan2 = plan != 1;
    ui::Layout* parent = estSurPlan2 ? layNiveau2 : layNiveau;
    parent->addChild(joueur);
    parent->addChild(joueurPoussiere);
    const double opacite = estSurPlan2 ? double(opacity) : 1.0;
    layNiveau->setOpacity(opacite);
    recDecorDevant->setOpacity(opacite);
    // The zoom of the plane the hero starts on, not the one a previous level was left on.
    const double zoom = estSurPlan2 && activerZoom ? aniZoom->stopValue() : aniZoom->startValue();
    layZoneJeu->setScaleX(zoom);
    layZoneJeu->setScaleY(zoom);
}

// At the level's own start the level's left edge is on the play area's; at a start tile the hero's
// left edge is in the middle of the play area (the camera clamps from the next tick on).
void TfMain::placerAuDepart(int initX, int initY) {
    if (initX == -1 && initY == -1) {
        if (!niveauBonus)
            joueur->setPosition(QPointF(playerStartPosX, playerStartPosY - 4));
        placerPlansX(0);
    } else {
        const double x = double(initX) * TileSize;
        joueur->setPosition(QPointF(x, double(initY) * TileSize));
        placerPlansX(demiZoneJeuW - x);
    }
    oldPosY = float(joueur->y());
    if (niveauBonus)
        return;
    const double zone = layZoneJeu->height();
    double v = joueur->y();
    const double b = layNiveau->height() - zone;
    if (joueur->y() + joueur->height() > b)
        v = b + (zone - joueur->height()) / 2;
    layNiveau->setY(zone / 2 - v);
    layNiveau2->setY(layNiveau->y() - demiTile);
    recDecorDevant->setY(layNiveau->y());
}

// What only entering a level does: the console, the clock, the energy and the play area's fit.
void TfMain::commencerNiveau(bool caseDonnee) {
    consoleAttrapee = false;
    lblChrono->setText(formaterChrono(maxTime));
    // At hard difficulty, and when entering at a tile, the energy carries over.
    if (difficulte != TDifficulte::difficile && !caseDonnee)
        remplirEnergie();
    lblChrono->setFontColor(QColor(0xFF, 0xFF, 0xFF));
    aniChrono->stopAtCurrent();
    ajusterZoneJeu();
    signalerJoypadAbsent();
}

// A level lower than the window's play area is shown centred at its own size, with the HUD on the
// window; any other fills the window with the HUD on the play area. Either way the HUD's scale is
// 1 / SCALE.
void TfMain::ajusterZoneJeu() {
    const double pleineL = root()->width() / SCALE, pleineH = root()->height() / SCALE;
    const double L = layNiveau->width(), H = layNiveau->height();
    if (!niveauBonus && H < pleineH) {
        root()->addChild(layIHM);
        mettreAEchelleIHM();
        layZoneJeu->setAlign(L < pleineL ? ui::Align::Center : ui::Align::VertCenter);
        layZoneJeu->setHeight(H);
        layZoneJeu->setWidth(L);
    } else {
        rangerZoneJeu();
    }
}

// The play area fills the window again with the HUD on it, where the HUD's scale undoes the zoom.
// Leaving play does it too: a HUD left on the window would stay over the other screens and take a
// strip of the window from them, and the next zone's first level measures its view on the play area.
void TfMain::rangerZoneJeu() {
    if (layIHM->parentControl() != layZoneJeu)
        layZoneJeu->addChild(layIHM);
    mettreAEchelleIHM();
    layZoneJeu->setAlign(ui::Align::Client);
}

void TfMain::placerScrollingsAuDepart() {
    const double hauteur = clientSize().height();
    for (TScrolling* couche : std::as_const(listeScrollings)) {
        const double h = couche->Rectangle()->fillBitmap().height();
        couche->setPosition(QPointF(0, h > hauteur ? hauteur - h : couche->posY()));
    }
}

void TfMain::lancerNiveau() {
    if (niveauBonus) {
        rectangleBonusFin->setVisible(false);
        initialiserBonusOr();
        initialiserNuages();
        layBonus->setVisible(true);
        imgReady->setOpacity(1);
        imgGo->setOpacity(0);
        layBonus->bringToFront();
        aniReady->start();
        return;
    }
    layBonus->setVisible(false);
    tGameloop->setEnabled(true);
    if (frmGameMenu->showFPS)
        tFPS->setEnabled(true);
}
