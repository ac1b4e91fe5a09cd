/*
 * Tests the enemy contact and sword code of TfMain::testerCollisionsEnnemis. First it uses enemies
 * built by hand in the Combat fixture, then real play, where CombatEnJeu drives the window with
 * key presses and ticks. An enemy's tagFloat holds its hit points, and the negative values -1, -2
 * and -3 mark enemies with their own contact rules. A stroke takes the best sword's power off the
 * hit points; a defeated enemy is freed and scores points, and the bar and explosion lent to it go
 * back to their owners. The fixture helpers reset the attack and contact flags, so each stroke or
 * contact starts fresh.
 */
#include "game/tfmain.h"
#include "niveau_fixture.h"
#include "partie_fixture.h"
#include "screens/tfstore.h"
#include "screens/tgamemenu.h"
#include "ui/bitmaplistanimation.h"
#include "ui/effect.h"
#include "ui/floatanimation.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/listbox.h"
#include "ui/rectangle.h"
#include "ui/timer.h"

#include <QPointer>

namespace {

// The hero at (100, 200) with the box "37:1:25:49" covers 137 <= x < 162, 201 <= y < 250.
const QPoint kHeros(100, 200);

class Combat : public NiveauTest {
protected:
    // Every Combat test starts on the "minimal" level with sound off, 75 energy and no points.
    void SetUp() override {
        NiveauTest::SetUp();
        ASSERT_TRUE(charger(QStringLiteral("minimal")).ok);
        f().sons = false;
        f().nbEnergie = 75;
        f().nbPoints = 0;
    }
    TfMain& f() { return *fenetre; }

    // An enemy as the generator makes it: frame animation, hit flash, then its movement (if any).
    ui::Image* ennemi(const QString& nom, float pv, QRectF zone = QRectF(150, 210, 32, 32),
                      bool mouvement = true, bool plan2 = false) {
        // Child order matters: 0 is the frame animation, 1 the glow (off), and 2 the optional
        // movement from x to x + 100. lueur and mouvement read those indexes.
        auto* e = new ui::Image(plan2 ? f().recEnnemi2 : f().recEnnemi);
        e->setName(nom);
        e->setPosition(zone.topLeft());
        e->setSize(zone.size());
        e->setTagFloat(pv);
        new ui::BitmapListAnimation(e);
        auto* lueur = new ui::InnerGlowEffect(e);
        lueur->setEnabled(false);
        if (mouvement) {
            auto* a = new ui::FloatAnimation(e);
            a->setPropertyName(QStringLiteral("Position.X"));
            a->setStartValue(zone.x());
            a->setStopValue(zone.x() + 100);
            a->setDuration(10);
            a->start();
        }
        return e;
    }
    static ui::InnerGlowEffect* lueur(const ui::Image* e) {
        return qobject_cast<ui::InnerGlowEffect*>(e->child(1));
    }
    static ui::FloatAnimation* mouvement(const ui::Image* e) {
        // Null when the enemy was built without a movement.
        return e->childCount() > 2 ? qobject_cast<ui::FloatAnimation*>(e->child(2)) : nullptr;
    }

    // One sword stroke: the attack flags as the player's action key sets them, one contact test,
    // then the stroke's end.
    TCollisionAvec frapper(QPoint p = kHeros) {
        // Sets the attack flag as pressing the key does and tests once. It then clears the attack
        // and contact flags, so the next call counts as a new stroke.
        f().attaqueEncours = true;
        const TCollisionAvec r = f().testerCollisionsEnnemis(p, TCollisionAvec::pasDeCollision);
        f().attaqueEncours = false;
        f().gestionAttaqueEncours = false;
        f().enCollisionAvecEnnemi = false;
        return r;
    }
    TCollisionAvec toucher(QPoint p = kHeros) {
        // Starts from avecPlateforme, so a test with no enemy contact returns that value
        // unchanged.
        return f().testerCollisionsEnnemis(p, TCollisionAvec::avecPlateforme);
    }
};

TEST_F(Combat, TheBestSwordSetsThePowerTheBarShowsWhatIsLeftAndDefeatScores) {
    // The best sword sets the power: bronze 1, silver 2, gold 4. Strokes to defeat are pv divided
    // by power, rounded up: 2 / 1 = 2, 5 / 4 gives 2, 2 / 2 = 1, 9 / 4 gives 3. The 40-wide bar
    // shows what is left: 1 of 2 gives 20, 1 of 5 gives 8, 5 of 9 gives 22.222.
    struct Cas {
        const char* nom;
        bool bronze, argent, or_;
        float pv;
        int puissance;
        float apresUnCoup; // hit points after the first stroke
        double barre;      // marker width after the first stroke (bar 40 wide)
        int coups;         // strokes to defeat
    } cas[] = {
        {"bronze", true, false, false, 2, 1, 1, 20, 2},
        {"bronze and gold", true, false, true, 5, 4, 1, 8, 2},
        {"silver", false, true, false, 2, 2, 0, 0, 1},
        {"all three", true, true, true, 9, 4, 5, 22.222, 3},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        f().nbPoints = 0;
        // The comma expression sets all three sword flags for the case.
        f().aEpee = c.bronze, f().aEpee2 = c.argent, f().aEpee3 = c.or_;
        ui::Image* e = ennemi(QStringLiteral("ennemi0_%1").arg(int(c.pv)), c.pv);
        // The QPointer becomes null when the enemy is freed, which is how defeat is detected.
        QPointer<ui::Image> garde(e);
        EXPECT_EQ(frapper(), TCollisionAvec::pasDeCollision);
        EXPECT_EQ(f().puissanceEpee, c.puissance);
        // Only an enemy that survives the first stroke shows the bar, parented to it and 15 above
        // its top.
        if (c.coups > 1) {
            EXPECT_FLOAT_EQ(e->tagFloat(), c.apresUnCoup);
            EXPECT_TRUE(f().recEnergieEnnemi->isVisible());
            EXPECT_EQ(f().recEnergieEnnemi->parent(), e);
            EXPECT_NEAR(f().recMarqueurEnergieEnnemi->width(), c.barre, 0.001);
            EXPECT_EQ(f().recEnergieEnnemi->y(), -15);
        }
        for (int i = 1; i < c.coups; ++i)
            frapper();
        EXPECT_TRUE(garde.isNull()) << "defeated enemies are freed";
        // Ten points per hit point: 2 gives 20, 9 gives 90.
        EXPECT_EQ(f().nbPoints, int(c.pv) * 10);
        EXPECT_TRUE(f().iExplosion->isVisible());
        EXPECT_EQ(f().iExplosion->parent(), f().layNiveau);
        EXPECT_EQ(f().recEnergieEnnemi->parent(), f().layNiveau) << "the bar outlives its enemy";
        EXPECT_FALSE(f().recEnergieEnnemi->isVisible());
        EXPECT_FALSE(f().tEnnemiTouche->enabled());
        // 700 ms later the explosion is hidden and back under the root.
        avancer(700);
        EXPECT_FALSE(f().iExplosion->isVisible());
        EXPECT_EQ(f().iExplosion->parent(), f().root());
    }
}

TEST_F(Combat, AStrokeMeetsOneEnemyOnceAndANameWithoutNumberCountsOne) {
    f().aEpee = true;
    ui::Image* premier = ennemi(QStringLiteral("ennemi0_3"), 3);
    ui::Image* second = ennemi(QStringLiteral("ennemi1_3"), 3);
    // One stroke, two tests, with only enCollisionAvecEnnemi cleared between them. The first enemy
    // loses one point and the second none, so a stroke hits once.
    f().attaqueEncours = true;
    f().testerCollisionsEnnemis(kHeros, TCollisionAvec::pasDeCollision);
    f().enCollisionAvecEnnemi = false;
    f().testerCollisionsEnnemis(kHeros, TCollisionAvec::pasDeCollision);
    EXPECT_FLOAT_EQ(premier->tagFloat(), 2);
    EXPECT_FLOAT_EQ(second->tagFloat(), 3);

    // Clearing the level takes the lent bar back before the enemies go.
    f().initialiserConteneurs();
    // Cleared so the next frapper counts as a new stroke.
    f().gestionAttaqueEncours = false;
    // "boss" has no number in its name; defeating it at 1 hit point gives 10 points.
    ennemi(QStringLiteral("boss"), 1);
    frapper();
    EXPECT_EQ(f().nbPoints, 10);
}

TEST_F(Combat, MarksDecideBetweenHurtConsoleAndNothing) {
    struct Cas {
        const char* nom;
        float marque;
        bool attaque;
        bool invincible;
        TCollisionAvec resultat;
        float energie;
        bool retient; // enCollisionAvecEnnemi: the level stops scrolling
        bool reste;   // the enemy image is still there
        bool console;
    } cas[] = {
        {"plain enemy hurts", 2, false, false, TCollisionAvec::avecEnnemi, 50, true, true, false},
        {"invulnerable hero", 2, false, true, TCollisionAvec::avecPlateforme, 75, false, true, false},
        {"-2 hurts the attacker", -2, true, false, TCollisionAvec::avecEnnemi, 50, true, true, false},
        {"-3 hurts without holding", -3, false, false, TCollisionAvec::avecEnnemi, 50, false, true, false},
        {"sword ignores the console", -1, true, false, TCollisionAvec::avecPlateforme, 75, false, true,
         false},
        {"touching the console catches it", -1, false, false, TCollisionAvec::avecPlateforme, 75, false,
         false, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // Each case starts in foretOuest with no console, full energy of 75, no hold, the hurt
        // effect off and a sword. The enemy's tagFloat is the case's mark.
        f().nomNiveau = QStringLiteral("foretOuest");
        f().aNes = f().consoleAttrapee = false;
        f().nbEnergie = 75;
        f().invincible = c.invincible;
        f().enCollisionAvecEnnemi = false;
        f().effetTouche->setEnabled(false);
        f().aEpee = true;
        f().attaqueEncours = c.attaque;
        f().gestionAttaqueEncours = false;
        QPointer<ui::Image> e(ennemi(QStringLiteral("ennemi0_2"), c.marque));
        // A plain enemy costs 25 energy (75 to 50) and holds the level. -2 hurts even a swinging
        // hero, and -3 hurts without holding. -1 is the console: a sword stroke passes it by, a
        // touch removes it and sets aNes for this zone. When invulnerable the result stays
        // avecPlateforme.
        EXPECT_EQ(toucher(), c.resultat);
        EXPECT_FLOAT_EQ(f().nbEnergie, c.energie);
        EXPECT_EQ(f().enCollisionAvecEnnemi, c.retient);
        EXPECT_EQ(!e.isNull(), c.reste);
        EXPECT_EQ(f().consoleAttrapee, c.console);
        EXPECT_EQ(f().aNes, c.console);
        if (!e.isNull()) {
            EXPECT_FLOAT_EQ(e->tagFloat(), c.marque) << "marked enemies keep their mark";
        }
        // Any loss of energy must start the whole hurt sequence: the hurt effect, invulnerability
        // with its timer, the touche animation (4 animations, not looping) and a 50-wide energy
        // marker.
        const bool blesse = c.energie < 75;
        EXPECT_EQ(f().effetTouche->enabled(), blesse);
        if (blesse) {
            EXPECT_TRUE(f().invincible);
            EXPECT_TRUE(f().tInvincible->enabled());
            EXPECT_EQ(f().oldAnimation, TAnimationJoueur::touche);
            EXPECT_EQ(f().recMarqueurEnergie->width(), 50);
            EXPECT_FALSE(f().aniPlayer->loop());
            EXPECT_EQ(f().aniPlayer->animationCount(), 4);
        }
        // Clears the level and the timer, so the next case starts without enemies or
        // invulnerability.
        f().initialiserConteneurs();
        f().tInvincible->setEnabled(false);
        f().attaqueEncours = false;
    }
}

TEST_F(Combat, TheConsoleSetsTheFlagOfItsZone) {
    // Each zone name paired with the member flag its console sets; member pointers let one loop
    // check any of the four.
    const std::pair<const char*, bool TfMain::*> zones[] = {{"foretOuest", &TfMain::aNes},
                                                            {"village", &TfMain::aMS},
                                                            {"jungle", &TfMain::aPC},
                                                            {"Grotte", &TfMain::aMD}};
    for (const auto& [nom, drapeau] : zones) {
        SCOPED_TRACE(nom);
        f().aNes = f().aMS = f().aPC = f().aMD = false;
        f().nomNiveau = QString::fromLatin1(nom);
        ennemi(QStringLiteral("ennemi0_1"), -1);
        toucher();
        EXPECT_TRUE(f().*drapeau);
        // Exactly one flag is set, and the console is removed from the enemy container.
        EXPECT_EQ(int(f().aNes) + int(f().aMS) + int(f().aPC) + int(f().aMD), 1);
        EXPECT_TRUE(f().recEnnemi->childControls().isEmpty());
    }
}

TEST_F(Combat, TheBoxReachesWithTheSwordAndShrinksWhenCrouching) {
    // The hero's box spans 137..162 across and 201..250 down. An enemy at 170..180 is past the
    // body but within the sword when facing right; facing left, the sword reaches behind to
    // 110..120 instead. Crouching lowers the top of the box, so an enemy at 190..210 is missed
    // while one at 230..250 is still touched.
    struct Cas {
        const char* nom;
        QRectF ennemi;
        bool attaque;
        TDirection direction;
        bool accroupi;
        bool atteint;
    } cas[] = {
        {"in front, beyond the body", {170, 210, 10, 10}, false, TDirection::droite, false, false},
        {"in front, within the sword", {170, 210, 10, 10}, true, TDirection::droite, false, true},
        {"behind, facing left", {110, 210, 10, 10}, true, TDirection::gauche, false, true},
        {"in front, facing left", {170, 210, 10, 10}, true, TDirection::gauche, false, false},
        {"above the head, standing", {140, 190, 20, 20}, false, TDirection::droite, false, true},
        {"above the head, crouching", {140, 190, 20, 20}, false, TDirection::droite, true, false},
        {"at the feet, crouching", {140, 230, 20, 20}, false, TDirection::droite, true, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        f().enCollisionAvecEnnemi = false;
        f().invincible = false;
        f().gestionAttaqueEncours = false;
        f().attaqueEncours = c.attaque;
        f().direction = c.direction;
        f().toucheBas = c.accroupi;
        f().aEpee = true;
        ui::Image* e = ennemi(QStringLiteral("ennemi0_3"), 3, c.ennemi);
        f().nbEnergie = 75;
        f().testerCollisionsEnnemis(kHeros, TCollisionAvec::pasDeCollision);
        // With the sword out, a reach shows as lost hit points; otherwise it shows as lost energy.
        const bool atteint = c.attaque ? e->tagFloat() < 3 : f().nbEnergie < 75;
        EXPECT_EQ(atteint, c.atteint);
        f().initialiserConteneurs();
    }
}

TEST_F(Combat, AHitEnemyPausesGlowsThenResumesWhenTheReactionEnds) {
    f().aEpee = true;
    // An enemy with 5 hit points and a movement; with only aEpee, each stroke takes 1.
    ui::Image* marcheur = ennemi(QStringLiteral("ennemi0_5"), 5);
    frapper();
    ASSERT_TRUE(f().tEnnemiTouche->enabled());
    EXPECT_TRUE(lueur(marcheur)->enabled());
    // While hit, the glow is on and the movement is paused and kept in animationAArreter so it can
    // be resumed.
    EXPECT_TRUE(mouvement(marcheur)->pause());
    EXPECT_EQ(f().animationAArreter, mouvement(marcheur));
    const double x = marcheur->x();
    avancer(500);
    // 500 ms into the reaction, the enemy has not moved.
    EXPECT_EQ(marcheur->x(), x) << "held still during the reaction";
    frapper();
    // The second stroke lands during the reaction: 5 - 1 - 1 = 3.
    EXPECT_FLOAT_EQ(marcheur->tagFloat(), 3) << "hits during the reaction still count";
    avancer(500);
    // After 1000 ms the reaction is over: timer off, glow off, movement resumed, bar hidden and
    // back on layNiveau.
    EXPECT_FALSE(f().tEnnemiTouche->enabled());
    EXPECT_FALSE(lueur(marcheur)->enabled());
    EXPECT_FALSE(mouvement(marcheur)->pause());
    EXPECT_EQ(f().animationAArreter, nullptr);
    EXPECT_FALSE(f().recEnergieEnnemi->isVisible());
    EXPECT_EQ(f().recEnergieEnnemi->parent(), f().layNiveau);
    avancer(100);
    EXPECT_GT(marcheur->x(), x);

    // Without a movement only the bar goes: the glow stays.
    marcheur->setX(400);
    ui::Image* immobile = ennemi(QStringLiteral("ennemi1_5"), 5, QRectF(150, 210, 32, 32), false);
    frapper();
    avancer(1000);
    // Without a movement the glow stays on after the reaction, and only the bar is hidden.
    EXPECT_TRUE(lueur(immobile)->enabled());
    EXPECT_FALSE(f().recEnergieEnnemi->isVisible());
}

TEST_F(Combat, DefeatingTheEnemyInItsReactionForgetsItsPausedMovement) {
    f().aEpee = true;
    ennemi(QStringLiteral("ennemi0_2"), 2);
    // At 2 hit points, the first stroke starts a reaction and keeps the movement. The second
    // stroke defeats the enemy, which must drop that kept movement.
    frapper();
    ASSERT_NE(f().animationAArreter, nullptr);
    frapper();
    EXPECT_EQ(f().animationAArreter, nullptr);
    avancer(1500);
    EXPECT_FALSE(f().tEnnemiTouche->enabled());
}

TEST_F(Combat, DefeatingAnEnemyEndsAnotherEnemysHitReaction) {
    f().aEpee = true;
    ui::Image* touche = ennemi(QStringLiteral("ennemi0_5"), 5);
    frapper();
    ASSERT_TRUE(mouvement(touche)->pause());
    // Placed out of reach, so the next stroke meets only the new enemy.
    touche->setX(600); // out of reach, still in its reaction
    ennemi(QStringLiteral("ennemi1_1"), 1);
    // Defeating the 1-point enemy ends the first enemy's reaction at once: movement resumed, glow
    // off, bar hidden.
    frapper();
    ASSERT_EQ(f().recEnnemi->childControls().size(), 1) << "the second one is defeated";
    EXPECT_FALSE(mouvement(touche)->pause());
    EXPECT_FALSE(lueur(touche)->enabled());
    EXPECT_FALSE(f().recEnergieEnnemi->isVisible());
    EXPECT_EQ(f().animationAArreter, nullptr);
    // One 16 ms step first, so x is read once the enemy is moving.
    avancer(16);
    const double x = touche->x();
    avancer(500);
    EXPECT_GT(touche->x(), x) << "it walks on";
}

TEST_F(Combat, InvulnerabilityLastsTwoSecondsThenAContinuingContactHurtsAgain) {
    ennemi(QStringLiteral("ennemi0_2"), 2, QRectF(150, 210, 32, 32), false);
    // The first contact hurts and holds the level.
    EXPECT_EQ(toucher(), TCollisionAvec::avecEnnemi);
    EXPECT_TRUE(f().enCollisionAvecEnnemi);
    // The second test releases the hold. The loop's 124 further contacts run with no time passing
    // and cost nothing while invulnerable.
    toucher();
    EXPECT_FALSE(f().enCollisionAvecEnnemi) << "the next test lets the level scroll again";
    for (int t = 0; t < 1984; t += 16)
        toucher();
    EXPECT_FLOAT_EQ(f().nbEnergie, 50);
    // After two seconds, invulnerability and the hurt effect are off, so the same contact hurts
    // again: 50 to 25.
    avancer(2000);
    EXPECT_FALSE(f().invincible);
    EXPECT_FALSE(f().effetTouche->enabled());
    toucher();
    EXPECT_FLOAT_EQ(f().nbEnergie, 25);
}

TEST_F(Combat, TheBackPlaneHasItsOwnEnemies) {
    // An enemy on the back plane is only met when the hero is on that plane too.
    ennemi(QStringLiteral("ennemi0_2"), 2, QRectF(150, 210, 32, 32), true, true);
    EXPECT_EQ(toucher(), TCollisionAvec::avecPlateforme);
    f().estSurPlan2 = true;
    EXPECT_EQ(toucher(), TCollisionAvec::avecEnnemi);
}

} // namespace

namespace {

// A boar of 3 hit points standing still on the ground two tiles ahead of the hero's start: beyond
// his body, within his sword.
class CombatEnJeu : public PartieTest {
protected:
    // Builds the level from piste() plus one still boar with 3 hit points and hit box "0:8:44:32".
    // It places the boar, turns sound off, enters the level and runs two ticks so play has begun.
    void SetUp() override {
        PartieTest::SetUp();
        QJsonObject& n = niveau;
        n = piste();
        ajouter(n, "ennemiElement",
                QJsonObject{{"image1", "foret-boar-left.png"},
                            {"image2", "foret-boar.png"},
                            {"count", 6},
                            {"duration", 0.6},
                            {"deplacement", "none"},
                            {"hitBox", "0:8:44:32"},
                            {"pv", 3},
                            {"path", ""},
                            {"opacity", 1}});
        placer(n, 1, "ennemis", QStringLiteral("0:14:7"));
        f().sons = false;
        entrer(n);
        ticks(2);
    }
    void frapper() {
        // Presses the action key for two ticks, releases it, then waits 40 ticks so the stroke
        // ends before the next one.
        appuyer(Qt::Key_A, QStringLiteral("a"));
        ticks(2);
        relacher(Qt::Key_A, QStringLiteral("a"));
        ticks(40);
    }
    // The boar's hit points after one stroke; 0 when it was defeated.
    float pvApresUnCoup() {
        frapper();
        const QList<ui::Control*> ennemis = f().recEnnemi->childControls();
        // Returns 0 when the container is empty, that is, when the stroke defeated the boar.
        return ennemis.isEmpty() ? 0 : ennemis.first()->tagFloat();
    }
    // The black-smith opened at his counter, one article bought, and play resumed with Exit.
    void acheter(int tuile) {
        // Stands in for reaching the smith's counter: the info panel carries a store action, and
        // executerActionSpecial opens the store from it.
        f().recInfoSpecial->setTagString(QStringLiteral("store:Black-smith:Swords"));
        f().lblInfoSpecial->setText(QStringLiteral("Black-smith"));
        f().recInfoSpecial->setVisible(true);
        f().executerActionSpecial();
        ASSERT_TRUE(f().frmStore->isVisible());
        // Picks the article on the given tile, buys it, and leaves with the forge's back button,
        // which must resume play.
        emit f().frmStore->article(tuile).layArticle->clicked();
        emit f().frmStore->btnBuy->clicked();
        emit f().frmStore->btnForgeBack->clicked();
        ASSERT_FALSE(f().enPause);
        ticks(2);
        // Two ticks later the info panel is hidden again.
        ASSERT_FALSE(f().recInfoSpecial->isVisible()) << "away from any counter";
    }

    QJsonObject niveau;
};

TEST_F(CombatEnJeu, TheSwordKeyStrikesTheEnemyAheadUntilItExplodes) {
    ASSERT_EQ(f().recEnnemi->childControls().size(), 1);
    ui::Control* sanglier = f().recEnnemi->childControls().first();
    frapper();
    // Without a sword the key strikes nothing.
    EXPECT_FLOAT_EQ(sanglier->tagFloat(), 3) << "no sword, no stroke";
    f().aEpee = true;
    // With aEpee alone, each stroke takes 1 hit point.
    frapper();
    EXPECT_FLOAT_EQ(sanglier->tagFloat(), 2);
    EXPECT_FLOAT_EQ(f().nbEnergie, 75) << "striking is not touching";
    frapper();
    frapper();
    // The third stroke defeats the boar for 3 * 10 = 30 points, also shown on the label.
    EXPECT_TRUE(f().recEnnemi->childControls().isEmpty());
    EXPECT_EQ(f().nbPoints, 30);
    EXPECT_EQ(f().lblNbPoints->text(), QStringLiteral("30"));
}

TEST_F(CombatEnJeu, WalkingIntoTheEnemyHurtsThenTheHeroPassesWhileInvulnerable) {
    // Walking right for 30 ticks reaches the boar.
    appuyer(Qt::Key_Right);
    ticks(30);
    // One contact cost 25 energy and started invulnerability.
    EXPECT_FLOAT_EQ(f().nbEnergie, 50);
    EXPECT_TRUE(f().invincible);
    ticks(60);
    EXPECT_FLOAT_EQ(f().nbEnergie, 50) << "one hurt per two seconds";
    // 7 * 32 = 224; being past it means he walked on through the boar instead of being stopped.
    EXPECT_GT(f().joueur->x(), 7 * 32) << "the contact held him one tick only";
    relacher(Qt::Key_Right);
}

// Whichever sword is bought alone strikes with its own power, and the same once the game is saved
// and loaded again. The boar has 3 hit points.
TEST_F(CombatEnJeu, ASwordBoughtAloneStrikesTheSameBeforeAndAfterALoad) {
    struct Cas {
        int tuile;
        float pvApres;
    };
    // Tiles 1, 2 and 3 leave the boar with 2, 1 and 0 hit points after one stroke, which means
    // powers of 1, 2 and at least 3. Tile 3's sword defeats it at once.
    for (const Cas c : {Cas{1, 2}, Cas{2, 1}, Cas{3, 0}}) {
        SCOPED_TRACE(c.tuile);
        f().aEpee = f().aEpee2 = f().aEpee3 = false;
        f().nbBonus = 70;
        acheter(c.tuile);
        // The price is read from the article's label, and the bonus must drop by exactly that.
        EXPECT_EQ(f().nbBonus, 70 - f().frmStore->article(c.tuile).lblPrixArticle->text().toInt());
        EXPECT_FLOAT_EQ(pvApresUnCoup(), c.pvApres);
        // Saves, clears the swords, then loads the save from the game menu. The load alone must
        // bring the bought sword back.
        ASSERT_TRUE(f().sauvegarderPartie(f().playerName));
        f().aEpee = f().aEpee2 = f().aEpee3 = false;
        f().frmGameMenu->btnLoadGameClick();
        ASSERT_EQ(f().frmGameMenu->lbSaveStates->selectedText(), f().playerName);
        f().frmGameMenubtnChargerClick();
        entrer(niveau);
        ticks(2);
        EXPECT_FLOAT_EQ(pvApresUnCoup(), c.pvApres) << "after a load";
        // Enters the level again so the next case starts with a fresh boar.
        entrer(niveau);
        ticks(2);
    }
}

} // namespace
