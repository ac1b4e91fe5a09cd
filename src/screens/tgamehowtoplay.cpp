// The how-to-play screen's layout: sky, title, the hero on his strip of ground, the drawn pad.
#include "screens/tgamehowtoplay.h"

#include "game/fabrique.h"
#include "game/uutils.h"
#include "screens/habillage.h"
#include "ui/effect.h"
#include "ui/mediaplayer.h"
#include "ui/timer.h"

using namespace fabrique;

namespace {

// The gold that fills a highlighted pad icon.
const QColor kOrTouche(0xE1, 0xAA, 0x01);

// Widths of the pad's icons at rest.
constexpr double kLargeurFleche = 55;
constexpr double kLargeurHautBas = 50;
constexpr double kLargeurGrand = 90;

// Each effect is made disabled on a first icon; `surligner` moves it onto the icon of each step
// and enables it.
ui::FillRGBEffect* effetOr(ui::Control* parent, const QString& nom) {
    auto* e = new ui::FillRGBEffect(parent);
    e->setObjectName(nom);
    e->setColor(kOrTouche);
    e->setEnabled(false);
    return e;
}

// Each pulse animates an icon's width over 0.2 s. Start and stop are 0 here because `surligner`
// sets them before each start.
ui::FloatAnimation* pulsation(QObject* parent, const QString& nom) {
    ui::FloatAnimation* a = animation(parent, nom, QStringLiteral("Size.Width"), 0, 0, 0.2);
    a->setInterpolation(ui::Interpolation::Sinusoidal);
    a->setAnimationType(ui::AnimationType::InOut);
    return a;
}

} // namespace

TGameHowToPlay::TGameHowToPlay(ui::Control* parent) : ui::Layout(parent) {
    setName(QStringLiteral("frmGameHowToPlay"));
    setAlign(ui::Align::Client);
    recFond = creer<ui::Rectangle>(this, QStringLiteral("recFond"));
    // The sky fills the whole screen behind everything and lets clicks through.
    recFond->setAlign(ui::Align::Contents);
    recFond->setStrokeKind(ui::StrokeKind::None);
    recFond->setHitTest(false);
    recFond->setFillGradient({{0.0, QColor(0x08, 0xBD, 0xE3)}, {1.0, QColor(0x02, 0x29, 0x8E)}});

    // A 1280 x 720 scene that holds everything but the sky.
    contenu_ = habillage::scene(this, QStringLiteral("layContenu"), QSizeF(1280, 720));
    layTitre = disposition(contenu_, QStringLiteral("layTitre"), ui::Align::Top);
    layTitre->setHeight(180);
    ui::Image* titre =
        image(layTitre, QStringLiteral("imgTitre"), QSizeF(545, 166), QStringLiteral("title.png"));
    titre->setAlign(ui::Align::Center);
    titre->setHitTest(false);

    creerManette();
    creerScene();

    // One step of the demonstration each 2000 ms; the step durations in the steps file are built
    // on this same period.
    tChangementAction = new ui::Timer(2000, this);
    tChangementAction->setObjectName(QStringLiteral("tChangementAction"));
    tChangementAction->setOnTimer([this] { tChangementActionTimer(); });
    mpMusique = new ui::MediaPlayer(this);
    mpMusique->setObjectName(QStringLiteral("mpMusique"));
    mpClic = new ui::MediaPlayer(this);
    mpClic->setObjectName(QStringLiteral("mpClic"));
}

void TGameHowToPlay::creerScene() {
    ui::Layout* scene = disposition(contenu_, QStringLiteral("layScene"), ui::Align::Client);
    layHowToPlay = disposition(scene, QStringLiteral("layHowToPlay"), ui::Align::Center);
    layHowToPlay->setSize(QSizeF(512, 128));
    // The strip is 512 x 128, centred in the scene, with a top margin of 140 that moves it down.
    layHowToPlay->setMargins(QMarginsF(0, 140, 0, 0));
    ui::Image* sol =
        image(layHowToPlay, QStringLiteral("imgSol"), QSizeF(), QStringLiteral("howto-ground.png"));
    sol->setAlign(ui::Align::Contents);
    sol->setWrapMode(ui::WrapMode::Stretch);
    sol->setHitTest(false);

    // The 64 x 49 frames are drawn twice as large, centred in the 128 x 132 picture: the feet
    // land 115 pixels below its top, on the ground's grass line 66 pixels down the strip.
    imgJoueur = image(layHowToPlay, QStringLiteral("imgJoueur"), QSizeF(128, 132));
    imgJoueur->setHitTest(false);
    solY_ = 66 - 115;
    // Centred: (512 - 128) / 2 = 192.
    imgJoueur->setPosition(QPointF((layHowToPlay->width() - imgJoueur->width()) * 0.5, solY_));
    // The first sheet shown; `afficherAction` swaps in each step's own sheet.
    aniPlayer = animationImages(imgJoueur, QStringLiteral("aniPlayer"), 4, 0.8, QStringLiteral("idle.png"));
    aniPlayer->setPropertyName(QStringLiteral("bitmap"));
    aniPlayer->setLoop(true);
    aniPlayer->setEnabled(true);
    aniDeplacement =
        animation(imgJoueur, QStringLiteral("aniDeplacement"), QStringLiteral("position.x"), 0, 0, 0.2);
    // Only the first movement animation has an end handler: through its tag it chains a jump's
    // fall or a run's rest pose. `aniDeplacement2` ends with nothing.
    aniDeplacement->setOnFinish([this](ui::Animation*) { aniDeplacementFinish(); });
    aniDeplacement2 =
        animation(imgJoueur, QStringLiteral("aniDeplacement2"), QStringLiteral("position.Y"), 0, 0, 0.2);

    recInfoSpecial = creer<ui::Rectangle>(layHowToPlay, QStringLiteral("recInfoSpecial"));
    recInfoSpecial->setSize(QSizeF(210, 64));
    // The info box is centred at X (512 - 210) / 2 = 151, with its top 58 above the ground Y, at
    // -107, over the hero's head.
    recInfoSpecial->setPosition(QPointF((layHowToPlay->width() - 210) * 0.5, solY_ - 58));
    recInfoSpecial->setStrokeKind(ui::StrokeKind::None);
    recInfoSpecial->setOpacity(0.9);
    recInfoSpecial->setHitTest(false);
    QPixmap boite;
    // If the picture fails to load, the box keeps no bitmap.
    if (chargerImage(boite, QStringLiteral("messagebox.png")))
        recInfoSpecial->setFillBitmap(boite);
    recInfoSpecial->setBitmapFill(ui::BitmapFill::Stretch);
    recInfoSpecial->setVisible(false);
    lblInfoSpecial =
        label(recInfoSpecial, QStringLiteral("lblInfoSpecial"), QStringLiteral("Execute this action"), 18);
    lblInfoSpecial->setAlign(ui::Align::Client);
    lblInfoSpecial->setMargins(QMarginsF(6, 4, 6, 4));
    alignerTexte(lblInfoSpecial, Qt::AlignCenter);

    lblMessage = label(layHowToPlay, QStringLiteral("lblMessage"), QString(), 26, true);
    lblMessage->setBold(true);
    lblMessage->setSize(QSizeF(800, 44));
    // The caption is wider than the strip and centred on it at X (512 - 800) / 2 = -144, just
    // below the strip's 128-pixel height.
    lblMessage->setPosition(QPointF((layHowToPlay->width() - 800) * 0.5, 134));
    alignerTexte(lblMessage, Qt::AlignCenter);
    lblMessage->setVisible(false);
}

void TGameHowToPlay::creerManette() {
    layIHMMobile = disposition(contenu_, QStringLiteral("layIHMMobile"), ui::Align::Bottom);
    layIHMMobile->setHeight(190);
    layIHMMobile->setMargins(QMarginsF(0, 0, 0, 16));
    ui::Layout* croix = disposition(layIHMMobile, QStringLiteral("layCroix"), ui::Align::Left);
    croix->setWidth(240);
    croix->setMargins(QMarginsF(60, 0, 0, 0));
    // Cross layout: up and down centred at X 85, left and right at Y 63 on either side. For
    // example, the left area spans X 10 to 85 and the up area starts at X 85.
    Image8 = creerTouche(croix, QStringLiteral("UpBTN"), QStringLiteral("Image8"),
                         QStringLiteral("pad-up.png"), {85, 0}, kLargeurHautBas, &UpBTN);
    Image5 = creerTouche(croix, QStringLiteral("LeftBTN"), QStringLiteral("Image5"),
                         QStringLiteral("pad-left.png"), {10, 63}, kLargeurFleche, &LeftBTN);
    Image6 = creerTouche(croix, QStringLiteral("RightBTN"), QStringLiteral("Image6"),
                         QStringLiteral("pad-right.png"), {160, 63}, kLargeurFleche, &RightBTN);
    Image9 = creerTouche(croix, QStringLiteral("DownBTN"), QStringLiteral("Image9"),
                         QStringLiteral("pad-down.png"), {85, 126}, kLargeurHautBas, &DownBTN);
    ui::Layout* boutons = disposition(layIHMMobile, QStringLiteral("layBoutons"), ui::Align::Right);
    boutons->setWidth(260);
    boutons->setMargins(QMarginsF(0, 0, 60, 0));
    Image4 = creerTouche(boutons, QStringLiteral("ActionBTN"), QStringLiteral("Image4"),
                         QStringLiteral("pad-action.png"), {0, 60}, kLargeurGrand, &ActionBTN);
    Image2 = creerTouche(boutons, QStringLiteral("JumpBTN"), QStringLiteral("Image2"),
                         QStringLiteral("pad-jump.png"), {130, 20}, kLargeurGrand, &JumpBTN);

    btnPlay = habillage::bouton(layIHMMobile, QStringLiteral("btnPlay"), QStringLiteral("lblPlay"),
                                QStringLiteral("Skip how to play"), QSizeF(275, 65), 22);
    btnPlay->setAlign(ui::Align::Center);
    btnPlay->setMargins(QMarginsF(0, 60, 0, 0));
    lblPlay = habillage::texteBouton(btnPlay);

    // `rgbEffect` and `aniZoom` highlight the step's main control; `rgbEffect2` and `aniZoom2` add
    // the up control on the back and front steps.
    rgbEffect = effetOr(Image4, QStringLiteral("rgbEffect"));
    rgbEffect2 = effetOr(Image8, QStringLiteral("rgbEffect2"));
    aniZoom = pulsation(Image4, QStringLiteral("aniZoom"));
    // Through the tag, this end handler gives the run steps one more pulse.
    aniZoom->setOnFinish([this](ui::Animation*) { aniZoomFinish(); });
    aniZoom2 = pulsation(Image8, QStringLiteral("aniZoom2"));
}

// Makes the hit area 20 wider and 4 taller than the icon, so a 55 arrow gets a 75 x 59 area. The
// area is returned through `bouton` and the centred icon as the result.
ui::Image* TGameHowToPlay::creerTouche(ui::Layout* groupe, const QString& nomBouton, const QString& nomImage,
                                       const QString& fichier, QPointF position, double largeur,
                                       ui::Layout** bouton) {
    *bouton = disposition(groupe, nomBouton);
    (*bouton)->setPosition(position);
    (*bouton)->setSize(QSizeF(largeur + 20, largeur + 4));
    ui::Image* icone = image(*bouton, nomImage, QSizeF(largeur, largeur), fichier);
    icone->setAlign(ui::Align::Center);
    icone->setHitTest(false);
    return icone;
}

// A pulse leaves its icon at its stop width, for instance 45 for an arrow; this puts every icon
// back to its rest width before the next step.
void TGameHowToPlay::reinitialiserTouches() {
    for (ui::Image* i : {Image5, Image6})
        i->setWidth(kLargeurFleche);
    for (ui::Image* i : {Image8, Image9})
        i->setWidth(kLargeurHautBas);
    for (ui::Image* i : {Image4, Image2})
        i->setWidth(kLargeurGrand);
}
