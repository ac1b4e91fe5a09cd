/*
 * Plays a list of float-animation steps through this one animation. run() starts step 0, and
 * runStep loads that step's settings, tags the animation with the step's index and starts it. Each
 * finish event calls stepFinish, which plays the next index. Past the last step the list starts
 * again from step 0 when looping is on; otherwise isRunning goes false.
 */
#include "game/vxrtimeline.h"

#include <QPointer>

TVXRTimeline::TVXRTimeline(QObject* AOwner) : ui::FloatAnimation(AOwner) {}

void TVXRTimeline::clear() {
    fListeAnimation.clear();
}

void TVXRTimeline::addStep(const TVXRStep& aStep) {
    fListeAnimation.push_back(aStep);
}

void TVXRTimeline::run() {
    if (fListeAnimation.empty())
        return;
    isRunning = true;
    runStep(0);
}

void TVXRTimeline::runStep(int index) {
    if (index < 0 || index >= count()) {
        // Nested as deep as the list is long: every step of this round took no time, and looping
        // would never return.
        if (fLoopSteps && !fListeAnimation.empty() && fReentry < count())
            runStep(0);
        else
            isRunning = false;
        return;
    }
    // The step is copied out of the list, so the settings read below do not depend on the list
    // staying as it is while the step is set up.
    const TVXRStep step = fListeAnimation[std::size_t(index)];
    setDuration(step.duration);
    setDelay(step.delay);
    setPropertyName(step.propertyName);
    setStartValue(step.startValue);
    setStopValue(step.stopValue);
    setAutoReverse(step.autoReverse);
    setInverse(step.inverse);
    setStartFromCurrent(step.startFromCurrent);
    setInterpolation(step.interpolation);
    setAnimationType(step.AnimationType);
    setTag(index);
    setOnFinish([this](ui::Animation* Sender) { stepFinish(Sender); });
    QPointer<TVXRTimeline> self(this);
    // fReentry counts the starts nested inside this call. The QPointer skips the decrement when
    // start() has destroyed the timeline.
    ++fReentry;
    start();
    if (self)
        --fReentry;
}

void TVXRTimeline::stepFinish(ui::Animation* /*Sender*/) {
    runStep(tag() + 1);
}
