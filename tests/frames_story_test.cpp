#include "jeu_fixture.h"

#include "screens/tgamehistory.h"
#include "ui/floatanimation.h"
#include "ui/image.h"
#include "ui/label.h"

namespace {

const QString kBonjour =
    "Hello !\nI'm Zorvek and I'm a retrogaming fan. I'm proud to show you my collection of "
    "video game consoles.";
const QString kSurprise = "Hey ? What's happening ?";
const QString kFin = "Oh no !!!\nI need you to find my game consoles !\nPress the START button to begin the "
                     "adventure.";

struct Etat {
    QString histoire, bouton;
    bool voleur, bulleVoleur;
};

Etat etat(const TGameHistory* h) {
    return {h->lblHistory->text(), h->lblPlay->text(), h->imgVoleur->isVisible(),
            h->CalloutRectangle2->isVisible()};
}

void comparer(const Etat& vu, const Etat& attendu, qint64 ms) {
    EXPECT_EQ(vu.histoire, attendu.histoire) << ms;
    EXPECT_EQ(vu.bouton, attendu.bouton) << ms;
    EXPECT_EQ(vu.voleur, attendu.voleur) << ms;
    EXPECT_EQ(vu.bulleVoleur, attendu.bulleVoleur) << ms;
}

} // namespace

// The ring turns once and back (11 s), the sky darkens (3 s), the thief drops in (2 s), laughs
// while the ring shrinks (1 s) and flies away (1 s).
TEST_F(JeuTest, StoryPlaysItsChainOfAnimationsIn18Seconds) {
    TfMain& f = creer();
    f.afficherStage(TStage::history);
    TGameHistory* h = f.frmGameHistory;
    const Etat debut{kBonjour, "Skip story", false, false};
    const struct {
        qint64 ms;
        Etat etat;
    } moments[] = {
        {500, debut},
        {10900, debut},
        {11100, {kSurprise, "Skip story", false, false}},
        {14100, {kSurprise, "Skip story", true, false}},
        {16100, {"...", "Skip story", true, true}},
        {17100, {"...", "Skip story", true, false}},
        {18100, {kFin, "START", false, false}},
    };
    qint64 t = 0;
    for (const auto& m : moments) {
        avancer(m.ms - t);
        t = m.ms;
        comparer(etat(h), m.etat, m.ms);
    }
    EXPECT_DOUBLE_EQ(h->Layout1->scaleX(), 0);
    EXPECT_DOUBLE_EQ(h->Layout1->scaleY(), 0);
    EXPECT_DOUBLE_EQ(h->imgVoleur->y(), -150);
}

TEST_F(JeuTest, StoryConsolesStayUprightWhileTheRingTurns) {
    TfMain& f = creer();
    f.setClientSize(1920, 1080);
    f.afficherStage(TStage::history);
    TGameHistory* h = f.frmGameHistory;
    avancer(3500);
    ASSERT_GT(h->Layout1->rotationAngle(), 10);
    for (const ui::Image* console : h->consoles)
        EXPECT_DOUBLE_EQ(console->rotationAngle(), -h->Layout1->rotationAngle());
    // The thief lands just above the ring's point, in the middle of the window as it is now.
    EXPECT_NEAR(h->Layout1->mapToScene(QPointF(0, 0)).y(), 540, 1);
    avancer(12500);
    EXPECT_DOUBLE_EQ(h->imgVoleur->y(), h->Layout1->y() - 20);
}

// Skipping leaves the old chain running hidden; a story shown again soon after is not moved on by it.
TEST_F(JeuTest, StoryShownAgainStartsOverWhateverTheSkippedOneLeftRunning) {
    TfMain& f = creer();
    f.afficherStage(TStage::history);
    avancer(3000);
    f.afficherStage(TStage::map);
    EXPECT_FALSE(f.frmGameHistory->isVisible());
    EXPECT_FALSE(f.frmGameHistory->aniConsoles->running());
    avancer(500);
    f.afficherStage(TStage::history);
    avancer(4000);
    comparer(etat(f.frmGameHistory), {kBonjour, "Skip story", false, false}, 4000);
    EXPECT_DOUBLE_EQ(f.frmGameHistory->Layout1->scaleX(), 1);
    avancer(7100);
    comparer(etat(f.frmGameHistory), {kSurprise, "Skip story", false, false}, 11100);
}
