// What the main window shows over or beside the play area: the screens' frames, the waiting
// box, the pause menu, the game-over layer, the bonus stage's overlay, explosion and sparkle.
#include "game/tfmain.h"

#include "game/fabrique.h"
#include "screens/tfmap.h"
#include "screens/tfstore.h"
#include "screens/tgamehistory.h"
#include "screens/tgamehowtoplay.h"
#include "screens/tgameintro.h"
#include "screens/tgamemenu.h"
#include "ui/effect.h"

using namespace fabrique;

namespace {

// Gold used for the pause toggles' glow.
const QColor kOr(0xFF, 0xD7, 0x00);

// A pause-menu toggle: gold glow under the pointer, greyed out while its option is off.
ui::Image* bascule(ui::Control* parent, const QString& nom, const QString& fichier, double x,
                   ui::GreyOutEffect** gris, const QString& nomGris) {
    // Returns the icon and hands its grey effect back through gris, so the caller's member holds
    // it; both effects are created on the icon and start disabled.
    ui::Image* icone = image(parent, nom, QSizeF(56, 56), fichier);
    icone->setPosition(QPointF(x, 4));
    auto* lueur = new ui::GlowEffect(icone);
    lueur->setColor(kOr);
    lueur->setSoftness(0.4);
    lueur->setEnabled(false);
    // The glow is the context of these connections, so they end with it.
    QObject::connect(icone, &ui::Control::mouseEnter, lueur, [lueur] { lueur->setEnabled(true); });
    QObject::connect(icone, &ui::Control::mouseLeave, lueur, [lueur] { lueur->setEnabled(false); });
    // Greyed by lightness, not filled with one grey: an icon drawn on a badge keeps its picture.
    *gris = new ui::GreyOutEffect(icone);
    (*gris)->setObjectName(nomGris);
    (*gris)->setEnabled(false);
    return icone;
}

// A rounded blue rectangle with a centred label named "lbl" plus the button's name; used for Back
// to menu and for the bonus Ok.
ui::Rectangle* bouton(ui::Control* parent, const QString& nom, const QString& texte, QSizeF taille) {
    ui::Rectangle* b = rectangle(parent, nom, taille, QColor(0x2D, 0x5F, 0x9D));
    b->setCornerRadius(8);
    ui::Label* l = label(b, QStringLiteral("lbl") + nom, texte, 18);
    l->setAlign(ui::Align::Client);
    alignerTexte(l, Qt::AlignCenter);
    return b;
}

} // namespace

// Creates the six frames on the root, all hidden until a stage shows one, then the waiting box;
// lierCadres runs last because it binds signals of frmMap and frmStore.
void TfMain::creerCadres() {
    frmGameIntro = new TGameIntro(root());
    frmGameMenu = new TGameMenu(root());
    frmMap = new TfMap(root());
    frmStore = new TfStore(root());
    frmGameHistory = new TGameHistory(root());
    frmGameHowToPlay = new TGameHowToPlay(root());
    for (ui::Control* cadre : std::initializer_list<ui::Control*>{frmGameIntro, frmGameMenu, frmMap, frmStore,
                                                                  frmGameHistory, frmGameHowToPlay})
        cadre->setVisible(false);

    recWaiting = rectangle(root(), QStringLiteral("recWaiting"), QSizeF(300, 96), QColor(0x20, 0x20, 0x20));
    recWaiting->setAlign(ui::Align::Center);
    recWaiting->setOpacity(0.8);
    recWaiting->setCornerRadius(10);
    recWaiting->setVisible(false);
    lblWaiting = label(recWaiting, QStringLiteral("lblWaiting"), QStringLiteral("Loading..."), 36);
    lblWaiting->setAlign(ui::Align::Client);
    alignerTexte(lblWaiting, Qt::AlignCenter);
    lierCadres();
}

// The pause picture carries a 270-wide bar of four toggles.
void TfMain::creerPause() {
    imgPause = image(root(), QStringLiteral("imgPause"), QSizeF(64, 64), QStringLiteral("pause.png"));
    imgPause->setAlign(ui::Align::Center);
    imgPause->setVisible(false);
    recMenuPause = rectangle(imgPause, QStringLiteral("recMenuPause"), QSizeF(270, 64), QColor(0, 0, 0, 160));
    recMenuPause->setCornerRadius(10);
    // x = (64 - 270) / 2 = -103 centres the bar under the 64-wide picture, and y = 80 leaves 16
    // below its bottom edge.
    recMenuPause->setPosition(QPointF((64 - 270) / 2.0, 80));
    // Toggles sit 66 apart from x = 9: each is 56 wide with 10 between them, 4 from the top of the
    // 64-high bar.
    imgMusics = bascule(recMenuPause, QStringLiteral("imgMusics"), QStringLiteral("musics.png"), 9,
                        &FillRGBEffectMusics, QStringLiteral("FillRGBEffectMusics"));
    imgSound = bascule(recMenuPause, QStringLiteral("imgSound"), QStringLiteral("sounds.png"), 75,
                       &FillRGBEffectSounds, QStringLiteral("FillRGBEffectSounds"));
    imgJoypad = bascule(recMenuPause, QStringLiteral("imgJoypad"), QStringLiteral("joypad.png"), 141,
                        &FillRGBEffectJoypad, QStringLiteral("FillRGBEffectJoypad"));
    imgFPS = bascule(recMenuPause, QStringLiteral("imgFPS"), QStringLiteral("fps.png"), 207,
                     &FillRGBEffectFPS, QStringLiteral("FillRGBEffectFPS"));
}

void TfMain::creerGameOver() {
    layGameOver = disposition(root(), QStringLiteral("layGameOver"), ui::Align::Client);
    // Game over starts hidden and covers the whole client area.
    layGameOver->setVisible(false);
    imgGameover =
        image(layGameOver, QStringLiteral("imgGameover"), QSizeF(480, 200), QStringLiteral("gameover.png"));
    imgGameover->setAlign(ui::Align::Center);
    // The button keeps its size, centred in a strip near the bottom, at any window width.
    ui::Layout* bas = disposition(layGameOver, QStringLiteral("layBackToMenu"), ui::Align::Bottom);
    bas->setMargins(QMarginsF(0, 0, 0, 60));
    btnBackToMenu =
        bouton(bas, QStringLiteral("btnBackToMenu"), QStringLiteral("Back to menu"), QSizeF(220, 56));
    btnBackToMenu->setAlign(ui::Align::Center);
}

// The pause picture, the game-over layer, the bonus result and the shop grow with the window as the HUD does.
void TfMain::mettreAEchelleCalques() {
    // Every listed control is scaled by the same factor that echelleEcran gives.
    const double k = echelleEcran();
    for (ui::Control* c : std::initializer_list<ui::Control*>{imgPause, imgGameover, btnBackToMenu,
                                                              rectangleBonusFin, frmStore}) {
        c->setScaleX(k);
        c->setScaleY(k);
    }
    // The strip's height follows the scaled button's: a 56-high button at k = 1.5 gives an 84-high
    // strip.
    btnBackToMenu->parentControl()->setHeight(btnBackToMenu->height() * k);
    // In the upper part of the window: the hero, kept near the middle, stays in sight under it.
    imgPause->setMargins(QMarginsF(0, 0, 0, root()->height() * 0.55));
}

void TfMain::creerBonus() {
    layBonus = disposition(root(), QStringLiteral("layBonus"), ui::Align::Client);
    imgReady = image(layBonus, QStringLiteral("imgReady"), QSizeF(300, 100), QStringLiteral("ready.png"));
    imgReady->setAlign(ui::Align::Center);
    // Ready fades out after its delay while Go fades in; the bonus message pulses on a loop.
    aniReady = animation(imgReady, QStringLiteral("aniReady"), QStringLiteral("Opacity"), 1, 0, 3);
    aniReady->setDelay(1);
    aniReady->setInterpolation(ui::Interpolation::Sinusoidal);
    aniReady->setAnimationType(ui::AnimationType::Out);
    imgGo = image(layBonus, QStringLiteral("imgGo"), QSizeF(200, 100), QStringLiteral("go.png"));
    imgGo->setAlign(ui::Align::Center);
    imgGo->setOpacity(0);
    aniGo = animation(imgGo, QStringLiteral("aniGo"), QStringLiteral("Opacity"), 0, 1, 1);
    aniGo->setInterpolation(ui::Interpolation::Sinusoidal);
    aniGo->setAnimationType(ui::AnimationType::InOut);
    lblMessageBonus = label(layBonus, QStringLiteral("lblMessageBonus"), QString(), 16, true);
    lblMessageBonus->setAlign(ui::Align::Bottom);
    lblMessageBonus->setHeight(40);
    alignerTexte(lblMessageBonus, Qt::AlignCenter);
    aniLblMessageBonus =
        animation(lblMessageBonus, QStringLiteral("aniLblMessageBonus"), QStringLiteral("Opacity"), 1, 0, 2);
    aniLblMessageBonus->setInterpolation(ui::Interpolation::Sinusoidal);
    aniLblMessageBonus->setAnimationType(ui::AnimationType::InOut);
    aniLblMessageBonus->setLoop(true);

    // Inside the 400 by 250 result box, the 380-wide text sits 10 from the edges, and both the
    // 120-wide picture and the Ok button start at x = 140, which centres them ((400 - 120) / 2).
    rectangleBonusFin =
        rectangle(layBonus, QStringLiteral("rectangleBonusFin"), QSizeF(400, 250), QColor(0x61, 0x5F, 0x5F));
    rectangleBonusFin->setAlign(ui::Align::Center);
    rectangleBonusFin->setOpacity(0.9);
    rectangleBonusFin->setCornerRadius(10);
    rectangleBonusFin->setVisible(false);
    lblFinBonus = label(rectangleBonusFin, QStringLiteral("lblFinBonus"), QString(), 14);
    lblFinBonus->setSize(QSizeF(380, 60));
    lblFinBonus->setPosition(QPointF(10, 10));
    alignerTexte(lblFinBonus, Qt::AlignCenter);
    lblFinBonus->setWordWrap(true);
    imgFinBonus = image(rectangleBonusFin, QStringLiteral("imgFinBonus"), QSizeF(120, 90));
    imgFinBonus->setPosition(QPointF(140, 75));
    btnPlay = bouton(rectangleBonusFin, QStringLiteral("btnPlay"), QStringLiteral("Ok"), QSizeF(120, 44));
    btnPlay->setPosition(QPointF(140, 190));
    // The whole bonus layer starts hidden; boutonPrincipal returns btnPlay only while both it and
    // the result box are visible.
    layBonus->setVisible(false);
}

void TfMain::creerEffetsEnnemi() {
    // Explosion and sparkle ignore the mouse, so they never catch a click meant for the play area.
    iExplosion = image(root(), QStringLiteral("iExplosion"), QSizeF(50, 50));
    iExplosion->setVisible(false);
    iExplosion->setHitTest(false);
    aniExplosion =
        animationImages(iExplosion, QStringLiteral("aniExplosion"), 9, 0.6, QStringLiteral("explosion.png"));

    iParticuleBonus =
        image(root(), QStringLiteral("iParticuleBonus"), QSizeF(50, 50), QStringLiteral("sparkle.png"));
    iParticuleBonus->setVisible(false);
    iParticuleBonus->setHitTest(false);
    // The sparkle grows its width from 0 to 32.
    aniParticuleBonus =
        animation(iParticuleBonus, QStringLiteral("aniParticuleBonus"), QStringLiteral("Width"), 0, 32, 0.3);
    aniParticuleBonus->setInterpolation(ui::Interpolation::Sinusoidal);
    aniParticuleBonus->setAnimationType(ui::AnimationType::Out);

    // Lent to the enemy being hit, then given back; while kept here it is on no control.
    effetToucheEnnemi = new ui::InnerGlowEffect();
    effetToucheEnnemi->setParent(this);
    effetToucheEnnemi->setObjectName(QStringLiteral("effetToucheEnnemi"));
    effetToucheEnnemi->setSoftness(2);
    effetToucheEnnemi->setColor(Qt::white);
    effetToucheEnnemi->setOpacity(0.9);
    effetToucheEnnemi->setEnabled(false);

    // A client-wide layer, hidden from the start.
    layIHMMobile = disposition(root(), QStringLiteral("layIHMMobile"), ui::Align::Client);
    layIHMMobile->setVisible(false);
}
