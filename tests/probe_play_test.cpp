// Play probed from the player's side: a pause or a shop in the middle of a move, Escape at awkward
// moments, held keys. Each probe compares what the hero does with what he does without the pause,
// or checks what the player must always be able to see.
#include "menu_fixture.h"
#include "partie_fixture.h"

#include "game/ugame.h"
#include "game/umeteo.h"
#include "screens/tfmap.h"
#include "screens/tfstore.h"
#include "screens/tgamehowtoplay.h"
#include "screens/tgamemenu.h"
#include "screens/uutils_fichiers.h"
#include "ui/bitmaplistanimation.h"
#include "ui/combobox.h"
#include "ui/editbox.h"
#include "ui/effect.h"
#include "ui/floatanimation.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/mediaplayer.h"
#include "ui/rectangle.h"
#include "ui/timer.h"

#include <QDir>
#include <QPainter>

#include <functional>
#include <vector>

namespace {

constexpr double kSeconde = 1.0 / 86400;

// What the player sees of the hero on one tick.
struct Instant {
    float vitesseX;
    TAnimationJoueur pose;
    TDirection direction;
    double xEcran, xNiveau, y;
    float pluie;
    float energie;
    int vies;
    bool operator==(const Instant&) const = default;
};

std::ostream& operator<<(std::ostream& o, const Instant& i) {
    return o << "{v " << i.vitesseX << ", pose " << int(i.pose) << ", dir " << int(i.direction) << ", x "
             << i.xEcran << ", y " << i.y << ", level " << i.xNiveau << ", rain " << i.pluie << ", energy "
             << i.energie << ", lives " << i.vies << "}";
}

class Sonde : public PartieTest {
protected:
    // Room on both sides of the hero and rain over the level.
    void entrerSousLaPluie() {
        QJsonObject n = piste();
        n[QStringLiteral("playerStartPosX")] = 30;
        n[QStringLiteral("meteo")] = QStringLiteral("pluie");
        entrer(n);
        ticks(2);
    }
    // The fixture's bonus stage, entered as the return to the map enters it.
    void entrerBonus() {
        QFile fichier(QStringLiteral(ZORVEK_TEST_FIXTURES "/levels/bonus.json"));
        ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
        f().nomNiveauBonus = QStringLiteral("bonusnes");
        f().sons = false;
        f().layZoneJeu->setVisible(true);
        f().calculerDemiZoneJeu();
        f().initialiserFrame();
        ASSERT_TRUE(f().chargerNiveauTexte(fichier.readAll(), QStringLiteral("bonusnes")).ok);
        ASSERT_TRUE(f().niveauBonus);
        f().maxTime = f().MaxTimeEasy;
        f().initialiserNiveau(true, -1, -1, 1);
    }
    // The hero at a shop, as the collision test leaves him, and the shop opened by its action.
    void ouvrirBoutique() {
        f().recInfoSpecial->setTagString(QStringLiteral("store:Food:Fresh"));
        f().lblInfoSpecial->setText(QStringLiteral("Food"));
        f().recInfoSpecial->setVisible(true);
        f().executerActionSpecial();
        ASSERT_TRUE(f().frmStore->isVisible());
    }
    Instant instant() const {
        const TfMain& w = *fenetre;
        return {w.vitesseX,
                w.oldAnimation,
                w.direction,
                surEcran().x(),
                w.layNiveau->x(),
                w.joueur->y(),
                w.flocons ? w.flocons->SpeedX() : -99.0f,
                w.nbEnergie,
                w.nbVie};
    }
    std::vector<Instant> suivre(int n) {
        std::vector<Instant> trace;
        for (int i = 0; i < n; ++i) {
            ticks(1);
            trace.push_back(instant());
        }
        return trace;
    }
    // Nothing paused that the player cannot see: a pause shows its picture or the shop.
    void pasDePauseInvisible(const char* quand) {
        SCOPED_TRACE(quand);
        if (f().enPause) {
            EXPECT_TRUE(f().imgPause->isVisible() || f().frmStore->isVisible()) << "an invisible pause";
        }
        if (f().imgPause->isVisible()) {
            EXPECT_TRUE(f().enPause) << "the pause picture outlived the pause";
        }
        EXPECT_FALSE(f().imgPause->isVisible() && f().frmStore->isVisible());
    }
};

// A key let go during a pause or in a shop: from the resumption on, the hero does exactly what he
// does when the key is let go without one, and the pause costs neither energy nor time.
TEST_F(Sonde, AKeyLetGoDuringAPauseOrAShopActsAsALetGoAtTheResumption) {
    enum class Arret { aucun, echap, boutiqueEchap, boutiqueSortie };
    struct Geste {
        const char* nom;
        int cle;
        bool course;
        bool faceAGauche;
        bool saut = false;
    };
    const Geste gestes[] = {
        {"walk right", Qt::Key_Right, false, false},
        {"walk left", Qt::Key_Left, false, false},
        {"run right", Qt::Key_Right, true, false},
        {"run left", Qt::Key_Left, true, false},
        {"crouch", Qt::Key_Down, false, false},
        {"crouch facing left", Qt::Key_Down, false, true},
        {"look up", Qt::Key_Up, false, false},
        {"look up facing left", Qt::Key_Up, false, true},
        {"jump right", Qt::Key_Right, false, false, true},
    };
    for (const Geste& g : gestes) {
        std::vector<Instant> reference;
        double restantReference = 0;
        for (const Arret arret : {Arret::aucun, Arret::echap, Arret::boutiqueEchap, Arret::boutiqueSortie}) {
            SCOPED_TRACE(std::string(g.nom) + " / stop " + std::to_string(int(arret)));
            entrerSousLaPluie();
            f().aSuperBottes = true;
            if (g.faceAGauche) {
                appuyer(Qt::Key_Left);
                ticks(1);
                relacher(Qt::Key_Left);
                avancer(300);
            }
            appuyer(g.cle);
            ticks(1);
            if (g.course) {
                relacher(g.cle);
                appuyer(g.cle);
                ticks(1);
                ASSERT_TRUE(f().joueurCourt);
            }
            if (g.saut)
                appuyer(Qt::Key_Space, QStringLiteral(" "));
            ticks(g.saut ? 5 : 20);
            const auto lacher = [&] {
                relacher(g.cle);
                if (g.saut)
                    relacher(Qt::Key_Space, QStringLiteral(" "));
            };
            switch (arret) {
            case Arret::aucun:
                lacher();
                break;
            case Arret::echap:
                taper(Qt::Key_Escape);
                lacher();
                avancer(20000);
                taper(Qt::Key_Escape);
                break;
            case Arret::boutiqueEchap:
            case Arret::boutiqueSortie:
                ouvrirBoutique();
                lacher();
                avancer(20000);
                if (arret == Arret::boutiqueEchap)
                    taper(Qt::Key_Escape);
                else
                    emit f().frmStore->btnForgeBack->clicked();
                break;
            }
            ASSERT_FALSE(f().enPause);
            const std::vector<Instant> trace = suivre(60);
            const double restant = f().tempsRestant() / kSeconde;
            if (arret == Arret::aucun) {
                reference = trace;
                restantReference = restant;
                continue;
            }
            for (size_t i = 0; i < trace.size(); ++i)
                ASSERT_EQ(trace[i], reference[i]) << "tick " << i << " after the resumption";
            EXPECT_NEAR(restant, restantReference, 1e-3) << "a pause costs no time";
            EXPECT_FALSE(f().estMort);
            for (const Instant& i : trace)
                ASSERT_EQ(i.vitesseX, 0.0f) << "the hero stands still, no slide, no swing";
        }
    }
}

// Keys held while the player switches to another window and let go there: the hero does what he
// does when they are let go in the game, and no held flag stays behind.
TEST_F(Sonde, LosingTheFocusLetsGoOfTheHeldKeysAsTheirReleaseWould) {
    struct Geste {
        const char* nom;
        std::vector<std::pair<int, const char*>> cles;
    };
    const Geste gestes[] = {
        {"walk right", {{Qt::Key_Right, ""}}},
        {"walk left", {{Qt::Key_Left, ""}}},
        {"crouch", {{Qt::Key_Down, ""}}},
        {"look up", {{Qt::Key_Up, ""}}},
        {"jump right", {{Qt::Key_Right, ""}, {Qt::Key_Space, " "}}},
    };
    for (const Geste& g : gestes) {
        std::vector<Instant> reference;
        for (const bool focus : {false, true}) {
            SCOPED_TRACE(std::string(g.nom) + (focus ? " / focus lost" : " / let go"));
            entrerSousLaPluie();
            for (const auto& [cle, texte] : g.cles)
                appuyer(cle, QString::fromLatin1(texte));
            ticks(5);
            if (focus) {
                perdreFocus();
                EXPECT_FALSE(f().toucheDroite || f().toucheGauche || f().toucheHaut || f().toucheBas ||
                             f().toucheSauter || f().toucheAction);
            } else {
                for (const auto& [cle, texte] : g.cles)
                    relacher(cle, QString::fromLatin1(texte));
            }
            const std::vector<Instant> trace = suivre(60);
            if (!focus)
                reference = trace;
            else
                for (size_t i = 0; i < trace.size(); ++i)
                    ASSERT_EQ(trace[i], reference[i]) << "tick " << i << " after the let-go";
        }
    }
}

// Running into a shop and opening it with the action key: twenty seconds of shopping cost no
// energy, and leaving it the hero walks with the key still held.
TEST_F(Sonde, RunningIntoAShopStopsTheRunAndItsDrain) {
    QJsonObject n = piste();
    ajouter(n, "specialElement", special("store:Food:Fresh", "Food"));
    placer(n, 1, "speciaux", QStringLiteral("0:14:40"));
    n[QStringLiteral("playerStartPosX")] = 30;
    entrer(n);
    ticks(2);
    f().aSuperBottes = true;
    appuyer(Qt::Key_Right);
    ticks(1);
    relacher(Qt::Key_Right);
    appuyer(Qt::Key_Right);
    for (int i = 0; i < 200 && !f().recInfoSpecial->isVisible(); ++i)
        ticks(1);
    ASSERT_TRUE(f().recInfoSpecial->isVisible());
    ASSERT_TRUE(f().joueurCourt);
    appuyer(Qt::Key_A, QStringLiteral("a"));
    ticks(1);
    relacher(Qt::Key_A, QStringLiteral("a"));
    ASSERT_TRUE(f().frmStore->isVisible());
    const float energie = f().nbEnergie;
    avancer(20000);
    EXPECT_FLOAT_EQ(f().nbEnergie, energie);
    EXPECT_FALSE(f().estMort);
    EXPECT_EQ(f().nbVie, 3);
    taper(Qt::Key_Escape);
    ASSERT_FALSE(f().frmStore->isVisible());
    ticks(2);
    EXPECT_FALSE(f().joueurCourt);
    EXPECT_FLOAT_EQ(f().vitesseX, -3.5f);
    relacher(Qt::Key_Right);
}

// Escape at the death, once or several times: the time played is counted once.
TEST_F(Sonde, PausesDuringTheDeathCountThePlayedTimeOnce) {
    const std::vector<std::vector<int>> cas = {{}, {100}, {0, 300}, {50, 200, 400, 700}};
    for (const std::vector<int>& appuis : cas) {
        SCOPED_TRACE(appuis.size());
        entrerSousLaPluie();
        f().nbVie = 3;
        f().heureDebut -= 10 * kSeconde; // ten seconds played
        f().nbEnergie = 0;
        ticks(1);
        ASSERT_TRUE(f().estMort);
        const double compte = f().tempsEcoule;
        EXPECT_NEAR(compte / kSeconde, 10.0, 0.1);
        const double mort = f().maintenant();
        int t = 0;
        for (const int quand : appuis) {
            avancer(quand - t);
            t = quand;
            taper(Qt::Key_Escape);
            ASSERT_TRUE(f().enPause);
            avancer(3000);
            taper(Qt::Key_Escape);
        }
        while (f().estMort && f().maintenant() - mort < 60 * kSeconde)
            avancer(4);
        ASSERT_FALSE(f().estMort);
        EXPECT_NEAR((f().maintenant() - mort) / kSeconde, 1.0 + 3.0 * double(appuis.size()), 0.02)
            << "the death animation waits for each pause";
        EXPECT_DOUBLE_EQ(f().tempsEcoule, compte);
        EXPECT_NEAR((f().maxTime - f().tempsRestant()) / kSeconde, compte / kSeconde, 0.02)
            << "the chrono starts again from the time counted at the death";
        EXPECT_EQ(f().nbVie, 2);
    }
}

// Escape and the shop's way out in every order: a pause is always one the player can see and leave.
TEST_F(Sonde, NoOrderOfEscapeAndTheShopLeavesAnInvisiblePause) {
    using Pas = std::function<void()>;
    const Pas boutique = [this] { ouvrirBoutique(); };
    const Pas echap = [this] { taper(Qt::Key_Escape); };
    const Pas echapTenu = [this] {
        appuyer(Qt::Key_Escape);
        for (int i = 0; i < 4; ++i)
            repeter(Qt::Key_Escape);
        relacher(Qt::Key_Escape);
    };
    const Pas sortie = [this] { emit f().frmStore->btnForgeBack->clicked(); };
    const Pas jouer = [this] { ticks(5); };
    const struct {
        const char* nom;
        std::vector<Pas> pas;
        bool enPause;
    } cas[] = {
        {"shop, Escape, way out", {boutique, echap, jouer, sortie, jouer}, false},
        {"shop, Escape, way out, Escape", {boutique, echap, sortie, echap}, true},
        {"shop, way out twice, Escape twice", {boutique, sortie, sortie, jouer, echap, echap}, false},
        {"shop, Escape held", {boutique, echapTenu, jouer}, false},
        {"pause, resume, shop, Escape", {echap, echap, boutique, echap, jouer}, false},
        {"Escape held, then shop", {echapTenu, echap, boutique, sortie, echap}, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        entrerSousLaPluie();
        for (const Pas& p : c.pas) {
            p();
            pasDePauseInvisible("after a step");
        }
        EXPECT_EQ(f().enPause, c.enPause);
        if (f().enPause)
            taper(Qt::Key_Escape);
        ASSERT_FALSE(f().enPause);
        const double x = surEcran().x() - f().layNiveau->x();
        appuyer(Qt::Key_Right);
        ticks(10);
        relacher(Qt::Key_Right);
        EXPECT_GT(surEcran().x() - f().layNiveau->x(), x + 30) << "play goes on";
    }
}

// Keys that share a number with an arrow, let go while the hero walks, stop nothing; a run needs
// a real double tap of the direction faced, and no grant outlives it.
TEST_F(Sonde, OnlyADoubleTapOfTheDirectionFacedRuns) {
    struct Pas {
        int cle; // a negative key is a release
        int attente;
    };
    const int D = Qt::Key_Right, G = Qt::Key_Left;
    const struct {
        const char* nom;
        std::vector<Pas> pas;
        bool court;
        float vitesse;
    } cas[] = {
        {"double tap", {{D, 16}, {-D, 0}, {D, 48}}, true, -6.0f},
        {"second tap too late", {{D, 16}, {-D, 300}, {D, 48}}, false, -3.5f},
        {"tap, then a single press much later", {{D, 16}, {-D, 2000}, {D, 48}}, false, -3.5f},
        {"run ended, then a single press", {{D, 16}, {-D, 0}, {D, 200}, {-D, 2000}, {D, 48}}, false, -3.5f},
        {"left tapped twice after facing right", {{D, 16}, {-D, 500}, {G, 16}, {-G, 0}, {G, 48}}, true, 6.0f},
        {"right then left at once", {{D, 16}, {-D, 0}, {G, 48}}, false, 3.5f},
        {"left in the window, right much later",
         {{D, 16}, {-D, 0}, {G, 16}, {-G, 2000}, {D, 48}},
         false,
         -3.5f},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        entrerSousLaPluie();
        f().aSuperBottes = true;
        for (const Pas& p : c.pas) {
            if (p.cle > 0)
                appuyer(p.cle);
            else
                relacher(-p.cle);
            avancer(p.attente);
        }
        EXPECT_EQ(f().joueurCourt, c.court);
        EXPECT_FLOAT_EQ(f().vitesseX, c.vitesse);
        relacher(D);
        relacher(G);
    }

    entrerSousLaPluie();
    appuyer(Qt::Key_Right);
    ticks(3);
    for (const auto& [cle, texte] : {std::pair{Qt::Key_Apostrophe, "'"}, std::pair{Qt::Key_Ampersand, "&"},
                                     std::pair{Qt::Key_ParenLeft, "("}, std::pair{Qt::Key_Percent, "%"}}) {
        SCOPED_TRACE(texte);
        appuyer(cle, QString::fromLatin1(texte));
        relacher(cle, QString::fromLatin1(texte));
        appuyer(0, QString::fromLatin1(texte));
        relacher(0, QString::fromLatin1(texte));
        ticks(2);
        EXPECT_FLOAT_EQ(f().vitesseX, -3.5f) << "still walking right";
        EXPECT_EQ(f().oldAnimation, TAnimationJoueur::marcheDroite);
    }
    relacher(Qt::Key_Right);
}

// A held action key on a teleport whose destination is another teleport: one trip, no sleep.
TEST_F(Sonde, AHeldActionKeyTakesOneTeleportAndNotTheOneItLandsOn) {
    QJsonObject n = piste();
    ajouter(n, "specialElement", special("goto:40:13:1", "There"));
    ajouter(n, "specialElement", special("goto:10:13:1", "Back"));
    placer(n, 1, "speciaux", QStringLiteral("0:14:10;1:14:40"));
    n[QStringLiteral("playerStartPosX")] = 10;
    entrer(n);
    ticks(2);
    ASSERT_TRUE(f().recInfoSpecial->isVisible());
    appuyer(Qt::Key_A, QStringLiteral("a"));
    ticks(90);
    EXPECT_EQ(f().joueur->x(), 40 * 32) << "there, and not back";
    EXPECT_EQ(f().lblInfoSpecial->text(), QStringLiteral("Back"));
    EXPECT_DOUBLE_EQ(f().joueur->opacity(), 1.0);
    relacher(Qt::Key_A, QStringLiteral("a"));
    appuyer(Qt::Key_A, QStringLiteral("a"));
    ticks(90);
    relacher(Qt::Key_A, QStringLiteral("a"));
    EXPECT_EQ(f().joueur->x(), 10 * 32) << "a new press goes back";

    // Escape while the teleport fades: no pause, the trip lands, then Escape pauses as ever.
    appuyer(Qt::Key_A, QStringLiteral("a"));
    ticks(1);
    relacher(Qt::Key_A, QStringLiteral("a"));
    taper(Qt::Key_Escape);
    pasDePauseInvisible("during the teleport's fade");
    EXPECT_FALSE(f().enPause);
    ticks(60);
    EXPECT_EQ(f().joueur->x(), 40 * 32);
    taper(Qt::Key_Escape);
    EXPECT_TRUE(f().enPause);
    EXPECT_TRUE(f().imgPause->isVisible());
}

// The Go and the stage's clock wait for the end of a pause, however long.
TEST_F(Sonde, ALongPauseInTheBonusStageCostsNoneOfItsTime) {
    entrerBonus();
    avancer(1000);
    taper(Qt::Key_Escape);
    avancer(10 * 60 * 1000);
    taper(Qt::Key_Escape);
    EXPECT_FALSE(f().tGameloop->enabled()) << "Ready goes on where it stopped";
    avancer(4016);
    ASSERT_TRUE(f().tGameloop->enabled());
    for (ui::Image* nuage : std::as_const(f().listeEnnemisBonus))
        nuage->setY(100000);
    const double restant = f().tempsRestant() / kSeconde;
    ticks(10);
    taper(Qt::Key_Escape);
    avancer(10 * 60 * 1000);
    taper(Qt::Key_Escape);
    ticks(2);
    EXPECT_FALSE(f().rectangleBonusFin->isVisible()) << "the stage's clock did not run out during the pause";
    EXPECT_NEAR(f().tempsRestant() / kSeconde, restant - 12 * 0.016, 0.02);

    // The result panel: Escape does nothing, and nothing of a pause follows into the next level.
    f().joueurBonus->setPosition(QPointF(100, 100));
    f().listeEnnemisBonus[0]->setPosition(QPointF(90, 90));
    ticks(2);
    ASSERT_TRUE(f().rectangleBonusFin->isVisible());
    taper(Qt::Key_Escape);
    pasDePauseInvisible("on the result panel");
    emit f().btnPlay->clicked();
    f().niveau = QStringLiteral("foret");
    entrerNiveau(QStringLiteral("foretOuest"));
    ticks(2);
    EXPECT_FALSE(f().enPause);
    EXPECT_FALSE(f().imgPause->isVisible());
    taper(Qt::Key_Escape);
    EXPECT_TRUE(f().imgPause->isVisible());
}

// A lost life in the shipped levels where the only way on is a falling stone: every stone is back
// where the level put it, level, and bears the hero again.
TEST_F(Sonde, ALostLifeAfterAFallBringsTheShippedStonesBack) {
    int pierres = 0;
    for (const char* nom : {"jungle", "grotte2", "montagne", "villageBoss"})
        for (const bool plan2 : {false, true}) {
            SCOPED_TRACE(std::string(nom) + (plan2 ? " back plane" : " front plane"));
            f().nbVie = 3;
            f().nbEnergie = 75;
            f().niveau = QString::fromLatin1(nom);
            entrerNiveau(QString::fromLatin1(nom));
            ticks(2);
            ASSERT_TRUE(f().layZoneJeu->isVisible());
            ui::Control* conteneur = plan2 ? f().recPlateforme2 : f().recPlateforme;
            const QList<ui::Control*> avant = conteneur->childControls();
            ui::Image* pierre = nullptr;
            QList<double> hauteurs;
            for (ui::Control* q : avant) {
                hauteurs.append(q->y());
                if (!pierre && q->tag() == int(TPlateformeStyle::tombe))
                    pierre = qobject_cast<ui::Image*>(q);
            }
            if (!pierre)
                continue;
            ++pierres;
            if (plan2)
                f().placerSurPlan2();
            const auto surLaPierre = [&] {
                f().joueur->setPosition(
                    QPointF(pierre->x() + pierre->width() / 2 - 49.5, pierre->y() - f().joueur->height()));
                f().vitesseY = 0;
            };
            surLaPierre();
            for (int i = 0; i < 5 && !f().aniPlateformeTombeJouee; ++i)
                ticks(1);
            ASSERT_TRUE(f().aniPlateformeTombeJouee);
            // Paused while it rocks: it waits.
            avancer(150);
            taper(Qt::Key_Escape);
            const double y = pierre->y();
            avancer(5000);
            EXPECT_EQ(pierre->y(), y);
            EXPECT_TRUE(conteneur->childControls().contains(pierre));
            taper(Qt::Key_Escape);
            for (int i = 0; i < 300 && conteneur->childControls().contains(pierre); ++i)
                ticks(1);
            ASSERT_FALSE(conteneur->childControls().contains(pierre)) << "it fell";
            if (f().nbVie == 3) {
                f().nbEnergie = 0;
                for (int i = 0; i < 200 && f().nbVie == 3; ++i)
                    ticks(1);
                avancer(1100);
            }
            ASSERT_EQ(f().nbVie, 2);
            ticks(2);
            ASSERT_EQ(conteneur->childControls(), avant) << "every stone back in its place";
            for (int i = 0; i < avant.size(); ++i)
                if (avant[i]->tag() == int(TPlateformeStyle::tombe)) {
                    EXPECT_EQ(avant[i]->y(), hauteurs[i]) << avant[i]->name().toStdString();
                }
            EXPECT_EQ(pierre->rotationAngle(), 0.0);
            if (plan2)
                f().placerSurPlan2();
            surLaPierre();
            ticks(3);
            EXPECT_TRUE(f().enCollisionAvecPlateforme) << "it bears the hero";
            EXPECT_TRUE(f().aniPlateformeTombeJouee) << "and falls again";
        }
    EXPECT_GE(pierres, 4);
}

// A turning platform near the hero stands still through a pause, as every other platform does.
TEST_F(Sonde, APauseHoldsATurningPlatform) {
    QJsonObject n = piste();
    QJsonObject roue = plateforme(96, 32, int(TPlateformeStyle::tourne));
    roue[QStringLiteral("animation")] = QStringLiteral("2:0:4:linear:in:loop:noautoreverse:0:360");
    ajouter(n, "plateformElement", roue);
    placer(n, 1, "plateformes", QStringLiteral("0:15:0;1:8:12"));
    entrer(n);
    ticks(30);
    ASSERT_EQ(f().recPlateformeTournante->childControls().size(), 1);
    const ui::Control* pivot = f().recPlateformeTournante->childControls().first();
    ASSERT_EQ(pivot->childControls().size(), 1);
    const ui::Control* q = pivot->childControls().first();
    const auto etat = [&] { return std::tuple{pivot->rotationAngle(), q->rotationAngle()}; };
    const auto avant = etat();
    ticks(5);
    ASSERT_NE(etat(), avant) << "it turns in play";
    taper(Qt::Key_Escape);
    const auto tenu = etat();
    avancer(2000);
    EXPECT_EQ(etat(), tenu) << "and holds still during the pause";
    taper(Qt::Key_Escape);
    ticks(5);
    EXPECT_NE(etat(), tenu) << "then turns on";
}

// Stepping from one moving platform to another and back: each carries the hero by its own move.
TEST_F(PartieTest, SteppingBetweenMovingPlatformsNeverJerksTheHero) {
    entrer(piste());
    ticks(2);
    f().recPlateforme->childControls().at(0)->setY(1000); // the ground out of the way
    const auto mobile = [this](double x) {
        auto* q = new ui::Image(f().recPlateforme);
        q->setPosition(QPointF(x, 300));
        q->setSize(QSizeF(96, 32));
        (new ui::FloatAnimation(q))->setPropertyName(QStringLiteral("Position.X"));
        return q;
    };
    ui::Image* a = mobile(200);
    ui::Image* b = mobile(296);
    const auto pas = [this](double xHeros) { return xSurPlateformes(xHeros); };
    const auto enLAir = [this] {
        f().joueur->setPosition(QPointF(700, 0));
        f().testerCollisions();
        EXPECT_FALSE(f().enCollisionAvecPlateforme);
    };
    pas(200);
    a->setX(210);
    EXPECT_DOUBLE_EQ(pas(200), 210) << "carried by a";
    b->setX(250);
    EXPECT_DOUBLE_EQ(pas(300), 300) << "onto b: b's earlier move is not a";
    b->setX(255);
    EXPECT_DOUBLE_EQ(pas(300), 305) << "carried by b";
    a->setX(150);
    EXPECT_DOUBLE_EQ(pas(200), 200) << "back onto a";
    enLAir();
    a->setX(100);
    EXPECT_DOUBLE_EQ(pas(150), 150) << "onto a again after a jump";
}

// Hit reactions that overlap: an enemy walking on both axes, and a defeat of another enemy in the
// middle of its reaction. Every reaction ends with the enemy moving on both axes, unlit, its bar gone.
TEST_F(Sonde, EveryHitReactionEndsWithTheEnemyMovingOnUnlit) {
    QJsonObject n = piste();
    const auto ennemi = [](const char* mouvement, int pv) {
        return QJsonObject{{"image1", "foret-boar-left.png"},
                           {"image2", "foret-boar.png"},
                           {"count", 6},
                           {"duration", 0.6},
                           {"deplacement", mouvement},
                           {"hitBox", "0:8:44:32"},
                           {"pv", pv},
                           {"path", ""},
                           {"opacity", 1}};
    };
    ajouter(n, "ennemiElement", ennemi("xy:4:3:linear:in:loop:autoreverse", 9));
    ajouter(n, "ennemiElement", ennemi("x:4:3:linear:in:loop:autoreverse", 2));
    placer(n, 1, "ennemis", QStringLiteral("0:10:20;1:14:40"));
    f().sons = false;
    f().aEpee = true;
    entrer(n);
    ticks(2);
    ASSERT_EQ(f().recEnnemi->childControls().size(), 2);
    auto* a = qobject_cast<ui::Image*>(f().recEnnemi->childControls().at(0));
    auto* b = qobject_cast<ui::Image*>(f().recEnnemi->childControls().at(1));
    const auto frapper = [this](ui::Control* e) {
        f().attaqueEncours = true;
        f().testerCollisionsEnnemis(QPoint(int(e->x()) - 50, int(e->y()) - 10),
                                    TCollisionAvec::pasDeCollision);
        f().attaqueEncours = f().gestionAttaqueEncours = f().enCollisionAvecEnnemi = false;
    };
    const auto allume = [](const ui::Control* e) {
        for (QObject* o : e->childObjects())
            if (auto* lueur = qobject_cast<ui::InnerGlowEffect*>(o))
                return lueur->enabled();
        return false;
    };
    const auto bouge = [this](const ui::Control* e) {
        const QPointF avant = e->position();
        avancer(300);
        return std::pair{e->x() != avant.x(), e->y() != avant.y()};
    };
    // A pause in the middle of a reaction, short or outlasting it: nothing walks during the pause,
    // and the enemy stays held while its reaction lasts.
    for (const int duree : {0, 3000}) {
        SCOPED_TRACE(duree);
        frapper(a);
        ASSERT_TRUE(f().tEnnemiTouche->enabled());
        taper(Qt::Key_Escape);
        const QPointF tenu = a->position();
        avancer(200 + duree);
        EXPECT_EQ(a->position(), tenu) << "nothing walks during the pause";
        taper(Qt::Key_Escape);
        if (f().tEnnemiTouche->enabled()) {
            avancer(300);
            EXPECT_EQ(a->position(), tenu) << "held while its reaction lasts";
            EXPECT_TRUE(allume(a));
        }
        avancer(1000);
        ASSERT_FALSE(f().tEnnemiTouche->enabled());
        EXPECT_FALSE(allume(a));
        EXPECT_EQ(bouge(a), std::pair(true, true));
    }

    for (const bool vaincre : {false, true}) {
        SCOPED_TRACE(vaincre ? "another enemy defeated during the reaction" : "the reaction runs its course");
        const float pv = a->tagFloat();
        frapper(a);
        ASSERT_FLOAT_EQ(a->tagFloat(), pv - 1);
        EXPECT_TRUE(allume(a));
        EXPECT_EQ(bouge(a), std::pair(false, false)) << "held still during the reaction";
        if (vaincre) {
            frapper(b);
            frapper(b);
            ASSERT_EQ(f().recEnnemi->childControls().size(), 1) << "b is defeated";
        } else {
            avancer(1000);
        }
        EXPECT_FALSE(f().tEnnemiTouche->enabled());
        EXPECT_FALSE(allume(a));
        EXPECT_FALSE(f().recEnergieEnnemi->isVisible());
        EXPECT_EQ(bouge(a), std::pair(true, true)) << "it moves on both axes again";
    }
}

// The boss's lamps in the shipped guard house switch to the boss music; a pause silences it and the
// resumption brings it back, never the level's music over it.
TEST_F(Sonde, TheGuardHouseResumesTheBossMusic) {
    QDir(dossier.path()).mkpath(QStringLiteral("sons"));
    for (const char* nom : {"AAPMusic02_Looped", "BossTheme"})
        QFile(dossier.path() + QStringLiteral("/sons/") + QLatin1String(nom) + QStringLiteral(".mp3"))
            .open(QIODevice::WriteOnly);
    f().niveau = QStringLiteral("village");
    entrerNiveau(QStringLiteral("villageBoss"));
    ticks(5);
    ASSERT_EQ(f().MediaMusique->state(), ui::MediaPlayer::State::Playing);
    ui::Control* lampe = nullptr;
    for (ui::Control* s : f().recSpeciaux->childControls())
        if (s->tagFloat() == 2)
            lampe = s;
    ASSERT_NE(lampe, nullptr);
    f().joueur->setPosition(QPointF(lampe->x() - 40, lampe->y() + lampe->height() - f().joueur->height()));
    ticks(2);
    ASSERT_TRUE(f().musiqueChangee);
    const auto joue = [](const ui::MediaPlayer* m) { return m->state() == ui::MediaPlayer::State::Playing; };
    EXPECT_TRUE(joue(f().MediaMusiqueBoss));
    EXPECT_FALSE(joue(f().MediaMusique));
    for (int fois = 0; fois < 2; ++fois) {
        taper(Qt::Key_Escape);
        EXPECT_FALSE(joue(f().MediaMusiqueBoss) || joue(f().MediaMusique)) << "the pause is silent";
        avancer(2000);
        taper(Qt::Key_Escape);
        ticks(3);
        EXPECT_TRUE(joue(f().MediaMusiqueBoss));
        EXPECT_FALSE(joue(f().MediaMusique)) << "not the level's music over the boss's";
    }
    // Music off in the pause menu, then on again at a later pause.
    taper(Qt::Key_Escape);
    emit f().imgMusics->clicked();
    taper(Qt::Key_Escape);
    ticks(3);
    EXPECT_FALSE(joue(f().MediaMusiqueBoss) || joue(f().MediaMusique));
    taper(Qt::Key_Escape);
    emit f().imgMusics->clicked();
    taper(Qt::Key_Escape);
    ticks(3);
    EXPECT_TRUE(joue(f().MediaMusiqueBoss));
    EXPECT_FALSE(joue(f().MediaMusique));
}

// Rain falls with play: whatever repaints the screen during a pause, the drops hang still.
TEST_F(Sonde, RainHangsStillDuringAPause) {
    entrerSousLaPluie();
    ASSERT_TRUE(f().flocons);
    QImage image(320, 180, QImage::Format_ARGB32_Premultiplied);
    const auto peindre = [&] {
        QPainter p(&image);
        f().scene()->render(&p);
    };
    const auto goutte = [this] { return f().flocons->gouttes().front().Position; };
    QPointF avant = goutte();
    peindre();
    ASSERT_NE(goutte(), avant) << "the rain falls in play";
    taper(Qt::Key_Escape);
    avant = goutte();
    peindre();
    avancer(1000);
    peindre();
    EXPECT_EQ(goutte(), avant);
    taper(Qt::Key_Escape);
    peindre();
    EXPECT_NE(goutte(), avant);
}

// The joypad's own pause button, with its d-pad let go during the pause: the hero stands, as with keys.
TEST_F(Sonde, ADPadLetGoDuringAJoypadPauseStopsTheHero) {
    enum : size_t { droite = 0, gauche = 1, pause = 6 };
    for (const size_t sens : {droite, gauche}) {
        SCOPED_TRACE(sens == droite ? "right" : "left");
        entrerSousLaPluie();
        f().presserJoypad(sens);
        ticks(20);
        ASSERT_NE(f().vitesseX, 0.0f);
        f().presserJoypad(pause);
        f().relacherJoypad(pause);
        ASSERT_TRUE(f().enPause);
        ASSERT_TRUE(f().imgPause->isVisible());
        f().relacherJoypad(sens);
        avancer(20000);
        f().presserJoypad(pause);
        f().relacherJoypad(pause);
        ASSERT_FALSE(f().enPause);
        for (const Instant& i : suivre(60)) {
            ASSERT_EQ(i.vitesseX, 0.0f);
            ASSERT_EQ(i.pose, sens == droite ? TAnimationJoueur::idleDroite : TAnimationJoueur::idleGauche);
            ASSERT_EQ(i.pluie, 0.0f);
        }
    }
}

// The joypad's edges reach the plane switch (up and jump) and a teleport on the back plane (action).
TEST_F(Sonde, TheJoypadSwitchesPlanesAndUsesADoor) {
    enum : size_t { haut = 3, saut = 4, action = 5 };
    QJsonObject n = piste();
    placer(n, 2, "plateformes", QStringLiteral("0:15:0"));
    ajouter(n, "specialElement", special("goto:40:13:2", "There"));
    placer(n, 2, "speciaux", QStringLiteral("0:14:5"));
    entrer(n);
    ticks(2);
    f().presserJoypad(haut);
    ticks(1);
    f().presserJoypad(saut);
    ticks(1);
    EXPECT_TRUE(f().basculePlanEnCours);
    f().relacherJoypad(saut);
    f().relacherJoypad(haut);
    avancer(2000);
    ASSERT_TRUE(f().estSurPlan2);
    ticks(2);
    ASSERT_TRUE(f().recInfoSpecial->isVisible());
    f().presserJoypad(action);
    ticks(90);
    EXPECT_EQ(f().joueur->x(), 40 * 32);
    f().relacherJoypad(action);
}

// The joypad switched off in the pause menu while its d-pad holds right: nothing it held is
// pressed again at the resumption.
TEST_F(Sonde, AJoypadSwitchedOffDuringAPauseHoldsNothingAfterIt) {
    entrerSousLaPluie();
    f().useJoypad = true;
    f().joypadTenu[0] = true; // as the reader leaves it with right held
    f().presserJoypad(0);
    ticks(5);
    ASSERT_FLOAT_EQ(f().vitesseX, -3.5f);
    taper(Qt::Key_Escape);
    emit f().imgJoypad->clicked();
    ASSERT_FALSE(f().useJoypad);
    taper(Qt::Key_Escape);
    ticks(3);
    EXPECT_FLOAT_EQ(f().vitesseX, 0.0f);
    EXPECT_FALSE(f().toucheDroite);
}

// A joypad in the bonus stage with the keys bound away from the arrows: what it let go of stays
// let go after a pause.
TEST_F(Sonde, AJoypadLetGoInTheBonusStageStaysLetGoAfterAPause) {
    f().codeToucheDroite = 'd';
    f().codeToucheHaut = 'w';
    entrerBonus();
    avancer(5016);
    for (const size_t commande : {size_t(0), size_t(3)}) { // right, up
        f().presserJoypad(commande);
        ticks(3);
        f().relacherJoypad(commande);
    }
    ASSERT_FALSE(f().toucheDroite || f().toucheHaut);
    taper(Qt::Key_Escape);
    taper(Qt::Key_Escape);
    EXPECT_FALSE(f().toucheDroite) << "the flight does not start again by itself";
    EXPECT_FALSE(f().toucheHaut);
}

} // namespace

namespace {

// The player chooses "Joypad" in the options and confirms, then plays with the keys, owning no
// joypad; the next start reads the choice from the settings and plays the same.
TEST_F(MenuTest, WithJoypadConfirmedInTheOptionsTheArrowKeysStillMoveTheHero) {
    for (const bool depuisLeFichier : {false, true}) {
        SCOPED_TRACE(depuisLeFichier ? "choice read back at the next start" : "choice just confirmed");
        TfMain& f = menu();
        TGameMenu* m = f.frmGameMenu;
        if (!depuisLeFichier) {
            emit m->btnOptions->clicked();
            ASSERT_TRUE(m->layOptions->isVisible());
            m->cbTypeControl->setItemIndex(1);
            emit m->btnOkOptions->clicked();
            ASSERT_TRUE(lireFichierTexte(chemin(QStringLiteral("config/config.dat")))
                            .value_or(QString())
                            .contains(QStringLiteral("useJoypad=1")))
                << "the choice is saved";
        }
        ASSERT_EQ(m->cbTypeControl->itemIndex(), 1);
        emit m->btnPlay->clicked();
        emit m->btnNewGame->clicked();
        m->ePseudo->setText(QStringLiteral("ADA"));
        emit m->btnValiderPseudo->clicked();
        ASSERT_TRUE(f.frmGameHowToPlay->isVisible());
        f.frmGameHowToPlaybtnPlayClick();
        f.frmGameHistorybtnPlayClick();
        ASSERT_TRUE(f.frmMap->isVisible());
        emit f.frmMap->imgForet->clicked();
        ASSERT_TRUE(f.layZoneJeu->isVisible());
        EXPECT_TRUE(f.useJoypad);
        EXPECT_TRUE(f.recMessage->isVisible());
        EXPECT_EQ(f.lblMessage->text(), QStringLiteral("No joypad connected: play with the keyboard"));
        avancer(3000);
        const auto cle = [&f](QEvent::Type type, int cleQt) {
            QKeyEvent e(type, cleQt, Qt::NoModifier);
            QApplication::sendEvent(&f, &e);
        };
        for (const auto& [fleche, sens] : {std::pair{Qt::Key_Right, 1.0}, std::pair{Qt::Key_Left, -1.0}}) {
            const double x = f.joueur->x();
            cle(QEvent::KeyPress, fleche);
            avancer(16 * 10);
            cle(QEvent::KeyRelease, fleche);
            EXPECT_GT((f.joueur->x() - x) * sens, 30) << "the arrow moves the hero";
        }
        avancer(16 * 30);
        const double y = f.joueur->y();
        cle(QEvent::KeyPress, Qt::Key_Space);
        avancer(16 * 5);
        cle(QEvent::KeyRelease, Qt::Key_Space);
        EXPECT_LT(f.joueur->y(), y - 20) << "the jump key jumps";
        fenetre.reset();
    }
}

} // namespace

// A walking key let go while up or down is held stands the hero still once that one is let go too,
// whichever way he walks.
TEST_F(Sonde, AWalkLetGoUnderUpOrDownDoesNotWalkOnAlone) {
    for (const int marche : {Qt::Key_Right, Qt::Key_Left})
        for (const int hautBas : {Qt::Key_Up, Qt::Key_Down}) {
            SCOPED_TRACE(std::string(marche == Qt::Key_Left ? "left" : "right") +
                         (hautBas == Qt::Key_Up ? " under up" : " under down"));
            entrerSousLaPluie();
            appuyer(marche);
            ticks(10);
            appuyer(hautBas);
            ticks(10);
            relacher(marche);
            ticks(5);
            relacher(hautBas);
            ticks(40);
            EXPECT_FALSE(f().toucheDroite || f().toucheGauche);
            const std::vector<Instant> trace = suivre(30);
            EXPECT_EQ(trace.front().xNiveau, trace.back().xNiveau);
            EXPECT_EQ(trace.front().xEcran, trace.back().xEcran);
        }
}
