// The hero under the keys: walking, running, jumping, crouching and the sword, as a player drives them.
#include "partie_fixture.h"

#include "game/ugame.h"
#include "ui/bitmaplistanimation.h"
#include "ui/rectangle.h"
#include "ui/timer.h"

namespace {

// The hero stands on the ground from the first tick on (see piste()).
constexpr double kSol = 399;

} // namespace

// One run attempt. bottes sets aSuperBottes. cle is the arrow key pressed twice. vitesse is the
// expected vitesseX, negative toward the right and positive toward the left in every case. court
// is whether a run has started.
struct CasCourse {
    const char* nom;
    bool bottes;
    int cle;
    int pauseMs; // between the release and the second press
    float vitesse;
    bool court;
};

class CourseTest : public PartieTest, public ::testing::WithParamInterface<CasCourse> {};

TEST_P(CourseTest, ReleaseAndPressAgainWithinTheWindowRunsWithBoots) {
    const CasCourse& c = GetParam();
    f().aSuperBottes = c.bottes;
    QJsonObject n = piste();
    n[QStringLiteral("playerStartPosX")] = 30;
    entrer(n);
    // Two ticks first, so the hero is standing on the ground before any key.
    ticks(2);
    appuyer(c.cle);
    ticks(3);
    relacher(c.cle);
    // Virtual time between the release and the second press: 100 ms starts a run with boots, while
    // 200 ms (tooSlow) only walks.
    avancer(c.pauseMs);
    appuyer(c.cle);
    ticks(2);
    EXPECT_FLOAT_EQ(f().vitesseX, c.vitesse);
    EXPECT_EQ(f().joueurCourt, c.court);
    // A run also enables tCourt; releasing the key switches it off again together with
    // joueurCourt.
    EXPECT_EQ(f().tCourt->enabled(), c.court);
    relacher(c.cle);
    EXPECT_FALSE(f().joueurCourt) << "releasing the only held direction ends the run";
    EXPECT_FALSE(f().tCourt->enabled());
}

INSTANTIATE_TEST_SUITE_P(Courses, CourseTest,
                         ::testing::Values(CasCourse{"walkRight", false, Qt::Key_Right, 100, -3.5f, false},
                                           CasCourse{"walkLeft", false, Qt::Key_Left, 100, 3.5f, false},
                                           CasCourse{"runRight", true, Qt::Key_Right, 100, -6.0f, true},
                                           CasCourse{"runLeft", true, Qt::Key_Left, 100, 6.0f, true},
                                           CasCourse{"tooSlow", true, Qt::Key_Right, 200, -3.5f, false}),
                         [](const auto& info) { return std::string(info.param.nom); });

// Worked example: five 200 ms steps in one second, each taking endurance 1.5, gives 75 - 7.5 =
// 67.5.
TEST_F(PartieTest, RunningDrainsEnergyEvery200Ms) {
    f().aSuperBottes = true;
    f().endurance = 1.5f;
    entrer(piste());
    ticks(2);
    appuyer(Qt::Key_Right);
    ticks(1);
    relacher(Qt::Key_Right);
    // Pressing again with no time in between falls well inside the window, so the run starts on
    // the next tick.
    appuyer(Qt::Key_Right);
    ticks(1);
    ASSERT_TRUE(f().joueurCourt);
    avancer(1000);
    EXPECT_FLOAT_EQ(f().nbEnergie, 75 - 5 * 1.5f);
    // The energy bar's width follows nbEnergie one to one.
    EXPECT_DOUBLE_EQ(f().recMarqueurEnergie->width(), f().nbEnergie);
}

TEST_F(PartieTest, JumpRisesThenLandsAndAHeldKeyJumpsAgain) {
    entrer(piste());
    ticks(2);
    ASSERT_DOUBLE_EQ(f().joueur->y(), kSol);
    appuyer(Qt::Key_Space, QStringLiteral(" "));
    ticks(1);
    EXPECT_FLOAT_EQ(f().vitesseY, -13);
    EXPECT_TRUE(enSaut);
    EXPECT_TRUE(f().joueurPoussiere->isVisible()) << "jump dust";
    double sommet = kSol;
    int enLAir = 0;
    // The first pass always runs. Later passes stop once y is back at kSol, and 60 ticks cap the
    // loop so that a hero who never lands fails the test instead of hanging it.
    for (; enLAir < 60 && (enLAir == 0 || f().joueur->y() < kSol); ++enLAir) {
        ticks(1);
        sommet = std::min(sommet, f().joueur->y());
    }
    // The apex must be more than 90 above the ground.
    EXPECT_LT(sommet, kSol - 90);
    EXPECT_DOUBLE_EQ(f().joueur->y(), kSol) << "back on the ground";
    ticks(1);
    EXPECT_LT(f().vitesseY, 0) << "the held key jumps again on landing";
    relacher(Qt::Key_Space, QStringLiteral(" "));
    // After the key is released, 60 ticks are enough to come down and stay down.
    for (int i = 0; i < 60; ++i)
        ticks(1);
    EXPECT_DOUBLE_EQ(f().joueur->y(), kSol);
    EXPECT_FALSE(enSaut);
}

TEST_F(PartieTest, ARunningJumpRisesFasterButCrossesAtWalkingSpeed) {
    f().aSuperBottes = true;
    QJsonObject n = piste();
    n[QStringLiteral("playerStartPosX")] = 30;
    entrer(n);
    ticks(2);
    appuyer(Qt::Key_Right);
    ticks(1);
    relacher(Qt::Key_Right);
    appuyer(Qt::Key_Right);
    ticks(1);
    ASSERT_FLOAT_EQ(f().vitesseX, -6.0f);
    appuyer(Qt::Key_Space, QStringLiteral(" "));
    ticks(1);
    // A jump from a run starts at -17 instead of the walking -13.
    EXPECT_FLOAT_EQ(f().vitesseY, -17);
    ticks(1);
    // One tick later vitesseX is back to walking speed while the hero is in the air.
    EXPECT_FLOAT_EQ(f().vitesseX, -3.5f);
}

TEST_F(PartieTest, DownInTheAirFallsAtTheLimitAtOnce) {
    entrer(piste());
    ticks(2);
    appuyer(Qt::Key_Space, QStringLiteral(" "));
    ticks(2);
    relacher(Qt::Key_Space, QStringLiteral(" "));
    appuyer(Qt::Key_Down);
    ticks(1);
    // Down in the air sets vitesseY to 12 straight away, and the pose switches to bas.
    EXPECT_FLOAT_EQ(f().vitesseY, 12);
    EXPECT_EQ(f().oldAnimation, TAnimationJoueur::bas);
}

TEST_F(PartieTest, RightWinsOverLeftAndReleasesStopAtOnce) {
    QJsonObject n = piste();
    n[QStringLiteral("playerStartPosX")] = 30;
    entrer(n);
    ticks(2);
    appuyer(Qt::Key_Left);
    appuyer(Qt::Key_Right);
    ticks(1);
    // With both arrows held, right wins and toucheGauche is cleared.
    EXPECT_FLOAT_EQ(f().vitesseX, -3.5f);
    EXPECT_EQ(f().direction, TDirection::droite);
    EXPECT_FALSE(f().toucheGauche);
    relacher(Qt::Key_Right);
    EXPECT_FLOAT_EQ(f().vitesseX, 0) << "a release stops the level at once";
    EXPECT_EQ(f().oldAnimation, TAnimationJoueur::idleDroite);
}

TEST_F(PartieTest, BindingsMatchTheKeyOrTheCharacterAndStayLiveWithTheJoypad) {
    // A letter binding: it must match Key_Z through the typed text "z".
    f().codeToucheSaut = 'z';
    entrer(piste());
    ticks(2);
    appuyer(Qt::Key_Z, QStringLiteral("z"));
    EXPECT_TRUE(f().toucheSauter) << "a letter binding matches the typed character";
    relacher(Qt::Key_Z, QStringLiteral("z"));
    EXPECT_FALSE(f().toucheSauter);
    // q is bound to nothing, so no flag is set.
    appuyer(Qt::Key_Q, QStringLiteral("q"));
    EXPECT_FALSE(f().toucheSauter || f().toucheDroite || f().toucheAction);
    f().useJoypad = true;
    appuyer(Qt::Key_Right);
    appuyer(Qt::Key_Z, QStringLiteral("z"));
    EXPECT_TRUE(f().toucheDroite && f().toucheSauter) << "choosing the joypad leaves the keys working";
}

TEST_F(PartieTest, AttacksAlternateTheirSheetsAndEndAfterHalfASecond) {
    f().aEpee = true;
    entrer(piste());
    ticks(2);
    struct Coup {
        bool enLAir;
        int images;
    };
    // Ground strokes alternate 5 and 6 frames: 5, 6, then 5 again. A stroke in the air shows 5,
    // and the ground stroke after it starts back at 5.
    for (const Coup c : {Coup{false, 5}, Coup{false, 6}, Coup{false, 5}, Coup{true, 5}, Coup{false, 5}}) {
        if (c.enLAir) {
            appuyer(Qt::Key_Space, QStringLiteral(" "));
            ticks(2);
            relacher(Qt::Key_Space, QStringLiteral(" "));
        }
        appuyer(Qt::Key_A, QStringLiteral("a"));
        ticks(1);
        EXPECT_TRUE(f().attaqueEncours);
        EXPECT_EQ(f().aniPlayer->animationCount(), c.images);
        EXPECT_FALSE(f().aniPlayer->loop());
        relacher(Qt::Key_A, QStringLiteral("a"));
        // 500 ms of virtual time ends the stroke and brings back the looping idle pose.
        avancer(500);
        EXPECT_FALSE(f().attaqueEncours);
        EXPECT_TRUE(f().aniPlayer->loop()) << "the idle pose returns";
        // Wait for the landing, so the next stroke starts on the ground.
        for (int i = 0; i < 60 && enSaut; ++i)
            ticks(1);
    }
    f().aEpee = false;
    appuyer(Qt::Key_A, QStringLiteral("a"));
    ticks(1);
    EXPECT_FALSE(f().attaqueEncours) << "no sword, no attack";
}

// The sword reaches to the right unless the hero faces left, also while he jumps between the planes:
// the stroke's pictures follow the reach.
TEST_F(PartieTest, AStrokeShowsTheLeftPicturesOnlyFacingLeft) {
    f().aEpee = true;
    QJsonObject n = piste();
    // A platform is placed on plane 2 so that a jump between the planes has somewhere to land.
    placer(n, 2, "plateformes", QStringLiteral("0:15:0"));
    // Up and jump, let go only after the stroke: letting go of jump turns the hero back.
    const auto sautDePlan = [this] {
        appuyer(Qt::Key_Up);
        appuyer(Qt::Key_Space, QStringLiteral(" "));
        ticks(1);
    };
    const auto lacherSaut = [this] {
        relacher(Qt::Key_Space, QStringLiteral(" "));
        relacher(Qt::Key_Up);
    };
    struct Cas {
        const char* nom;
        TDirection direction;
        bool gauche;
    };
    for (const Cas& c : {Cas{"left", TDirection::gauche, true}, Cas{"to the back", TDirection::fond, false},
                         Cas{"to the front", TDirection::devant, false}}) {
        SCOPED_TRACE(c.nom);
        entrer(n);
        ticks(2);
        // The left and right air pictures must differ, or comparing cache keys could not tell
        // which one is shown.
        ASSERT_NE(f().playerAttaqueAir.cacheKey(), f().playerAttaqueAirGauche.cacheKey());
        if (c.direction == TDirection::gauche) {
            appuyer(Qt::Key_Left);
            ticks(1);
            relacher(Qt::Key_Left);
        } else {
            if (c.direction == TDirection::devant) {
                sautDePlan();
                lacherSaut();
                // Up to 100 ticks are allowed for landing on the plane 2 platform.
                for (int i = 0; i < 100 && !f().enCollisionAvecPlateforme; ++i)
                    ticks(1);
                ASSERT_TRUE(f().estSurPlan2);
            }
            sautDePlan();
        }
        ASSERT_EQ(f().direction, c.direction);
        appuyer(Qt::Key_A, QStringLiteral("a"));
        ticks(1);
        relacher(Qt::Key_A, QStringLiteral("a"));
        ASSERT_TRUE(f().attaqueEncours);
        // Picks the picture that matches both the facing and whether the hero is still in the air
        // when the stroke starts.
        const QPixmap& image = c.gauche ? (enSaut ? f().playerAttaqueAirGauche : f().playerAttaque1Gauche)
                                        : (enSaut ? f().playerAttaqueAir : f().playerAttaque1);
        EXPECT_EQ(f().aniPlayer->animationBitmap().cacheKey(), image.cacheKey());
        EXPECT_EQ(f().oldAnimation,
                  c.gauche ? TAnimationJoueur::actionGauche : TAnimationJoueur::actionDroite);
        // Let go and wait for the stroke to end; the next case reloads the level with entrer.
        lacherSaut();
        avancer(500);
    }
}
