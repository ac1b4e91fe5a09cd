// The collision test as the hero meets things: platforms, bonuses, special objects and blocking decor.
#include "partie_fixture.h"

#include "game/ugame.h"
#include "game/vxrtimeline.h"
#include "ui/floatanimation.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/rectangle.h"

#include <algorithm>
#include <cmath>

// One pickup case: the bonus kind and points handed to bonus(), the energy set before the pickup,
// then the diamond count, life count and energy expected afterwards.
struct CasBonus {
    const char* nom;
    int sorte;
    int points;
    float energie;
    int diamants, vies;
    float energieApres;
};

class BonusTest : public PartieTest, public ::testing::WithParamInterface<CasBonus> {};

TEST_P(BonusTest, APickedUpBonusTakesEffectSparklesAndGoes) {
    const CasBonus& c = GetParam();
    QJsonObject n = piste();
    ajouter(n, "bonusElement", bonus(c.sorte, c.points));
    placer(n, 1, "bonus", QStringLiteral("0:14:6"));
    entrer(n);
    // Energy and the gauge's width are set together because the test checks afterwards that the
    // gauge width equals the energy.
    f().nbEnergie = c.energie;
    f().recMarqueurEnergie->setWidth(c.energie);
    // A single tick is allowed, so the pickup has to happen on the first frame after entering.
    ticks(1);
    EXPECT_TRUE(f().recBonus->childControls().isEmpty());
    EXPECT_EQ(f().nbBonus, c.diamants);
    EXPECT_EQ(f().nbVie, c.vies);
    EXPECT_FLOAT_EQ(f().nbEnergie, c.energieApres);
    EXPECT_DOUBLE_EQ(f().recMarqueurEnergie->width(), c.energieApres);
    EXPECT_TRUE(f().iParticuleBonus->isVisible());
    // While the sparkle plays it is parented to the level. After 400 ms it is hidden and parented
    // back to the root.
    EXPECT_EQ(f().iParticuleBonus->parentControl(), f().layNiveau);
    avancer(400);
    EXPECT_FALSE(f().iParticuleBonus->isVisible());
    EXPECT_EQ(f().iParticuleBonus->parentControl(), f().root());
    EXPECT_DOUBLE_EQ(f().iParticuleBonus->width(), f().iParticuleBonus->height())
        << "the sparkle stays square";
}

// Food adds 25 energy, capped at 75. Starting from 40 gives 65, while 60 would give 85 and so
// stays at 75. Diamonds add one diamond and lives add one life, and neither changes the energy.
INSTANTIATE_TEST_SUITE_P(Sortes, BonusTest,
                         ::testing::Values(CasBonus{"diamond", 1, 1, 75, 1, 3, 75},
                                           CasBonus{"foodCappedAtTheGauge", 2, 1, 60, 0, 3, 75},
                                           CasBonus{"food", 2, 1, 40, 0, 3, 65},
                                           CasBonus{"foodAtFullEnergy", 2, 1, 75, 0, 3, 75},
                                           CasBonus{"life", 3, 1, 75, 0, 4, 75}),
                         [](const auto& info) { return std::string(info.param.nom); });

struct CasPente {
    const char* nom;
    int style; // 1 down-slope, 2 up-slope
    int cle;
    float vitesse;
};

class PenteTest : public PartieTest, public ::testing::WithParamInterface<CasPente> {};

// The speed is read one tick after the key is pressed, once two ticks have settled the hero on the
// slope.
TEST_P(PenteTest, SlopesSlowTheClimb) {
    const CasPente& c = GetParam();
    QJsonObject n = piste();
    ajouter(n, "plateformElement", plateforme(64, 64, c.style));
    placer(n, 1, "plateformes", QStringLiteral("1:14:6;0:15:0"));
    entrer(n);
    ticks(2);
    appuyer(c.cle);
    ticks(1);
    EXPECT_FLOAT_EQ(f().vitesseX, c.vitesse);
}

// Each slope style slows one direction to a speed of 2 and leaves the other at the walking 3.5.
// The sign follows the key: negative for Right, positive for Left.
INSTANTIATE_TEST_SUITE_P(Pentes, PenteTest,
                         ::testing::Values(CasPente{"upRight", 2, Qt::Key_Right, -2.0f},
                                           CasPente{"upLeft", 2, Qt::Key_Left, 3.5f},
                                           CasPente{"downLeft", 1, Qt::Key_Left, 2.0f},
                                           CasPente{"downRight", 1, Qt::Key_Right, -3.5f}),
                         [](const auto& info) { return std::string(info.param.nom); });

TEST_F(PartieTest, AJumpPassesUpThroughAPlatformAndLandsOnIt) {
    QJsonObject n = piste();
    ajouter(n, "plateformElement", plateforme(128, 32, 0));
    placer(n, 1, "plateformes", QStringLiteral("0:15:0;1:12:4"));
    entrer(n);
    ticks(2);
    // The hero starts standing at y 399, under the platform he will jump through.
    ASSERT_DOUBLE_EQ(f().joueur->y(), 399);
    appuyer(Qt::Key_Space, QStringLiteral(" "));
    ticks(1);
    relacher(Qt::Key_Space, QStringLiteral(" "));
    // While he rises, nothing counts as a platform collision and no platform position is recorded.
    while (f().vitesseY < 0) {
        EXPECT_FALSE(f().enCollisionAvecPlateforme);
        EXPECT_EQ(f().oldPlateformePosX, 0);
        ticks(1);
    }
    // Forty more ticks give him time to come down and settle.
    for (int i = 0; i < 40; ++i)
        ticks(1);
    // The platform's top is at 352, and the hero's y is taken 49 above his feet, so the expected y
    // is 303.
    EXPECT_DOUBLE_EQ(f().joueur->y(), 352 - 49) << "feet on the upper platform";
    EXPECT_TRUE(f().enCollisionAvecPlateforme);
}

TEST_F(PartieTest, AMovingPlatformCarriesTheHeroAndTheLevelFollows) {
    QJsonObject n = piste();
    ajouter(n, "plateformElement", plateforme(96, 32, 0, "x:1:2:linear:in:loop:autoreverse"));
    placer(n, 1, "plateformes", QStringLiteral("0:15:0;1:13:25"));
    n[QStringLiteral("playerStartPosX")] = 25;
    n[QStringLiteral("playerStartPosY")] = 11;
    entrer(n);
    ticks(3);
    // The second platform child is the moving one that the hero starts on.
    ui::Control* q = f().recPlateforme->childControls().at(1);
    const QPointF ecran = surEcran();
    // On each tick the hero moves by exactly the platform's step and the level shifts by the
    // opposite amount, so his place on screen stays fixed.
    for (int i = 0; i < 10; ++i) {
        const double xq = q->x(), xj = f().joueur->x(), xn = f().layNiveau->x();
        ticks(1);
        EXPECT_NEAR(f().joueur->x() - xj, q->x() - xq, 1e-4);
        EXPECT_NEAR(f().layNiveau->x() - xn, -(q->x() - xq), 1e-4);
    }
    // Checks that the platform really travelled past x 805, so the per-tick checks were not
    // passing on zero motion.
    EXPECT_GT(q->x(), 800 + 5);
    EXPECT_NEAR(surEcran().x(), ecran.x(), 1e-3) << "the hero keeps his place on screen";
}

// The hero waits on a still ledge while a moving platform goes away and comes back, then boards it.
TEST_F(PartieTest, BoardingAMovingPlatformAgainDoesNotJerkTheHero) {
    entrer(piste());
    ticks(2);
    f().recPlateforme->childControls().at(0)->setY(1000); // the ground out of the way
    // Builds image platforms by hand at y 300, each 96 by 32. A moving one only gets a
    // FloatAnimation on Position.X, which is never started, and its x is changed directly.
    const auto plateforme = [this](double x, bool mobile) {
        auto* q = new ui::Image(f().recPlateforme);
        q->setPosition(QPointF(x, 300));
        q->setSize(QSizeF(96, 32));
        if (mobile)
            (new ui::FloatAnimation(q))->setPropertyName(QStringLiteral("Position.X"));
        return q;
    };
    ui::Image* mobile = plateforme(200, true);
    plateforme(296, false);
    // Each call advances the hero one step from the given x over the platforms and returns his new
    // x.
    const auto pas = [this](double xHeros) { return xSurPlateformes(xHeros); };
    // The first step on the moving platform lets its x of 200 be noted.
    pas(200);
    mobile->setX(210);
    EXPECT_DOUBLE_EQ(pas(200), 210) << "carried by its move";
    // At x 300 the hero is on the still ledge, which spans 296 to 392.
    pas(300); // onto the ledge
    // The moving platform goes away to 0 and comes back to 180 while the hero is off it.
    mobile->setX(0);
    pas(300);
    mobile->setX(180);
    // If the x from his last time aboard, 210, were still used, he would jump by 180 − 210 = −30.
    EXPECT_DOUBLE_EQ(pas(200), 200) << "no jump by the distance it went meanwhile";
}

TEST_F(PartieTest, AFallingPlatformShakesDropsLeavesTheLevelAndALostLifeBringsItBack) {
    QJsonObject n = piste();
    ajouter(n, "plateformElement", plateforme(64, 32, 3));
    // A ledge far away, after the stone in child order: the stone's place must come back too.
    placer(n, 1, "plateformes", QStringLiteral("1:13:25;0:5:50"));
    n[QStringLiteral("playerStartPosX")] = 25;
    n[QStringLiteral("playerStartPosY")] = 11;
    entrer(n);
    // Child 0 is the falling stone and child 1 is the far ledge, following the placement order.
    ui::Control* pierre = f().recPlateforme->childControls().at(0);
    ui::Control* sol = f().recPlateforme->childControls().at(1);
    ticks(2);
    EXPECT_TRUE(f().aniPlateformeTombeJouee);
    EXPECT_TRUE(f().aniPlateformeTombe->isRunning);
    const double xHeros = f().joueur->x();
    double bascule = 0;
    // The loop runs 600 ms in 8 ms steps. It records the largest tilt and requires the stone to
    // stay within 3 px of its resting y of 384.
    for (int t = 0; t < 600; t += 8) {
        avancer(8);
        bascule = std::max(bascule, std::abs(pierre->rotationAngle()));
        EXPECT_NEAR(pierre->y(), 384, 3.01) << "shaking in place";
    }
    EXPECT_GT(bascule, 1.0) << "the stone rocks before it falls";
    EXPECT_EQ(pierre->rotationAngle(), 0.0) << "and falls level";
    EXPECT_EQ(f().joueur->x(), xHeros) << "the rocking does not carry the hero";
    int n0 = 0;
    // Waits at most 200 ticks for the stone to leave the platform list.
    while (f().recPlateforme->childControls().size() == 2 && n0++ < 200)
        ticks(1);
    EXPECT_EQ(f().recPlateforme->childControls(), QList<ui::Control*>{sol}) << "off the level after its fall";
    EXPECT_FALSE(f().aniPlateformeTombeJouee);
    // Once finished, the fall animation is owned by the form again.
    EXPECT_EQ(f().aniPlateformeTombe->parent(), &f());
    // Waits at most 100 ticks for the fall to cost a life.
    for (int i = 0; i < 100 && f().nbVie == 3; ++i)
        ticks(1);
    ASSERT_EQ(f().nbVie, 2) << "the hero fell with it";
    // The stone must come back before the ledge, in its original child order.
    EXPECT_EQ(f().recPlateforme->childControls(), (QList<ui::Control*>{pierre, sol})) << "back in its place";
    EXPECT_DOUBLE_EQ(pierre->y(), 384);
    ticks(3);
    EXPECT_TRUE(f().aniPlateformeTombeJouee) << "and it falls again under the hero";
}

TEST_F(PartieTest, ADeathWhileTheStoneRocksPutsItBackLevelAtItsPlace) {
    QJsonObject n = piste();
    ajouter(n, "plateformElement", plateforme(64, 32, 3));
    placer(n, 1, "plateformes", QStringLiteral("1:13:25"));
    n[QStringLiteral("playerStartPosX")] = 25;
    n[QStringLiteral("playerStartPosY")] = 11;
    entrer(n);
    ui::Control* pierre = f().recPlateforme->childControls().at(0);
    ticks(2);
    // After 200 ms the stone is mid-rock, so its angle is not zero.
    avancer(200);
    ASSERT_NE(pierre->rotationAngle(), 0.0);
    // Zero energy makes the next tick kill the hero.
    f().nbEnergie = 0;
    ticks(1);
    ASSERT_TRUE(f().estMort);
    // The death plays while the stone goes on rocking and falling.
    for (int t = 0; t < 1200 && f().estMort; t += 4)
        avancer(4);
    ASSERT_FALSE(f().estMort);
    EXPECT_EQ(f().recPlateforme->childControls(), QList<ui::Control*>{pierre});
    EXPECT_DOUBLE_EQ(pierre->y(), 384);
    EXPECT_EQ(pierre->rotationAngle(), 0.0);
    EXPECT_FALSE(f().aniPlateformeTombe->isRunning);
}

TEST_F(PartieTest, ASpecialShowsItsMessageUntilTheHeroLeaves) {
    QJsonObject n = piste();
    ajouter(n, "specialElement", special("goto:2:3:1", "A door"));
    ajouter(n, "specialElement", special("map", "The exit", true));
    placer(n, 1, "speciaux", QStringLiteral("0:14:6;1:14:20"));
    // The level is marked as needing the console, which the exit's message depends on.
    n[QStringLiteral("needConsole")] = true;
    entrer(n);
    ticks(1);
    EXPECT_TRUE(f().recInfoSpecial->isVisible());
    EXPECT_EQ(f().lblInfoSpecial->text(), QStringLiteral("A door"));
    EXPECT_EQ(f().recInfoSpecial->tagString(), QStringLiteral("goto:2:3:1"));
    EXPECT_EQ(f().recInfoSpecial->parentControl(), f().layNiveau);
    // Thirty ticks of walking right take the hero off the door. Its message then hides and goes
    // back to the play zone.
    appuyer(Qt::Key_Right);
    ticks(30);
    EXPECT_FALSE(f().recInfoSpecial->isVisible());
    EXPECT_EQ(f().recInfoSpecial->parentControl(), f().layZoneJeu);

    // With the sword in hand, the exit shows its own text only once the console is caught;
    // otherwise it asks for the console.
    f().aEpee = true;
    for (const bool console : {false, true}) {
        f().consoleAttrapee = console;
        f().joueur->setX(20 * 32);
        ticks(1);
        EXPECT_EQ(f().lblInfoSpecial->text(),
                  console ? QStringLiteral("The exit") : QStringLiteral("You need to get the console..."));
    }
    relacher(Qt::Key_Right);
    // With the console still missing, the action key at the exit must not start an attack.
    f().consoleAttrapee = false;
    ticks(1);
    appuyer(Qt::Key_A, QStringLiteral("a"));
    ticks(1);
    EXPECT_FALSE(f().attaqueEncours) << "the action key at a closed exit does nothing";
}

TEST_F(PartieTest, AMaskFadesWhileTouchedAndTheBossMusicStartsOnce) {
    QJsonObject n = piste();
    // The first special is the mask and the second is the boss-music trigger, as the later checks
    // on each show.
    ajouter(n, "specialElement", special("none", "", false, false, true));
    ajouter(n, "specialElement", special("none", "", false, true));
    placer(n, 1, "speciaux", QStringLiteral("0:14:6;1:14:20"));
    entrer(n);
    ticks(1);
    ui::Control* masque = f().recSpeciaux->childControls().at(0);
    EXPECT_FALSE(f().recInfoSpecial->isVisible()) << "a mask shows no message";
    // After 450 ms of contact the mask has fully faded.
    avancer(450);
    EXPECT_DOUBLE_EQ(masque->opacity(), 0);
    // Column 40 is clear of both specials.
    f().joueur->setX(40 * 32);
    ticks(1);
    EXPECT_DOUBLE_EQ(masque->opacity(), 1) << "back once the hero has left it";
    EXPECT_FALSE(f().musiqueChangee);
    f().joueur->setX(20 * 32);
    ticks(1);
    EXPECT_TRUE(f().musiqueChangee);
    // Restarting the level clears the music flag.
    f().initialiserNiveau(false, -1, -1, 1);
    EXPECT_FALSE(f().musiqueChangee) << "a restart brings the level music back";
}

TEST_F(PartieTest, AWallHoldsTheHeroOnlyFromItsSide) {
    QJsonObject n = piste();
    ajouter(n, "decorElementFromTileSet", mur(96, true));
    placer(n, 1, "decorFromTileSet", QStringLiteral("0:14:22"));
    n[QStringLiteral("playerStartPosX")] = 25;
    entrer(n);
    ticks(2);
    appuyer(Qt::Key_Left);
    // Forty ticks walking left are enough to reach the wall.
    ticks(40);
    const double xBloque = f().joueur->x(), xNiveau = f().layNiveau->x();
    // The hero's x plus 37 must land within 4 px of 736, the right edge of the tile at column 22.
    EXPECT_NEAR(xBloque + 37, 22 * 32 + 32, 4) << "stopped at the wall";
    // Five more ticks move neither the hero nor the level.
    ticks(5);
    EXPECT_DOUBLE_EQ(f().joueur->x(), xBloque);
    EXPECT_DOUBLE_EQ(f().layNiveau->x(), xNiveau);
    EXPECT_TRUE(f().nomDecorTouche.endsWith(QLatin1String("<:")));
    relacher(Qt::Key_Left);
    appuyer(Qt::Key_Right);
    ticks(5);
    // Five ticks at the walking speed 3.5 take him 17.5 px away from the wall.
    EXPECT_NEAR(f().joueur->x(), xBloque + 5 * 3.5, 1e-3) << "walks away";
}

TEST_F(PartieTest, ALedgeAboveStopsAJump) {
    QJsonObject n = piste();
    ajouter(n, "decorElementFromTileSet", mur(128, false));
    placer(n, 1, "decorFromTileSet", QStringLiteral("0:11:4"));
    entrer(n);
    ticks(2);
    appuyer(Qt::Key_Space, QStringLiteral(" "));
    ticks(1);
    relacher(Qt::Key_Space, QStringLiteral(" "));
    double sommet = f().joueur->y();
    // The loop keeps the highest point reached (the smallest y) over 40 ticks.
    for (int i = 0; i < 40; ++i) {
        ticks(1);
        sommet = std::min(sommet, f().joueur->y());
    }
    // The head may rise no higher than 14 px under the ledge at 352, with 1 px of slack.
    EXPECT_GT(sommet + 1, 352 - 14) << "the head stops under the ledge";
    EXPECT_DOUBLE_EQ(f().joueur->y(), 399);
}
