// The menu frame: its layout, the title sequence and the menu buttons. The panels live in
// tgamemenu_jouer.cpp, tgamemenu_options.cpp and tgamemenu_credits.cpp.
#include "screens/tgamemenu.h"

#include "game/urandom.h"
#include "game/usounds.h"
#include "game/uutils.h"
#include "screens/tgamemenu_outils.h"
#include "screens/tmenufond.h"
#include "ui/combobox.h"
#include "ui/label.h"
#include "ui/mediaplayer.h"

using namespace fabrique;
using namespace menuoutils;

namespace {

// The runner's starting x, left of the strip's visible edge; recentrer also compares against it to
// tell a runner that has not set off from one that has.
constexpr double kDepartCoureur = -96;
// The risen title's bottom (it rises to 10 and is 166 high) and a gap.
constexpr double kSousLeTitre = 10 + 166 + 8;
// The least gap kept between a panel and the window's top or bottom edge.
constexpr double kBord = 8;

// The menu's slow decorations (the breathing background, the turning spheres, the title's ripple) move
// 30 times a second, all on the same frames: the menu is then painted half as often while it waits.
constexpr qint64 kPasDecor = 2 * ui::Scheduler::kFrameIntervalMs;

// Makes a looping full turn of cible about one axis, eased in and out and stepped at the decor
// pace; duree is the length of one turn in seconds.
ui::FloatAnimation* tourne(QObject* cible, const QString& nom, const QString& axe, double duree) {
    ui::FloatAnimation* a = animation(cible, nom, QStringLiteral("RotationAngle.") + axe, 0, 360, duree);
    a->setInterpolation(ui::Interpolation::Sinusoidal);
    a->setAnimationType(ui::AnimationType::InOut);
    a->setLoop(true);
    a->setFrameInterval(kPasDecor);
    return a;
}

} // namespace

// Every part is built first because recentrer, run at the end, reads the menu, the strip, the
// title, the runner and all four panels.
TGameMenu::TGameMenu(ui::Control* parent) : ui::Layout(parent) {
    setName(QStringLiteral("frmGameMenu"));
    setAlign(ui::Align::Client);
    mpMusique = new ui::MediaPlayer(this);
    mpMusique->setObjectName(QStringLiteral("mpMusique"));
    mpClic = new ui::MediaPlayer(this);
    mpClic->setObjectName(QStringLiteral("mpClic"));
    creerFond();
    creerTitre();
    creerMenu();
    creerPanneauJouer();
    creerOptions();
    creerCredits();
    creerHallOfFame();
    connect(this, &ui::Control::resized, this, &TGameMenu::recentrer);
    recentrer();
}

void TGameMenu::recentrer() {
    // The buttons and panels are laid out for 1366 x 768 and grow with larger windows.
    const double k = std::clamp(std::min(width() / 1366, height() / 768), 1.0, 1.5);
    // Example: 1920 x 1080 gives min(1.405, 1.406) = 1.405; 1280 x 720 gives 0.94, which is raised
    // to 1; 3840 x 2160 is capped at 1.5.
    layMenu->setScaleX(k);
    layMenu->setScaleY(k);
    // The scaled menu's top when it is centred between its 50 top margin and the strip's top. In a
    // 768-high window the strip starts at 648, so (50 + 648) / 2 − 105 = 244 at k = 1.
    const double hautMenu = (layMenu->margins().top() + layBas->y()) / 2 - layMenu->height() * k / 2;
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{layPlay, layOptions, layCredits, layHallOfFame}) {
        c->setScaleX(k);
        c->setScaleY(k);
        // A panel is centred in what the runner's strip leaves, from its top margin down. It hides
        // the menu's buttons, and shows the risen title above it where the window has the room.
        const double h = c->height() * k, libre = layBas->y();
        // The panel's wanted top: under the risen title when the menu would sit lower, and never
        // nearer than kBord to either window edge. It is pinned to kBord when the panel is too
        // tall for the window.
        const double haut =
            std::clamp(std::min(kSousLeTitre, hautMenu), kBord, std::max(kBord, height() - kBord - h));
        // Solves (libre + marge − h) / 2 = haut for the margin. With a 768-high window and a
        // 450-high panel at k = 1: haut = 184 and marge = 368 + 450 − 648 = 170.
        const double marge = 2 * haut + h - libre;
        c->setMargins(QMarginsF(0, marge, 0, 0));
    }
    // Once risen, the title is placed by hand: a new window size would leave it off-centre.
    if (imgTitre->align() == ui::Align::None)
        imgTitre->setX((width() - imgTitre->width()) / 2);
    // The runner stops beside the buttons, wherever they now are.
    const double arret = layMenu->x() - joueur->width() - 10;
    aniDeplacementJoueur->setStopValue(arret);
    // A runner still at its start is left there so the title sequence can run it in; one that has
    // already stopped is moved to the new place at once.
    if (!aniDeplacementJoueur->running() && joueur->x() != kDepartCoureur)
        joueur->setX(arret);
}

void TGameMenu::creerFond() {
    recFond = new TFondMenu(this);
    recFond->setName(QStringLiteral("recFond"));
    recFond->setAlign(ui::Align::Contents);
    aniFond = animation(recFond, QStringLiteral("aniFond"), QStringLiteral("Fill.Gradient"), 0, 1, 5);
    aniFond->setAutoReverse(true);
    aniFond->setLoop(true);
    aniFond->setFrameInterval(kPasDecor);

    Viewport3D1 = new TVue3D(this);
    Viewport3D1->setAlign(ui::Align::Contents);
    Viewport3D1->setOpacity(0);
    // Both animations turn the same dummy, on X over 5 s and on Z over 8 s back and forth, so the
    // sphere group tumbles on two axes at once.
    aniMenu1 = tourne(Viewport3D1->Dummy1, QStringLiteral("aniMenu1"), QStringLiteral("X"), 5);
    aniMenu2 = tourne(Viewport3D1->Dummy1, QStringLiteral("aniMenu2"), QStringLiteral("Z"), 8);
    aniMenu2->setInterpolation(ui::Interpolation::Linear);
    aniMenu2->setAutoReverse(true);
    static const char* const axes[] = {"Y", "X", "Z"};
    // Sphere i turns about Y, X and Z in turn, over 2.0 to 4.0 s in 0.5 s steps that repeat every
    // five spheres. For example, i = 6 turns about Y over 2.5 s and is named FloatAnimation7.
    for (int i = 0; i < Viewport3D1->spheres.size(); ++i) {
        ui::FloatAnimation* a = tourne(Viewport3D1->spheres[i], QStringLiteral("FloatAnimation%1").arg(i + 1),
                                       QLatin1String(axes[i % 3]), 2.0 + (i % 5) * 0.5);
        a->setAutoReverse(true);
        FloatAnimations.append(a);
    }

    layBas = disposition(this, QStringLiteral("layBas"), ui::Align::Bottom);
    // A 120-high strip along the bottom: the runner's track and the footer link's place. Its top
    // is the lower bound that recentrer centres the panels against.
    layBas->setHeight(120);
    joueur = image(layBas, QStringLiteral("joueur"), QSizeF(64, 49));
    joueur->setScaleX(2);
    joueur->setScaleY(2);
    joueur->setPosition(QPointF(kDepartCoureur, 14));
    joueur->setHitTest(false);
    aniPlayerCourtVersDroite = animationImages(joueur, QStringLiteral("aniPlayerCourtVersDroite"), 8, 0.6);
    aniPlayerCourtVersDroite->setLoop(true);
    // Runs from the start to 0 over 3 s, easing out; aniRemonteeTitreFinish and recentrer replace
    // the stop value with the place beside the buttons.
    aniDeplacementJoueur = animation(joueur, QStringLiteral("aniDeplacementJoueur"),
                                     QStringLiteral("Position.X"), kDepartCoureur, 0, 3);
    aniDeplacementJoueur->setInterpolation(ui::Interpolation::Sinusoidal);
    aniDeplacementJoueur->setAnimationType(ui::AnimationType::Out);
    // On arrival the looping frame animation goes on with the idle sheet, so the runner stands in
    // place; initialiser puts the walking sheet back. If idle.png does not load, the walking
    // frames keep playing.
    aniDeplacementJoueur->setOnFinish([this](ui::Animation*) {
        QPixmap repos;
        if (chargerImage(repos, QStringLiteral("idle.png")))
            aniPlayerCourtVersDroite->setAnimationBitmap(repos);
        aniPlayerCourtVersDroite->setAnimationCount(8);
    });
}

// The title sequence is a chain of finish handlers. The 1 s fade-in ends in
// aniTransparenceTitreFinish, which starts the rise and the turn; the rise's end starts the menu's
// fade, the runner and the ripple.
void TGameMenu::creerTitre() {
    imgTitre = image(this, QStringLiteral("imgTitre"), QSizeF(545, 166), QStringLiteral("title.png"));
    imgTitre->setAlign(ui::Align::Center);
    imgTitre->setHitTest(false);
    imgTitre->setOpacity(0);
    aniTransparenceTitre =
        animation(imgTitre, QStringLiteral("aniTransparenceTitre"), QStringLiteral("Opacity"), 0, 1, 1);
    // Keeps the 3D view 0.3 below the title's opacity, so it ends at 0.7 when the title is fully
    // shown.
    aniTransparenceTitre->setOnProcess(
        [this](ui::Animation*) { Viewport3D1->setOpacity(imgTitre->opacity() - 0.3); });
    aniTransparenceTitre->setOnFinish([this](ui::Animation*) { aniTransparenceTitreFinish(); });
    aniRemonteeTitre =
        animation(imgTitre, QStringLiteral("aniRemonteeTitre"), QStringLiteral("Position.Y"), 0, 10, 1);
    aniRemonteeTitre->setInterpolation(ui::Interpolation::Sinusoidal);
    aniRemonteeTitre->setAnimationType(ui::AnimationType::InOut);
    aniRemonteeTitre->setOnFinish([this](ui::Animation*) { aniRemonteeTitreFinish(); });
    aniRotationTitre =
        animation(imgTitre, QStringLiteral("aniRotationTitre"), QStringLiteral("RotationAngle"), 0, 360, 1);
    aniRotationTitre->setInterpolation(ui::Interpolation::Sinusoidal);
    aniRotationTitre->setAnimationType(ui::AnimationType::InOut);
    RippleEffect1 = new ui::RippleEffect(imgTitre);
    RippleEffect1->setObjectName(QStringLiteral("RippleEffect1"));
    RippleEffect1->setAmplitude(0.2);
    // The ripple stays still and off until the title has risen; aniImgTitre then swings its
    // frequency between 0 and 8 each second.
    RippleEffect1->setFrequency(0);
    RippleEffect1->setEnabled(false);
    aniImgTitre =
        animation(RippleEffect1, QStringLiteral("aniImgTitre"), QStringLiteral("Frequency"), 0, 8, 1);
    aniImgTitre->setInterpolation(ui::Interpolation::Sinusoidal);
    aniImgTitre->setAutoReverse(true);
    aniImgTitre->setLoop(true);
    aniImgTitre->setFrameInterval(kPasDecor);
    aniImgTitre->setOnProcess([this](ui::Animation*) { aniImgTitreProcess(); });
    aniImgTitre->setOnFinish([this](ui::Animation*) { aniImgTitreFinish(); });
}

void TGameMenu::creerMenu() {
    layMenu = disposition(this, QStringLiteral("layMenu"), ui::Align::Center);
    layMenu->setSize(QSizeF(420, 210));
    layMenu->setMargins(QMarginsF(0, 50, 0, 0));
    layMenu->setOpacity(0);
    aniApparitionMenu =
        animation(layMenu, QStringLiteral("aniApparitionMenu"), QStringLiteral("Opacity"), 0, 0.9, 0.2);
    layIHM = creer<ui::FlowLayout>(layMenu, QStringLiteral("layIHM"));
    layIHM->setAlign(ui::Align::Client);
    layIHM->setJustify(ui::FlowJustify::Center);
    layIHM->setGaps(12, 12);
    // At 420 wide the layout holds two 200-wide buttons with the 12 gap (412), so five buttons
    // wrap to three rows: 3 × 52 + 2 × 12 = 180, which fits in 210.
    const QSizeF taille(200, 52);
    btnPlay = bouton(layIHM, QStringLiteral("btnPlay"), QStringLiteral("Play"), taille);
    btnCredit = bouton(layIHM, QStringLiteral("btnCredit"), QStringLiteral("Credits"), taille);
    btnHighScore = bouton(layIHM, QStringLiteral("btnHighScore"), QStringLiteral("High scores"), taille);
    btnOptions = bouton(layIHM, QStringLiteral("btnOptions"), QStringLiteral("Options"), taille);
    btnQuitter = bouton(layIHM, QStringLiteral("btnQuitter"), QStringLiteral("Quit"), taille);
    connect(btnPlay, &ui::Control::clicked, this, &TGameMenu::btnPlayClick);
    connect(btnCredit, &ui::Control::clicked, this, &TGameMenu::btnCreditClick);
    connect(btnOptions, &ui::Control::clicked, this, &TGameMenu::btnOptionsClick);
}

// Defaults are reset before the settings file is read, so with no file each showing of the menu
// starts from them.
void TGameMenu::initialiser() {
    opacity = 0.6f;
    showFPS = false;
    activerZoom = true;
    difficulte = TDifficulte::normal;
    QPixmap course;
    if (chargerImage(course, QStringLiteral("walk.png"))) {
        aniPlayerCourtVersDroite->setAnimationBitmap(course);
        aniPlayerCourtVersDroite->setAnimationCount(8);
        if (!aniPlayerCourtVersDroite->frames().empty())
            joueur->setBitmap(aniPlayerCourtVersDroite->frames().front());
    }
    aniMenu1->start();
    aniMenu2->start();
    joueur->setX(kDepartCoureur);
    aniDeplacementJoueur->setStartValue(kDepartCoureur);
    nbVie = 3;
    layMenu->setOpacity(0);
    // Puts the title back centred, upright and hidden, undoing the last rise and turn, before its
    // start height is read.
    imgTitre->setSize(QSizeF(545, 166));
    imgTitre->setRotationAngle(0);
    imgTitre->setAlign(ui::Align::Center);
    imgTitre->setOpacity(0);
    aniRemonteeTitre->setStartValue(imgTitre->y());
    RippleEffect1->setEnabled(false);
    cbTypeControl->setItemIndex(0);
    chargerConfiguration();
    // The flags are taken from the option labels as chargerConfiguration left them: a label whose
    // text contains "ON", in any case, counts as on.
    musics = lblMusicValeur->text().toUpper().contains(QLatin1String("ON"));
    sounds = lblSoundValeur->text().toUpper().contains(QLatin1String("ON"));
    resolution = lblFullscreenValeur->text().toLower();
    mpMusique->setVolume(volumeMusique);
    if (musics)
        mpMusique->play();
    // Starts from 1, so the first sphere keeps its rotation while the others get a random start on
    // each axis.
    for (int i = 1; i < Viewport3D1->spheres.size(); ++i)
        Viewport3D1->spheres[i]->setRotation(
            QVector3D(float(urandom::below(360)), float(urandom::below(360)), float(urandom::below(360))));
    aniFond->start();
    aniTransparenceTitre->start();
}

void TGameMenu::quitter() {
    setVisible(false);
    // These two are disabled rather than stopped; initialiser starts them again.
    aniMenu1->setEnabled(false);
    aniMenu2->setEnabled(false);
    for (ui::FloatAnimation* a : std::as_const(FloatAnimations))
        a->stop();
    // In the order of the title sequence: the end of one starts the next, which is then stopped too.
    for (ui::Animation* a : std::initializer_list<ui::Animation*>{
             aniTransparenceTitre, aniRemonteeTitre, aniRotationTitre, aniApparitionMenu,
             aniDeplacementJoueur, aniPlayerCourtVersDroite, aniImgTitre, aniFond, aniLayPlay, aniLayOptions,
             aniLayCredits, aniLayHallOfFame})
        a->stop();
    mpMusique->stop();
}

void TGameMenu::aniTransparenceTitreFinish() {
    // Free the title from its centred place so it can rise; it starts from where it stands now,
    // which is also right when the window took a new size since initialiser.
    imgTitre->setAlign(ui::Align::None);
    aniRemonteeTitre->setStartValue(imgTitre->y());
    aniRemonteeTitre->start();
    aniRotationTitre->start();
}

void TGameMenu::aniRemonteeTitreFinish() {
    aniApparitionMenu->start();
    aniPlayerCourtVersDroite->start();
    // The stop is the menu's left edge less a 10 gap. At 1366 wide and k = 1 the 420-wide menu
    // sits at 473, so a 64-wide runner stops at 399.
    aniDeplacementJoueur->setStopValue(layMenu->x() - joueur->width() - 10);
    aniDeplacementJoueur->start();
    RippleEffect1->setEnabled(true);
    aniImgTitre->start();
}

void TGameMenu::aniImgTitreProcess() {
    // Called every frame while the menu shows: keeps the music looping, or silent once switched off.
    if (musics)
        jouerMusique(mpMusique, volumeMusique);
    else
        mpMusique->stop();
}

void TGameMenu::aniImgTitreFinish() {
    if (musics)
        mpMusique->stop();
}

void TGameMenu::cliquer() {
    if (sounds)
        jouerSon(mpClic, volumeSon);
}

// bringToFront keeps the panel over the menu buttons. The OK handlers set the opacity back to 0,
// so each opening fades in from nothing.
void TGameMenu::ouvrirPanneau(ui::Control* panneau, ui::FloatAnimation* apparition) {
    panneau->setVisible(true);
    panneau->bringToFront();
    apparition->start();
}

void TGameMenu::btnPlayClick() {
    cliquer();
    chargerConfiguration();
    ouvrirPanneau(layPlay, aniLayPlay);
}

void TGameMenu::btnCreditClick() {
    cliquer();
    ouvrirPanneau(layCredits, aniLayCredits);
}
