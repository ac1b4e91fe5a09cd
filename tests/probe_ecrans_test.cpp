// Probes of the keys and clicks that leave each screen, sent to the window as a player's keyboard and
// mouse send them, in a shown and active window.
#include "menu_fixture.h"

#include "screens/tfmap.h"
#include "screens/tfstore.h"
#include "screens/tgamehistory.h"
#include "screens/tgamehowtoplay.h"
#include "screens/uutils_config.h"
#include "ui/editbox.h"
#include "ui/floatanimation.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/listbox.h"
#include "ui/rectangle.h"
#include "ui/timer.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include <functional>

namespace {

class SondeEcrans : public MenuTest {
protected:
    void TearDown() override {
        if (fenetre)
            fenetre->hide();
        MenuTest::TearDown();
    }
    void taille(const char* resolution) {
        TConfiguration c;
        c.resolution = QString::fromLatin1(resolution);
        ecrire(QStringLiteral("config/config.dat"), lignesConfiguration(c).join(u'\n') + u'\n');
    }
    // The game as it starts: the window shown, the intro, then the menu once its buttons show.
    TfMain& montree() {
        TfMain& f = creer();
        f.show();
        QApplication::setActiveWindow(&f);
        f.activateWindow();
        for (int t = 0; t < 30000 && !(f.frmGameMenu->isVisible() && f.frmGameMenu->layMenu->opacity() > 0);
             t += 16)
            avancer(16);
        EXPECT_TRUE(f.frmGameMenu->isVisible());
        return f;
    }
    // The game shown, in the forest's bonus stage, flying past its Ready and Go.
    TfMain& enVolBonus() {
        TfMain& f = montree();
        f.playerName = "ANN";
        f.sons = false;
        f.afficherStage(TStage::map);
        f.nomNiveau = QStringLiteral("bonusnes");
        f.afficherStage(TStage::jeu);
        attendre(5200);
        return f;
    }

public:
    // Time passing frame by frame, as the window's frames pass it.
    void attendre(int ms) {
        for (int t = 0; t < ms; t += 16)
            avancer(16);
    }
    // A key pressed and let go on the window, as the keyboard sends it to the focused window.
    void touche(int cle, bool repetee = false) {
        QWidget* cible = QApplication::focusWidget() ? QApplication::focusWidget() : fenetre.get();
        const QString texte = cle == Qt::Key_Return || cle == Qt::Key_Enter ? QStringLiteral("\r")
                              : cle == Qt::Key_Space                        ? QStringLiteral(" ")
                                                                            : QString();
        QKeyEvent appui(QEvent::KeyPress, cle, Qt::NoModifier, texte, repetee);
        QApplication::sendEvent(cible, &appui);
        QKeyEvent relache(QEvent::KeyRelease, cle, Qt::NoModifier, texte, repetee);
        QApplication::sendEvent(cible, &relache);
    }
    void taper(const QString& texte) {
        for (QChar c : texte) {
            QWidget* cible = QApplication::focusWidget() ? QApplication::focusWidget() : fenetre.get();
            QKeyEvent appui(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(cible, &appui);
        }
    }
    // A left click at the middle of a control, through the window's view.
    void cliquer(const ui::Control* c) { cliquer(centre(c)); }
    static QPointF centre(const ui::Control* c) { return c->mapToScene(c->localRect().center()); }
    // A left click at a point of the scene, on whatever the window shows there.
    void cliquer(QPointF scene) {
        const QPoint ecran = fenetre->mapFromScene(scene);
        QWidget* vue = fenetre->viewport();
        QMouseEvent appui(QEvent::MouseButtonPress, ecran, vue->mapToGlobal(ecran), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(vue, &appui);
        QMouseEvent relache(QEvent::MouseButtonRelease, ecran, vue->mapToGlobal(ecran), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(vue, &relache);
    }
    void sauvegarde(const QString& nom, int bonus) {
        TPartie p;
        p.playerName = nom;
        p.nbBonus = bonus;
        ecrireSauvegarde(nom, lignesPartie(p, {}));
    }
};

// Return, through the window, confirms the main button of each menu screen a player meets.
TEST_F(SondeEcrans, ReturnWalksTheMenuScreens) {
    sauvegarde("ZED", 7);
    TfMain& f = montree();
    TGameMenu* m = f.frmGameMenu;

    touche(Qt::Key_Return);
    ASSERT_TRUE(m->layPlay->isVisible()) << "menu: Play";
    m->btnQuitPlayClick();

    struct Panneau {
        const char* quoi;
        std::function<void()> ouvrir;
        const ui::Control* panneau;
    };
    const Panneau panneaux[] = {
        {"options", [&] { m->btnOptionsClick(); }, m->layOptions},
        {"credits", [&] { m->btnCreditClick(); }, m->layCredits},
        {"high scores", [&] { emit m->btnHighScore->clicked(); }, m->layHallOfFame},
    };
    for (const int cle : {int(Qt::Key_Return), int(Qt::Key_Enter)}) {
        for (const Panneau& p : panneaux) {
            p.ouvrir();
            ASSERT_TRUE(p.panneau->isVisible()) << p.quoi;
            touche(cle);
            EXPECT_FALSE(p.panneau->isVisible()) << p.quoi << " " << cle;
        }
    }
    EXPECT_TRUE(QFile::exists(chemin("config/config.dat"))) << "Return on the options is their OK";

    // The load list: Return loads the selected game.
    touche(Qt::Key_Return);
    ASSERT_TRUE(m->layPlay->isVisible());
    m->btnLoadGameClick();
    ASSERT_EQ(m->lbSaveStates->selectedText(), "ZED");
    touche(Qt::Key_Return);
    EXPECT_TRUE(f.frmMap->isVisible()) << "load: Load";
    EXPECT_EQ(f.nbBonus, 7);
}

// The name typed and Return pressed, the keyboard in the name box: one new game, straight to
// how-to-play; Return there and in the story go on.
TEST_F(SondeEcrans, ReturnStartsANewGameFromTheNameBox) {
    TfMain& f = montree();
    TGameMenu* m = f.frmGameMenu;
    touche(Qt::Key_Return);
    ASSERT_TRUE(m->layPlay->isVisible());
    emit m->btnNewGame->clicked();
    ASSERT_TRUE(m->layPseudo->isVisible());
    EXPECT_TRUE(m->ePseudo->hasWidgetFocus()) << "the keyboard is in the name box";
    taper("ann");
    EXPECT_EQ(m->ePseudo->text(), "ANN");
    touche(Qt::Key_Return);
    EXPECT_EQ(f.playerName, "ANN");
    EXPECT_TRUE(f.frmGameHowToPlay->isVisible());
    EXPECT_FALSE(m->layPseudo->isVisible());
    touche(Qt::Key_Return);
    EXPECT_TRUE(f.frmGameHistory->isVisible()) << "how to play: Start";
    touche(Qt::Key_Return);
    EXPECT_TRUE(f.frmMap->isVisible()) << "story: Skip";
}

// The question before a save is replaced: Return, through the window, answers it with its OK, and a
// held Return's repeats do not; the old save is still there until the map.
TEST_F(SondeEcrans, ReturnAnswersTheReplaceQuestion) {
    sauvegarde("BOB", 42);
    TfMain& f = montree();
    TGameMenu* m = f.frmGameMenu;
    touche(Qt::Key_Return);
    emit m->btnNewGame->clicked();
    taper("bob");
    touche(Qt::Key_Return);
    ASSERT_TRUE(m->layRemplacer->isVisible());
    EXPECT_TRUE(f.playerName.isEmpty()) << "one Return only asks";
    touche(Qt::Key_Return, true);
    EXPECT_TRUE(m->layRemplacer->isVisible()) << "a key repeat answers nothing";
    touche(Qt::Key_Return);
    EXPECT_FALSE(m->layRemplacer->isVisible());
    EXPECT_EQ(f.playerName, "BOB");
    EXPECT_TRUE(f.frmGameHowToPlay->isVisible());
}

// At 800 x 600 the Game Over screen that a lost last life shows is left by a click on its button and
// by Return, Enter, Escape and Space.
TEST_F(SondeEcrans, GameOverAt800x600IsLeftByClickAndKeys) {
    taille("800x600");
    struct Sortie {
        const char* quoi;
        std::function<void(SondeEcrans&, TfMain&)> quitter;
    };
    const Sortie sorties[] = {
        {"click", [](SondeEcrans& t, TfMain& f) { t.cliquer(f.btnBackToMenu); }},
        {"Return", [](SondeEcrans& t, TfMain&) { t.touche(Qt::Key_Return); }},
        {"Enter", [](SondeEcrans& t, TfMain&) { t.touche(Qt::Key_Enter); }},
        {"Escape", [](SondeEcrans& t, TfMain&) { t.touche(Qt::Key_Escape); }},
        {"Space", [](SondeEcrans& t, TfMain&) { t.touche(Qt::Key_Space); }},
    };
    for (const Sortie& s : sorties) {
        SCOPED_TRACE(s.quoi);
        TfMain& f = montree();
        ASSERT_EQ(f.clientSize(), QSize(800, 600));
        f.playerName = "ANN";
        f.afficherStage(TStage::map);
        f.terminerPartie();
        ASSERT_TRUE(f.layGameOver->isVisible());
        const QRectF bouton = f.btnBackToMenu->mapRectToScene(f.btnBackToMenu->localRect());
        EXPECT_GT(bouton.width(), 0);
        EXPECT_GT(bouton.height(), 0);
        EXPECT_TRUE(QRectF(0, 0, 800, 600).contains(bouton));
        s.quitter(*this, f);
        EXPECT_FALSE(f.layGameOver->isVisible());
        EXPECT_TRUE(f.frmGameMenu->isVisible());
        f.hide();
        fenetre.reset();
    }
}

// A key held down from play (the jump key, Return) repeats: the repeats leave no screen. Game Over
// stays until a fresh press, and a held Return does not walk on through the menu.
TEST_F(SondeEcrans, HeldKeysLeaveNoScreen) {
    for (const int cle : {int(Qt::Key_Space), int(Qt::Key_Return), int(Qt::Key_Escape)}) {
        SCOPED_TRACE(cle);
        TfMain& f = montree();
        f.playerName = "ANN";
        f.afficherStage(TStage::map);
        f.terminerPartie();
        ASSERT_TRUE(f.layGameOver->isVisible());
        for (int i = 0; i < 5; ++i)
            touche(cle, true);
        EXPECT_TRUE(f.layGameOver->isVisible());
        touche(cle);
        ASSERT_FALSE(f.layGameOver->isVisible());
        ASSERT_TRUE(f.frmGameMenu->isVisible());
        attendre(6000);
        for (int i = 0; i < 5; ++i)
            touche(cle, true);
        EXPECT_FALSE(f.frmGameMenu->layPlay->isVisible()) << "the menu stays as it is";
        if (cle == Qt::Key_Return) {
            touche(cle);
            EXPECT_TRUE(f.frmGameMenu->layPlay->isVisible()) << "a fresh press plays";
        }
        f.hide();
        fenetre.reset();
    }
}

// The bonus stage's result: Return through the window goes back to the map; during the flight,
// Return has no button to press.
TEST_F(SondeEcrans, ReturnLeavesTheBonusResult) {
    TfMain& f = enVolBonus();
    ASSERT_TRUE(f.niveauBonus);
    ASSERT_TRUE(f.layZoneJeu->isVisible());
    touche(Qt::Key_Return);
    EXPECT_TRUE(f.layZoneJeu->isVisible()) << "in flight Return does nothing";
    EXPECT_FALSE(f.frmMap->isVisible());
    f.terminerBonus();
    ASSERT_TRUE(f.rectangleBonusFin->isVisible());
    touche(Qt::Key_Return, true);
    EXPECT_FALSE(f.frmMap->isVisible()) << "a held key's repeat leaves nothing";
    touche(Qt::Key_Return);
    EXPECT_TRUE(f.frmMap->isVisible());
}

// Back from the map, the menu alone takes the clicks: where the open jungle and the forest lay, a
// click starts no level, and the map stands still behind the menu.
TEST_F(SondeEcrans, TheMapLeftForTheMenuTakesNoClickAndStandsStill) {
    TfMain& f = montree();
    f.accesJungle = true;
    f.afficherStage(TStage::map);
    const QPointF zones[] = {centre(f.frmMap->imgJungle), centre(f.frmMap->imgForet)};
    cliquer(f.frmMap->Image2);
    ASSERT_TRUE(f.frmGameMenu->isVisible());
    attendre(6000); // the title has risen, the buttons show
    for (const QPointF& zone : zones) {
        cliquer(zone);
        EXPECT_TRUE(f.nomNiveau.isEmpty()) << f.nomNiveau.toStdString();
        EXPECT_FALSE(f.layZoneJeu->isVisible());
        EXPECT_FALSE(f.tGameloop->enabled());
        EXPECT_TRUE(f.frmGameMenu->isVisible());
    }
    attendre(500);
    EXPECT_FALSE(f.frmMap->isVisible());
    for (const ui::Animation* a : f.frmMap->findChildren<ui::Animation*>())
        EXPECT_FALSE(a->running()) << a->objectName().toStdString();
}

// The bonus stage's result goes with the stage: once its Ok led to the map and the map to the menu, a
// click where that Ok lay leaves the menu in front.
TEST_F(SondeEcrans, TheBonusResultLeftTakesNoClick) {
    TfMain& f = enVolBonus();
    f.terminerBonus();
    ASSERT_TRUE(f.rectangleBonusFin->isVisible());
    const QRectF ok = f.btnPlay->mapRectToScene(f.btnPlay->localRect());
    cliquer(f.btnPlay);
    ASSERT_TRUE(f.frmMap->isVisible());
    cliquer(f.frmMap->Image2);
    ASSERT_TRUE(f.frmGameMenu->isVisible());
    attendre(6000);
    // The lower edge of the Ok, below the menu's buttons.
    const QPointF bordOk(ok.center().x(), ok.bottom() - 2);
    const ui::Control* boutons = f.frmGameMenu->layMenu;
    ASSERT_FALSE(boutons->mapRectToScene(boutons->localRect()).contains(bordOk));
    cliquer(bordOk);
    EXPECT_TRUE(f.frmGameMenu->isVisible());
    EXPECT_FALSE(f.frmMap->isVisible());
    EXPECT_FALSE(f.layBonus->isVisible());
    EXPECT_FALSE(f.rectangleBonusFin->isVisible());
}

} // namespace
