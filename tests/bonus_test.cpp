/*
 * Tests the bonus flying stage loaded from the "bonus" level fixture. SetUp binds the movement
 * keys, loads and starts the stage, and records the play area's width and height as W and H, which
 * the tests use as the right edge where gold and clouds come back in. Tests drive the window
 * through its emitted key signals and avancer, which moves the simulated clock on, with each game
 * tick worth 16. ouvrir comes first in tests that fly the hero, and finirSurUnNuage builds on it
 * to reach the result panel. Other tests call the collision, movement and end checks directly
 * without running any tick.
 */
#include "game/tfmain.h"
#include "niveau_fixture.h"
#include "screens/tfmap.h"
#include "ui/bitmaplistanimation.h"
#include "ui/floatanimation.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/rectangle.h"
#include "ui/timer.h"

namespace {

// The bonus stage "bonusnes" of the fixture: 6 gold items on screen, 25 to catch, 3 clouds,
// the flying hero's box "4:4:50:42". Entered as the return to the map enters it.
class Bonus : public NiveauTest {
protected:
    void SetUp() override {
        NiveauTest::SetUp();
        // The movement bindings are set here so every test starts from the same keys; the bindings
        // test below rebinds them to letters.
        f().codeToucheDroite = 39, f().codeToucheGauche = 37, f().codeToucheHaut = 38, f().codeToucheBas = 40;
        f().sons = false;
        f().nomNiveauBonus = QStringLiteral("bonusnes");
        f().layZoneJeu->setVisible(true);
        f().calculerDemiZoneJeu();
        f().initialiserFrame();
        // An ASSERT failing in SetUp stops the test before its body, so no later check runs on a
        // level that failed to load or is not a bonus stage.
        ASSERT_TRUE(f().chargerNiveauTexte(fixture(QStringLiteral("bonus")), QStringLiteral("bonusnes")).ok);
        ASSERT_TRUE(f().niveauBonus);
        // The easy time limit is chosen before initialiserNiveau starts the stage.
        f().maxTime = f().MaxTimeEasy;
        // This starts the Ready and Go opening on the simulated clock, and no game tick runs until
        // it ends.
        f().initialiserNiveau(true, -1, -1, 1);
        W = f().layZoneJeu->width();
        H = f().layZoneJeu->height();
        // The height must be over 100 because several tests put the hero at y = 100 and the border
        // cases use H - 50.
        ASSERT_GT(H, 100);
    }
    TfMain& f() { return *fenetre; }

    // Past the Ready and Go pictures, with the clouds moved far below so that they touch nothing.
    void ouvrir() {
        // The 5000 covers the opening, which ends between 4900 and 5100, and the extra 16 is one
        // tick of play.
        avancer(5000 + 16);
        // A Y far below the play area keeps every cloud from touching anything while its crossing
        // still runs.
        for (ui::Image* nuage : std::as_const(f().listeEnnemisBonus))
            nuage->setY(100000);
    }
    // Each press goes through the window's keyDown signal like a real key, with no character and
    // no modifier; the key counts as held until relacher.
    void appuyer(int touche) { emit fenetre->keyDown(touche, QChar(), Qt::NoModifier); }
    void relacher(int touche) { emit fenetre->keyUp(touche, QChar(), Qt::NoModifier); }
    // The tick count is widened to qint64 before it is multiplied by 16.
    void ticks(int n) { avancer(16 * qint64(n)); }
    // Only the play area's direct children with that name are counted, so leftovers from a
    // finished stage show up; the result is 0 when none match.
    int surLaZone(const QString& nom) const {
        int n = 0;
        for (const ui::Control* c : fenetre->layZoneJeu->childControls())
            n += c->name() == nom;
        return n;
    }
    // The tests rely on an image's animation being its first child; the result is nullptr when the
    // image has no child or its first child is not an animation.
    static ui::Animation* animation(const ui::Image* image) {
        return image->childCount() > 0 ? qobject_cast<ui::Animation*>(image->child(0)) : nullptr;
    }

    // The stage ends on a cloud: the result panel shows.
    void finirSurUnNuage() {
        ouvrir();
        // With the hero at (100, 100) and a cloud at (90, 90), the cloud reaches well into the
        // hero's box, so two ticks are enough to end the stage.
        f().joueurBonus->setPosition(QPointF(100, 100));
        f().listeEnnemisBonus[0]->setPosition(QPointF(90, 90));
        avancer(32);
        ASSERT_TRUE(f().rectangleBonusFin->isVisible());
    }

    double W = 0, H = 0;
};

TEST_F(Bonus, TheSetUpPlacesGoldAndCloudsBeyondTheRightEdgeAndTheGoOpensPlay) {
    EXPECT_EQ(f().lblMessageBonus->text(), QStringLiteral("Get 25 gold items and avoid the clouds"));
    ASSERT_EQ(f().listeBonusOrBonus.size(), 6);
    ASSERT_EQ(f().listeEnnemisBonus.size(), 3);
    for (const ui::Image* item : std::as_const(f().listeBonusOrBonus)) {
        EXPECT_EQ(item->parent(), f().layZoneJeu);
        // Gold items are 16 by 14, so y < H - 14 keeps each one whole inside the play area.
        EXPECT_EQ(item->size(), QSizeF(16, 14));
        EXPECT_GE(item->x(), W + 5);
        EXPECT_LT(item->x(), W + 505);
        EXPECT_GE(item->y(), 0);
        EXPECT_LT(item->y(), H - 14);
        const auto* images = qobject_cast<ui::BitmapListAnimation*>(animation(item));
        ASSERT_NE(images, nullptr);
        // The strip holds seven frames in 112, 16 each, which is the item's width; the frames stay
        // still until play begins.
        EXPECT_EQ(images->animationCount(), 7);
        EXPECT_EQ(images->animationBitmap().width(), 112);
        EXPECT_FALSE(images->running());
    }
    for (const ui::Image* nuage : std::as_const(f().listeEnnemisBonus)) {
        // Every cloud starts exactly 5 past the right edge, and its crossing ends at -width, where
        // the cloud has fully left on the left.
        EXPECT_EQ(nuage->x(), W + 5);
        EXPECT_EQ(nuage->size(), QSizeF(nuage->bitmap().size()));
        EXPECT_FALSE(nuage->bitmap().isNull());
        const auto* traversee = qobject_cast<ui::FloatAnimation*>(animation(nuage));
        ASSERT_NE(traversee, nullptr);
        EXPECT_EQ(traversee->stopValue(), -nuage->width());
        EXPECT_GE(traversee->duration(), 3);
        EXPECT_LE(traversee->duration(), 8);
        EXPECT_FALSE(traversee->running());
    }
    // The opening ends between 4900 and 5100: before that the game loop is off, and after it the
    // Go picture has faded out and every crossing runs.
    avancer(4900);
    EXPECT_FALSE(f().tGameloop->enabled()) << "nothing moves before the Go";
    avancer(200);
    EXPECT_TRUE(f().tGameloop->enabled());
    EXPECT_EQ(f().imgGo->opacity(), 0);
    for (const ui::Image* nuage : std::as_const(f().listeEnnemisBonus))
        EXPECT_TRUE(animation(nuage)->running());
}

TEST_F(Bonus, HeldArrowsSpeedTheFlightUpToSixAndAReleaseStartsAgain) {
    ouvrir();
    appuyer(Qt::Key_Right);
    double x = f().joueurBonus->x();
    for (int tick = 1; tick <= 18; ++tick) {
        avancer(16);
        // Each held tick adds 0.4 to the step (0.4, 0.8, and so on) until tick 15 reaches 0.4 × 15
        // = 6, after which the step stays at 6.
        const double attendu = tick >= 15 ? 6.0 : 0.4 * tick;
        EXPECT_NEAR(f().joueurBonus->x() - x, attendu, 1e-4) << "tick " << tick;
        x = f().joueurBonus->x();
    }
    // Letting go resets the horizontal acceleration, so Down starts its own axis from 0.4 while x
    // keeps its last value.
    relacher(Qt::Key_Right);
    EXPECT_EQ(f().accelerationH, 0);
    appuyer(Qt::Key_Down);
    const double y = f().joueurBonus->y();
    avancer(16);
    EXPECT_NEAR(f().joueurBonus->y() - y, 0.4, 1e-4);
    EXPECT_EQ(f().joueurBonus->x(), x) << "the released axis stays";
}

// With the movement keys bound to letters the arrows still fly the plane, and the arrow that starts
// a flight stops it when let go, or when the window loses the focus with it held.
TEST_F(Bonus, TheArrowThatStartsAFlightStopsItWhateverTheBindings) {
    f().codeToucheDroite = 'd', f().codeToucheGauche = 'q', f().codeToucheHaut = 'z', f().codeToucheBas = 's';
    ouvrir();
    // There are four arrows and two ways to stop, so eight runs, each starting from the middle of
    // the play area.
    for (const int fleche : {Qt::Key_Right, Qt::Key_Left, Qt::Key_Up, Qt::Key_Down}) {
        for (const bool focus : {false, true}) {
            SCOPED_TRACE(std::to_string(fleche) + (focus ? " / focus lost" : " / let go"));
            f().joueurBonus->setPosition(QPointF(W / 2, H / 2));
            appuyer(fleche);
            ticks(5);
            const QPointF envol = f().joueurBonus->position();
            ASSERT_NE(envol, QPointF(W / 2, H / 2)) << "the arrow flies the plane";
            // Both a release and a focus loss must clear every held flag and both accelerations,
            // so ten more ticks leave the plane where it was.
            if (focus)
                perdreFocus();
            else
                relacher(fleche);
            EXPECT_FALSE(f().toucheDroite || f().toucheGauche || f().toucheHaut || f().toucheBas);
            EXPECT_EQ(f().accelerationH, 0);
            EXPECT_EQ(f().accelerationV, 0);
            ticks(10);
            EXPECT_EQ(f().joueurBonus->position(), envol);
        }
    }
}

TEST_F(Bonus, TheHeroStopsShortOfEveryBorder) {
    ouvrir();
    // Both accelerations are preset to 6 so one tick moves the hero exactly 6.
    f().accelerationH = f().accelerationV = 6;
    struct Cas {
        int touche;
        QPointF depart;
        QPointF arrivee;
    } cas[] = {
        {Qt::Key_Right, {W - 61 - 5, 100}, {W - 61 - 5, 100}},
        {Qt::Key_Right, {W - 61 - 7, 100}, {W - 61 - 1, 100}},
        {Qt::Key_Left, {6, 100}, {6, 100}},
        {Qt::Key_Left, {7, 100}, {1, 100}},
        {Qt::Key_Up, {100, 6}, {100, 6}},
        {Qt::Key_Down, {100, H - 50 - 6}, {100, H - 50}},
    };
    // A step that would end past a border is refused whole. From W - 66 a step right would reach W
    // - 60, so the hero stays, while from W - 68 it reaches W - 62. In the same way, x = 7 goes to
    // 1 but x = 6 stays, and y = H - 56 goes down to H - 50.
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.touche);
        f().joueurBonus->setPosition(c.depart);
        appuyer(c.touche);
        avancer(16);
        EXPECT_EQ(f().joueurBonus->position(), c.arrivee);
        relacher(c.touche);
        // Releasing a key zeroes its acceleration, so it is set back to 6 before the next case.
        f().accelerationH = f().accelerationV = 6;
    }
}

TEST_F(Bonus, CloudsAreSoftAtTheirEdgesAndGoldCountsOncePerTick) {
    // The hero at (100, 100): its box is 104 <= x < 154, 104 <= y < 146.
    f().joueurBonus->setPosition(QPointF(100, 100));
    // Everything is parked at (-1000, -1000) so only the images each case places can touch the
    // hero.
    for (ui::Image* i : std::as_const(f().listeEnnemisBonus))
        i->setPosition(QPointF(-1000, -1000));
    for (ui::Image* i : std::as_const(f().listeBonusOrBonus))
        i->setPosition(QPointF(-1000, -1000));
    ui::Image* nuage = f().listeEnnemisBonus[0];
    // A fixed 100 by 60 cloud makes the margins measurable.
    nuage->setSize(QSizeF(100, 60));
    ui::Image* or1 = f().listeBonusOrBonus[0];
    ui::Image* or2 = f().listeBonusOrBonus[1];
    struct Cas {
        const char* nom;
        QPointF nuage, or1, or2;
        TCollisionAvec resultat;
    } cas[] = {
        {"cloud's left margin over the hero",
         {144, 100},
         {-1000, 0},
         {-1000, 0},
         TCollisionAvec::pasDeCollision},
        {"cloud's top margin over the hero",
         {100, 131},
         {-1000, 0},
         {-1000, 0},
         TCollisionAvec::pasDeCollision},
        {"cloud's core", {143, 100}, {-1000, 0}, {-1000, 0}, TCollisionAvec::avecEnnemi},
        {"gold touching only", {-1000, 0}, {154, 120}, {-1000, 0}, TCollisionAvec::pasDeCollision},
        {"gold and cloud at once", {143, 100}, {150, 120}, {-1000, 0}, TCollisionAvec::avecBonus},
        {"two gold items", {-1000, 0}, {150, 120}, {100, 100}, TCollisionAvec::avecBonus},
    };
    // A cloud at x = 144 overlaps the hero's box by 10 and is ignored, while at 143 the overlap is
    // 11 and it counts. At y = 131 it covers the box's lowest 15 and is ignored. Gold at x = 154
    // only meets the box's exclusive right edge. Gold beats a cloud in the same call, and two
    // items give one avecBonus.
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        nuage->setPosition(c.nuage);
        or1->setPosition(c.or1);
        or2->setPosition(c.or2);
        // Called directly, with no tick run.
        EXPECT_EQ(f().testerCollisionsBonus(), c.resultat);
        if (c.resultat == TCollisionAvec::avecBonus) {
            EXPECT_GE(or1->x(), W + 5) << "a caught item comes back from the right";
        }
    }
    // or2 is placed only in the last case, and it was sent back too even though the call returned
    // a single result.
    EXPECT_GE(or2->x(), W + 5);
}

TEST_F(Bonus, CatchingGoldCountsAndACloudOrTheClockEndsTheStage) {
    f().joueurBonus->setPosition(QPointF(100, 100));
    for (ui::Image* i : std::as_const(f().listeEnnemisBonus))
        i->setY(100000);
    f().listeBonusOrBonus[0]->setPosition(QPointF(120, 120));
    // Gold at (120, 120) lies inside the hero's box: the stage does not end, and one item is
    // counted.
    EXPECT_FALSE(f().estFinBonus());
    EXPECT_EQ(f().nbBonusOr, 1);
    f().listeEnnemisBonus[0]->setPosition(QPointF(90, 90));
    EXPECT_TRUE(f().estFinBonus());
    f().listeEnnemisBonus[0]->setY(100000);
    // The end check reads the clock label's text, so setting it is enough to end the stage; ending
    // also stops the message label's animation.
    f().lblChrono->setText(QStringLiteral("00:00"));
    EXPECT_TRUE(f().estFinBonus());
    EXPECT_FALSE(f().aniLblMessageBonus->running());
}

TEST_F(Bonus, GoldAndCloudsComeBackFromTheRightWhenTheyLeaveOnTheLeft) {
    ui::Image* item = f().listeBonusOrBonus[0];
    item->setX(50);
    // Each call moves gold 6 to the left (50 becomes 44) and starts its frame animation.
    f().deplacerBonusOr();
    EXPECT_EQ(item->x(), 44);
    EXPECT_TRUE(animation(item)->running());
    // At -16, its own width, the item has fully left. It is put back at W + 5 or beyond, and the
    // same call moves it 6, so it lands at W - 1 or more.
    item->setX(-16);
    f().deplacerBonusOr();
    EXPECT_GE(item->x(), W + 5 - 6);

    ui::Image* nuage = f().listeEnnemisBonus[0];
    nuage->setX(-nuage->width());
    // A cloud at -width has finished its crossing, so a new one starts with a fresh duration
    // between 2 and 11.
    f().deplacerNuages();
    auto* traversee = qobject_cast<ui::FloatAnimation*>(animation(nuage));
    EXPECT_TRUE(traversee->running());
    EXPECT_EQ(traversee->stopValue(), -nuage->width());
    EXPECT_GE(traversee->duration(), 2);
    EXPECT_LE(traversee->duration(), 11);
    EXPECT_EQ(nuage->size(), QSizeF(nuage->bitmap().size()));
}

TEST_F(Bonus, APauseHoldsTheGoAndFreezesTheCloudsAndGold) {
    const auto echap = [this] {
        appuyer(Qt::Key_Escape);
        relacher(Qt::Key_Escape);
    };
    // At 2000 the Ready picture is partway through its fade.
    avancer(2000); // Ready is fading
    echap();
    ASSERT_TRUE(f().enPause);
    const double ready = f().imgReady->opacity();
    // During 10000 of pause the fade and the game loop stay frozen. After resuming, 3100 more
    // makes 5100 of unpaused time, which is past the opening.
    avancer(10000);
    EXPECT_EQ(f().imgReady->opacity(), ready);
    EXPECT_FALSE(f().tGameloop->enabled()) << "no Go during the pause";
    echap();
    avancer(3100);
    ASSERT_TRUE(f().tGameloop->enabled()) << "the opening goes on where it stopped";

    // After ten ticks of play the game is paused. Every cloud and gold position and the message
    // opacity must still match 3000 later, with no result panel.
    ticks(10);
    echap();
    QList<QPointF> places;
    for (const QList<ui::Image*>* liste : {&f().listeEnnemisBonus, &f().listeBonusOrBonus})
        for (const ui::Image* image : *liste)
            places.append(image->position());
    const double message = f().lblMessageBonus->opacity();
    avancer(3000);
    int i = 0;
    for (const QList<ui::Image*>* liste : {&f().listeEnnemisBonus, &f().listeBonusOrBonus})
        for (const ui::Image* image : *liste)
            EXPECT_EQ(image->position(), places.at(i++));
    EXPECT_EQ(f().lblMessageBonus->opacity(), message);
    EXPECT_FALSE(f().rectangleBonusFin->isVisible());
}

TEST_F(Bonus, EscapeOnTheResultPanelDoesNothing) {
    finirSurUnNuage();
    // Once the result panel is up, Escape neither pauses the game nor shows the pause picture.
    appuyer(Qt::Key_Escape);
    EXPECT_FALSE(f().enPause);
    EXPECT_FALSE(f().imgPause->isVisible());
}

TEST_F(Bonus, OkAfterTheResultLeavesNothingOfTheStageAndAReplayStartsAfresh) {
    finirSurUnNuage();
    EXPECT_FALSE(f().tGameloop->enabled());
    // The result panel's button returns to the map and removes every gold item and cloud from the
    // play area and from both lists.
    emit f().btnPlay->clicked();
    EXPECT_TRUE(f().frmMap->isVisible());
    EXPECT_EQ(surLaZone(QStringLiteral("bonusOr")) + surLaZone(QStringLiteral("nuage")), 0);
    EXPECT_TRUE(f().listeBonusOrBonus.isEmpty());
    EXPECT_TRUE(f().listeEnnemisBonus.isEmpty());

    // Calling initialiserBonusOr twice still gives six items, not twelve, and the caught count
    // restarts at 0.
    f().initialiserBonusOr();
    f().initialiserBonusOr();
    f().initialiserNuages();
    EXPECT_EQ(f().lblMessageBonus->text(), QStringLiteral("Get 25 gold items and avoid the clouds"));
    EXPECT_EQ(surLaZone(QStringLiteral("bonusOr")), 6);
    EXPECT_EQ(surLaZone(QStringLiteral("nuage")), 3);
    EXPECT_EQ(f().nbBonusOr, 0);
}

} // namespace
