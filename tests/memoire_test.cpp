// Memory play gives back when the player leaves it.
#include "jeu_fixture.h"

#include "screens/tfmap.h"
#include "screens/tgamemenu.h"
#include "ui/editbox.h"
#include "ui/image.h"
#include "ui/pixelart.h"
#include "ui/rectangle.h"
#include "ui/resources.h"

namespace {

// Frames of what is shown, drawn as the window draws them: the drawing keeps its copies as on screen.
void dessiner(TfMain& f, int images) {
    for (int i = 0; i < images; ++i) {
        TJeuHorsEcran::avancer(16);
        f.renderToImage(f.clientSize());
    }
}

// The rectangles out of sight that still keep a drawn copy of their gradient, by name.
std::string gradientsGardesHorsDeVue(const TfMain& f) {
    QStringList noms;
    for (const ui::Rectangle* r : f.root()->findChildren<ui::Rectangle*>())
        if (r->keepsGradientCopy() && !static_cast<const QGraphicsItem*>(r)->isVisible())
            noms.append(r->name());
    return noms.join(QStringLiteral(", ")).toStdString();
}

// A new game from the menu, through how to play and the story, into the forest's first level, drawn
// for a while.
void jouerLaForet(TfMain& f) {
    f.frmGameMenu->ePseudo->setText(QStringLiteral("Ada"));
    f.frmGameMenubtnValiderPseudoClick();
    dessiner(f, 4);
    f.frmGameHowToPlaybtnPlayClick();
    dessiner(f, 4);
    f.frmGameHistorybtnPlayClick();
    emit f.frmMap->imgForet->mouseEnter();
    emit f.frmMap->imgForet->clicked();
    dessiner(f, 10);
}

} // namespace

// Leaving play, by a game over and its way back to the menu or by the level's way back to the map,
// gives back what only play used: the zoomed copies of the level's pictures, the pictures no one shows
// any more and the gradients of the screens passed on the way in. The map still decodes ahead the zone
// under the mouse.
TEST_F(JeuTest, LeavingPlayGivesBackWhatOnlyPlayUsed) {
    for (const bool parGameOver : {true, false}) {
        ui::Resources::forgetImages();
        TfMain& f = creer();
        f.afficherStage(TStage::menu);
        dessiner(f, 3);
        const qint64 avantKb = ui::Resources::keptImagesKb();
        jouerLaForet(f);
        ASSERT_TRUE(f.layZoneJeu->isVisible()) << parGameOver;
        ASSERT_GT(ui::zoomedBytesKept(), 0) << parGameOver;
        if (parGameOver) {
            f.nbVie = 0;
            avancer(16);
            ASSERT_TRUE(f.layGameOver->isVisible());
            EXPECT_EQ(ui::zoomedBytesKept(), 0); // gone with the level
            dessiner(f, 3);
            emit f.btnBackToMenu->clicked();
        } else {
            f.allerAuNiveau(QStringLiteral("map"), -1, -1, 1);
            ASSERT_TRUE(f.frmMap->isVisible());
        }
        EXPECT_EQ(ui::zoomedBytesKept(), 0) << parGameOver;
        dessiner(f, 3);
        // The hero's pictures (about 2 MB) stay with the window until the next level replaces them.
        EXPECT_LE(ui::Resources::keptImagesKb(), avantKb + 4 * 1024) << parGameOver;
        EXPECT_EQ(gradientsGardesHorsDeVue(f), "") << parGameOver;
        if (!parGameOver) {
            emit f.frmMap->imgForet->mouseEnter();
            EXPECT_GT(ui::Resources::picturesAhead(), 10);
        }
    }
    ui::Resources::forgetImages();
}
