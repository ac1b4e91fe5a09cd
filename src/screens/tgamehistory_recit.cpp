// The story's chain: each step starts when the previous animation ends.
#include "screens/tgamehistory.h"

#include "game/usounds.h"
#include "ui/bitmaplistanimation.h"
#include "ui/floatanimation.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/mediaplayer.h"
#include "ui/rectangle.h"

#include <algorithm>

namespace {

const QColor kJourBas(0x00, 0x00, 0x8B);
const QColor kJourHaut(0x1E, 0x90, 0xFF);
const QColor kNuitBas(0x00, 0x00, 0x00);
const QColor kNuitHaut(0x19, 0x19, 0x70);

} // namespace

// Stopping the chain first, with `recitActif_` false, keeps the previous run's animations from
// moving the story on while the scene is reset.
void TGameHistory::initialiser() {
    arreterRecit();
    // The ring's Y sets the thief's path. For example, with `anneauY` at 300 he falls from -256 to
    // 280, 20 above the ring, and later rises from 280 to -150.
    const double anneauY = Layout1->y();
    poserHerosAuSol();
    // Beside the ring, not lost at the window's edge on wide screens.
    Layout3->setX(std::max(24.0, Layout1->x() - 480));
    // The thief comes down on the ring's right.
    Layout2->setX(Layout1->x() + 260);
    imgVoleur->setVisible(false);
    imgVoleur->setPosition(QPointF(100, -256));
    aniVoleurDescend->setStartValue(-256);
    aniVoleurDescend->setStopValue(anneauY - 20);
    aniVoleurRemonte->setStartValue(anneauY - 20);
    aniVoleurRemonte->setStopValue(-150);
    // The thief's bubble ends 6 pixels above the point where he stops: its Y is anneauY - 20 - its
    // height - 6.
    CalloutRectangle2->setPosition(QPointF(64, anneauY - 20 - CalloutRectangle2->height() - 6));
    // The previous run's animations may have left the ring scaled and turned, and the consoles
    // counter-turned; this resets all of them.
    Layout1->setScaleX(1);
    Layout1->setScaleY(1);
    Layout1->setRotationAngle(0);
    for (ui::Image* console : consoles)
        console->setRotationAngle(0);
    mpMusique->setVolume(volumeMusique);
    if (musiques)
        mpMusique->play();
    CalloutRectangle2->setVisible(false);
    Rectangle1->setFillGradient({{0.0, kJourHaut}, {1.0, kJourBas}});
    aniGradient->setDepart(kJourBas, kJourHaut);
    aniGradient->setArrivee(kNuitBas, kNuitHaut);
    imgNuit->setOpacity(0);
    // Set just before the first animations start, so that their ends move the story on.
    recitActif_ = true;
    aniPlayer->start();
    // The ring's turn opens the chain; its end calls `aniConsolesFinish`.
    aniConsoles->start();
    lblPlay->setText(QStringLiteral("Skip story"));
    lblHistory->setText(
        QStringLiteral("Hello !\nI'm Zorvek and I'm a retrogaming fan. I'm proud to show you my "
                       "collection of video game consoles."));
}

// The hero's feet on the night's ground, in front of the hills, wherever the picture's scale puts
// them; in the day the same place is the foot of the sky.
void TGameHistory::poserHerosAuSol() {
    constexpr double kSolSousLesCollines = 36; // picture pixels above its bottom: below every hill top
    const QSizeF image = imgNuit->bitmap().size();
    // An empty bitmap would give a zero height, so the scale falls back to 1 instead of dividing
    // by zero.
    const double k = image.height() > 0 ? imgNuit->height() / image.height() : 1;
    const double piedsCadre = imgNuit->y() + imgNuit->height() - kSolSousLesCollines * k;
    const double echelle = contenu_->scaleY() > 0 ? contenu_->scaleY() : 1;
    // The point is moved into `contenu_`'s coordinates. For example, with the feet at 648 in the
    // frame, `contenu_` at Y 0 and scale 0.9, `pieds` is 720.
    const double pieds = (piedsCadre - contenu_->y()) / echelle;
    // The hero's layout is placed so that Image8's scaled bottom touches `pieds`. For example,
    // Image8 at Y 100, 200 high at scale 1 gives a Y of 720 - 300 = 420.
    Layout3->setY(pieds - (Image8->y() + Image8->height() * Image8->scaleY()));
}

void TGameHistory::quitter() {
    arreterRecit();
    // `arreterRecit` leaves the hero's frames running, so they are stopped here.
    aniPlayer->stop();
    mpMusique->stop();
    setVisible(false);
}

void TGameHistory::arreterRecit() {
    recitActif_ = false;
    for (ui::Animation* a : std::initializer_list<ui::Animation*>{
             aniConsoles, aniGradient, aniNuit, aniVoleurDescend, aniVol, aniVoleurRemonte, aniVoleur})
        a->stop();
}

// The consoles turn against the ring by the same angle. With the ring at 90°, each console sits at
// -90°, so on screen it stays at 0°.
void TGameHistory::aniConsolesProcess() {
    // The consoles stay upright while the ring turns.
    for (ui::Image* console : consoles)
        console->setRotationAngle(-Layout1->rotationAngle());
}

void TGameHistory::aniConsolesFinish() {
    if (!recitActif_)
        return;
    // The gradient's end drives the next step; `aniNuit` only runs beside it.
    aniGradient->start();
    aniNuit->start();
    lblHistory->setText(QStringLiteral("Hey ? What's happening ?"));
}

void TGameHistory::aniGradientFinish() {
    if (!recitActif_)
        return;
    imgVoleur->setVisible(true);
    aniVoleur->start();
    aniVoleurDescend->start();
}

void TGameHistory::aniVoleurDescendFinish() {
    if (!recitActif_)
        return;
    lblHistory->setText(QStringLiteral("..."));
    CalloutRectangle2->setVisible(true);
    // Brought to the front so that the thief's bubble is drawn over the rest of the scene.
    CalloutRectangle2->bringToFront();
    aniVol->start();
}

void TGameHistory::aniVolProcess() {
    // On each step of `aniVol`, the ring's Y scale follows its X scale, so its size changes
    // evenly.
    Layout1->setScaleY(Layout1->scaleX());
}

void TGameHistory::aniVolFinish() {
    if (!recitActif_)
        return;
    CalloutRectangle2->setVisible(false);
    aniVoleurRemonte->start();
}

// The last link: no animation is started, so the chain ends here with the button reading START.
void TGameHistory::aniVoleurRemonteFinish() {
    if (!recitActif_)
        return;
    lblHistory->setText(
        QStringLiteral("Oh no !!!\nI need you to find my game consoles !\nPress the START button "
                       "to begin the adventure."));
    lblPlay->setText(QStringLiteral("START"));
    imgVoleur->setVisible(false);
    aniVoleur->stop();
}
