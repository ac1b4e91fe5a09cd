// The camera: the hero keeps his place on screen and the level layers slide instead, until the view
// reaches an edge of the level; the parallax layers slide by their own factor and wrap around.
#include "game/tfmain.h"

#include "game/tscrolling.h"
#include "game/ugame_collisions.h"
#include "ui/image.h"
#include "ui/layout.h"
#include "ui/rectangle.h"

// Sets the four flags that stop the camera at the level's edges, from the hero's position; a
// centred play area sets all four, so the level does not scroll.
void TfMain::calculerBornes() {
    const double x = joueur->x(), y = joueur->y();
    const double W = layNiveau->width(), H = layNiveau->height();
    const ui::Align a = layZoneJeu->align();
    if (a == ui::Align::Center) {
        bornerAGauche = bornerADroite = bornerEnHaut = bornerEnBas = true;
        return;
    }
    // With half a play width of 400 and a hero half-width of 16, the left flag holds while x <
    // 384; in a 3000-wide level the right flag holds once x > 2583.
    bornerAGauche = x + demiJoueurW < demiZoneJeuW;
    bornerADroite = x + demiJoueurW + 1 > W - demiZoneJeuW;
    if (a == ui::Align::VertCenter) {
        bornerEnHaut = bornerEnBas = true;
    } else {
        // The top flag needs both the level's y to be at most half a play height and the hero to
        // be within half a play height of the top.
        bornerEnHaut = layNiveau->y() - demiZoneJeuH <= 0 && y <= demiZoneJeuH;
        bornerEnBas = y + joueur->height() > H - demiZoneJeuH;
    }
}

// Minus the hero's vertical move of this tick.
float TfMain::deplacementVertical() const {
    // A hero going down by 5 gives -5, so the layers move up by 5.
    return float(oldPosY - joueur->y());
}

void TfMain::deplacerNiveaux() {
    // The begin/end pair groups all moves of one tick into one update.
    layZoneJeu->beginUpdate();
    // Horizontal edges take precedence; vertical ones are then handled on top.
    if (bornerAGauche || bornerADroite) {
        deplacementBornerX();
        if (bornerEnHaut || bornerEnBas)
            deplacementBornerHautBasEtGaucheDroite();
    } else if (bornerEnHaut || bornerEnBas) {
        deplacementBornerHautBas();
    } else {
        deplacementNormal();
    }
    layZoneJeu->endUpdate();
}

void TfMain::placerPlansY(double y) {
    layNiveau->setY(y);
    // The second level layer always sits half a tile above the first.
    layNiveau2->setY(y - demiTile);
    recDecorDevant->setY(y);
}

void TfMain::placerPlansX(double x) {
    layNiveau->setX(x);
    layNiveau2->setX(x);
    recDecorDevant->setX(x);
}

void TfMain::deplacementNormal() {
    const float dY = deplacementVertical();
    // Parallax layers move on both axes by the same amounts, scaled by their own factor.
    deplacerScrollings(TAxes::all, vitesseX, dY, false);
    placerPlansY(layNiveau->y() + dY);
    layNiveau->setX(layNiveau->x() + vitesseX);
    // The level's x and the hero's x change by opposite amounts.
    joueur->setX(joueur->x() - vitesseX);
    layNiveau2->setX(layNiveau2->x() + vitesseX);
    recDecorDevant->setX(recDecorDevant->x() + vitesseX);
}

void TfMain::deplacementBornerX() {
    const double W = layNiveau->width(), H = layNiveau->height();
    const float dY = deplacementVertical();
    joueur->setX(joueur->x() - vitesseX);
    if (bornerEnBas) {
        // The level is pinned with its bottom at the play area's bottom: a half height of 300 and
        // a 1000-high level give y = -400.
        placerPlansY(2.0 * demiZoneJeuH - H);
    } else if (bornerEnHaut) {
        placerPlansY(0);
    } else {
        placerPlansY(layNiveau->y() + dY);
        deplacerScrollings(TAxes::y, vitesseX, dY, false);
    }
    if (bornerAGauche) {
        placerPlansX(0);
    } else if (bornerADroite) {
        // Pinned at the right: a half width of 400 and a 3000-wide level give x = -2200, and the
        // hero is kept within the level's right edge less his hit box.
        placerPlansX(2.0 * demiZoneJeuW - W);
        if (joueur->x() > W - playerHitBox.width())
            joueur->setX(W - playerHitBox.width());
    }
}

// With both vertical flags set, the top of the level wins.
void TfMain::deplacementBornerHautBasEtGaucheDroite() {
    if (bornerEnHaut) {
        layNiveau->setY(0);
        layNiveau2->setY(-demiTile);
    }
    // The decor keeps the first layer's y either way.
    recDecorDevant->setY(layNiveau->y());
}

void TfMain::deplacementBornerHautBas() {
    if (bornerEnHaut)
        placerPlansY(0);
    else
        placerPlansY(2.0 * demiZoneJeuH - layNiveau->height());
    deplacementBornerY();
    recDecorDevant->setY(layNiveau->y());
}

void TfMain::deplacementBornerY() {
    if (!bornerAGauche && !bornerADroite)
        deplacerScrollings(TAxes::x, vitesseX, 0, false);
    layNiveau->setX(layNiveau->x() + vitesseX);
    joueur->setX(joueur->x() - vitesseX);
    // Copying the first layer's x keeps the second level layer aligned with it.
    layNiveau2->setX(layNiveau->x());
    recDecorDevant->setX(recDecorDevant->x() + vitesseX);
}

// A layer wraps by one picture; a platform carrying the hero never makes it jump from 0 to -w.
void TfMain::deplacerScrollings(TAxes axe, float vitesseX, float vitesseYScolling,
                                bool deplacementPlateforme) {
    layZoneJeu->beginUpdate();
    for (TScrolling* couche : std::as_const(listeScrollings)) {
        const float facteur = couche->Vitesse();
        if (facteur == 0)
            continue;
        const QPixmap& image = couche->Rectangle()->fillBitmap();
        const double w = image.width(), h = image.height();
        if (axe != TAxes::y) {
            double x = couche->x() + double(vitesseX * facteur);
            // Wrapping by one picture width: with w = 800, x = -795 and a -5 step reach -800,
            // which becomes 0 and shows the same picture.
            if (x <= -w)
                x = 0;
            else if (!deplacementPlateforme && x >= 0)
                x = -w;
            couche->setX(x);
        }
        // Only layers that continue vertically move on y, and they wrap both ways even on
        // platforms.
        if (couche->continueY() && axe != TAxes::x) {
            double y = couche->y() + double(vitesseYScolling * facteur);
            if (y <= -h)
                y = 0;
            else if (y >= 0)
                y = -h;
            couche->setY(y);
        }
    }
    layZoneJeu->endUpdate();
}

// Foreground layers take the front decor's opacity and go on top; later layers in the list end up
// above earlier ones.
void TfMain::mettreScrollingPremierPlan() {
    for (TScrolling* couche : std::as_const(listeScrollings)) {
        if (couche->foreGround()) {
            couche->setOpacity(recDecorDevant->opacity());
            couche->bringToFront();
        }
    }
}

// Only the animations of objects within a play area's width of the hero run; enemies and special
// objects always do, and a level that needs its console keeps everything running.
void TfMain::gererAnimations() {
    if (needConsole)
        return;
    // With the hero at x = 1000 in an 800-wide play area, animations run between 200 and 1800.
    const double x = getPositionJoueur().x(), w = layZoneJeu->width();
    for (ui::Control* c :
         {static_cast<ui::Control*>(recDecorAnime), static_cast<ui::Control*>(recBonus),
          static_cast<ui::Control*>(recPlateforme), static_cast<ui::Control*>(recPlateformeTournante),
          static_cast<ui::Control*>(recDecorAnime2), static_cast<ui::Control*>(recBonus2),
          static_cast<ui::Control*>(recPlateforme2)}) {
        // Empty containers are skipped.
        if (!c->childControls().isEmpty())
            gererAnimationsVisibles(c, float(x - w), float(x + w));
    }
}

void TfMain::FormResize() {
    // Nothing is fitted while the play area is hidden.
    if (!layZoneJeu->isVisible())
        return;
    calculerDemiZoneJeu();
    deplacerJoueur();
    const double largeur = layZoneJeu->width(), hauteur = layZoneJeu->height();
    for (TScrolling* couche : std::as_const(listeScrollings)) {
        const QPixmap& image = couche->Rectangle()->fillBitmap();
        const double w = image.width(), h = image.height();
        if (w <= 0 || h <= 0)
            continue;
        // Each layer is one picture wider than the view, w·(view/w + 1): an 800-wide picture in a
        // 1280 view gives 2080, so a wrap by w never shows a gap.
        couche->Rectangle()->setWidth(w * (largeur / w + 1));
        if (couche->continueY()) {
            couche->Rectangle()->setHeight(h * (hauteur / h + 1));
            // The layer keeps one picture's height while its rectangle is taller.
            couche->setHeight(h);
        }
    }
}
