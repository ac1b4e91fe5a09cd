/*
 * Drives the level foretOuest through its special objects: level exits, the map exit, teleports
 * and a shop, as well as the pause menu and its toggles. The Speciaux fixture offers two helpers.
 * agir does what the collision test would do, filling the info box with an action text, and then
 * holds the action key for one tick. special finds a placed object by its action text. Waits of
 * 1500 ms mark first the end of the dissolve out of a level, then the end of the new level coming
 * into focus.
 */
#include "partie_fixture.h"

#include "screens/tfmap.h"
#include "screens/tfstore.h"
#include "screens/tgamemenu.h"
#include "ui/bitmaplistanimation.h"
#include "ui/effect.h"
#include "ui/floatanimation.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/mediaplayer.h"
#include "ui/rectangle.h"
#include "ui/timer.h"
#include <QDir>

namespace {

// The shipped "foretOuest" entered from the world map. Empty sound files stand in for the music,
// so that its player reports playing and stopping.
class Speciaux : public PartieTest {
protected:
    // The sound folder and the level and bonus names are put in place before the level is entered.
    void SetUp() override {
        PartieTest::SetUp();
        QDir(dossier.path()).mkpath(QStringLiteral("sons"));
        for (const char* nom : {"AAPMusic01_Looped", "BossTheme"})
            QFile(dossier.path() + QStringLiteral("/sons/") + QLatin1String(nom) + QStringLiteral(".mp3"))
                .open(QIODevice::WriteOnly);
        f().niveau = QStringLiteral("foret");
        f().nomNiveauBonus = QStringLiteral("bonusnes");
        entrerNiveau(QStringLiteral("foretOuest"));
    }
    // The action key is sent as Qt::Key_A with the text "a".
    void appuyerAction() { appuyer(Qt::Key_A, QStringLiteral("a")); }
    void relacherAction() { relacher(Qt::Key_A, QStringLiteral("a")); }
    // The hero stands at a special object whose action text is `action`, as the collision test
    // leaves the info box, and presses the action key.
    void agir(const QString& action) {
        // The tag holds the action text that the action key acts on.
        f().recInfoSpecial->setTagString(action);
        f().lblInfoSpecial->setText(QStringLiteral("Somewhere"));
        f().recInfoSpecial->setVisible(true);
        appuyerAction();
        // One tick reads the held key, and the release after it means later ticks see the key up.
        ticks();
        relacherAction();
    }
    // The first special object whose action text starts with `debut`.
    ui::Control* special(const QString& debut) const {
        // Children are searched in order, so the first match wins; the result is nullptr when none
        // matches.
        for (ui::Control* s : fenetre->recSpeciaux->childControls())
            if (s->tagString().startsWith(debut))
                return s;
        return nullptr;
    }
};

TEST_F(Speciaux, WalkingToTheDoorAndPressingActionLeavesThroughTheDissolve) {
    ui::Control* porte = special(QStringLiteral("foretNord"));
    ASSERT_NE(porte, nullptr);
    const QString action = porte->tagString();
    // The hero stands 40 px left of the door with his feet on its bottom edge, and three ticks let
    // the collision test fill the info box itself.
    f().joueur->setPosition(QPointF(porte->x() - 40, porte->y() + porte->height() - f().joueur->height()));
    ticks(3);
    ASSERT_TRUE(f().recInfoSpecial->isVisible());
    ASSERT_EQ(f().recInfoSpecial->tagString(), action);
    appuyerAction();
    ticks();
    // A level exit pauses the game without the pause picture and covers the screen while the
    // pixelation dissolves it.
    EXPECT_TRUE(f().enPause);
    EXPECT_FALSE(f().imgPause->isVisible());
    EXPECT_TRUE(f().recWaiting->isVisible());
    EXPECT_TRUE(f().PixelateEffect->enabled());
    avancer(1500);
    EXPECT_EQ(f().lblNomNiveau->text(), QStringLiteral("North Forest"));
    EXPECT_FALSE(f().enPause) << "the level start clears the pause";
    EXPECT_TRUE(f().recWaiting->isVisible());
    avancer(1500);
    EXPECT_FALSE(f().PixelateEffect->enabled());
    EXPECT_FALSE(f().recWaiting->isVisible());
}

TEST_F(Speciaux, EscapeWaitsWhileALevelExitDissolvesAndFocuses) {
    agir(QStringLiteral("foretNord"));
    ASSERT_TRUE(f().PixelateEffect->enabled());
    taper(Qt::Key_Escape);
    EXPECT_TRUE(f().enPause) << "play does not resume under the dissolve";
    EXPECT_FALSE(f().imgPause->isVisible());
    avancer(1500);
    ASSERT_EQ(f().lblNomNiveau->text(), QStringLiteral("North Forest"));
    taper(Qt::Key_Escape);
    EXPECT_FALSE(f().enPause) << "nor pauses while the new level comes into focus";
    EXPECT_FALSE(f().imgPause->isVisible());
    avancer(1500);
    // Escape pauses as usual only after both 1500 ms stages.
    taper(Qt::Key_Escape);
    EXPECT_TRUE(f().enPause);
    EXPECT_TRUE(f().imgPause->isVisible());
}

TEST_F(Speciaux, ALevelExitNamesItsTileAndPlaneOrKeepsTheLevelsStart) {
    // The action is "level;column;row;plane", with column and row counted in 32-pixel tiles. Plane
    // "2" puts the hero on the second plane and anything else on the first, and the level name
    // matches in any case; "foretNord;2;15;1" puts him at (64, 480).
    struct Cas {
        const char* action;
        QPointF heros;
        bool plan2;
        const char* plan;
    } cas[] = {
        {"foretNord;2;15;1", {64, 480}, false, "1"},
        {"foretOuest;93;2;2", {93 * 32, 64}, true, "2"},
        {"FORETOUEST;12;x", {12 * 32, -1}, false, "1"}, // a bad row reads -1
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.action);
        agir(QString::fromLatin1(c.action));
        avancer(1500);
        // The level's first tick may already have pulled the hero down by its gravity.
        EXPECT_EQ(f().joueur->x(), c.heros.x());
        if (c.heros.y() >= 0) {
            EXPECT_NEAR(f().joueur->y(), c.heros.y() + 0.4, 0.5);
        }
        EXPECT_EQ(f().estSurPlan2, c.plan2);
        EXPECT_EQ(f().lblPlan->text(), QLatin1String(c.plan));
        // The second wait lets the new level finish focusing before the next action.
        avancer(1500);
    }
    // With no tile given, the hero goes to the level's start, 4 px above it, plus the first tick's
    // fall.
    agir(QStringLiteral("foretOuest"));
    avancer(1500);
    EXPECT_EQ(f().joueur->x(), f().playerStartPosX);
    EXPECT_NEAR(f().joueur->y(), f().playerStartPosY - 4 + 0.4, 0.5);
}

TEST_F(Speciaux, TheMapExitShowsTheMapAtOnceAndNoneDoesNothing) {
    agir(QStringLiteral("none"));
    EXPECT_FALSE(f().enPause);
    EXPECT_FALSE(f().recWaiting->isVisible());
    // The map exit ends with the map shown and every part of the dissolve switched off.
    agir(QStringLiteral("Map"));
    avancer(1500);
    EXPECT_TRUE(f().frmMap->isVisible());
    EXPECT_FALSE(f().PixelateEffect->enabled());
    EXPECT_FALSE(f().recWaiting->isVisible());
    EXPECT_FALSE(f().aniPixel2->running());
}

TEST_F(Speciaux, TimeLeftCarriesIntoTheNextLevelAndPausesDoNotCount) {
    // A tick is 16 ms here: 625 ticks make 10 000 ms and 312 make 4 992 ms, while the 30 s between
    // the two Escapes count for nothing.
    ticks(625); // 10 s of play
    taper(Qt::Key_Escape);
    avancer(30000);
    taper(Qt::Key_Escape);
    ticks(312); // 5 s more
    // 720 s less about 15 s of play reads 11:45.
    EXPECT_EQ(f().lblChrono->text(), QStringLiteral("11:45"));
    agir(QStringLiteral("foretNord"));
    avancer(1500);
    // The tick that read the action key counted too: 704.99 s are left.
    EXPECT_NEAR(f().maxTime * 86400.0, 12 * 60 - 15, 0.1);
    EXPECT_EQ(f().lblChrono->text(), QStringLiteral("11:44"));
}

TEST_F(Speciaux, ATeleportFadesMovesThePlayerAndCentresTheView) {
    // Each goto, in the form goto:column:row:plane, is tried from both planes towards both.
    struct Cas {
        const char* action;
        bool depuisPlan2;
        bool plan2;
    } cas[] = {
        {"goto:6:4:2", false, true},
        {"goto:6:4:2", true, true},
        {"goto:20:12:1", true, false},
        {"goto:20:12:1", false, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.action);
        if (c.depuisPlan2 != f().estSurPlan2)
            c.depuisPlan2 ? f().placerSurPlan2() : f().placerSurPlan1();
        avancer(300);
        agir(QString::fromLatin1(c.action));
        EXPECT_FALSE(f().enPause) << "the game keeps running";
        // By 150 ms the hero is fading out, and by 310 ms he stands on the new tile with the
        // action key cleared. By 630 ms he is fully visible again.
        avancer(150);
        EXPECT_LT(f().joueur->opacity(), 1.0);
        avancer(160);
        const QStringList champs = QString::fromLatin1(c.action).split(u':');
        EXPECT_EQ(f().joueur->x(), champs[1].toInt() * 32);
        EXPECT_EQ(f().estSurPlan2, c.plan2);
        EXPECT_FALSE(f().toucheAction);
        avancer(320);
        EXPECT_EQ(f().joueur->opacity(), 1.0);
    }
}

TEST_F(Speciaux, AHeldActionKeyTeleportsOnceWithoutHoldingUpTheGame) {
    // The hero stands at the teleport all along, as the collision test shows it on every tick.
    const auto devantLeTeleport = [this] {
        f().recInfoSpecial->setTagString(QStringLiteral("goto:20:12:1"));
        f().lblInfoSpecial->setText(QStringLiteral("Somewhere"));
        f().recInfoSpecial->setVisible(true);
    };
    devantLeTeleport();
    appuyerAction();
    for (int i = 0; i < 25; ++i) {
        devantLeTeleport();
        ticks(1);
    }
    EXPECT_EQ(f().joueur->x(), 20 * 32) << "teleported while the key is still held";
    // Moved back to x = 100, the hero must stay put through 40 more ticks with the key still down.
    f().joueur->setX(100);
    for (int i = 0; i < 40; ++i) {
        devantLeTeleport();
        ticks(1);
    }
    EXPECT_LT(f().joueur->x(), 200) << "once per press";
    relacherAction();
}

TEST_F(Speciaux, ATeleportNearTheBottomShowsTheLevelsBottomEdge) {
    // bas is the play area's height, twice its half.
    const double bas = 2.0 * f().demiZoneJeuH;
    f().teleporterJoueur(QStringLiteral("goto:20:16:1").split(u':'));
    // Row 16 is near the bottom, so the level layer's bottom edge meets the play area's, and the
    // second plane sits half a tile above it.
    EXPECT_NEAR(f().layNiveau->y() + f().layNiveau->height(), bas, 1.0);
    EXPECT_EQ(f().layNiveau2->y(), f().layNiveau->y() - f().demiTile);
    f().teleporterJoueur(QStringLiteral("goto:20:1:1").split(u':'));
    // Row 1 is near the top, so the layer and the front scenery stop at 0.
    EXPECT_EQ(f().layNiveau->y(), 0);
    EXPECT_EQ(f().recDecorDevant->y(), 0);
}

TEST_F(Speciaux, AGotoThatNamesNoTileLeavesTheHeroVisibleWhereHeWas) {
    // A missing plane, a non-numeric column and a fractional plane each name no tile.
    for (const char* action : {"goto:6:4", "goto:a:4:1", "goto:6:4:1.5"}) {
        SCOPED_TRACE(action);
        const QPointF avant = f().joueur->position();
        // The fade is started by hand, because teleporterJoueur is called directly rather than
        // through an action.
        f().aniGoto->start();
        avancer(300);
        f().teleporterJoueur(QString::fromLatin1(action).split(u':'));
        avancer(320);
        EXPECT_EQ(f().joueur->opacity(), 1.0);
        EXPECT_NEAR(f().joueur->x(), avant.x(), 4.0);
    }
}

TEST_F(Speciaux, TheShopPausesTheGameAndEscapeOrItsWayOutLeaveIt) {
    struct Cas {
        int diamants;
        const char* ligne;
    } cas[] = {{0, "You have 0 diamond."}, {1, "You have 1 diamond."}, {2, "You have 2 diamonds."}};
    for (const Cas& c : cas) {
        f().nbBonus = c.diamants;
        // The store action is "store:title:message", and each "|" in the message becomes a line
        // break.
        agir(QStringLiteral("store:Food:Taste my fresh products !|They are the best in the whole country !"));
        EXPECT_EQ(f().frmStore->lblYouHave->text(), QLatin1String(c.ligne));
        EXPECT_TRUE(f().enPause);
        f().enPause = false;
    }
    EXPECT_EQ(f().frmStore->lblTitle->text(), QStringLiteral("Food"));
    EXPECT_EQ(f().frmStore->lblMessage->text(),
              QStringLiteral("Taste my fresh products !\nThey are the best in the whole country !"));
    // The loop cleared enPause by hand, so setting it again restores the shop's paused state
    // before Escape is tried.
    f().enPause = true;
    EXPECT_TRUE(f().frmStore->isVisible());
    EXPECT_FALSE(f().imgPause->isVisible());
    EXPECT_FALSE(f().toucheAction);

    taper(Qt::Key_Escape);
    EXPECT_FALSE(f().enPause) << "Escape leaves the shop as its way out does";
    EXPECT_FALSE(f().frmStore->isVisible());
    EXPECT_FALSE(f().imgPause->isVisible());

    agir(QStringLiteral("store:Food:Again"));
    emit f().frmStore->btnForgeBack->clicked();
    EXPECT_FALSE(f().enPause) << "the way out resumes play";
    EXPECT_FALSE(f().frmStore->isVisible());
}

TEST_F(Speciaux, PauseFreezesPlayAndTheMusicFollowsTheOptionAtTheResumption) {
    ticks(5);
    ASSERT_EQ(f().MediaMusique->state(), ui::MediaPlayer::State::Playing);
    ui::Control* ennemi = f().recEnnemi->childControls().value(0);
    ASSERT_NE(ennemi, nullptr);
    taper(Qt::Key_Escape);
    EXPECT_TRUE(f().enPause);
    EXPECT_TRUE(f().imgPause->isVisible());
    EXPECT_NE(f().MediaMusique->state(), ui::MediaPlayer::State::Playing);
    // The positions are taken after pausing, and 60 ticks must leave both unchanged.
    const QPointF heros = f().joueur->position(), pos = ennemi->position();
    ticks(60);
    EXPECT_EQ(f().joueur->position(), heros);
    EXPECT_EQ(ennemi->position(), pos);
    EXPECT_TRUE(f().aniPlayer->pause());

    // Switching music off while paused keeps it silent when play resumes. Switching it on during a
    // later pause starts it on resuming.
    emit f().imgMusics->clicked();
    taper(Qt::Key_Escape);
    EXPECT_FALSE(f().imgPause->isVisible());
    EXPECT_FALSE(f().aniPlayer->pause());
    ticks(5);
    EXPECT_NE(f().MediaMusique->state(), ui::MediaPlayer::State::Playing);
    taper(Qt::Key_Escape);
    emit f().imgMusics->clicked();
    taper(Qt::Key_Escape);
    EXPECT_EQ(f().MediaMusique->state(), ui::MediaPlayer::State::Playing);
}

TEST_F(Speciaux, ResumingPlaysTheBossMusicOnceTheLevelHasSwitchedToIt) {
    ticks(5);
    f().MediaMusique->stop();
    f().musiqueChangee = true; // as the boss's special object leaves it
    // One tick with musiqueChangee set and the level music stopped starts the boss music.
    ticks(1);
    ASSERT_EQ(f().MediaMusiqueBoss->state(), ui::MediaPlayer::State::Playing);
    taper(Qt::Key_Escape);
    EXPECT_NE(f().MediaMusiqueBoss->state(), ui::MediaPlayer::State::Playing) << "the pause silences it";
    taper(Qt::Key_Escape);
    EXPECT_EQ(f().MediaMusiqueBoss->state(), ui::MediaPlayer::State::Playing);
    EXPECT_NE(f().MediaMusique->state(), ui::MediaPlayer::State::Playing) << "not the level's over it";
}

TEST_F(Speciaux, PauseMenuTogglesAnswerOnlyWhileThePausePictureShows) {
    // With FPS and joypad off and music and sounds on, an enabled FillRGB effect marks the toggles
    // that are off.
    f().frmGameMenu->showFPS = false;
    f().useJoypad = false;
    taper(Qt::Key_Escape);
    EXPECT_FALSE(f().FillRGBEffectMusics->enabled());
    EXPECT_FALSE(f().FillRGBEffectSounds->enabled());
    EXPECT_TRUE(f().FillRGBEffectJoypad->enabled());
    EXPECT_TRUE(f().FillRGBEffectFPS->enabled());

    // Each click flips its option and its greying. The joypad and FPS timers follow their options,
    // and the FPS label shows only while FPS is on.
    emit f().imgSound->clicked();
    EXPECT_FALSE(f().sons);
    EXPECT_TRUE(f().FillRGBEffectSounds->enabled());
    emit f().imgJoypad->clicked();
    EXPECT_TRUE(f().useJoypad);
    EXPECT_FALSE(f().FillRGBEffectJoypad->enabled());
    EXPECT_TRUE(f().tJoypad->enabled());
    emit f().imgFPS->clicked();
    EXPECT_TRUE(f().frmGameMenu->showFPS);
    EXPECT_FALSE(f().FillRGBEffectFPS->enabled());
    EXPECT_TRUE(f().tFPS->enabled());
    EXPECT_TRUE(f().lblFPS->isVisible());
    emit f().imgFPS->clicked();
    EXPECT_FALSE(f().tFPS->enabled());
    EXPECT_FALSE(f().lblFPS->isVisible());

    // Once play has resumed, clicks on the toggles change nothing.
    taper(Qt::Key_Escape);
    emit f().imgSound->clicked();
    emit f().imgMusics->clicked();
    EXPECT_FALSE(f().sons);
    EXPECT_TRUE(f().musiques);
}

// The share of two same-sized pictures' pixels that differ plainly (by more than 40 in a channel).
double partDifferente(const QImage& a, const QImage& b) {
    // Counts the pixels whose largest channel gap exceeds 40 and divides by the area of a, so b
    // must be at least as large; 20 differing pixels out of 100 give 0.2.
    int differents = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            differents += std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                    std::abs(qBlue(p) - qBlue(q))}) > 40;
        }
    return double(differents) / (a.width() * a.height());
}

// Switched off, each toggle is greyed out but keeps its own picture: the four are told apart, and
// each from its lit form.
TEST_F(Speciaux, SwitchedOffTogglesStillShowWhichIsWhich) {
    // With all four options on, the pause shows every toggle lit.
    f().musiques = f().sons = f().useJoypad = f().frmGameMenu->showFPS = true;
    taper(Qt::Key_Escape);
    ui::Image* const icones[] = {f().imgMusics, f().imgSound, f().imgJoypad, f().imgFPS};
    auto photos = [&] {
        // Each photo crops one render of the window to an icon's rectangle in the scene.
        const QImage ecran = f().renderToImage(f().clientSize());
        std::vector<QImage> p;
        for (ui::Image* icone : icones)
            p.push_back(ecran.copy(icone->sceneBoundingRect().toAlignedRect()));
        return p;
    };
    const std::vector<QImage> allumees = photos();
    for (ui::Image* icone : icones)
        emit icone->clicked();
    ASSERT_FALSE(f().musiques || f().sons || f().useJoypad || f().frmGameMenu->showFPS);
    const std::vector<QImage> eteintes = photos();
    for (int i = 0; i < 4; ++i) {
        // Switching an icon off must change over 15% of its pixels, and any two switched-off icons
        // must differ in over 5%.
        EXPECT_GT(partDifferente(eteintes[i], allumees[i]), 0.15) << icones[i]->objectName().toStdString();
        for (int j = i + 1; j < 4; ++j)
            EXPECT_GT(partDifferente(eteintes[i], eteintes[j]), 0.05)
                << icones[i]->objectName().toStdString() << " and " << icones[j]->objectName().toStdString();
    }
}

} // namespace
