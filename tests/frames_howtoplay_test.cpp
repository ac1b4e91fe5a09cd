#include "jeu_fixture.h"

#include "screens/tgamehowtoplay.h"
#include "ui/effect.h"
#include "ui/floatanimation.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/rectangle.h"
#include "ui/timer.h"

#include <cmath>

namespace {

// The icon lit in gold, or nullptr.
const ui::Image* iconeEnOr(const ui::FillRGBEffect* effet) {
    return effet->enabled() ? qobject_cast<const ui::Image*>(effet->parent()) : nullptr;
}

double centreX(const TGameHowToPlay* h) {
    return (h->layHowToPlay->width() - h->imgJoueur->width()) * 0.5;
}

} // namespace

// One step every 2 s: the caption, the control lit in gold (and the second one for the plane
// jumps), the info panel; then the invitation to start.
TEST_F(JeuTest, HowToPlayShowsTwelveStepsThenInvitesToStart) {
    TfMain& f = creer();
    f.afficherStage(TStage::howToPlay);
    TGameHowToPlay* h = f.frmGameHowToPlay;
    const ui::Image *gauche = h->Image5, *droite = h->Image6, *haut = h->Image8, *bas = h->Image9,
                    *action = h->Image4, *saut = h->Image2;
    const struct {
        TAction etape;
        const char* legende; // nullptr: hidden
        const ui::Image* or1;
        const ui::Image* or2;
    } etapes[] = {
        {TAction::idle, nullptr, nullptr, nullptr},
        {TAction::left, "Move left", gauche, nullptr},
        {TAction::right, "Move right", droite, nullptr},
        {TAction::up, "See background", haut, nullptr},
        {TAction::down, "Crouch", bas, nullptr},
        {TAction::jump, "Jump", saut, nullptr},
        {TAction::action, "Performs the action mentioned on the panel", action, nullptr},
        {TAction::attack, "Attack when you have a sword", action, nullptr},
        {TAction::back, "Go on the back", saut, haut},
        {TAction::front, "Go on the front", saut, haut},
        {TAction::runLeft, "Run when you have a super boots", gauche, nullptr},
        {TAction::runRight, "Run when you have a super boots", droite, nullptr},
    };
    avancer(1000);
    for (const auto& e : etapes) {
        const int i = int(e.etape);
        EXPECT_EQ(h->action, e.etape) << i;
        EXPECT_EQ(h->lblMessage->isVisible(), e.legende != nullptr) << i;
        if (e.legende) {
            EXPECT_EQ(h->lblMessage->text(), e.legende) << i;
        }
        EXPECT_EQ(iconeEnOr(h->rgbEffect), e.or1) << i;
        EXPECT_EQ(iconeEnOr(h->rgbEffect2), e.or2) << i;
        EXPECT_EQ(h->recInfoSpecial->isVisible(), e.etape == TAction::action) << i;
        EXPECT_EQ(h->lblPlay->text(), "Skip how to play") << i;
        avancer(2000);
    }
    EXPECT_EQ(h->lblMessage->text(), "You are ready to play !");
    EXPECT_TRUE(h->lblMessage->isVisible());
    EXPECT_EQ(h->lblPlay->text(), "Start");
    EXPECT_FALSE(h->tChangementAction->enabled());
    EXPECT_EQ(iconeEnOr(h->rgbEffect), nullptr);
}

// Walks and runs come back to the centre; the back jump lands 32 pixels higher, the front one
// brings the hero down again.
TEST_F(JeuTest, HowToPlayHeroComesBackToTheCentreAndTheGround) {
    TfMain& f = creer();
    f.afficherStage(TStage::howToPlay);
    TGameHowToPlay* h = f.frmGameHowToPlay;
    const double x0 = centreX(h), y0 = h->imgJoueur->y();
    const struct {
        qint64 ms;
        double x, y;
    } moments[] = {
        {3999, x0 - 220, y0}, {6100, x0, y0},  {10950, x0, y0 - 128}, {11950, x0, y0},
        {17950, x0, y0 - 32}, {19950, x0, y0}, {21100, x0 - 220, y0}, {23100, x0, y0},
    };
    qint64 t = 0;
    for (const auto& m : moments) {
        avancer(m.ms - t);
        t = m.ms;
        EXPECT_NEAR(h->imgJoueur->x(), m.x, m.ms == 3999 ? 2.0 : 1e-9) << m.ms;
        EXPECT_NEAR(h->imgJoueur->y(), m.y, 1e-9) << m.ms;
    }
}

// The run steps keep their icon small 0.2 s longer; the right run pulses from 1, not 55.
TEST_F(JeuTest, HowToPlayRunStepsHoldTheirPulse) {
    TfMain& f = creer();
    f.afficherStage(TStage::howToPlay);
    TGameHowToPlay* h = f.frmGameHowToPlay;
    avancer(20300);
    EXPECT_EQ(h->action, TAction::runLeft);
    EXPECT_TRUE(h->aniZoom->running());
    EXPECT_DOUBLE_EQ(h->Image5->width(), 45);
    avancer(200);
    EXPECT_FALSE(h->aniZoom->running());
    avancer(1550);
    EXPECT_EQ(h->action, TAction::runRight);
    EXPECT_LT(h->Image6->width(), 20);
    avancer(400);
    EXPECT_DOUBLE_EQ(h->Image6->width(), 45);
    EXPECT_DOUBLE_EQ(h->Image5->width(), 55);
}

TEST_F(JeuTest, HowToPlayShownAgainStartsOverFromIdleOnTheGround) {
    TfMain& f = creer();
    f.afficherStage(TStage::howToPlay);
    TGameHowToPlay* h = f.frmGameHowToPlay;
    const double y0 = h->imgJoueur->y();
    avancer(16500); // in the air, on the way to the back plane
    f.afficherStage(TStage::history);
    avancer(700);
    f.afficherStage(TStage::howToPlay);
    EXPECT_EQ(h->action, TAction::idle);
    EXPECT_FALSE(h->lblMessage->isVisible());
    EXPECT_DOUBLE_EQ(h->imgJoueur->x(), centreX(h));
    EXPECT_DOUBLE_EQ(h->imgJoueur->y(), y0);
    avancer(1900);
    EXPECT_EQ(h->action, TAction::idle);
    EXPECT_DOUBLE_EQ(h->imgJoueur->y(), y0);
    avancer(200);
    EXPECT_EQ(h->action, TAction::left);
}

// Each step sets the movement it uses: the left walk is even on every showing, even after a jump
// step set its ease-out; the left run slows into its rest, as it always did after the jump.
TEST_F(JeuTest, HowToPlayWalksEvenlyOnEveryShowing) {
    TfMain& f = creer();
    TGameHowToPlay* h = f.frmGameHowToPlay;
    for (int fois = 1; fois <= 3; ++fois) {
        f.afficherStage(TStage::howToPlay);
        const double x0 = centreX(h);
        avancer(3000); // half the left walk: 220 pixels in 2 s
        EXPECT_NEAR(h->imgJoueur->x(), x0 - 110, 2) << fois;
        avancer(17500); // half the left run: 220 pixels in 1 s, easing out
        EXPECT_NEAR(h->imgJoueur->x(), x0 - 220 * std::sqrt(0.5), 3) << fois;
        f.afficherStage(TStage::history);
    }
}
