// The pause and the keys around it, as a player meets them: what a pause stops, what the hero does
// after it, which presses count and which keys a binding answers.
#include "partie_fixture.h"

#include "game/ugame.h"
#include "screens/tfstore.h"
#include "ui/bitmaplistanimation.h"
#include "ui/effect.h"
#include "ui/label.h"
#include "ui/rectangle.h"
#include "ui/timer.h"

namespace {

// One second in the day units that heureDebut and tempsEcoule are compared in: 10 * kSeconde is
// ten seconds.
constexpr double kSeconde = 1.0 / 86400;

class Pause : public PartieTest {
protected:
    // The level with room on both sides of the hero.
    void entrerAuMilieu() {
        // Column 30 of the 60-column track leaves room on both sides; the two ticks let the hero
        // settle on the ground before a case acts.
        QJsonObject n = piste();
        n[QStringLiteral("playerStartPosX")] = 30;
        entrer(n);
        ticks(2);
    }
    // Right released and pressed again at once: a run with the great boots.
    void courirADroite() {
        // With aSuperBottes, releasing Right and pressing it again within a tick counts as the
        // double tap that starts a run; the assertion stops the case if no run began.
        f().aSuperBottes = true;
        appuyer(Qt::Key_Right);
        ticks(1);
        relacher(Qt::Key_Right);
        appuyer(Qt::Key_Right);
        ticks(1);
        ASSERT_TRUE(f().joueurCourt);
    }
    void ouvrirBoutique() {
        // The tag string is the action executerActionSpecial carries out, and the label and shown
        // info panel make up the special as the player would meet it; the assertion confirms the
        // store opened.
        f().recInfoSpecial->setTagString(QStringLiteral("store:Food:Fresh"));
        f().lblInfoSpecial->setText(QStringLiteral("Food"));
        f().recInfoSpecial->setVisible(true);
        f().executerActionSpecial();
        ASSERT_TRUE(f().frmStore->isVisible());
    }
};

TEST_F(Pause, APauseOrAShopEndsTheRunAndItsEnergyDrain) {
    // The same checks run once for a pause by Escape and once for the shop, each round on a
    // freshly entered level.
    for (const bool boutique : {false, true}) {
        SCOPED_TRACE(boutique ? "shop" : "pause");
        entrerAuMilieu();
        courirADroite();
        const float energie = f().nbEnergie;
        if (boutique)
            ouvrirBoutique();
        else
            taper(Qt::Key_Escape);
        ASSERT_TRUE(f().enPause);
        EXPECT_FALSE(f().joueurCourt);
        EXPECT_FALSE(f().tCourt->enabled());
        // Twenty seconds of virtual time while paused.
        avancer(20000);
        EXPECT_FLOAT_EQ(f().nbEnergie, energie) << "twenty seconds of pause cost nothing";
        taper(Qt::Key_Escape);
        ASSERT_FALSE(f().enPause);
        EXPECT_FALSE(f().frmStore->isVisible());
        ticks(2);
        // The speed is read two ticks after the resume, once the key still held is taken up again.
        EXPECT_FLOAT_EQ(f().vitesseX, -3.5f) << "right still held walks; a run needs a new double tap";
        EXPECT_FALSE(f().joueurCourt);
        // Right is released so the next round starts with no key held.
        relacher(Qt::Key_Right);
    }
}

TEST_F(Pause, ResumingTakesTheKeysAsTheyAreThen) {
    // Whether Right is held before and after the pause, and the speed and pose expected three
    // ticks after resuming.
    struct Cas {
        const char* nom;
        bool tenueAvant;
        bool tenueApres;
        float vitesse;
        TAnimationJoueur pose;
    };
    const Cas cas[] = {
        {"released during the pause", true, false, 0.0f, TAnimationJoueur::idleDroite},
        {"held throughout", true, true, -3.5f, TAnimationJoueur::marcheDroite},
        {"pressed during the pause", false, true, -3.5f, TAnimationJoueur::marcheDroite},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        entrerAuMilieu();
        if (c.tenueAvant) {
            appuyer(Qt::Key_Right);
            ticks(3);
        }
        taper(Qt::Key_Escape);
        // Key changes made while paused; the check below shows they move nothing until the resume.
        if (c.tenueAvant && !c.tenueApres)
            relacher(Qt::Key_Right);
        if (!c.tenueAvant && c.tenueApres)
            appuyer(Qt::Key_Right);
        EXPECT_FALSE(f().toucheDroite) << "nothing moves while paused";
        taper(Qt::Key_Escape);
        ticks(3);
        EXPECT_FLOAT_EQ(f().vitesseX, c.vitesse);
        EXPECT_EQ(f().oldAnimation, c.pose);
        // Sixty more ticks check that the speed stays as it was right after resuming.
        ticks(60);
        EXPECT_FLOAT_EQ(f().vitesseX, c.vitesse) << "no slide, no swing";
        relacher(Qt::Key_Right);
    }
}

TEST_F(Pause, TheActionKeyHeldThroughAShopDoesNotOpenItAgain) {
    entrerAuMilieu();
    // The action key goes down before the shop opens and is never released in this test.
    appuyer(Qt::Key_A, QStringLiteral("a"));
    ouvrirBoutique();
    taper(Qt::Key_Escape);
    ASSERT_FALSE(f().frmStore->isVisible());
    // Three ticks with the action key still held must neither reopen the store nor leave the game
    // paused.
    ticks(3);
    EXPECT_FALSE(f().enPause);
    EXPECT_FALSE(f().frmStore->isVisible());
}

TEST_F(Pause, EscapeDuringTheDeathCountsThePlayedTimeOnce) {
    entrerAuMilieu();
    f().heureDebut -= 10 * kSeconde; // ten seconds played
    // Zero energy kills the hero on the next tick.
    f().nbEnergie = 0;
    ticks(1);
    ASSERT_TRUE(f().estMort);
    // The played time counted at the death, kept to show that the resume does not add it again.
    const double compte = f().tempsEcoule;
    // The pause comes 300 ms into the death, and 5 s of pause must not let the death animation
    // finish.
    avancer(300);
    taper(Qt::Key_Escape);
    ASSERT_TRUE(f().enPause);
    avancer(5000);
    EXPECT_TRUE(f().estMort) << "the death animation waits for the pause";
    taper(Qt::Key_Escape);
    avancer(1000);
    ASSERT_FALSE(f().estMort);
    EXPECT_DOUBLE_EQ(f().tempsEcoule, compte);
    // The ten seconds set back on heureDebut plus the few ticks played before the death give about
    // 10.05 s.
    EXPECT_NEAR(f().tempsEcoule / kSeconde, 10.05, 0.02);
}

TEST_F(Pause, APlaneSwitchWaitsForTheEndOfThePause) {
    QJsonObject n = piste();
    // Platforms on plane 2 give the hero ground on the other plane.
    placer(n, 2, "plateformes", QStringLiteral("0:15:0"));
    entrer(n);
    ticks(2);
    // Up held, then Space, starts the plane switch.
    appuyer(Qt::Key_Up);
    ticks(1);
    appuyer(Qt::Key_Space, QStringLiteral(" "));
    ticks(1);
    ASSERT_TRUE(f().basculePlanEnCours);
    taper(Qt::Key_Escape);
    // The zoom at the pause, kept to show the switch does not go on zooming while paused.
    const double zoom = f().layZoneJeu->scaleX();
    avancer(2000);
    EXPECT_TRUE(f().basculePlanEnCours);
    EXPECT_EQ(f().layZoneJeu->scaleX(), zoom);
    taper(Qt::Key_Escape);
    // 250 ms after resuming, the switch has ended and the plane label reads 2.
    avancer(250);
    EXPECT_FALSE(f().basculePlanEnCours);
    EXPECT_EQ(f().lblPlan->text(), QStringLiteral("2"));
}

TEST_F(Pause, AutoRepeatedPressesToggleNothing) {
    entrerAuMilieu();
    // Escape pressed and held pauses the game.
    appuyer(Qt::Key_Escape);
    ASSERT_TRUE(f().enPause);
    // Presses flagged as autorepeat must not toggle the pause off.
    for (int i = 0; i < 5; ++i)
        repeter(Qt::Key_Escape);
    EXPECT_TRUE(f().enPause);
    EXPECT_TRUE(f().imgPause->isVisible());
    // After the release, a fresh press resumes the game.
    relacher(Qt::Key_Escape);
    taper(Qt::Key_Escape);
    EXPECT_FALSE(f().enPause);

    // With the sword, a held action key: after 40 ticks the first strike has ended, and an
    // autorepeated press must not start another.
    f().aEpee = true;
    appuyer(Qt::Key_A, QStringLiteral("a"));
    ticks(40);
    ASSERT_FALSE(f().attaqueEncours);
    repeter(Qt::Key_A);
    ticks(1);
    EXPECT_FALSE(f().attaqueEncours) << "a held sword key strikes once";
}

TEST_F(Pause, EscapeInAShopLeavesItAndThePausePictureNeverOutlivesThePause) {
    entrerAuMilieu();
    ouvrirBoutique();
    taper(Qt::Key_Escape);
    EXPECT_FALSE(f().frmStore->isVisible());
    EXPECT_FALSE(f().enPause);
    EXPECT_FALSE(f().imgPause->isVisible());

    // The store's back button signal is emitted again after the store has already closed.
    emit f().frmStore->btnForgeBack->clicked();
    EXPECT_FALSE(f().enPause) << "the way out, used again, pauses nothing";

    taper(Qt::Key_Escape);
    ASSERT_TRUE(f().imgPause->isVisible());
    // A level is entered while the pause picture is showing.
    entrer(piste());
    EXPECT_FALSE(f().enPause);
    EXPECT_FALSE(f().imgPause->isVisible()) << "a level start ends the pause and its picture";
}

// A key event to send: its Qt key, text and modifiers, and whether it must set any direction, jump
// or action flag.
struct CasTouche {
    const char* nom;
    int cleQt;
    const char* texte;
    Qt::KeyboardModifiers modifs;
    bool agit;
};

// The Pause fixture run once per CasTouche parameter.
class Liaisons : public Pause, public ::testing::WithParamInterface<CasTouche> {};

// The action is bound to "a", jump to "z"; the arrows move.
TEST_P(Liaisons, ABindingAnswersItsKeyOnly) {
    const CasTouche& c = GetParam();
    // Set before the level is entered; the shifted Z case checks that a capital text still finds
    // this lower-case binding.
    f().codeToucheSaut = 'z';
    entrerAuMilieu();
    QKeyEvent e(QEvent::KeyPress, c.cleQt, c.modifs, QString::fromUtf8(c.texte));
    QApplication::sendEvent(fenetre.get(), &e);
    // The key acts if it sets any of the four direction flags, the jump flag or the action flag.
    const bool agit = f().toucheDroite || f().toucheGauche || f().toucheHaut || f().toucheBas ||
                      f().toucheSauter || f().toucheAction;
    EXPECT_EQ(agit, c.agit);
}

// Four punctuation keys, the shifted jump letter, the action letter, an arrow and an unbound
// letter; each case's nom names its run.
INSTANTIATE_TEST_SUITE_P(
    Touches, Liaisons,
    ::testing::Values(CasTouche{"apostrophe", Qt::Key_Apostrophe, "'", Qt::NoModifier, false},
                      CasTouche{"ampersand", Qt::Key_Ampersand, "&", Qt::NoModifier, false},
                      CasTouche{"parenthesis", Qt::Key_ParenLeft, "(", Qt::NoModifier, false},
                      CasTouche{"percent", Qt::Key_Percent, "%", Qt::NoModifier, false},
                      CasTouche{"letterWithShift", Qt::Key_Z, "Z", Qt::ShiftModifier, true},
                      CasTouche{"letter", Qt::Key_A, "a", Qt::NoModifier, true},
                      CasTouche{"arrow", Qt::Key_Up, "", Qt::NoModifier, true},
                      CasTouche{"unboundLetter", Qt::Key_Q, "q", Qt::NoModifier, false}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST_F(Pause, NoRunGrantWaitsForALaterSinglePress) {
    // Run once with Left released before the later press and once with Left still held.
    for (const bool gaucheRelachee : {true, false}) {
        SCOPED_TRACE(gaucheRelachee ? "left released" : "left held");
        entrerAuMilieu();
        f().aSuperBottes = true;
        appuyer(Qt::Key_Right);
        ticks(3);
        relacher(Qt::Key_Right);
        // Left pressed within the window while the hero still faces right.
        appuyer(Qt::Key_Left);
        ticks(3);
        // Left within the window grants no run, since the hero still faces right.
        EXPECT_FALSE(f().joueurCourt);
        if (gaucheRelachee)
            relacher(Qt::Key_Left);
        // Two seconds later the window has passed, so Right alone must walk.
        avancer(2000);
        appuyer(Qt::Key_Right);
        ticks(3);
        EXPECT_FALSE(f().joueurCourt) << "a single press long after walks";
        EXPECT_FLOAT_EQ(f().vitesseX, -3.5f);
        relacher(Qt::Key_Right);
        relacher(Qt::Key_Left);
    }
}

// A key held while a level starts, or through a lost life, acts from the start on as it does after a
// pause: the keyboard repeats no press for it.
TEST_F(Pause, AKeyHeldIntoALevelOrThroughALostLifeActsAfterTheStart) {
    // How the level or life starts, whether Right is let go during the death, and the speed
    // expected three ticks after the start.
    enum class Depart { niveau, chute, mort };
    struct Cas {
        const char* nom;
        Depart depart;
        bool lacheePendantLaMort;
        float vitesse;
    };
    const Cas cas[] = {
        {"into a level", Depart::niveau, false, -3.5f},
        {"through a fall", Depart::chute, false, -3.5f},
        {"through a death", Depart::mort, false, -3.5f},
        {"let go during the death", Depart::mort, true, 0.0f},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        QJsonObject n = piste();
        if (c.depart == Depart::chute)
            placer(n, 1, "plateformes", QStringLiteral("0:15:20"));
        // Only in the level case is Right pressed before the level is entered.
        if (c.depart == Depart::niveau)
            appuyer(Qt::Key_Right);
        entrer(n);
        ticks(2);
        if (c.depart != Depart::niveau)
            appuyer(Qt::Key_Right);
        const int vies = f().nbVie;
        if (c.depart == Depart::mort) {
            ticks(3);
            f().nbEnergie = 0;
            ticks(1);
            ASSERT_TRUE(f().estMort);
            if (c.lacheePendantLaMort)
                relacher(Qt::Key_Right);
        }
        if (c.depart != Depart::niveau) {
            // Up to 200 ticks for the life to be lost and the hero to come back.
            for (int i = 0; i < 200 && (f().nbVie == vies || f().estMort); ++i)
                ticks(1);
            ASSERT_EQ(f().nbVie, vies - 1);
            ASSERT_FALSE(f().estMort);
        }
        const double x = f().joueur->x();
        ticks(3);
        EXPECT_FLOAT_EQ(f().vitesseX, c.vitesse);
        // The hero must have moved right exactly in the cases that expect a speed.
        EXPECT_EQ(f().joueur->x() > x, c.vitesse != 0);
        relacher(Qt::Key_Right);
    }
}

TEST_F(Pause, AKeyEventWithoutAQtKeyMatchesByItsLetter) {
    entrerAuMilieu();
    // Key 65 with 'a' or 'A', and key 0 with 'a', must each set the action flag on the press and
    // clear it on the release.
    for (const auto& [Key, caractere] : {std::pair{65, u'a'}, std::pair{65, u'A'}, std::pair{0, u'a'}}) {
        int k = Key;
        QChar c(caractere);
        f().FormKeyDown(k, c, Qt::NoModifier);
        EXPECT_TRUE(f().toucheAction);
        k = Key;
        f().FormKeyUp(k, c, Qt::NoModifier);
        EXPECT_FALSE(f().toucheAction);
    }
    // A key of 0 with an apostrophe must not set the right flag.
    int k = 0;
    QChar apostrophe(u'\'');
    f().FormKeyDown(k, apostrophe, Qt::NoModifier);
    EXPECT_FALSE(f().toucheDroite);
}

} // namespace
