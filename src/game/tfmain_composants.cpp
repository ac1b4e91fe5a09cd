// The play area of the main window: both planes with their containers, the hero, the night
// mask and the pieces that play lends to level objects for a while.
#include "game/tfmain.h"

#include "game/fabrique.h"
#include "game/mouvementjoueur.h"
#include "game/tnuit.h"
#include "game/uutils.h"
#include "ui/effect.h"
#include "ui/timer.h"

using namespace fabrique;

// The order matters: the play area and its containers exist before anything that uses them. The
// layer scaling runs once now and again on every root resize.
void TfMain::creerComposants() {
    creerZoneJeu();
    creerCadres();
    creerPause();
    creerGameOver();
    creerBonus();
    mettreAEchelleCalques();
    connect(root(), &ui::Control::resized, this, &TfMain::mettreAEchelleCalques);
    creerEffetsEnnemi();
    creerTimers();
    creerMediaPlayers();
    initialiserBoutons();
}

void TfMain::creerZoneJeu() {
    layZoneJeu = disposition(root(), QStringLiteral("layZoneJeu"), ui::Align::Client);
    // The landing dust never takes input and hides itself when its 5 frames, over 0.4 s, end.
    joueurPoussiere = image(layZoneJeu, QStringLiteral("joueurPoussiere"), QSizeF(96, 49));
    joueurPoussiere->setVisible(false);
    joueurPoussiere->setHitTest(false);
    aniPoussiere = animationImages(joueurPoussiere, QStringLiteral("aniPoussiere"), 5, 0.4);
    aniPoussiere->setOnFinish([this](ui::Animation*) { joueurPoussiere->setVisible(false); });

    layNiveau = disposition(layZoneJeu, QStringLiteral("layNiveau"));
    layNiveau2 = disposition(layZoneJeu, QStringLiteral("layNiveau2"));
    recDecorDevant = disposition(layZoneJeu, QStringLiteral("recDecorDevant"));
    creerPlans();
    creerJoueur();
    creerNuit();
    creerHUD();

    // A 120 by 56 message box at 80% opacity. The fill kind is set to Bitmap whether or not
    // messagebox.png loaded.
    recInfoSpecial = creer<ui::Rectangle>(layZoneJeu, QStringLiteral("recInfoSpecial"));
    recInfoSpecial->setSize(QSizeF(120, 56));
    recInfoSpecial->setVisible(false);
    recInfoSpecial->setOpacity(0.8);
    recInfoSpecial->setCornerRadius(10);
    recInfoSpecial->setStrokeKind(ui::StrokeKind::None);
    QPixmap fond;
    if (chargerImage(fond, QStringLiteral("messagebox.png")))
        recInfoSpecial->setFillBitmap(fond);
    recInfoSpecial->setFillKind(ui::FillKind::Bitmap);
    recInfoSpecial->setBitmapFill(ui::BitmapFill::Stretch);
    lblInfoSpecial = label(recInfoSpecial, QStringLiteral("lblInfoSpecial"), QString(), 12);
    lblInfoSpecial->setAlign(ui::Align::Client);
    alignerTexte(lblInfoSpecial, Qt::AlignCenter);
    lblInfoSpecial->setWordWrap(true);

    // A pixelation over the play area, off until used. aniPixel takes BlockCount from 600 down to
    // 10 in 1.5 s, and aniPixel2 takes it back to 600 in 1 s after a 0.5 s delay.
    PixelateEffect = new ui::PixelateEffect(layZoneJeu);
    PixelateEffect->setObjectName(QStringLiteral("PixelateEffect"));
    PixelateEffect->setBlockCount(600);
    PixelateEffect->setEnabled(false);
    aniPixel =
        animation(PixelateEffect, QStringLiteral("aniPixel"), QStringLiteral("BlockCount"), 600, 10, 1.5);
    aniPixel->setInterpolation(ui::Interpolation::Sinusoidal);
    aniPixel->setAnimationType(ui::AnimationType::Out);
    aniPixel2 =
        animation(PixelateEffect, QStringLiteral("aniPixel2"), QStringLiteral("BlockCount"), 10, 600, 1.0);
    aniPixel2->setDelay(0.5);
    aniPixel2->setInterpolation(ui::Interpolation::Sinusoidal);

    // The bonus stage's hero: 4 looping frames from joueurbonus.png, shown in place of joueur by
    // preparerJoueur.
    joueurBonus = image(layZoneJeu, QStringLiteral("joueurBonus"), QSizeF(61, 50));
    joueurBonus->setVisible(false);
    joueurBonus->setHitTest(false);
    aniPlayerJoueurBonus = animationImages(joueurBonus, QStringLiteral("aniPlayerJoueurBonus"), 4, 0.2,
                                           QStringLiteral("joueurbonus.png"));
    aniPlayerJoueurBonus->setLoop(true);

    layMeteo = disposition(layZoneJeu, QStringLiteral("layMeteo"));
    // A weather layer of 1360 by 768, hidden until used.
    layMeteo->setSize(QSizeF(1360, 768));
    layMeteo->setVisible(false);

    // Created with empty values; initialiserNiveau sets it to run from SCALE to SCALE + 0.05 for
    // each level, and it animates Scale.X only.
    aniZoom = animation(layZoneJeu, QStringLiteral("aniZoom"), QStringLiteral("Scale.X"), 0, 0, 0.2);
    // Hidden until a level is shown.
    layZoneJeu->setVisible(false);
}

void TfMain::creerPlans() {
    // Each plane holds one container per kind of level object. Collisions read the set of the
    // hero's current plane, for example recEnnemi or recEnnemi2. Plane 2 has no rotating
    // platforms.
    recDecor = conteneur(layNiveau, QStringLiteral("recDecor"));
    recDecorAnime = conteneur(layNiveau, QStringLiteral("recDecorAnime"));
    recDecorBloquant = conteneur(layNiveau, QStringLiteral("recDecorBloquant"));
    recPlateforme = conteneur(layNiveau, QStringLiteral("recPlateforme"));
    recPlateformeTournante = conteneur(layNiveau, QStringLiteral("recPlateformeTournante"));
    recBonus = conteneur(layNiveau, QStringLiteral("recBonus"));
    recEnnemi = conteneur(layNiveau, QStringLiteral("recEnnemi"));
    recSpeciaux = conteneur(layNiveau, QStringLiteral("recSpeciaux"));

    recDecor2 = conteneur(layNiveau2, QStringLiteral("recDecor2"));
    recDecorAnime2 = conteneur(layNiveau2, QStringLiteral("recDecorAnime2"));
    recDecorBloquant2 = conteneur(layNiveau2, QStringLiteral("recDecorBloquant2"));
    recPlateforme2 = conteneur(layNiveau2, QStringLiteral("recPlateforme2"));
    recBonus2 = conteneur(layNiveau2, QStringLiteral("recBonus2"));
    recEnnemi2 = conteneur(layNiveau2, QStringLiteral("recEnnemi2"));
    recSpeciaux2 = conteneur(layNiveau2, QStringLiteral("recSpeciaux2"));
}

void TfMain::creerJoueur() {
    // Created on plane 1; choisirPlanDepart moves it to its start plane at each level start.
    joueur = image(layNiveau, QStringLiteral("joueur"),
                   QSizeF(mouvementJoueur::largeurJoueur, mouvementJoueur::hauteurJoueur));
    joueur->setHitTest(false);
    aniPlayer = animationImages(joueur, QStringLiteral("aniPlayer"), 4, 0.8);
    aniPlayer->setLoop(true);
    aniPlayer->setEnabled(true);
    // A white glow that toucherEnnemi enables on a hit and tInvincibleTimer disables.
    effetTouche = new ui::InnerGlowEffect(joueur);
    effetTouche->setObjectName(QStringLiteral("effetTouche"));
    effetTouche->setSoftness(2);
    effetTouche->setColor(Qt::white);
    effetTouche->setOpacity(0.9);
    effetTouche->setEnabled(false);
    // Fades the hero out over 0.3 s.
    aniGoto = animation(joueur, QStringLiteral("aniGoto"), QStringLiteral("Opacity"), 1.0, 0.0, 0.3);

    // Switching planes dims plane 1 to 0.4 or restores it, the same value as FormCreate's opacity
    // default that choisirPlanDepart uses.
    aniBasculePlan2 = animation(layNiveau, QStringLiteral("aniBasculePlan2"), QStringLiteral("Opacity"), 1.0,
                                0.4, mouvementJoueur::dureeBasculePlan);
    aniBasculePlan1 = animation(layNiveau, QStringLiteral("aniBasculePlan1"), QStringLiteral("Opacity"), 0.4,
                                1.0, mouvementJoueur::dureeBasculePlan);

    // The enemy's hit-point bar, a 40 by 10 white frame with its marker inset at (1, 1).
    // reactionEnnemi moves it onto the enemy struck and resizes the marker.
    recEnergieEnnemi = rectangle(layNiveau, QStringLiteral("recEnergieEnnemi"), QSizeF(40, 10), Qt::white);
    recEnergieEnnemi->setCornerRadius(2.5);
    recEnergieEnnemi->setVisible(false);
    recMarqueurEnergieEnnemi = rectangle(recEnergieEnnemi, QStringLiteral("recMarqueurEnergieEnnemi"),
                                         QSizeF(20, 8), QColor(0x2D, 0x5F, 0x9D));
    recMarqueurEnergieEnnemi->setPosition(QPointF(1, 1));
}

namespace {

// One of the black masks around the spotlight.
ui::Rectangle* masqueNuit(ui::Control* parent, const QString& nom) {
    // Black and without a stroke, so only the spotlight's bitmap shows light.
    auto* r = creer<TRectangleNuit>(parent, nom);
    r->setFillColor(Qt::black);
    r->setStrokeKind(ui::StrokeKind::None);
    return r;
}

} // namespace

void TfMain::creerNuit() {
    // A 95% opaque spotlight bitmap, hidden unless the level is night. placerNuit positions it and
    // sizes the masks.
    recNuit = creer<TRectangleNuit>(layNiveau, QStringLiteral("recNuit"));
    // Wide enough that the far end of a walking jump, up or down, shows before the hero leaps.
    recNuit->setSize(QSizeF(560, 420));
    recNuit->setOpacity(0.95);
    recNuit->setStrokeKind(ui::StrokeKind::None);
    recNuit->setHitTest(false);
    QPixmap projecteur;
    if (chargerImage(projecteur, QStringLiteral("spotlight.png")))
        recNuit->setFillBitmap(projecteur);
    recNuit->setFillKind(ui::FillKind::Bitmap);
    recNuit->setBitmapFill(ui::BitmapFill::Stretch);
    recNuit->setVisible(false);
    // The masks are children of the spotlight, so they move with it and cover the rest of the
    // screen.
    recNuitHaut = masqueNuit(recNuit, QStringLiteral("recNuitHaut"));
    recNuitBas = masqueNuit(recNuit, QStringLiteral("recNuitBas"));
    recNuitGauche = masqueNuit(recNuit, QStringLiteral("recNuitGauche"));
    recNuitDroite = masqueNuit(recNuit, QStringLiteral("recNuitDroite"));
}
