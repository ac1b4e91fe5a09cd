/*
 * Checks, for each screen and each value of the menu's music option, whether that screen's own
 * player is playing, using empty mp3 files written under a "sons" folder in the fixture's
 * directory.
 */
#include "jeu_fixture.h"

#include "screens/tgamehistory.h"
#include "screens/tgamehowtoplay.h"
#include "screens/tgameintro.h"
#include "screens/tgamemenu.h"
#include "ui/mediaplayer.h"

#include <QDir>
#include <QFile>

// Each screen's music follows the menu's music option, except the intro's, which plays before
// the settings are read.
TEST_F(JeuTest, ScreenMusicFollowsTheMusicOptionExceptTheIntros) {
    // Empty files are enough, because only the player's state, volume and file name are checked.
    QDir(dossier.path()).mkpath("sons");
    for (const char* nom : {"Intro_Theme", "WackyWaiting", "Drumming-Sticks", "click1"}) {
        QFile fichier(dossier.filePath(QStringLiteral("sons/%1.mp3").arg(QLatin1String(nom))));
        ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    }
    struct Cas {
        TStage stage;
        bool musique;
        bool joue;
    };
    const Cas cas[] = {
        {TStage::intro, false, true},  {TStage::intro, true, true},       {TStage::history, false, false},
        {TStage::history, true, true}, {TStage::howToPlay, false, false}, {TStage::howToPlay, true, true},
    };
    for (const Cas& c : cas) {
        TfMain& f = creer();
        f.frmGameMenu->musics = c.musique;
        f.afficherStage(c.stage);
        // Each screen has its own player, so it is chosen by stage to let one table cover all
        // three screens.
        ui::MediaPlayer* lecteur = c.stage == TStage::intro     ? f.frmGameIntro->MediaPlayerMusique
                                   : c.stage == TStage::history ? f.frmGameHistory->mpMusique
                                                                : f.frmGameHowToPlay->mpMusique;
        EXPECT_EQ(lecteur->state() == ui::MediaPlayer::State::Playing, c.joue)
            << int(c.stage) << " music " << c.musique;
        // The volume is expected to be 0.7 whether the player is playing or not.
        EXPECT_NEAR(lecteur->volume(), 0.7, 1e-6);
        if (c.stage == TStage::howToPlay) {
            EXPECT_TRUE(lecteur->fileName().endsWith("Drumming-Sticks.mp3"));
        }
    }
}
