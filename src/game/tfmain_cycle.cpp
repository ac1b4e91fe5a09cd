// The main window's life: creation with the defaults of play, first show, destruction.
#include "game/tfmain.h"

#include "game/tscrolling.h"
#include "game/umeteo.h"
#include "game/usounds.h"
#include "game/uutils.h"
#include "game/vxrtimeline.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/mediaplayer.h"
#include "ui/rectangle.h"
#include "ui/timer.h"

#include <QShowEvent>

namespace {

// The client area set when the window is created.
constexpr int kLargeurClient = 1336;
constexpr int kHauteurClient = 736;

} // namespace

TfMain::TfMain() {
    setWindowTitle(QStringLiteral("Zorvek"));
    setClientSize(kLargeurClient, kHauteurClient);
    // Controls first, since brancherJeu, lierActionsJeu and FormCreate all use the controls
    // created here.
    creerComposants();
    brancherJeu();
    lierActionsJeu();
    FormCreate();
}

TfMain::~TfMain() {
    // FormDestroy is guarded, so running it here after an earlier call does nothing twice.
    FormDestroy();
}

void TfMain::creerTimers() {
    // Each timer is owned by the window and named. Intervals are in milliseconds: 16 ticks about
    // 60 times a second, tInvincible sets how long invincibility lasts, and tEnnemiTouche how long
    // an enemy's reaction lasts.
    auto timer = [this](const QString& nom, int intervalle) {
        auto* t = new ui::Timer(intervalle, this);
        t->setObjectName(nom);
        return t;
    };
    tGameloop = timer(QStringLiteral("tGameloop"), 16);
    tFPS = timer(QStringLiteral("tFPS"), 1000);
    tInvincible = timer(QStringLiteral("tInvincible"), 2000);
    tPeutCourir = timer(QStringLiteral("tPeutCourir"), 150);
    tCourt = timer(QStringLiteral("tCourt"), 200);
    tEnnemiTouche = timer(QStringLiteral("tEnnemiTouche"), 1000);
    tJoypad = timer(QStringLiteral("tJoypad"), 16);
}

void TfMain::creerMediaPlayers() {
    auto lecteur = [this](const QString& nom) {
        auto* m = new ui::MediaPlayer(this);
        m->setObjectName(nom);
        return m;
    };
    MediaMusique = lecteur(QStringLiteral("MediaMusique"));
    MediaMusiqueBoss = lecteur(QStringLiteral("MediaMusiqueBoss"));
    MediaSaut = lecteur(QStringLiteral("MediaSaut"));
    MediaTomber = lecteur(QStringLiteral("MediaTomber"));
    MediaTouche = lecteur(QStringLiteral("MediaTouche"));
    MediaBonusNourriture = lecteur(QStringLiteral("MediaBonusNourriture"));
    MediaBonusDiamant = lecteur(QStringLiteral("MediaBonusDiamant"));
    MediaEnnemiTouche = lecteur(QStringLiteral("MediaEnnemiTouche"));
    mediaCoup = lecteur(QStringLiteral("mediaCoup"));
    mpGetConsole = lecteur(QStringLiteral("mpGetConsole"));
    mpVie = lecteur(QStringLiteral("mpVie"));
    mpEnnemiMeurt = lecteur(QStringLiteral("mpEnnemiMeurt"));
    mpJoueurMeurt = lecteur(QStringLiteral("mpJoueurMeurt"));
    mpUpgradePlayer = lecteur(QStringLiteral("mpUpgradePlayer"));
    mpMusiqueGameover = lecteur(QStringLiteral("mpMusiqueGameover"));
}

void TfMain::FormCreate() {
    activerZoom = true;
    recDemo->setVisible(true);
    lblFPS->setVisible(true);
    layBonus->setVisible(false);
    imgJoypad->setVisible(true);
    // A new window starts holding no console and no bonus console.
    aNes = aMS = aPC = aMD = aSNES = aSuper = aNeo = false;
    aNesBonus = aMSBonus = aPCBonus = aMDBonus = aSNESBonus = aSuperBonus = false;
    night = false;
    musiques = true;
    sons = true;
    niveauBonus = false;
    useJoypad = false;
    tEnnemiToucheDelais = 1000;
    decorAnimeDevantDecor = false;
    decorAnime2DevantDecor2 = false;
    // The opacity of plane 1 while the hero is on plane 2.
    opacity = 0.4f;
    // remplirEnergie turns this into the full energy bar: 75 wide.
    maxEnergie = 75.0f;
    endurance = 1.0f;
    layZoneJeu->setVisible(false);
    remplirEnergie();
    layZoneJeu->setHitTest(false);
    // The play area's zoom; aniZoom starts from it at each level.
    SCALE = 2.0f;
    // Stopped in FormDestroy if still running.
    aniPlateformeTombe = new TVXRTimeline(this);
    aniPlateformeTombe->setObjectName(QStringLiteral("aniPlateformeTombe"));
    aniPlateformeTombeJouee = false;
    // Loaded here and saved in FormDestroy; a failed save only logs a warning.
    ficBDD = getCheminApplication() + QStringLiteral("/db/highscores.gdb");
    memHighScore.setFichier(ficBDD);
    memHighScore.charger();
}

void TfMain::showEvent(QShowEvent* event) {
    ui::Window::showEvent(event);
    // montre_ makes FormShow run on the first show only, not on later shows.
    if (!montre_) {
        montre_ = true;
        FormShow();
    }
}

void TfMain::FormShow() {
    // Applied to labels at any depth under the root before the intro stage appears.
    appliquerPolice(QStringLiteral("Pomfry Future"), root());
    afficherStage(TStage::intro);
}

void TfMain::FormDestroy() {
    // detruit_ makes a second call do nothing.
    if (detruit_)
        return;
    detruit_ = true;
    flocons.reset();
    libererListes();
    if (aniPlateformeTombe && aniPlateformeTombe->running())
        aniPlateformeTombe->stop();
    QString erreur;
    if (!memHighScore.enregistrer(&erreur))
        qWarning("High scores not saved: %s", qPrintable(erreur));
}

void TfMain::remplirEnergie() {
    // nbEnergie is read back from the width the marker accepted, then the marker fills the bar
    // minus its 4-pixel border. With maxEnergie 75 and initialiserNiveau's bar of 79, the marker
    // is 75 wide.
    recMarqueurEnergie->setWidth(maxEnergie);
    nbEnergie = recMarqueurEnergie->width();
    recMarqueurEnergie->setWidth(recEnergie->width() - 4);
}

void TfMain::appliquerPolice(const QString& famille, ui::Control* controle) {
    // Depth first through child controls, so every label at any depth receives the font.
    for (ui::Control* enfant : controle->childControls()) {
        if (auto* label = qobject_cast<ui::Label*>(enfant))
            label->setFontFamily(famille);
        if (!enfant->childControls().isEmpty())
            appliquerPolice(famille, enfant);
    }
}

void TfMain::libererListes() {
    initialiserConteneurs();
    listeDecor.clear();
    listeDecorsTileset.clear();
    listeBonus.clear();
    listeEnnemis.clear();
    listeSpecial.clear();
    listePlateformes.clear();
    // The bonus stage's images belong to the play area; only their animations go here.
    for (QList<ui::Image*>* liste : {&listeEnnemisBonus, &listeBonusOrBonus}) {
        for (qsizetype i = liste->size() - 1; i >= 0; --i) {
            ui::Image* image = liste->at(i);
            if (auto* a = image->childCount() > 0 ? qobject_cast<ui::Animation*>(image->child(0)) : nullptr) {
                a->stop();
                delete a;
            }
        }
        liste->clear();
    }
    // The scrolling layers are owned by the list, so they are deleted before it is cleared.
    qDeleteAll(listeScrollings);
    listeScrollings.clear();
}
