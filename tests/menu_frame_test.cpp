/*
 * Drives the game menu of a TfMain built by the fixture's menu(), by pressing its buttons or
 * emitting their clicked signals, then checks labels, visibility, opacity and the stored options.
 * Each test works on the window's frmGameMenu. Timed sequences move forward with avancer() in
 * milliseconds, so checks on fades and the title animation depend on how far the clock has been
 * moved. Some tests first write files into the fixture's folder, such as a music file or saves, so
 * the menu finds them when it is built or when a list is opened.
 */
#include "menu_fixture.h"

#include "screens/tmenufond.h"
#include "screens/uurl.h"
#include "ui/combobox.h"
#include "ui/effect.h"
#include "ui/floatanimation.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/listbox.h"
#include "ui/mediaplayer.h"
#include "ui/numberbox.h"
#include "ui/rectangle.h"
#include "ui/tabcontrol.h"

#include <QDir>
#include <QFile>

#include <functional>

// Each case sets a starting value, presses one arrow and reads the label. Numeric and difficulty
// arrows stop at their ends instead of wrapping: 5 lives then right stays 5, 1 life then left
// stays 1, and Easy then left stays Easy, while Easy then right moves on to Normal.
TEST_F(MenuTest, OptionArrowsKeepTheirRanges) {
    TfMain& f = menu();
    TGameMenu* m = f.frmGameMenu;
    m->btnOptionsClick();
    struct Cas {
        const char* quoi;
        std::function<void()> preparer;
        std::function<void()> presser;
        ui::Label* valeur;
        const char* attendu;
    };
    // The on/off options flip whichever arrow is pressed. The zoom case starts from lower-case
    // "on" and still expects OFF.
    const Cas cas[] = {
        {"5 lives, right", [m] { m->nbVie = 5; }, [m] { m->btnVieSuivClick(); }, m->lblVieValeur, "5"},
        {"4 lives, right", [m] { m->nbVie = 4; }, [m] { m->btnVieSuivClick(); }, m->lblVieValeur, "5"},
        {"1 life, left", [m] { m->nbVie = 1; }, [m] { m->btnViePrecClick(); }, m->lblVieValeur, "1"},
        {"9 lives, left", [m] { m->nbVie = 9; }, [m] { m->btnViePrecClick(); }, m->lblVieValeur, "8"},
        {"Easy, left", [m] { m->difficulte = TDifficulte::facile; }, [m] { m->btnDifficultePrecClick(); },
         m->lblDifficulteValeur, "Easy"},
        {"Hard, right", [m] { m->difficulte = TDifficulte::difficile; }, [m] { m->btnDifficulteSuivClick(); },
         m->lblDifficulteValeur, "Hard"},
        {"Easy, right", [m] { m->difficulte = TDifficulte::facile; }, [m] { m->btnDifficulteSuivClick(); },
         m->lblDifficulteValeur, "Normal"},
        {"music ON", [m] { m->lblMusicValeur->setText("ON"); }, [m] { emit m->btnMusicPrevious->clicked(); },
         m->lblMusicValeur, "OFF"},
        {"music OFF", [m] { m->lblMusicValeur->setText("OFF"); }, [m] { emit m->btnMusicNext->clicked(); },
         m->lblMusicValeur, "ON"},
        {"zoom", [m] { m->lblZoomValeur->setText("on"); }, [m] { emit m->ZoomMoins->clicked(); },
         m->lblZoomValeur, "OFF"},
        {"fps", [m] { m->lblFPSValeur->setText("OFF"); }, [m] { emit m->btnFPSPrevious->clicked(); },
         m->lblFPSValeur, "ON"},
    };
    for (const Cas& c : cas) {
        c.preparer();
        c.presser();
        // c.quoi goes into the failure message, so a failing case names itself.
        EXPECT_EQ(c.valeur->text(), c.attendu) << c.quoi;
    }
}

// The resolution list wraps at both ends. Five presses of next read 800x600 up to 1920x1080, and
// five presses of previous walk back down and then wrap from 800x600 to 1920x1080.
TEST_F(MenuTest, ResolutionArrowsCycleBothWays) {
    TfMain& f = menu();
    TGameMenu* m = f.frmGameMenu;
    QStringList vus;
    for (int i = 0; i < 5; ++i) {
        emit m->btnFullscreenNext->clicked();
        vus << m->lblFullscreenValeur->text();
    }
    EXPECT_EQ(vus, (QStringList{"800x600", "1280x720", "1366x768", "1600x900", "1920x1080"}));
    vus.clear();
    for (int i = 0; i < 5; ++i) {
        emit m->btnFullScreenPrevious->clicked();
        vus << m->lblFullscreenValeur->text();
    }
    EXPECT_EQ(vus, (QStringList{"1600x900", "1366x768", "1280x720", "800x600", "1920x1080"}));
    // A label that is not in the list still moves, on next, to 1366x768, the third entry, and not
    // to the first.
    m->lblFullscreenValeur->setText("huge");
    emit m->btnFullscreenNext->clicked();
    EXPECT_EQ(m->lblFullscreenValeur->text(), "1366x768");
}

// Picking input type 1 switches TabControl1 to page 1 and hides page 0, and picking 0 brings page
// 0 back. The opacity box's changed signal writes its value straight into m->opacity.
TEST_F(MenuTest, InputTypeChoosesTheTabAndOpacityBoxSetsTheOption) {
    TfMain& f = menu();
    TGameMenu* m = f.frmGameMenu;
    m->cbTypeControl->setItemIndex(1);
    EXPECT_EQ(m->TabControl1->tabIndex(), 1);
    EXPECT_FALSE(m->TabControl1->page(0)->isVisible());
    m->cbTypeControl->setItemIndex(0);
    EXPECT_EQ(m->TabControl1->tabIndex(), 0);
    emit m->nbOpacity->changed(0.3);
    EXPECT_FLOAT_EQ(m->opacity, 0.3f);
}

// The title timeline, traced by the clock. At 0 ms the title is transparent. At 1000 ms it is
// opaque and Viewport3D1 is at 0.7. At 2000 ms it has reached y 10 after a full 360 degree turn,
// with the ripple on and aniImgTitre running. At 5200 ms the menu layout is at 0.9. Leaving for
// the map stops aniImgTitre.
TEST_F(MenuTest, TitleSequenceEndsWithTheButtonsAndTheRunnerBesideThem) {
    TfMain& f = menu();
    TGameMenu* m = f.frmGameMenu;
    EXPECT_DOUBLE_EQ(m->imgTitre->opacity(), 0);
    avancer(1000);
    EXPECT_DOUBLE_EQ(m->imgTitre->opacity(), 1);
    EXPECT_NEAR(m->Viewport3D1->opacity(), 0.7, 1e-9);
    avancer(1000);
    EXPECT_DOUBLE_EQ(m->imgTitre->y(), 10);
    EXPECT_DOUBLE_EQ(m->imgTitre->rotationAngle(), 360);
    EXPECT_TRUE(m->RippleEffect1->enabled());
    EXPECT_TRUE(m->aniImgTitre->running());
    avancer(3200);
    EXPECT_NEAR(m->layMenu->opacity(), 0.9, 1e-9);
    // joueur's right edge sits 10 pixels left of layMenu: x = layMenu.x - joueur.width - 10.
    EXPECT_DOUBLE_EQ(m->joueur->x(), m->layMenu->x() - m->joueur->width() - 10);
    f.afficherStage(TStage::map);
    EXPECT_FALSE(m->aniImgTitre->running());
}

// An empty file at sons/Drumming-Sticks.mp3 is enough for the player to report Playing. It has to
// exist before menu() builds the window.
TEST_F(MenuTest, MenuMusicFollowsTheMusicOption) {
    QDir().mkpath(dossier.path() + "/sons");
    QFile son(dossier.path() + "/sons/Drumming-Sticks.mp3");
    ASSERT_TRUE(son.open(QIODevice::WriteOnly));
    son.close();
    TfMain& f = menu();
    avancer(2100);
    EXPECT_EQ(f.frmGameMenu->mpMusique->state(), ui::MediaPlayer::State::Playing);
    f.frmGameMenu->btnOptionsClick();
    f.frmGameMenu->btnMusicNextClick();
    f.frmGameMenubtnOkOptionsClick();
    // The music is given one frame of about 32 ms after the options are confirmed to stop.
    avancer(32);
    EXPECT_NE(f.frmGameMenu->mpMusique->state(), ui::MediaPlayer::State::Playing) << "off within a frame";
    // Coming back to the menu and waiting 3000 ms must not restart the music, because the option
    // was stored as off.
    f.afficherStage(TStage::menu);
    avancer(3000);
    EXPECT_NE(f.frmGameMenu->mpMusique->state(), ui::MediaPlayer::State::Playing)
        << "off in the settings file";
}

// Each open button fades its panel in to 0.98 within 400 ms. Each close button hides its panel and
// sets opacity 0 with no wait. All four panels are opened before any is closed.
TEST_F(MenuTest, PanelsOpenAndCloseByTheirOwnButtons) {
    TfMain& f = menu();
    TGameMenu* m = f.frmGameMenu;
    struct Cas {
        ui::Rectangle* ouvrir;
        ui::Control* panneau;
        ui::Image* fermer;
    };
    const Cas cas[] = {{m->btnPlay, m->layPlay, m->btnQuitPlay},
                       {m->btnOptions, m->layOptions, m->btnOkOptions},
                       {m->btnCredit, m->layCredits, m->btnOkCredits},
                       {m->btnHighScore, m->layHallOfFame, m->btnOkHallOfFame}};
    for (const Cas& c : cas) {
        emit c.ouvrir->clicked();
        avancer(400);
        EXPECT_TRUE(c.panneau->isVisible()) << c.panneau->name().toStdString();
        EXPECT_NEAR(c.panneau->opacity(), 0.98, 1e-9);
    }
    for (const Cas& c : cas) {
        emit c.fermer->clicked();
        EXPECT_FALSE(c.panneau->isVisible()) << c.panneau->name().toStdString();
        EXPECT_DOUBLE_EQ(c.panneau->opacity(), 0);
    }
}

TEST_F(MenuTest, LinksOpenTheStudiosAddresses) {
    QList<QUrl> ouvertes;
    // Clicks are recorded here instead of being opened. Each of the nine labels must request one
    // address, and all addresses must be on the same host.
    tUrlOpen::remplacerOuvreur([&](const QUrl& u) {
        ouvertes << u;
        return true;
    });
    TfMain& f = menu();
    TGameMenu* m = f.frmGameMenu;
    for (ui::Label* l : {m->Label7, m->Label8, m->Label9, m->Label10, m->Label11, m->Label15, m->Label29,
                         m->Label12, m->Label13})
        emit l->clicked();
    // An empty function clears the replacement before any assertion runs, so a failing ASSERT
    // cannot leave the recorder in place.
    tUrlOpen::remplacerOuvreur({});
    ASSERT_EQ(ouvertes.size(), 9);
    for (const QUrl& u : ouvertes)
        EXPECT_EQ(u.host(), "zorvek.example");
    // Open returns false for a file: URL.
    EXPECT_FALSE(tUrlOpen::Open("file:///etc/passwd"));
}

// Four files go into saves: BOB's valid save, ANN's copy of it with an unrecognised difficulty,
// ZED.save holding text that is not a save, and notes.txt. Only the three .save files are listed,
// in name order.
TEST_F(MenuTest, LoadListShowsEachSavesDifficultyAndDate) {
    TPartie p;
    p.playerName = "BOB";
    p.difficulte = TDifficulte::difficile;
    QStringList bob = lignesPartie(p, TCourse{"foret", 0, false, false, QDate(2024, 3, 15), "x"});
    ecrireSauvegarde("BOB", bob);
    // Index 3 of the lignesPartie lines is the difficulty entry.
    bob[3] = "difficulty=7";
    ecrireSauvegarde("ANN", bob);
    ecrire("saves/ZED.save", "not a save");
    ecrire("saves/notes.txt", "");
    TfMain& f = menu();
    TGameMenu* m = f.frmGameMenu;
    emit m->btnPlay->clicked();
    emit m->btnLoadGame->clicked();
    ASSERT_EQ(m->lbSaveStates->count(), 3);
    EXPECT_EQ(m->lbSaveStates->itemText(0), "ANN");
    EXPECT_EQ(m->lbSaveStates->itemText(1), "BOB");
    // The first row is selected on opening, so lblInfo already describes ANN. Her unknown
    // difficulty leaves the Difficulty block empty, but the date is still shown.
    EXPECT_EQ(m->lbSaveStates->itemIndex(), 0);
    EXPECT_EQ(m->lblInfo->text(), "\n\nDate: \n   15/03/2024");
    m->lbSaveStates->setItemIndex(1);
    EXPECT_EQ(m->lblInfo->text(), "Difficulty:\n   hard\n\nDate: \n   15/03/2024");
    m->lbSaveStates->setItemIndex(2);
    // ZED's contents cannot be parsed, so a fixed message replaces the details.
    EXPECT_EQ(m->lblInfo->text(), "This save cannot be read.");
    emit m->btnAnnuler->clicked();
    EXPECT_FALSE(m->layLoad->isVisible());
}
