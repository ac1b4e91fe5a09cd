#pragma once

#include "ui/floatanimation.h"

#include <vector>

// One step of a timeline: a complete set of float-animation settings. Times in seconds.
struct TVXRStep {
    float duration = 0.0f;
    float delay = 0.0f;
    QString propertyName;
    float startValue = 0.0f;
    float stopValue = 0.0f;
    bool autoReverse = false;
    bool inverse = false;
    bool startFromCurrent = false;
    ui::Interpolation interpolation = ui::Interpolation::Linear;
    ui::AnimationType AnimationType = ui::AnimationType::In;
};

// A float animation of its parent that plays a list of steps one after another: each step is
// loaded into this same animation and started from the previous step's finish event. tag() holds
// the index of the step being played. The caller sets the parent before run() and polls isRunning.
class TVXRTimeline : public ui::FloatAnimation {
    Q_OBJECT
public:
    explicit TVXRTimeline(QObject* AOwner = nullptr);

    // Removes every step; neither stops the playing step nor changes isRunning.
    void clear();
    // Stores a copy of the step.
    void addStep(const TVXRStep& aStep);
    // Plays step 0 when there is a step; does nothing otherwise.
    void run();
    int count() const { return int(fListeAnimation.size()); }
    bool loopSteps() const { return fLoopSteps; }
    void setLoopSteps(bool on) { fLoopSteps = on; }

    void runStep(int index);
    void stepFinish(ui::Animation* Sender);

    // True from run() until the last step has finished without looping.
    bool isRunning = false;

private:
    std::vector<TVXRStep> fListeAnimation;
    bool fLoopSteps = false;
    // Steps started inside one another's finish events without time passing. A looping list whose
    // steps all take no time would otherwise restart itself for ever inside one call.
    int fReentry = 0;
};
