// Level start, lost lives, game over, and the road into a level and back to the world map.
#include "partie_fixture.h"

#include "game/ugame.h"
#include "screens/tfmap.h"
#include "ui/bitmaplistanimation.h"
#include "ui/effect.h"
#include "ui/label.h"
#include "ui/rectangle.h"
#include "ui/timer.h"

TEST_F(PartieTest, TheHeroStartsAtTheLevelsStartOrAtAGivenTile) {
    entrer(piste());
    // Entered with no tile, the hero stands at tile (5, 13) raised 4 px, which is 160, 412, and
    // the level sits at x 0.
    EXPECT_EQ(f().joueur->position(), QPointF(5 * 32, 13 * 32 - 4));
    EXPECT_DOUBLE_EQ(f().layNiveau->x(), 0);
    entrer(piste(), 30, 12);
    EXPECT_EQ(f().joueur->position(), QPointF(30 * 32, 12 * 32));
    // Entered at tile (30, 12), the hero is at 960, 384 and the level scrolls to 334 - 960 = -626,
    // with the back plane scrolled the same.
    EXPECT_DOUBLE_EQ(f().layNiveau->x(), 334 - 30 * 32) << "the hero's left edge mid-screen";
    EXPECT_DOUBLE_EQ(f().layNiveau2->x(), f().layNiveau->x());
    EXPECT_TRUE(f().tGameloop->enabled());
    EXPECT_EQ(f().lblChrono->text(), QStringLiteral("03:00"));
}

// One starting-energy case: the difficulty, whether a start tile is given, and the energy expected
// after entering with 30.
struct CasEnergie {
    const char* nom;
    TDifficulte difficulte;
    bool caseDonnee;
    float energie;
};

class EnergieDepartTest : public PartieTest, public ::testing::WithParamInterface<CasEnergie> {};

TEST_P(EnergieDepartTest, ANewLevelRefillsTheEnergyExceptAtHardOrAtATile) {
    const CasEnergie& c = GetParam();
    f().difficulte = c.difficulte;
    f().nbEnergie = 30;
    // A tile of -1, -1 means no start tile, as in a plain entrer.
    entrer(piste(), c.caseDonnee ? 10 : -1, c.caseDonnee ? 12 : -1);
    EXPECT_FLOAT_EQ(f().nbEnergie, c.energie);
    f().nbEnergie = 30;
    // This restart, as after a lost life, brings energy from 30 back to 75 at every difficulty and
    // leaves the hero invincible.
    f().initialiserNiveau(false, -1, -1, 1);
    EXPECT_FLOAT_EQ(f().nbEnergie, 75) << "a lost life always refills it";
    EXPECT_TRUE(f().invincible);
}

// Easy and normal refill 30 to 75. Hard keeps 30, and so does a start at a given tile, even on
// easy.
INSTANTIATE_TEST_SUITE_P(Departs, EnergieDepartTest,
                         ::testing::Values(CasEnergie{"easy", TDifficulte::facile, false, 75},
                                           CasEnergie{"normal", TDifficulte::normal, false, 75},
                                           CasEnergie{"hard", TDifficulte::difficile, false, 30},
                                           CasEnergie{"atATile", TDifficulte::facile, true, 30}),
                         [](const auto& info) { return std::string(info.param.nom); });

TEST_F(PartieTest, FallingBelowTheLevelCostsALifeAndRestartsAtOnce) {
    QJsonObject n = piste();
    placer(n, 1, "plateformes", QStringLiteral("0:15:20"));
    entrer(n);
    f().oneLife = true;
    f().consoleAttrapee = true;
    ticks(2);
    const QString chrono = f().lblChrono->text();
    // heureDebut counts in days, so taking away 10 / 86400 makes ten seconds look already played.
    f().heureDebut -= 10.0 / 86400; // ten seconds played
    int n0 = 0;
    // The loop ticks until a life is lost, with a cap of 200 ticks so a hero that never falls
    // cannot hang the test.
    while (f().nbVie == 3 && n0++ < 200)
        ticks(1);
    EXPECT_EQ(f().nbVie, 2);
    EXPECT_EQ(f().joueur->position(), QPointF(5 * 32, 13 * 32 - 4));
    EXPECT_TRUE(f().oneLife) << "a fall leaves it";
    EXPECT_TRUE(f().consoleAttrapee);
    EXPECT_TRUE(f().invincible);
    EXPECT_TRUE(f().tGameloop->enabled());
    // tempsEcoule times 86400 is in seconds: the 10 s moved back, plus 16 ms for each tick in the
    // loop and 32 ms for the two before it. For example, n0 = 50 gives 10.832 s, within 0.02.
    EXPECT_NEAR(f().tempsEcoule * 86400, 10 + n0 * 0.016 + 0.032, 0.02) << "the clock keeps counting";
    // The first three characters, the minutes and the colon, stay the same because the fall does
    // not reset the chrono.
    EXPECT_EQ(f().lblChrono->text().left(3), chrono.left(3));
}

TEST_F(PartieTest, RunningOutOfEnergyPlaysTheDeathThenRestartsAtTheStartTile) {
    QJsonObject n = piste();
    entrer(n, 20, 12);
    ticks(2);
    f().nbEnergie = 0;
    ticks(1);
    // Zero energy kills the hero on the next tick: a life is lost, oneLife is cleared and the game
    // loop stops during the death.
    EXPECT_TRUE(f().estMort);
    EXPECT_EQ(f().nbVie, 2);
    EXPECT_FALSE(f().oneLife);
    EXPECT_FALSE(f().tGameloop->enabled()) << "no tick during the death";
    EXPECT_EQ(f().aniPlayer->animationCount(), 6);
    const QPointF immobile = f().joueur->position();
    // After 500 ms the hero has not moved. After 1020 ms in all the death is over and play goes on
    // from tile 5, not tile 20, with full energy and a looping animation.
    avancer(500);
    EXPECT_EQ(f().joueur->position(), immobile);
    avancer(520);
    EXPECT_FALSE(f().estMort);
    EXPECT_DOUBLE_EQ(f().joueur->x(), 5 * 32) << "at the start tile";
    EXPECT_FLOAT_EQ(f().nbEnergie, 75);
    EXPECT_TRUE(f().tGameloop->enabled());
    EXPECT_TRUE(f().aniPlayer->loop());
}

TEST_F(PartieTest, TheLastLifeEndsTheGameWithAHighScoreRow) {
    f().nbVie = 1;
    f().nbPoints = 1234;
    f().difficulte = TDifficulte::normal;
    entrer(piste());
    ticks(2);
    f().nbEnergie = 0;
    ticks(1);
    // The death is stepped one millisecond at a time until it ends, at most 1100 steps.
    for (int i = 0; i < 1100 && f().estMort; ++i)
        avancer(1);
    EXPECT_EQ(f().nbVie, 0);
    // The last life still restarts the level once with nbVie at 0; only the tick after that shows
    // the game-over screen and clears the platforms.
    EXPECT_TRUE(f().layZoneJeu->isVisible()) << "the level restarts once more";
    ticks(1);
    EXPECT_FALSE(f().layZoneJeu->isVisible());
    EXPECT_TRUE(f().layGameOver->isVisible());
    EXPECT_FALSE(f().tGameloop->enabled());
    EXPECT_TRUE(f().recPlateforme->childControls().isEmpty()) << "the level is cleared";
    // The row takes the name Ada set up in the fixture, the 1234 points, normal difficulty stored
    // as 1, and today's date.
    ASSERT_EQ(f().memHighScore.count(), 1);
    const THighScore& ligne = f().memHighScore.lignes().at(0);
    EXPECT_EQ(ligne.nom, QStringLiteral("Ada"));
    EXPECT_EQ(ligne.score, 1234);
    EXPECT_EQ(ligne.difficulte, 1);
    EXPECT_EQ(ligne.date, QDate::currentDate());
}

TEST_F(PartieTest, ANightLevelCentresTheSpotlightOnTheHero) {
    QJsonObject n = piste();
    entrer(n);
    EXPECT_FALSE(f().recNuit->isVisible());
    n[QStringLiteral("night")] = true;
    entrer(n);
    ticks(3);
    ASSERT_TRUE(f().recNuit->isVisible());
    const QSizeF taille = f().recNuit->size();
    // The spotlight's centre must fall on the point 48, 24.5 from the hero's position, and the
    // left and bottom covers sit at fixed offsets from the spotlight.
    const QPointF centre = f().recNuit->position() + QPointF(taille.width() / 2, taille.height() / 2);
    const QPointF heros = f().joueur->position() + QPointF(48, 24.5);
    EXPECT_EQ(centre, heros);
    EXPECT_EQ(f().recNuitGauche->position(), QPointF(-1336 * 0.5, 0));
    EXPECT_EQ(f().recNuitBas->position(), QPointF(-1336.0, taille.height()));

    // A walking jump carries the hero 112 px on and up to 98 px up: wherever its feet may land, on
    // either side, from 98 px higher down to a tile lower, the ground there shows before the leap.
    const QImage projecteur = f().recNuit->fillBitmap().toImage();
    ASSERT_FALSE(projecteur.isNull());
    const QPointF pieds = heros + QPointF(0, 24.5);
    // Each landing point is taken relative to the spotlight and scaled from the spotlight's size
    // to the bitmap's pixels. If the bitmap is half the spotlight's width, x is halved. The
    // pixel's alpha times the spotlight's opacity must stay under 0.3 so the ground shows.
    for (const double dx : {-124.0, 124.0})
        for (const double dy : {-98.0, -64.0, -32.0, 0.0, 32.0}) {
            const QPointF p = pieds + QPointF(dx, dy) - f().recNuit->position();
            const int x = int(p.x() * projecteur.width() / taille.width());
            const int y = int(p.y() * projecteur.height() / taille.height());
            ASSERT_TRUE(projecteur.rect().contains(x, y)) << dx << ", " << dy;
            EXPECT_LT(qAlpha(projecteur.pixel(x, y)) / 255.0 * f().recNuit->opacity(), 0.3)
                << "the landing " << dx << ", " << dy << " is in the dark";
        }
}

struct CasLimite {
    const char* nom;
    TDifficulte difficulte;
    double reporte; // seconds carried from the previous level, 0 for none
    const char* chrono;
};

class LimiteTest : public PartieTest, public ::testing::WithParamInterface<CasLimite> {};

// The west forest gives 12, 9 and 7 minutes.
TEST_P(LimiteTest, TheLimitComesFromTheDifficultyOrTheCarriedTime) {
    const CasLimite& c = GetParam();
    f().difficulte = c.difficulte;
    // saveTime is kept in days, so the carried seconds are divided by 86400.
    f().saveTime = c.reporte / 86400;
    entrerNiveau(QStringLiteral("foretOuest"));
    // A carried time of 130 s replaces the difficulty's limit at any difficulty and shows as
    // 02:10.
    EXPECT_EQ(f().lblChrono->text(), QLatin1String(c.chrono));
    EXPECT_TRUE(f().layZoneJeu->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Limites, LimiteTest,
                         ::testing::Values(CasLimite{"easy", TDifficulte::facile, 0, "12:00"},
                                           CasLimite{"normal", TDifficulte::normal, 0, "09:00"},
                                           CasLimite{"hard", TDifficulte::difficile, 0, "07:00"},
                                           CasLimite{"carriedEasy", TDifficulte::facile, 130, "02:10"},
                                           CasLimite{"carriedHard", TDifficulte::difficile, 130, "02:10"}),
                         [](const auto& info) { return std::string(info.param.nom); });

// One road back from a level: the action name, whether the console was caught, whether the chrono
// has run out, and whether the bonus stage should open.
struct CasRetour {
    const char* nom;
    const char* action;
    bool console;
    bool tempsEcoule;
    bool versBonus;
};

class RetourCarteTest : public PartieTest, public ::testing::WithParamInterface<CasRetour> {};

// The zone's bonus stage is played as "foretNord" here: the road, not the stage, is under test.
TEST_P(RetourCarteTest, TheMapOpensTheBonusStageOnlyWhenTheConsoleWasCaughtInTime) {
    const CasRetour& c = GetParam();
    // HOME points at the fixture's folder so the save file is written there; HOME is unset at the
    // end of the test.
    qputenv("HOME", QFile::encodeName(dossier.path()));
    f().nomNiveauBonus = QStringLiteral("foretNord");
    entrerNiveau(QStringLiteral("foretOuest"));
    ticks(2);
    f().consoleAttrapee = c.console;
    if (c.tempsEcoule)
        f().lblChrono->setText(QStringLiteral("Bonus"));
    f().tempsEcouleTotal = 0;
    f().heureDebut -= 60.0 / 86400;
    // The start is moved 60 s back while tempsEcoule says 30 s, and the total must rise by exactly
    // 30 s.
    f().tempsEcoule = 30.0 / 86400;
    f().allerAuNiveau(QLatin1String(c.action), -1, -1, 1);
    EXPECT_NEAR(f().tempsEcouleTotal * 86400, 30, 1e-6) << "the level's time is counted once";
    EXPECT_EQ(f().layZoneJeu->isVisible(), c.versBonus);
    EXPECT_EQ(f().frmMap->isVisible(), !c.versBonus);
    EXPECT_EQ(f().tGameloop->enabled(), c.versBonus);
    EXPECT_EQ(f().lblNomNiveau->text() != QStringLiteral("West Forest"), c.versBonus);
    EXPECT_TRUE(QFile::exists(dossier.path() + QStringLiteral("/Quenlix/Zorvek/saves/Ada.save")));
    qunsetenv("HOME");
}

// The action is matched in any case, as "map", "MAP" and "Map" show.
INSTANTIATE_TEST_SUITE_P(Retours, RetourCarteTest,
                         ::testing::Values(CasRetour{"consoleInTime", "map", true, false, true},
                                           CasRetour{"capitals", "MAP", true, false, true},
                                           CasRetour{"consoleTooLate", "map", true, true, false},
                                           CasRetour{"noConsole", "Map", false, false, false}),
                         [](const auto& info) { return std::string(info.param.nom); });

TEST_F(PartieTest, ALevelEnteredOnTheBackPlaneSaysSoAndAMissingLevelLeadsToTheMap) {
    QJsonObject n = piste();
    placer(n, 2, "plateformes", QStringLiteral("0:15:0"));
    entrer(n);
    // Entering at tile (10, 5) on plane 2 shows 2 in lblPlan, puts the hero under layNiveau2 and
    // fades the front plane to 0.4.
    f().allerAuNiveau(QStringLiteral("foretOuest"), 10, 5, 2);
    EXPECT_EQ(f().lblPlan->text(), QStringLiteral("2"));
    EXPECT_TRUE(f().estSurPlan2);
    EXPECT_EQ(f().joueur->parentControl(), f().layNiveau2);
    EXPECT_NEAR(f().layNiveau->opacity(), 0.4, 1e-6);
    // A level name that does not exist leads to the map, with the game area hidden and the game
    // loop stopped.
    f().allerAuNiveau(QStringLiteral("nowhere"), -1, -1, 1);
    EXPECT_TRUE(f().frmMap->isVisible());
    EXPECT_FALSE(f().layZoneJeu->isVisible());
    EXPECT_FALSE(f().tGameloop->enabled());
}
