/*
 * Follows the new-game path from the Play panel: the name is typed and filtered, blank names are
 * refused, an existing save prompts a question, and the game starts from a reset state. The file
 * also covers moving between screens, the high score table, click sounds and the opacity option.
 * Keys are sent as QKeyEvents to the edit box's QLineEdit, so filtering and Return handling run as
 * they would from a keyboard. Files written before menu() or before a click decide what the menu
 * finds on disk.
 */
#include "menu_fixture.h"

#include "screens/tfmap.h"
#include "screens/tgamehistory.h"
#include "screens/tgamehowtoplay.h"
#include "screens/tgameintro.h"
#include "screens/uutils_config.h"
#include "ui/combobox.h"
#include "ui/editbox.h"
#include "ui/effect.h"
#include "ui/floatanimation.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/mediaplayer.h"
#include "ui/numberbox.h"
#include "ui/rectangle.h"
#include "ui/timer.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>

#include <functional>

namespace {

// Types into the name box as a player would, key by key.
void taper(ui::EditBox* boite, const QString& texte) {
    // Each character is sent as its own KeyPress, with key code 0 and the character as its text,
    // so the box's filter sees one character at a time.
    for (QChar c : texte) {
        QKeyEvent appui(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(boite->lineEdit(), &appui);
    }
}

// Sends a bare key with no text, such as Qt::Key_Return, to reach the box's key handling.
void toucher(ui::EditBox* boite, int touche) {
    QKeyEvent appui(QEvent::KeyPress, touche, Qt::NoModifier);
    QApplication::sendEvent(boite->lineEdit(), &appui);
}

} // namespace

// Filtering traced on " bo/b.. \\:=x": letters become upper case, spaces are kept, and '/', '.',
// '\\', ':' and '=' are dropped, which gives " BOB X". Thirty more z's then stop the text at
// kNomJoueurMax characters in total.
TEST_F(MenuTest, TheNameBoxTakesUpperCaseLettersThatCanNameAFile) {
    TfMain& f = menu();
    TGameMenu* m = f.frmGameMenu;
    emit m->btnPlay->clicked();
    emit m->btnNewGame->clicked();
    EXPECT_TRUE(m->layPseudo->isVisible());
    taper(m->ePseudo, " bo/b.. \\:=x");
    EXPECT_EQ(m->ePseudo->text(), " BOB X");
    taper(m->ePseudo, QString(30, u'z'));
    EXPECT_EQ(m->ePseudo->text().size(), kNomJoueurMax);
}

// An empty name, a name of spaces only and one with a slash are each refused. The red glow turns
// on, playerName stays empty and the how-to-play screen stays closed. setText skips the key
// filter, so the slash reaches validation.
TEST_F(MenuTest, BlankNamesAreRefusedWithARedGlow) {
    TfMain& f = menu();
    TGameMenu* m = f.frmGameMenu;
    for (const char* nom : {"", "   ", "A/B"}) {
        m->ePseudo->setText(nom);
        emit m->btnValiderPseudo->clicked();
        EXPECT_TRUE(m->effectValiderPseudo->enabled()) << nom;
        EXPECT_TRUE(f.playerName.isEmpty()) << nom;
        EXPECT_FALSE(f.frmGameHowToPlay->isVisible()) << nom;
    }
}

// Every field below is set away from its new-game value. The checks after Return then show which
// fields a new game resets and which it copies from the menu's options.
TEST_F(MenuTest, EnterStartsANewGameFromAClearedState) {
    TfMain& f = menu();
    TGameMenu* m = f.frmGameMenu;
    // What the previous game left behind.
    f.nbPoints = 1200;
    f.nbBonus = 30;
    f.maxEnergie = 125;
    f.endurance = 0.6f;
    f.tEnnemiToucheDelais = 2500;
    f.tEnnemiTouche->setInterval(2500);
    f.aNes = f.aMDBonus = f.aEpee3 = f.aFreeze = f.accesDesert = true;
    m->nbVie = 5;
    m->difficulte = TDifficulte::difficile;
    m->opacity = 0.3f;
    m->cbAction->selectText("a");
    m->cbJump->selectText("SHIFT");
    m->effectValiderPseudo->setEnabled(true);

    emit m->btnPlay->clicked();
    emit m->btnNewGame->clicked();
    taper(m->ePseudo, " bob ");
    // Return in the name box acts as the OK button.
    toucher(m->ePseudo, Qt::Key_Return);

    // The name keeps its spaces and is only changed to upper case. The glow left on above is
    // switched off.
    EXPECT_EQ(f.playerName, " BOB ");
    EXPECT_FALSE(m->effectValiderPseudo->enabled());
    // Reset values: no points or bonus, maxEnergie 75, endurance 1, and a 1000 ms enemy-hit delay
    // with the timer interval matching it.
    EXPECT_EQ(f.nbPoints, 0);
    EXPECT_EQ(f.nbBonus, 0);
    EXPECT_FLOAT_EQ(f.maxEnergie, 75);
    EXPECT_FLOAT_EQ(f.endurance, 1);
    EXPECT_EQ(f.tEnnemiToucheDelais, 1000);
    EXPECT_EQ(f.tEnnemiTouche->interval(), 1000);
    EXPECT_FALSE(f.aNes || f.aMDBonus || f.aEpee3 || f.aFreeze || f.accesDesert);
    // Lives, difficulty and opacity come from the menu. The opacity also becomes aniBasculePlan1's
    // start value and aniBasculePlan2's stop value.
    EXPECT_EQ(f.nbVie, 5);
    EXPECT_EQ(f.nbVieMaxOption, 5);
    EXPECT_EQ(f.difficulte, TDifficulte::difficile);
    EXPECT_FLOAT_EQ(f.opacity, 0.3f);
    EXPECT_DOUBLE_EQ(f.aniBasculePlan1->startValue(), double(0.3f));
    EXPECT_DOUBLE_EQ(f.aniBasculePlan2->stopValue(), double(0.3f));
    // The arrow codes are 38, 40, 37 and 39. The action and jump codes follow the cbAction "a" and
    // cbJump "SHIFT" choices made above.
    const int codes[] = {f.codeToucheHaut,   f.codeToucheBas,    f.codeToucheGauche,
                         f.codeToucheDroite, f.codeToucheAction, f.codeToucheSaut};
    EXPECT_EQ(std::vector<int>(std::begin(codes), std::end(codes)),
              (std::vector<int>{38, 40, 37, 39, 97, 16}));
    // Starting the game closes the Play panel and the name entry, hides the menu and shows
    // how-to-play.
    EXPECT_FALSE(m->layPlay->isVisible());
    EXPECT_FALSE(m->layPseudo->isVisible());
    EXPECT_TRUE(f.frmGameHowToPlay->isVisible());
    EXPECT_FALSE(m->isVisible());
}

// Walks the chain of screens. Image2 on the map returns to the menu and restarts the title. Play
// on how-to-play leads to history, and Play on history leads to the map. Back on game over hides
// that layout and shows the menu. The end of the intro hands over to the menu. Quit emits the
// window's closing signal.
TEST_F(MenuTest, ScreenButtonsLeadOnAlongTheRoad) {
    TfMain& f = menu();
    f.afficherStage(TStage::map);
    emit f.frmMap->Image2->clicked();
    EXPECT_TRUE(f.frmGameMenu->isVisible());
    EXPECT_DOUBLE_EQ(f.frmGameMenu->imgTitre->opacity(), 0) << "the title sequence starts again";

    f.frmGameHowToPlaybtnPlayClick();
    EXPECT_TRUE(f.frmGameHistory->isVisible());
    f.frmGameHistorybtnPlayClick();
    EXPECT_TRUE(f.frmMap->isVisible());

    f.layGameOver->setVisible(true);
    emit f.btnBackToMenu->clicked();
    EXPECT_FALSE(f.layGameOver->isVisible());
    EXPECT_TRUE(f.frmGameMenu->isVisible());

    f.afficherStage(TStage::intro);
    f.frmGameIntroaniLibelleFinish();
    EXPECT_TRUE(f.frmGameMenu->isVisible());
    EXPECT_FALSE(f.frmGameIntro->isVisible());

    bool ferme = false;
    QObject::connect(&f, &ui::Window::closing, [&] { ferme = true; });
    emit f.frmGameMenu->btnQuitter->clicked();
    EXPECT_TRUE(ferme);
}

// Rows are sorted by score, highest first, into the parallel arrays lblScore, lblNom, lblDate and
// lblDifficulte. Difficulty 7 (CY) shows empty, 1 shows Normal and 0 shows Easy. Rows with no
// entry are blank.
TEST_F(MenuTest, HighScoresListTheSevenBestRows) {
    TfMain& f = menu();
    TGameMenu* m = f.frmGameMenu;
    // vider empties the table, so only the rows added here count.
    f.memHighScore.vider();
    f.memHighScore.ajouter({"ANN", 120, QDate(2024, 3, 5), 1});
    f.memHighScore.ajouter({"BOB", 900, QDate(2024, 3, 6), 2});
    f.memHighScore.ajouter({"CY", 450, QDate(2024, 3, 7), 7});
    emit m->btnHighScore->clicked();
    EXPECT_TRUE(m->layHallOfFame->isVisible());
    EXPECT_EQ(m->lblScore[0]->text(), "900 pts");
    EXPECT_EQ(m->lblScore[1]->text(), "450 pts");
    EXPECT_EQ(m->lblScore[2]->text(), "120 pts");
    EXPECT_EQ(m->lblDifficulte[1]->text(), "");
    EXPECT_EQ(m->lblNom[2]->text(), "ANN");
    EXPECT_EQ(m->lblDate[2]->text(), "05/03/2024");
    EXPECT_EQ(m->lblDifficulte[2]->text(), "Normal");
    EXPECT_EQ(m->lblScore[3]->text(), "");

    // Ten rows in all. The best seven are 900, 450, 120, 6, 5, 4 and 3, so the last row shown
    // reads "3 pts".
    for (int i = 0; i < 7; ++i)
        f.memHighScore.ajouter({"Z", i, QDate(2024, 1, 1), 0});
    // The table is filled again on each open, so a second click shows the new rows.
    emit m->btnHighScore->clicked();
    EXPECT_EQ(m->lblScore[6]->text(), "3 pts") << "ten rows: only the seven best";
    EXPECT_EQ(m->lblDifficulte[6]->text(), "Easy");
}

// The menu's buttons follow the menu's sound option; the window's copy of it is stale until the map.
TEST_F(MenuTest, MenuButtonsStayQuietWhenTheMenusSoundsAreOff) {
    // An empty click1.mp3 is enough for mpClic to report Playing.
    ASSERT_TRUE(QDir().mkpath(dossier.filePath("sons")));
    QFile clic(dossier.filePath("sons/click1.mp3"));
    ASSERT_TRUE(clic.open(QIODevice::WriteOnly));
    clic.close();
    TfMain& f = menu();
    TGameMenu* m = f.frmGameMenu;
    const std::pair<const char*, std::function<void()>> boutons[] = {
        {"high scores", [&] { emit m->btnHighScore->clicked(); }},
        {"load", [&] { f.frmGameMenubtnChargerClick(); }},
        {"name OK",
         [&] {
             m->ePseudo->setText("ANN");
             emit m->btnValiderPseudo->clicked();
         }},
        {"quit", [&] { emit m->btnQuitter->clicked(); }},
    };
    // The menu's sounds and the window's sons are set to opposite values, so the click shows which
    // one a button reads. It must play exactly when m->sounds is true.
    for (const bool sons : {true, false}) {
        for (const auto& [quoi, cliquer] : boutons) {
            // The menu stage is shown again before each click, since name OK and Quit move away
            // from it.
            f.afficherStage(TStage::menu);
            m->sounds = sons;
            f.sons = !sons;
            // The sound is stopped first, so a click still playing from the previous button does
            // not count.
            m->mpClic->stop();
            cliquer();
            EXPECT_EQ(m->mpClic->state() == ui::MediaPlayer::State::Playing, sons) << quoi;
        }
    }
}

TEST_F(MenuTest, TheOpacityBoxShowsTheOptionInUse) {
    TfMain& f = menu();
    TGameMenu* m = f.frmGameMenu;
    m->btnOptionsClick();
    // The box shows 0.6 by default. Reopening the options after the option changes refreshes the
    // box to 0.25.
    EXPECT_DOUBLE_EQ(m->nbOpacity->value(), 0.6);
    m->opacity = 0.25f;
    m->btnOptionsClick();
    EXPECT_DOUBLE_EQ(m->nbOpacity->value(), 0.25);

    QStringList l = lignesConfiguration(TConfiguration{});
    // Index 2 of the configuration lines holds the opacity. Only that entry differs from the
    // defaults.
    l[2] = "opacity=0.3";
    ecrire("config/config.dat", l.join('\n') + '\n');
    // reset destroys the window, so menu() builds a new one that reads the written file.
    fenetre.reset();
    TfMain& g = menu();
    g.frmGameMenu->btnOptionsClick();
    EXPECT_FLOAT_EQ(g.frmGameMenu->opacity, 0.3f);
    EXPECT_DOUBLE_EQ(g.frmGameMenu->nbOpacity->value(), 0.3);
}

// A new game under a name that has a save asks first; the save stays as it was until then and after.
TEST_F(MenuTest, ANewGameAsksBeforeItMayReplaceASave) {
    TfMain& f = menu();
    TGameMenu* m = f.frmGameMenu;
    TPartie ancienne;
    ancienne.playerName = "BOB";
    ancienne.nbBonus = 42;
    ecrireSauvegarde("BOB", lignesPartie(ancienne, {}));
    // The save's bytes are read once here, and inchangee compares the file against them later. If
    // the file cannot be read, the result is an empty array, which no readable save equals.
    const QByteArray octets = [&] {
        QFile s(chemin("saves/BOB.save"));
        return s.open(QIODevice::ReadOnly) ? s.readAll() : QByteArray();
    }();
    auto inchangee = [&] {
        QFile s(chemin("saves/BOB.save"));
        return s.open(QIODevice::ReadOnly) && s.readAll() == octets;
    };

    emit m->btnPlay->clicked();
    emit m->btnNewGame->clicked();
    taper(m->ePseudo, "bob");
    toucher(m->ePseudo, Qt::Key_Return);
    // "bob" becomes BOB and matches the save, so the question panel takes the place of the name
    // entry, the question names BOB, and nothing starts.
    EXPECT_TRUE(m->layRemplacer->isVisible());
    EXPECT_TRUE(m->lblRemplacer->text().contains("BOB"));
    EXPECT_FALSE(m->layPseudo->isVisible());
    EXPECT_TRUE(f.playerName.isEmpty());
    EXPECT_FALSE(f.frmGameHowToPlay->isVisible());

    // No returns to the name entry with the name kept and leaves the file as it was.
    emit m->btnRemplacerNon->clicked();
    EXPECT_FALSE(m->layRemplacer->isVisible());
    EXPECT_TRUE(m->layPseudo->isVisible());
    EXPECT_EQ(m->ePseudo->text(), "BOB") << "the name stays to be changed";
    EXPECT_TRUE(f.playerName.isEmpty());
    EXPECT_TRUE(inchangee());

    emit m->btnValiderPseudo->clicked();
    ASSERT_TRUE(m->layRemplacer->isVisible());
    // Yes starts the game. nbBonus is 0 rather than the save's 42, yet the file is still
    // untouched.
    emit m->btnRemplacerOui->clicked();
    EXPECT_EQ(f.playerName, "BOB");
    EXPECT_EQ(f.nbBonus, 0);
    EXPECT_TRUE(f.frmGameHowToPlay->isVisible());
    EXPECT_TRUE(inchangee()) << "replaced only by the next save";

    // A name without a save starts at once.
    f.afficherStage(TStage::menu);
    emit m->btnPlay->clicked();
    emit m->btnNewGame->clicked();
    EXPECT_FALSE(m->layRemplacer->isVisible());
    // setText skips the key filter, and ANN is already in upper case.
    m->ePseudo->setText("ANN");
    emit m->btnValiderPseudo->clicked();
    EXPECT_EQ(f.playerName, "ANN");
    EXPECT_TRUE(f.frmGameHowToPlay->isVisible());
}

// The name entry, the question before a save is replaced and the load list share one place in the
// Play panel: the one opened last is the only one shown.
TEST_F(MenuTest, ThePlayPanelShowsOneOfItsPartsAtATime) {
    TPartie p;
    p.playerName = "BOB";
    // The save named BOB is what makes the step "a name with a save" open layRemplacer.
    ecrireSauvegarde("BOB", lignesPartie(p, {}));
    TfMain& f = menu();
    TGameMenu* m = f.frmGameMenu;
    emit m->btnPlay->clicked();
    struct Pas {
        const char* quoi;
        std::function<void()> faire;
        const ui::Layout* seul;
    };
    const Pas pas[] = {
        {"load", [&] { emit m->btnLoadGame->clicked(); }, m->layLoad},
        {"new game", [&] { emit m->btnNewGame->clicked(); }, m->layPseudo},
        {"load again", [&] { emit m->btnLoadGame->clicked(); }, m->layLoad},
        {"new game again", [&] { emit m->btnNewGame->clicked(); }, m->layPseudo},
        {"a name with a save",
         [&] {
             taper(m->ePseudo, "bob");
             emit m->btnValiderPseudo->clicked();
         },
         m->layRemplacer},
        {"load instead", [&] { emit m->btnLoadGame->clicked(); }, m->layLoad},
    };
    for (const Pas& s : pas) {
        s.faire();
        // After each step exactly one of the three parts is visible, the one given in seul.
        for (const ui::Layout* partie : {m->layPseudo, m->layRemplacer, m->layLoad})
            EXPECT_EQ(partie->isVisible(), partie == s.seul) << s.quoi << " " << partie->name().toStdString();
    }
}
