// The camera, the parallax layers and the plane switches, seen from the play area.
#include "partie_fixture.h"

#include "game/tscrolling.h"
#include "game/ugame.h"
#include "ui/animation.h"
#include "ui/label.h"
#include "ui/rectangle.h"

namespace {

// Level layers and the front decor move together, the back plane half a tile higher.
void attendrePlansAlignes(const TfMain& f) {
    EXPECT_DOUBLE_EQ(f.layNiveau2->x(), f.layNiveau->x());
    EXPECT_DOUBLE_EQ(f.recDecorDevant->x(), f.layNiveau->x());
    // The back plane sits demiTile above the front one.
    EXPECT_DOUBLE_EQ(f.layNiveau2->y(), f.layNiveau->y() - f.demiTile);
    EXPECT_DOUBLE_EQ(f.recDecorDevant->y(), f.layNiveau->y());
}

} // namespace

struct CasVue {
    const char* nom;
    // Tiles are 32 wide, as the 12 by 8 level below shows at 384 by 256.
    int colonne;    // start column
    int cle;        // held for 20 ticks
    bool heroFixe;  // the hero keeps his place on screen
    double xNiveau; // the front plane's X afterwards (NAN: not checked)
};

class VueTest : public PartieTest, public ::testing::WithParamInterface<CasVue> {};

// The level is 1920 wide and the play area 668: the view is held at the left below x = 286 and at the
// right from x = 1538 on.
TEST_P(VueTest, TheLevelScrollsUnderTheHeroUntilAnEdge) {
    // Column 25 starts the hero at x = 800. Twenty ticks at 3.5 move him 70, capped at 1920 - 25.
    const CasVue& c = GetParam();
    QJsonObject n = piste();
    n[QStringLiteral("playerStartPosX")] = c.colonne;
    entrer(n);
    ticks(2);
    const QPointF avant = surEcran();
    const double xAvant = f().joueur->x();
    appuyer(c.cle);
    ticks(20);
    const double pas = c.cle == Qt::Key_Right ? 3.5 : -3.5;
    EXPECT_NEAR(f().joueur->x(), std::min(xAvant + 20 * pas, 1920.0 - 25), 1e-3);
    // Between the limits the view follows and the hero keeps his place on screen; near an edge the
    // view is held and he moves on screen.
    if (c.heroFixe)
        EXPECT_NEAR(surEcran().x(), avant.x(), 1e-3);
    else
        EXPECT_NE(surEcran().x(), avant.x());
    if (!std::isnan(c.xNiveau)) {
        EXPECT_DOUBLE_EQ(f().layNiveau->x(), c.xNiveau);
    }
    // The level is 480 high and the play area 368, so -112 puts the level's bottom at the area's
    // bottom.
    EXPECT_DOUBLE_EQ(f().layNiveau->y(), 2 * 184.0 - 480) << "held at the bottom";
    attendrePlansAlignes(f());
}

// Columns 2 and 10 end below 286 (134 and 250), so the view stays at 0. Column 56 starts at 1792
// and is held at the right, where the level's X is 668 - 1920 = -1252.
INSTANTIATE_TEST_SUITE_P(Vues, VueTest,
                         ::testing::Values(CasVue{"free", 25, Qt::Key_Right, true, NAN},
                                           CasVue{"leftEdge", 2, Qt::Key_Right, false, 0},
                                           CasVue{"rightEdge", 56, Qt::Key_Right, false, 2 * 334.0 - 1920},
                                           CasVue{"backToLeftEdge", 10, Qt::Key_Left, false, 0}),
                         [](const auto& info) { return std::string(info.param.nom); });

TEST_F(PartieTest, ALevelSmallerThanThePlayAreaNeverScrollsAndTakesTheHUDToTheWindow) {
    QJsonObject n = piste();
    n[QStringLiteral("width")] = 12;
    n[QStringLiteral("height")] = 8;
    n[QStringLiteral("playerStartPosX")] = 3;
    n[QStringLiteral("playerStartPosY")] = 6;
    placer(n, 1, "plateformes", QStringLiteral("0:8:0"));
    // At 384 by 256 the level is smaller than 668 by 368, so the play area shrinks to the level,
    // is centred, and the HUD moves to the window's root.
    entrer(n);
    EXPECT_EQ(f().layZoneJeu->align(), ui::Align::Center);
    EXPECT_EQ(f().layZoneJeu->size(), QSizeF(384, 256));
    EXPECT_EQ(f().layIHM->parentControl(), f().root());
    ticks(2);
    appuyer(Qt::Key_Right);
    // Ten ticks at 3.5 take the hero from 96 to 131 while the level stays at the origin.
    ticks(10);
    EXPECT_EQ(f().layNiveau->position(), QPointF(0, 0));
    EXPECT_DOUBLE_EQ(f().joueur->x(), 96 + 35);
    // Leaving for the map brings the HUD back into the play area, and the next full-size level
    // gives a client-aligned area with half sizes 334 by 184.
    f().allerAuNiveau(QStringLiteral("map"), -1, -1, 1);
    EXPECT_EQ(f().layIHM->parentControl(), f().layZoneJeu) << "the HUD leaves the window with play";
    entrer(piste());
    EXPECT_EQ(f().layZoneJeu->align(), ui::Align::Client);
    EXPECT_FLOAT_EQ(f().demiZoneJeuW, 334) << "the next level's view is the whole play area's";
    EXPECT_FLOAT_EQ(f().demiZoneJeuH, 184);
}

// Positions are given from 0 or from -w, w being the layer picture's width.
struct CasParallaxe {
    const char* nom;
    // The share of the camera step that the layer moves.
    float facteur;
    double depart;
    bool departMoinsW;
    float vitesse;
    // Passed on to deplacerScrollings; its case is the one that moves without wrapping.
    bool plateforme;
    double attendu;
    bool attenduMoinsW;
};

class ParallaxeTest : public PartieTest, public ::testing::WithParamInterface<CasParallaxe> {};

TEST_P(ParallaxeTest, LayersMoveByTheirFactorAndWrapByOnePicture) {
    const CasParallaxe& c = GetParam();
    QJsonObject n = piste();
    n[QStringLiteral("scrollings")] = QJsonArray{QJsonObject{{"image", "foret-bg2.png"},
                                                             {"vitesse", c.facteur},
                                                             {"posY", 0},
                                                             {"foreground", false},
                                                             {"continueY", false}}};
    entrer(n);
    TScrolling* couche = f().listeScrollings.at(0);
    const double w = couche->Rectangle()->fillBitmap().width();
    ASSERT_GT(w, 100);
    // The layer is one picture, w, wide. It is placed from 0 or from -w, and the expected values
    // wrap it to -w when it passes 0 and to 0 when it passes -w.
    couche->setX(c.depart - (c.departMoinsW ? w : 0));
    f().deplacerScrollings(TAxes::x, c.vitesse, 0, c.plateforme);
    EXPECT_DOUBLE_EQ(couche->x(), c.attendu - (c.attenduMoinsW ? w : 0));
}

// At factor 0.5, a step of -3.5 moves -1.75. At factor 1, -2 + 3.5 passes 0 and lands on exactly
// -w, and 1 - w - 3.5 passes -w and lands on 0. The same rightward move with the platform flag
// gives 1.5. Factor 0 holds still.
INSTANTIATE_TEST_SUITE_P(
    Couches, ParallaxeTest,
    ::testing::Values(CasParallaxe{"stillLayer", 0, -10, false, -3.5f, false, -10, false},
                      CasParallaxe{"factor", 0.5f, -10, false, -3.5f, false, -11.75, false},
                      CasParallaxe{"rightPastZero", 1, -2, false, 3.5f, false, 0, true},
                      CasParallaxe{"leftPastMinusW", 1, 1, true, -3.5f, false, 0, false},
                      CasParallaxe{"platformNeverJumps", 1, -2, false, 3.5f, true, 1.5, false}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST_F(PartieTest, UpAndJumpSwitchPlanesWithAFadeAndAZoom) {
    QJsonObject n = piste();
    placer(n, 2, "plateformes", QStringLiteral("0:15:0"));
    entrer(n);
    ticks(2);
    appuyer(Qt::Key_Up);
    ticks(1);
    // Up alone leaves the hero's speed at 0.
    EXPECT_DOUBLE_EQ(f().vitesseX, 0);
    // Up with jump moves the hero to the back plane at once: he becomes a child of layNiveau2 and
    // faces the background while the switch runs.
    appuyer(Qt::Key_Space, QStringLiteral(" "));
    ticks(1);
    EXPECT_TRUE(f().estSurPlan2);
    EXPECT_EQ(f().joueur->parentControl(), f().layNiveau2);
    EXPECT_EQ(f().direction, TDirection::fond);
    EXPECT_TRUE(f().basculePlanEnCours);
    relacher(Qt::Key_Space, QStringLiteral(" "));
    relacher(Qt::Key_Up);
    // The switch is done after 250: the front layer has faded to 0.4 and the zoom has gone from
    // 2.0 to 2.05.
    avancer(250);
    EXPECT_FALSE(f().basculePlanEnCours);
    EXPECT_EQ(f().lblPlan->text(), QStringLiteral("2"));
    EXPECT_NEAR(f().layNiveau->opacity(), 0.4, 1e-6);
    EXPECT_NEAR(f().layZoneJeu->scaleX(), 2.05, 1e-6);
    EXPECT_NEAR(f().layZoneJeu->scaleY(), 2.05, 1e-6);
    // Waits up to 60 ticks for the jump to end.
    for (int i = 0; i < 60 && enSaut; ++i)
        ticks(1);
    ASSERT_TRUE(f().enCollisionAvecPlateforme) << "landed on the back plane";
    // The same keys bring him back, with plane 1, full opacity and a zoom of 2.0.
    appuyer(Qt::Key_Up);
    appuyer(Qt::Key_Space, QStringLiteral(" "));
    ticks(1);
    EXPECT_FALSE(f().estSurPlan2);
    EXPECT_EQ(f().joueur->parentControl(), f().layNiveau);
    relacher(Qt::Key_Space, QStringLiteral(" "));
    relacher(Qt::Key_Up);
    avancer(250);
    EXPECT_EQ(f().lblPlan->text(), QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(f().layNiveau->opacity(), 1.0);
    EXPECT_NEAR(f().layZoneJeu->scaleX(), 2.0, 1e-6);
}

TEST_F(PartieTest, NoBackPlanePlatformsNoSwitchAndNoZoomWithoutTheOption) {
    entrer(piste());
    ticks(2);
    appuyer(Qt::Key_Up);
    // Without back-plane platforms, Up with jump does nothing, not even a jump.
    appuyer(Qt::Key_Space, QStringLiteral(" "));
    ticks(1);
    EXPECT_FALSE(f().estSurPlan2);
    EXPECT_FALSE(enSaut) << "up and jump without a back plane does nothing";
    EXPECT_DOUBLE_EQ(f().layNiveau->opacity(), 1.0) << "no plane to look at";

    QJsonObject n = piste();
    placer(n, 2, "plateformes", QStringLiteral("0:15:0"));
    // With activerZoom off the switch still happens, but the zoom stays at 2.0.
    f().activerZoom = false;
    entrer(n);
    ticks(2);
    appuyer(Qt::Key_Up);
    appuyer(Qt::Key_Space, QStringLiteral(" "));
    ticks(1);
    ASSERT_TRUE(f().estSurPlan2);
    avancer(250);
    EXPECT_DOUBLE_EQ(f().layZoneJeu->scaleX(), 2.0);
    ticks(1);
    f().passerSurPlan1();
    EXPECT_TRUE(f().estSurPlan2) << "in the air a plane jump only changes the sheet";
}

TEST_F(PartieTest, OnlyAnimationsNearTheHeroRunUnlessTheLevelNeedsItsConsole) {
    QJsonObject n = piste();
    ajouter(n, "bonusElement", bonus(1));
    placer(n, 1, "bonus", QStringLiteral("0:10:12;0:10:50"));
    // Each setting re-enters the level with two items of the same bonus. The first always runs its
    // animation, and the second runs only with needConsole.
    for (const bool console : {false, true}) {
        n[QStringLiteral("needConsole")] = console;
        entrer(n);
        ticks(2);
        const QList<ui::Control*> bonus = f().recBonus->childControls();
        ASSERT_EQ(bonus.size(), 2);
        auto anime = [](const ui::Control* c) {
            return qobject_cast<ui::Animation*>(c->child(0))->running();
        };
        EXPECT_TRUE(anime(bonus.at(0)));
        EXPECT_EQ(anime(bonus.at(1)), console) << console;
    }
}

TEST_F(PartieTest, ALevelStartsAtTheZoomOfItsStartPlane) {
    QJsonObject n = piste();
    placer(n, 2, "plateformes", QStringLiteral("0:15:0"));
    entrer(n);
    ticks(2);
    // On plane 2 the zoom is 2.05.
    f().placerSurPlan2();
    avancer(250);
    ASSERT_NEAR(f().layZoneJeu->scaleX(), 2.05, 1e-6);
    // A new level entered with a last argument of 1 starts at 2.0, and with 2 at 2.05, whatever
    // zoom the previous level ended on.
    f().allerAuNiveau(QStringLiteral("foretOuest"), -1, -1, 1);
    EXPECT_DOUBLE_EQ(f().layZoneJeu->scaleX(), 2.0) << "not the zoom the last level was left on";
    EXPECT_DOUBLE_EQ(f().layZoneJeu->scaleY(), 2.0);
    f().allerAuNiveau(QStringLiteral("foretOuest"), 10, 5, 2);
    EXPECT_NEAR(f().layZoneJeu->scaleX(), 2.05, 1e-6);
}
