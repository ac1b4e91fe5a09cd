#include "menu_fixture.h"

#include "screens/tfmap.h"
#include "screens/tgamehistory.h"
#include "screens/tgamehowtoplay.h"
#include "screens/tgameintro.h"
#include "ui/combobox.h"
#include "ui/editbox.h"
#include "ui/effect.h"
#include "ui/floatanimation.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/rectangle.h"
#include "ui/timer.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

// Types into the name box as a player would, key by key.
void taper(ui::EditBox* boite, const QString& texte) {
    for (QChar c : texte) {
        QKeyEvent appui(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(boite->lineEdit(), &appui);
    }
}

void toucher(ui::EditBox* boite, int touche) {
    QKeyEvent appui(QEvent::KeyPress, touche, Qt::NoModifier);
    QApplication::sendEvent(boite->lineEdit(), &appui);
}

} // namespace

TEST_F(MenuTest, TheNameBoxTakesUpperCaseLettersThatCanNameAFile) {
    TfMain& f = menu();
    TGameMenu* m = f.frmGameMenu;
    emit m->btnPlay->clicked();
    emit m->btnNewGame->clicked();
    EXPECT_TRUE(m->layPseudo->isVisible());
    taper(m->ePseudo, " bo/b.. \\:=x");
    EXPECT_EQ(m->ePseudo->text(), " BOB X");
    taper(m->ePseudo, QString(30, u'z'));
    EXPECT_EQ(m->ePseudo->text().size(), kNomJoueurMax);
}

TEST_F(MenuTest, BlankNamesAreRefusedWithARedGlow) {
    TfMain& f = menu();
    TGameMenu* m = f.frmGameMenu;
    for (const char* nom : {"", "   ", "A/B"}) {
        m->ePseudo->setText(nom);
        emit m->btnValiderPseudo->clicked();
        EXPECT_TRUE(m->effectValiderPseudo->enabled()) << nom;
        EXPECT_TRUE(f.playerName.isEmpty()) << nom;
        EXPECT_FALSE(f.frmGameHowToPlay->isVisible()) << nom;
    }
}

TEST_F(MenuTest, EnterStartsANewGameFromAClearedState) {
    TfMain& f = menu();
    TGameMenu* m = f.frmGameMenu;
    // What the previous game left behind.
    f.nbPoints = 1200;
    f.nbBonus = 30;
    f.maxEnergie = 125;
    f.endurance = 0.6f;
    f.tEnnemiToucheDelais = 2500;
    f.tEnnemiTouche->setInterval(2500);
    f.aNes = f.aMDBonus = f.aEpee3 = f.aFreeze = f.accesDesert = true;
    m->nbVie = 5;
    m->difficulte = TDifficulte::difficile;
    m->opacity = 0.3f;
    m->cbAction->selectText("a");
    m->cbJump->selectText("SHIFT");
    m->effectValiderPseudo->setEnabled(true);

    emit m->btnPlay->clicked();
    emit m->btnNewGame->clicked();
    taper(m->ePseudo, " bob ");
    toucher(m->ePseudo, Qt::Key_Return);

    EXPECT_EQ(f.playerName, " BOB ");
    EXPECT_FALSE(m->effectValiderPseudo->enabled());
    EXPECT_EQ(f.nbPoints, 0);
    EXPECT_EQ(f.nbBonus, 0);
    EXPECT_FLOAT_EQ(f.maxEnergie, 75);
    EXPECT_FLOAT_EQ(f.endurance, 1);
    EXPECT_EQ(f.tEnnemiToucheDelais, 1000);
    EXPECT_EQ(f.tEnnemiTouche->interval(), 1000);
    EXPECT_FALSE(f.aNes || f.aMDBonus || f.aEpee3 || f.aFreeze || f.accesDesert);
    EXPECT_EQ(f.nbVie, 5);
    EXPECT_EQ(f.nbVieMaxOption, 5);
    EXPECT_EQ(f.difficulte, TDifficulte::difficile);
    EXPECT_FLOAT_EQ(f.opacity, 0.3f);
    EXPECT_DOUBLE_EQ(f.aniBasculePlan1->startValue(), double(0.3f));
    EXPECT_DOUBLE_EQ(f.aniBasculePlan2->stopValue(), double(0.3f));
    const int codes[] = {f.codeToucheHaut,   f.codeToucheBas,    f.codeToucheGauche,
                         f.codeToucheDroite, f.codeToucheAction, f.codeToucheSaut};
    EXPECT_EQ(std::vector<int>(std::begin(codes), std::end(codes)),
              (std::vector<int>{38, 40, 37, 39, 97, 16}));
    EXPECT_FALSE(m->layPlay->isVisible());
    EXPECT_FALSE(m->layPseudo->isVisible());
    EXPECT_TRUE(f.frmGameHowToPlay->isVisible());
    EXPECT_FALSE(m->isVisible());
}

TEST_F(MenuTest, ScreenButtonsLeadOnAlongTheRoad) {
    TfMain& f = menu();
    f.afficherStage(TStage::map);
    emit f.frmMap->Image2->clicked();
    EXPECT_TRUE(f.frmGameMenu->isVisible());
    EXPECT_DOUBLE_EQ(f.frmGameMenu->imgTitre->opacity(), 0) << "the title sequence starts again";

    f.frmGameHowToPlaybtnPlayClick();
    EXPECT_TRUE(f.frmGameHistory->isVisible());
    f.frmGameHistorybtnPlayClick();
    EXPECT_TRUE(f.frmMap->isVisible());

    f.layGameOver->setVisible(true);
    emit f.btnBackToMenu->clicked();
    EXPECT_FALSE(f.layGameOver->isVisible());
    EXPECT_TRUE(f.frmGameMenu->isVisible());

    f.afficherStage(TStage::intro);
    f.frmGameIntroaniLibelleFinish();
    EXPECT_TRUE(f.frmGameMenu->isVisible());
    EXPECT_FALSE(f.frmGameIntro->isVisible());

    bool ferme = false;
    QObject::connect(&f, &ui::Window::closing, [&] { ferme = true; });
    emit f.frmGameMenu->btnQuitter->clicked();
    EXPECT_TRUE(ferme);
}

TEST_F(MenuTest, HighScoresListTheSevenBestRows) {
    TfMain& f = menu();
    TGameMenu* m = f.frmGameMenu;
    f.memHighScore.vider();
    f.memHighScore.ajouter({"ANN", 120, QDate(2024, 3, 5), 1});
    f.memHighScore.ajouter({"BOB", 900, QDate(2024, 3, 6), 2});
    f.memHighScore.ajouter({"CY", 450, QDate(2024, 3, 7), 7});
    emit m->btnHighScore->clicked();
    EXPECT_TRUE(m->layHallOfFame->isVisible());
    EXPECT_EQ(m->lblScore[0]->text(), "900 pts");
    EXPECT_EQ(m->lblScore[1]->text(), "450 pts");
    EXPECT_EQ(m->lblScore[2]->text(), "120 pts");
    EXPECT_EQ(m->lblDifficulte[1]->text(), "");
    EXPECT_EQ(m->lblNom[2]->text(), "ANN");
    EXPECT_EQ(m->lblDate[2]->text(), "05/03/2024");
    EXPECT_EQ(m->lblDifficulte[2]->text(), "Normal");
    EXPECT_EQ(m->lblScore[3]->text(), "");

    for (int i = 0; i < 7; ++i)
        f.memHighScore.ajouter({"Z", i, QDate(2024, 1, 1), 0});
    emit m->btnHighScore->clicked();
    EXPECT_EQ(m->lblScore[6]->text(), "3 pts") << "ten rows: only the seven best";
    EXPECT_EQ(m->lblDifficulte[6]->text(), "Easy");
}
