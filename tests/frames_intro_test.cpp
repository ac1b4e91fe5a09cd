/*
 * Runs the intro screen on the fixture's clock and checks the black mask over the logo. The mask
 * narrows about the logo's centre, then hides while the "presents" label fades in. After a resize,
 * the mask is expected to be full size again and centred on the logo's new middle.
 */
#include "jeu_fixture.h"

#include "screens/tgameintro.h"
#include "ui/floatanimation.h"
#include "ui/label.h"
#include "ui/rectangle.h"

namespace {

QPointF centre(const ui::Control* c) {
    return c->boundsRect().center();
}

} // namespace

TEST_F(JeuTest, IntroOpensTheMaskFromBothSidesThenFadesInPresents) {
    TfMain& f = creer();
    f.afficherStage(TStage::intro);
    TGameIntro* intro = f.frmGameIntro;
    struct Moment {
        qint64 ms;
        double largeurMasque;
        bool masqueVisible;
        bool libelleEnCours;
    };
    // 1.5 s wait, 4 s to close the mask, then 6 s of fade.
    const Moment moments[] = {
        {1400, 512, true, false}, {5400, -1, true, false},  {5600, 0, false, true},
        {11400, 0, false, true},  {11600, 0, false, false},
    };
    // t holds the time already played, so each moment advances only the difference; from 1400 to
    // 5400 that is 4000 ms.
    qint64 t = 0;
    for (const Moment& m : moments) {
        avancer(m.ms - t);
        t = m.ms;
        // A negative expected width only means that the mask is still closing, so any width above
        // zero passes.
        if (m.largeurMasque >= 0)
            EXPECT_DOUBLE_EQ(intro->recMasqueNoir->width(), m.largeurMasque) << m.ms;
        else
            EXPECT_GT(intro->recMasqueNoir->width(), 0) << m.ms;
        EXPECT_EQ(intro->recMasqueNoir->isVisible(), m.masqueVisible) << m.ms;
        EXPECT_EQ(intro->aniLibelle->running(), m.libelleEnCours) << m.ms;
        // The mask narrows about the logo's middle.
        EXPECT_NEAR(centre(intro->recMasqueNoir).x(), centre(intro->recQuenlix).x(), 0.5) << m.ms;
    }
    EXPECT_DOUBLE_EQ(intro->Label1->opacity(), 1.0);
    EXPECT_EQ(intro->Label1->text(), "presents");
}

TEST_F(JeuTest, ResizingTheWindowLaysTheMaskOverTheLogoAgain) {
    TfMain& f = creer();
    f.afficherStage(TStage::intro);
    avancer(6000);
    // By 6 s the first test's timeline has hidden the mask, yet after this resize it must be
    // visible again at 512 by 300, centred at 960, 540.
    f.setClientSize(1920, 1080);
    TGameIntro* intro = f.frmGameIntro;
    EXPECT_TRUE(intro->recMasqueNoir->isVisible());
    EXPECT_DOUBLE_EQ(intro->recMasqueNoir->width(), 512);
    EXPECT_DOUBLE_EQ(intro->recMasqueNoir->height(), 300);
    EXPECT_EQ(centre(intro->recMasqueNoir), centre(intro->recQuenlix));
    EXPECT_EQ(centre(intro->recQuenlix), QPointF(960, 540));
}
