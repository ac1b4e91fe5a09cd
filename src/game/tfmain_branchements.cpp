// The events of play: timers, the hero's and the planes' animations, keys, paint and resize.
#include "game/tfmain.h"

#include "ui/bitmaplistanimation.h"
#include "ui/floatanimation.h"
#include "ui/image.h"
#include "ui/layout.h"
#include "ui/timer.h"

// Binds the play timers and the hero's, dust, sparkle, plane-swap and zoom animations to their
// handlers, so it must run after those objects exist.
void TfMain::brancherJeu() {
    tGameloop->setOnTimer([this] { tGameloopTimer(); });
    tFPS->setOnTimer([this] { tFPSTimer(); });
    tPeutCourir->setOnTimer([this] { tPeutCourirTimer(); });
    tCourt->setOnTimer([this] { tCourtTimer(); });
    tJoypad->setOnTimer([this] { tJoypadTimer(); });

    aniPlayer->setOnFinish([this](ui::Animation* a) { aniPlayerFinish(a); });
    aniPoussiere->setOnFinish([this](ui::Animation* a) { aniPoussiereFinish(a); });
    aniParticuleBonus->setOnProcess([this](ui::Animation* a) { aniParticuleBonusProcess(a); });
    aniParticuleBonus->setOnFinish([this](ui::Animation* a) { aniParticuleBonusFinish(a); });
    aniBasculePlan2->setOnProcess([this](ui::Animation* a) { aniBasculePlan2Process(a); });
    aniBasculePlan2->setOnFinish([this](ui::Animation* a) { aniBasculePlan2Finish(a); });
    aniBasculePlan1->setOnProcess([this](ui::Animation* a) { aniBasculePlan1Process(a); });
    aniBasculePlan1->setOnFinish([this](ui::Animation* a) { aniBasculePlan1Finish(a); });
    aniZoom->setOnProcess([this](ui::Animation* a) { aniZoomProcess(a); });

    // Raw keys pass through codeToucheVirtuel before FormKeyDown and FormKeyUp see them; the same
    // keyDown signal also feeds confirmerEcran, so both react to each press.
    connect(this, &ui::Window::keyDown, this, [this](int cle, QChar caractere, Qt::KeyboardModifiers m) {
        int Key = codeToucheVirtuel(cle);
        FormKeyDown(Key, caractere, m);
    });
    connect(this, &ui::Window::keyUp, this, [this](int cle, QChar caractere, Qt::KeyboardModifiers m) {
        int Key = codeToucheVirtuel(cle);
        FormKeyUp(Key, caractere, m);
    });
    // Painting is handed to FormPaint on each painted signal.
    connect(this, &ui::Window::painted, this, [this] { FormPaint(); });
    // Resizing follows the root control's size changes.
    connect(root(), &ui::Control::resized, this, [this] { FormResize(); });
}
