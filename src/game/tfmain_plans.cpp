#include "game/tfmain.h"

bool TfMain::Niveau2Possible() const {
    return false;
}

void TfMain::passerSurPlan2() {}

void TfMain::passerSurPlan1() {}

void TfMain::placerSurPlan2() {}

void TfMain::placerSurPlan1() {}

void TfMain::aniBasculePlan2Process(ui::Animation* Sender) {
    Q_UNUSED(Sender);
}

void TfMain::aniBasculePlan2Finish(ui::Animation* Sender) {
    Q_UNUSED(Sender);
}

void TfMain::aniBasculePlan1Process(ui::Animation* Sender) {
    Q_UNUSED(Sender);
}

void TfMain::aniBasculePlan1Finish(ui::Animation* Sender) {
    Q_UNUSED(Sender);
}

void TfMain::aniZoomProcess(ui::Animation* Sender) {
    Q_UNUSED(Sender);
}
