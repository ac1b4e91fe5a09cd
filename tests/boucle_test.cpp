// The game tick: friction, gravity, the clock and the HUD, the pause, the frame counter and the bonus
// stage's step and end.
#include "partie_fixture.h"

#include "screens/tgamemenu.h"
#include "ui/animation.h"
#include "ui/floatanimation.h"
#include "ui/label.h"
#include "ui/rectangle.h"
#include "ui/timer.h"

namespace {

// heureDebut is shifted in days, so one second is 1/86400; 149.5 * kSeconde moves the start back
// 149.5 seconds.
constexpr double kSeconde = 1.0 / 86400;

} // namespace

TEST_F(PartieTest, FrictionSlowsTheHeroToAStopAndNeverTurnsHim) {
    QJsonObject n = piste();
    n[QStringLiteral("playerStartPosX")] = 30;
    entrer(n);
    ticks(2);
    // Friction takes 0.1 off each tick toward zero and stops there: 3.5 gives 3.4, -0.25 gives
    // -0.15, and 0.05 gives 0 rather than -0.05. The 40 further ticks cover the 35 that 3.5 needs.
    for (const float depart : {3.5f, -3.5f, 0.05f, -0.25f}) {
        f().vitesseX = depart;
        ticks(1);
        EXPECT_FLOAT_EQ(f().vitesseX,
                        depart > 0 ? std::max(0.0f, depart - 0.1f) : std::min(0.0f, depart + 0.1f));
        ticks(40);
        EXPECT_EQ(f().vitesseX, 0) << "from " << depart;
        ticks(1);
        EXPECT_EQ(f().vitesseX, 0) << "and stays there";
    }
}

TEST_F(PartieTest, GravityStopsAddingAtTheFallLimit) {
    entrer(piste());
    ticks(2);
    // With y at 0, the position after each tick is the sum of the speeds so far.
    f().joueur->setY(0);
    f().vitesseY = 11.5f;
    ticks(1);
    // From 11.5 one tick reaches 12.3 and the next adds nothing, and the hero moves by the new
    // speed in the same tick: y is 12.3, then 24.6.
    EXPECT_FLOAT_EQ(f().vitesseY, 12.3f);
    EXPECT_DOUBLE_EQ(f().joueur->y(), double(12.3f));
    ticks(1);
    EXPECT_FLOAT_EQ(f().vitesseY, 12.3f);
    EXPECT_NEAR(f().joueur->y(), 2 * 12.3, 1e-5);
}

TEST_F(PartieTest, TheClockBlinksRedFromThirtySecondsThenTurnsToAStruckOutBonus) {
    entrer(piste());
    f().nbPoints = 42;
    f().nbBonus = 7;
    ticks(1);
    // One tick in, the three-minute clock reads 02:59, and the HUD labels copy the points, lives
    // and bonus counts.
    EXPECT_EQ(f().lblChrono->text(), QStringLiteral("02:59"));
    EXPECT_TRUE(f().lblChrono->bold());
    EXPECT_EQ(f().lblNbPoints->text(), QStringLiteral("42"));
    EXPECT_EQ(f().lblNbVie->text(), QStringLiteral("3"));
    EXPECT_EQ(f().lblNbBonus->text(), QStringLiteral("7"));
    // Moving 149.5 seconds back leaves about 30.5 of the 180: the clock reads 00:30 in red and
    // blinks.
    f().heureDebut -= 149.5 * kSeconde;
    ticks(1);
    EXPECT_EQ(f().lblChrono->text(), QStringLiteral("00:30"));
    EXPECT_EQ(f().lblChrono->fontColor(), QColor(Qt::red));
    EXPECT_TRUE(f().aniChrono->running());
    // Another 30 back leaves under a second, so the clock reads 00:00. On the next tick the label
    // becomes a struck-out Bonus, the blink stops at full opacity, and play continues.
    f().heureDebut -= 30 * kSeconde;
    ticks(1);
    EXPECT_EQ(f().lblChrono->text(), QStringLiteral("00:00"));
    ticks(1);
    EXPECT_EQ(f().lblChrono->text(), QStringLiteral("Bonus"));
    EXPECT_TRUE(f().lblChrono->strikeOut());
    EXPECT_FALSE(f().lblChrono->bold());
    EXPECT_FALSE(f().aniChrono->running());
    EXPECT_DOUBLE_EQ(f().lblChrono->opacity(), 1);
    EXPECT_TRUE(f().tGameloop->enabled()) << "play goes on";
    // Re-entering resets the clock to 03:00 in white, and the strike-out clears on the first tick.
    entrer(piste());
    EXPECT_EQ(f().lblChrono->text(), QStringLiteral("03:00"));
    EXPECT_EQ(f().lblChrono->fontColor(), QColor(Qt::white));
    ticks(1);
    EXPECT_FALSE(f().lblChrono->strikeOut());
}

TEST_F(PartieTest, ALateTickStillFindsTheTimeUp) {
    entrer(piste());
    ticks(1);
    // 200 seconds is past the 180 allowed.
    f().heureDebut -= 200 * kSeconde;
    ticks(1);
    EXPECT_EQ(f().lblChrono->text(), QStringLiteral("00:00")) << "time past the limit reads as none left";
}

TEST_F(PartieTest, APausedTickChangesNothingAndPausedTimeIsNotCounted) {
    entrer(piste());
    ticks(2);
    appuyer(Qt::Key_Escape);
    ASSERT_TRUE(f().enPause);
    f().vitesseX = 3.5f;
    const QPointF avant = f().joueur->position();
    const QString chrono = f().lblChrono->text();
    // While paused, 5000 changes neither position nor speed nor the clock.
    avancer(5000);
    EXPECT_EQ(f().joueur->position(), avant);
    EXPECT_FLOAT_EQ(f().vitesseX, 3.5f);
    EXPECT_EQ(f().lblChrono->text(), chrono);
    appuyer(Qt::Key_Escape);
    ticks(1);
    // The clock shows 02:59 rather than 02:54, so the 5000 spent paused was not counted.
    EXPECT_EQ(f().lblChrono->text(), QStringLiteral("02:59"));
}

TEST_F(PartieTest, TheFrameCounterCountsOnlyFramesOfPlay) {
    // The FPS label needs the menu's option. Paints are counted per 1000 of clock, so five paints
    // read 5, and a paint while the play area is hidden reads 0 in the next second.
    f().frmGameMenu->showFPS = true;
    entrer(piste());
    for (int i = 0; i < 5; ++i)
        emit f().painted();
    avancer(1000);
    EXPECT_EQ(f().lblFPS->text(), QStringLiteral("FPS: 5"));
    f().layZoneJeu->setVisible(false);
    emit f().painted();
    avancer(1000);
    EXPECT_EQ(f().lblFPS->text(), QStringLiteral("FPS: 0"));
}

struct CasBonusFin {
    const char* nom;
    int attrapes; // of the 25 to catch
    bool nuage;   // a cloud is touched before the time is up
    // The message expected after the first tick.
    const char* message;
    // The result panel's expected text.
    const char* fin;
    // Whether aNesBonus is set and its picture shown.
    bool gagne;
};

class BonusFinTest : public PartieTest, public ::testing::WithParamInterface<CasBonusFin> {};

TEST_P(BonusFinTest, TheBonusStageEndsOnACloudOrWhenTheTimeIsUp) {
    const CasBonusFin& c = GetParam();
    f().nomNiveauBonus = QStringLiteral("bonusnes");
    QFile fichier(QStringLiteral(ZORVEK_TEST_FIXTURES "/levels/bonus.json"));
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    entrer(QJsonDocument::fromJson(fichier.readAll()).object());
    ASSERT_TRUE(f().niveauBonus);
    avancer(5100);
    ASSERT_TRUE(f().tGameloop->enabled()) << "the game loop starts after Ready and Go";
    // Clouds and gold at x = 5000 touch nothing on the first tick.
    for (ui::Image* nuage : std::as_const(f().listeEnnemisBonus))
        nuage->setX(5000);
    for (ui::Image* or_ : std::as_const(f().listeBonusOrBonus))
        or_->setX(5000);
    // With 25 to catch, 24 caught leaves "Get 1", while 25 switches to the stay-focused message.
    f().nbLg = 25;
    f().nbBonusOr = c.attrapes;
    ticks(1);
    EXPECT_EQ(f().lblMessageBonus->text(), QLatin1String(c.message));
    EXPECT_FALSE(f().layPlan->isVisible());
    // A cloud 20 up and left of the hero's position overlaps him; in the other cases, moving 200
    // seconds back runs the clock out.
    if (c.nuage) {
        ui::Image* nuage = f().listeEnnemisBonus.at(0);
        nuage->setPosition(f().joueurBonus->position() - QPointF(20, 20));
    } else {
        f().heureDebut -= 200 * kSeconde;
    }
    ticks(1);
    EXPECT_FALSE(f().tGameloop->enabled());
    EXPECT_TRUE(f().rectangleBonusFin->isVisible());
    EXPECT_EQ(f().lblFinBonus->text(), QLatin1String(c.fin));
    EXPECT_EQ(f().aNesBonus, c.gagne);
    EXPECT_EQ(f().imgFinBonus->isVisible(), c.gagne);
    // This stage never sets any of the other consoles' flags.
    EXPECT_FALSE(f().aMSBonus || f().aPCBonus || f().aMDBonus || f().aSNESBonus || f().aSuperBonus);
    // Ending removes each cloud's crossing animation.
    for (const ui::Image* image : std::as_const(f().listeEnnemisBonus))
        EXPECT_EQ(image->childCount() > 0 ? qobject_cast<ui::Animation*>(image->child(0)) : nullptr, nullptr);
}

// A cloud ends the stage as lost even when one short. When the time runs out, 24 is too few and 25
// wins.
INSTANTIATE_TEST_SUITE_P(
    Fins, BonusFinTest,
    ::testing::Values(CasBonusFin{"cloud", 24, true, "Get 1 gold items and avoid the clouds",
                                  "You touched a cloud.\nTry again...", false},
                      CasBonusFin{"tooFew", 24, false, "Get 1 gold items and avoid the clouds",
                                  "Not enough gold diamond.\nTry again...", false},
                      CasBonusFin{"won", 25, false, "Stay focused until the end !",
                                  "You won the bonus !\nWell done !", true}),
    [](const auto& info) { return std::string(info.param.nom); });
