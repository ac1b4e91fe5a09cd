/*
 * Checks the main window's setup and the stage switching that shows one screen at a time. The
 * tests cover the defaults after creation, high scores written at close and read back at the next
 * creation, the font applied on show, and which frames afficherStage shows and hides. They also
 * cover the menu's resolution choice, the map's zones and padlocks, and play-screen preparation.
 * Each test builds the window with the fixture's creer. Resetting fenetre destroys it, which is
 * what writes the high-score file.
 */
#include "jeu_fixture.h"

#include "game/fabrique.h"
#include "screens/tfmap.h"
#include "screens/tfstore.h"
#include "screens/tgamehistory.h"
#include "screens/tgamehowtoplay.h"
#include "screens/tgameintro.h"
#include "screens/tgamemenu.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/rectangle.h"
#include "ui/timer.h"

#include <QFile>

namespace {

// Depth-first walk over childControls that collects every Label at any depth. A Label's own
// children are searched too, since the recursion runs whether or not the child matched.
QList<ui::Label*> tousLesLabels(ui::Control* c) {
    QList<ui::Label*> labels;
    for (ui::Control* enfant : c->childControls()) {
        if (auto* l = qobject_cast<ui::Label*>(enfant))
            labels << l;
        labels << tousLesLabels(enfant);
    }
    return labels;
}

} // namespace

TEST_F(JeuTest, CreationSetsTheDefaultsOfPlay) {
    TfMain& f = creer();
    EXPECT_EQ(f.clientSize(), QSize(1336, 736));
    EXPECT_EQ(f.windowTitle(), "Zorvek");
    EXPECT_EQ(f.nbVie, 0);
    EXPECT_EQ(f.nbPoints, 0);
    EXPECT_EQ(f.nbBonus, 0);
    EXPECT_EQ(f.difficulte, TDifficulte::facile);
    EXPECT_TRUE(f.musiques);
    EXPECT_TRUE(f.sons);
    EXPECT_TRUE(f.activerZoom);
    EXPECT_FLOAT_EQ(f.nbEnergie, 75);
    EXPECT_FLOAT_EQ(f.maxEnergie, 75);
    EXPECT_FLOAT_EQ(f.endurance, 1);
    EXPECT_FLOAT_EQ(f.opacity, 0.4f);
    EXPECT_FLOAT_EQ(f.SCALE, 2);
    EXPECT_EQ(f.tEnnemiToucheDelais, 1000);
    EXPECT_FALSE(f.layZoneJeu->isVisible());
    EXPECT_FALSE(f.layZoneJeu->hitTest());
    EXPECT_TRUE(f.recDemo->isVisible());
    EXPECT_FALSE(f.layBonus->isVisible());
    // The gauge frame is 79 wide, so the marker ends 4 narrower.
    EXPECT_DOUBLE_EQ(f.recMarqueurEnergie->width(), 75);
    // All six game timers start stopped; each failure names its timer.
    for (ui::Timer* t : {f.tGameloop, f.tFPS, f.tInvincible, f.tPeutCourir, f.tCourt, f.tEnnemiTouche})
        EXPECT_FALSE(t->enabled()) << t->objectName().toStdString();
    // Every overlay frame starts hidden.
    for (ui::Control* cadre : std::initializer_list<ui::Control*>{
             f.frmGameIntro, f.frmGameMenu, f.frmMap, f.frmStore, f.frmGameHistory, f.frmGameHowToPlay})
        EXPECT_FALSE(cadre->isVisible()) << cadre->name().toStdString();
    EXPECT_TRUE(f.playerIdle.isNull());
    EXPECT_EQ(f.memHighScore.count(), 0);
    ASSERT_NE(f.aniPlateformeTombe, nullptr);
}

TEST_F(JeuTest, ClosingWritesTheHighScoresAndARowSurvivesTheNextStart) {
    creer();
    // Destroying a window with no scores still writes the file and creates the db folder.
    fenetre.reset();
    const QString fichier = dossier.filePath("db/highscores.gdb");
    EXPECT_TRUE(QFile::exists(fichier)) << "the folder db is created when missing";

    // A row added to a second window is saved when that window closes, and a third window reads it
    // back.
    creer().memHighScore.ajouter(THighScore{"Ana", 900, QDate(2024, 3, 5), 1});
    fenetre.reset();
    TfMain& f = creer();
    ASSERT_EQ(f.memHighScore.count(), 1);
    EXPECT_EQ(f.memHighScore.lignes()[0].score, 900);
}

TEST_F(JeuTest, ShowingAppliesTheFontToEveryLabelAndShowsTheIntro) {
    TfMain& f = creer();
    // The font must reach every Label found by the recursive walk from the root.
    f.FormShow();
    for (ui::Label* l : tousLesLabels(f.root()))
        EXPECT_EQ(l->fontFamily(), "Pomfry Future") << l->name().toStdString();
    EXPECT_TRUE(f.frmGameIntro->isVisible());
}

TEST_F(JeuTest, EachStageShowsItsScreenAndHidesThoseThatLeadToIt) {
    TfMain& f = creer();
    // The level name is set before the loop, which also runs the play stage.
    f.nomNiveau = QStringLiteral("foretOuest");
    struct Cas {
        TStage stage;
        ui::Control* montre;
        std::vector<ui::Control*> caches;
    };
    const Cas cas[] = {
        {TStage::intro, f.frmGameIntro, {}},
        {TStage::menu, f.frmGameMenu, {f.frmGameIntro, f.layGameOver}},
        {TStage::howToPlay, f.frmGameHowToPlay, {f.frmGameMenu, f.layZoneJeu}},
        {TStage::history, f.frmGameHistory, {f.frmGameHowToPlay, f.layZoneJeu}},
        {TStage::map, f.frmMap, {f.frmGameHistory, f.frmGameMenu, f.layZoneJeu}},
        {TStage::jeu, f.layZoneJeu, {f.frmMap}},
    };
    for (const Cas& c : cas) {
        // Each frame that should end hidden is first forced visible, so the check proves
        // afficherStage hides it rather than it being hidden already.
        for (ui::Control* cache : c.caches)
            cache->setVisible(true);
        f.afficherStage(c.stage);
        EXPECT_TRUE(c.montre->isVisible()) << int(c.stage);
        for (ui::Control* cache : c.caches)
            EXPECT_FALSE(cache->isVisible()) << int(c.stage) << " " << cache->name().toStdString();
    }
}

TEST_F(JeuTest, MenuTakesTheChosenResolution) {
    // The menu reads the options from HOME: keep the user's own settings out of it.
    QTemporaryDir maison;
    // HOME is restored at the end. EXPECT failures do not abort the test, so the restore still
    // runs.
    const QByteArray home = qgetenv("HOME");
    qputenv("HOME", maison.path().toUtf8());
    TfMain& f = creer();
    f.afficherStage(TStage::menu);
    // With an empty HOME the options give the default, 1920x1080.
    EXPECT_EQ(f.clientSize(), QSize(1920, 1080)) << "the options' layout value";
    f.frmGameMenu->lblFullscreenValeur->setText("1366x768");
    f.afficherStage(TStage::menu);
    EXPECT_EQ(f.clientSize(), QSize(1366, 768));
    // A size the options do not offer, hand-edited or not, falls back to the default.
    for (const char* texte : {"huge", "99999x99999", "640x480", "0x0"}) {
        f.frmGameMenu->lblFullscreenValeur->setText(texte);
        f.afficherStage(TStage::menu);
        EXPECT_EQ(f.clientSize(), QSize(1920, 1080)) << texte;
    }
    qputenv("HOME", home);
}

TEST_F(JeuTest, MapFitsTheZonesAndSetsThePadlocks) {
    TfMain& f = creer();
    // A fixed client size makes the zone rectangles checked below predictable.
    f.setClientSize(1366, 768);
    // With access to the village, its padlock hides and its zoom animation runs, while every other
    // zone keeps a padlock that is itself animated.
    f.accesVillage = true;
    f.afficherStage(TStage::map);
    EXPECT_NEAR(f.frmMap->imgForet->x(), 125.2, 0.05);
    EXPECT_NEAR(f.frmMap->imgForet->y(), 290.1, 0.05);
    EXPECT_NEAR(f.frmMap->imgForet->width(), 211.3, 0.05);
    EXPECT_NEAR(f.frmMap->imgForet->height(), 205.5, 0.05);
    EXPECT_FALSE(f.frmMap->imgCadenasVillage->isVisible());
    EXPECT_TRUE(f.frmMap->aniZoomVillage->running());
    EXPECT_TRUE(f.frmMap->aniZoom->running());
    for (ui::Image* cadenas :
         {f.frmMap->imgCadenasJungle, f.frmMap->imgCadenasMontagnes, f.frmMap->imgCadenasDesert,
          f.frmMap->imgCadenasGrotte, f.frmMap->imgCadenasChateau})
        EXPECT_TRUE(cadenas->isVisible());
    EXPECT_TRUE(f.frmMap->aniCadenasJungle->running());
    EXPECT_FALSE(f.frmMap->aniZoomJungle->running());
}

TEST_F(JeuTest, MapRestoresTheMenuOptionsChangedDuringPlay) {
    TfMain& f = creer();
    // Both options turned off during play come back on when the map stage opens.
    f.musiques = false;
    f.sons = false;
    f.afficherStage(TStage::map);
    EXPECT_TRUE(f.musiques);
    EXPECT_TRUE(f.sons);
}

TEST_F(JeuTest, PlayScreenPreparesSpeedsListsAndZoom) {
    TfMain& f = creer();
    f.frmGameMenu->showFPS = false;
    // Shown twice, preparation must leave the same state, with the lists emptied rather than
    // grown.
    for (int i = 0; i < 2; ++i)
        f.afficherStage(TStage::jeu);
    EXPECT_FALSE(f.lblFPS->isVisible());
    EXPECT_FLOAT_EQ(f.vitesseXMax, 3.5f);
    EXPECT_FLOAT_EQ(f.vitesseXMaxCourt, 6.0f);
    EXPECT_FLOAT_EQ(f.vitesseXMaxEnMontee, 2.0f);
    EXPECT_FLOAT_EQ(f.vitesseXMaxEnMonteeCourt, 3.0f);
    EXPECT_FLOAT_EQ(f.vitesseYMax, 12.0f);
    EXPECT_FLOAT_EQ(f.demiJoueurW, 48);
    EXPECT_TRUE(f.listeDecor.empty());
    EXPECT_TRUE(f.listePlateformes.empty());
    EXPECT_DOUBLE_EQ(f.layZoneJeu->scaleX(), 2.0);
    EXPECT_DOUBLE_EQ(f.layZoneJeu->scaleY(), 2.0);
    // Zoomed, the play area's size is in level pixels: half of it is a quarter of the window.
    EXPECT_FLOAT_EQ(f.demiZoneJeuW, float(f.clientSize().width()) / 4);
    EXPECT_FLOAT_EQ(f.demiZoneJeuH, float(f.clientSize().height()) / 4);
}
