#pragma once

#include "ui/interpolation.h"
#include "ui/scheduler.h"

#include <QEasingCurve>
#include <QObject>
#include <functional>
#include <memory>

namespace ui {

class PropertyTarget;

// A property animation of its QObject parent (a PropertyTarget), run by the program's scheduler.
// Times are seconds. duration() is one direction: with autoReverse a pass lasts 2 x duration.
// delay() is waited once at each start; without one, start() applies the first value at once.
// Values are applied every Scheduler::kFrameIntervalMs and exactly at the end. With loop it never
// finishes by itself; without it, it finishes at the stop value (the start value when inverse)
// or, with autoReverse, where it began. stop() jumps to the stop value (start value when inverse),
// stopAtCurrent() stays put; both fire the finish event, and do nothing when it is not running.
// start() while running restarts it without a finish event, and may be called from its own finish
// event with new settings. A zero duration jumps to the end (after its delay), looping or not.
// Handlers may start, stop or destroy this animation.
class Animation : public QObject, private ScheduledTask {
    Q_OBJECT
public:
    using Handler = std::function<void(Animation*)>;

    explicit Animation(QObject* parent = nullptr);
    ~Animation() override;

    double duration() const { return m_duration; }
    void setDuration(double seconds);
    double delay() const { return m_delay; }
    void setDelay(double seconds);
    bool autoReverse() const { return m_autoReverse; }
    void setAutoReverse(bool on) { m_autoReverse = on; }
    bool loop() const { return m_loop; }
    void setLoop(bool on) { m_loop = on; }
    // Frames every Scheduler::kFrameIntervalMs by default. A longer interval puts the frames on the
    // clock's multiples of it, so slow decorations sharing an interval move on the same frames and the
    // window is painted once for all of them.
    qint64 frameInterval() const { return m_frameInterval; }
    void setFrameInterval(qint64 ms);
    bool inverse() const { return m_inverse; }
    void setInverse(bool on) { m_inverse = on; }
    Interpolation interpolation() const { return m_interpolation; }
    void setInterpolation(Interpolation interpolation);
    AnimationType animationType() const { return m_type; }
    void setAnimationType(AnimationType type);
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    void start();
    void stop();
    void stopAtCurrent();
    bool running() const { return m_running; }
    // A paused animation keeps its place (and counts as running) and resumes from it.
    // start() and the stops clear the pause; pausing one that does not run does nothing.
    bool pause() const { return m_paused; }
    void setPause(bool paused);
    // Turning it on starts it unless it runs; turning it off stops it (stop()) when it runs.
    bool enabled() const { return m_enabled; }
    void setEnabled(bool on);

    // One handler each, replaced by the next call. Process runs after each value applied.
    void setOnProcess(Handler handler);
    void setOnFinish(Handler handler);

protected:
    // Called by start() before anything is applied: resolve the target, read current values.
    virtual void prepare() {}
    // Applies the eased progress: 0 is the start value, 1 the stop value (may overshoot).
    virtual void apply(double progress) = 0;

    // The parent as a PropertyTarget, looked up again whenever the parent changed; may be null.
    PropertyTarget* target();

private:
    enum class Phase { Delay, Playing };

    void onDue() override;
    void enterPlay(qint64 reference);
    void frame();
    void scheduleNextFrame(qint64 now);
    void finishNaturally();
    void applyAndNotifyFinish(double progress);
    double progressAt(qint64 elapsedMs) const;
    qint64 durationMs() const { return m_durationMs; }
    qint64 passMs() const;
    // Runs a handler; false when this animation was destroyed or restarted meanwhile.
    bool notify(const std::shared_ptr<const Handler>& handler);

    double m_duration = 0.2;
    qint64 m_durationMs = 200;
    double m_delay = 0.0;
    bool m_autoReverse = false;
    bool m_loop = false;
    qint64 m_frameInterval = Scheduler::kFrameIntervalMs;
    bool m_inverse = false;
    bool m_enabled = false;
    Interpolation m_interpolation = Interpolation::Linear;
    AnimationType m_type = AnimationType::In;
    QEasingCurve m_curve;
    int m_tag = 0;

    bool m_running = false;
    bool m_paused = false;
    Phase m_phase = Phase::Delay;
    quint64 m_runId = 0;
    qint64 m_elapsed = 0;   // ms played since the delay ended, pauses excluded
    qint64 m_lastFrame = 0; // scheduler time the elapsed time was last counted at
    qint64 m_delayLeft = 0; // ms of delay still to wait while paused in the delay
    qint64 m_delayDue = 0;

    QObject* m_targetOwner = nullptr;
    PropertyTarget* m_target = nullptr;

    std::shared_ptr<const Handler> m_onProcess;
    std::shared_ptr<const Handler> m_onFinish;
};

} // namespace ui
