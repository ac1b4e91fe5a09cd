/*
 * Drives an Animation from the shared scheduler's clock. start waits out the delay as one
 * scheduled task; after that, each frame adds the time since the previous frame to the elapsed
 * play time, turns it into eased progress and passes it to apply. A run ends by itself, through
 * stop or through stopAtCurrent. A run counter and a guarded pointer let each handler call detect
 * whether the animation was restarted or destroyed while the handler ran.
 */
#include "ui/animation.h"

#include "ui/propertytarget.h"

#include <QPointer>
#include <algorithm>
#include <cmath>

namespace ui {

namespace {

qint64 secondsToMs(double seconds) {
    // Rounded to the nearest millisecond: 0.2 gives 200.
    return static_cast<qint64>(std::nearbyint(seconds * 1000.0));
}

std::shared_ptr<const Animation::Handler> share(Animation::Handler handler) {
    // An empty handler is stored as null so that notify skips it.
    return handler ? std::make_shared<const Animation::Handler>(std::move(handler)) : nullptr;
}

} // namespace

Animation::Animation(QObject* parent) : QObject(parent), m_curve(easingCurve(m_interpolation, m_type)) {}

Animation::~Animation() = default;

void Animation::setDuration(double seconds) {
    m_duration = qMax(0.0, seconds);
    m_durationMs = secondsToMs(m_duration);
}

void Animation::setDelay(double seconds) {
    m_delay = qMax(0.0, seconds);
}

void Animation::setInterpolation(Interpolation interpolation) {
    m_interpolation = interpolation;
    m_curve = easingCurve(m_interpolation, m_type);
}

void Animation::setAnimationType(AnimationType type) {
    m_type = type;
    m_curve = easingCurve(m_interpolation, m_type);
}

void Animation::setOnProcess(Handler handler) {
    m_onProcess = share(std::move(handler));
}

void Animation::setOnFinish(Handler handler) {
    m_onFinish = share(std::move(handler));
}

PropertyTarget* Animation::target() {
    QObject* owner = parent();
    // The cast runs again only when the parent pointer has changed.
    if (owner != m_targetOwner) {
        m_targetOwner = owner;
        m_target = dynamic_cast<PropertyTarget*>(owner);
    }
    return m_target;
}

qint64 Animation::passMs() const {
    return m_autoReverse ? 2 * durationMs() : durationMs();
}

void Animation::start() {
    cancelSchedule();
    ++m_runId;
    m_running = true;
    m_paused = false;
    m_elapsed = 0;
    target(); // the parent may have changed since the last run
    prepare();
    const qint64 now = Scheduler::instance().now();
    const qint64 delay = secondsToMs(m_delay);
    if (delay > 0) {
        m_phase = Phase::Delay;
        m_delayDue = now + delay;
        scheduleAt(m_delayDue);
        return;
    }
    enterPlay(now);
}

void Animation::enterPlay(qint64 reference) {
    m_phase = Phase::Playing;
    m_elapsed = 0;
    m_lastFrame = reference;
    frame();
}

void Animation::onDue() {
    if (m_phase == Phase::Delay)
        enterPlay(m_delayDue);
    else
        frame();
}

void Animation::frame() {
    const qint64 now = Scheduler::instance().now();
    m_elapsed += now - m_lastFrame;
    m_lastFrame = now;
    const qint64 pass = passMs();
    // A zero pass ends even a looping run, which also keeps the modulo in progressAt from dividing
    // by zero.
    if ((pass == 0 || !m_loop) && m_elapsed >= pass) {
        finishNaturally();
        return;
    }
    scheduleNextFrame(now); // before the handler, which may stop or restart this animation
    apply(progressAt(m_elapsed));
    notify(m_onProcess);
}

void Animation::setFrameInterval(qint64 ms) {
    m_frameInterval = std::max(ms, Scheduler::kFrameIntervalMs);
}

void Animation::scheduleNextFrame(qint64 now) {
    // A longer interval lands on its own multiples: interval 100 at time 1234 gives 1300.
    qint64 next = m_frameInterval == Scheduler::kFrameIntervalMs
                      ? now + m_frameInterval
                      : (now / m_frameInterval + 1) * m_frameInterval;
    if (!m_loop)
        next = qMin(next, now + (passMs() - m_elapsed)); // the last frame lands on the end exactly
    scheduleAt(next);
}

double Animation::progressAt(qint64 elapsedMs) const {
    const qint64 duration = durationMs();
    const qint64 pass = passMs();
    const qint64 inPass = m_loop ? elapsedMs % pass : qMin(elapsedMs, pass);
    // With autoReverse the second half runs backwards: duration 200, pass 400 and elapsed 300 give
    // forward 100 and t 0.5.
    const qint64 forward = inPass <= duration ? inPass : pass - inPass;
    double t = double(forward) / double(duration);
    if (m_inverse)
        t = 1.0 - t;
    return m_curve.valueForProgress(t);
}

void Animation::finishNaturally() {
    // An auto-reversed pass ends where it began; a zero duration jumps to the end.
    const bool backHome = m_autoReverse && passMs() > 0;
    // Without autoReverse this ends at 1 (0 when inverse); with it, at 0 (1 when inverse).
    applyAndNotifyFinish(backHome == m_inverse ? 1.0 : 0.0);
}

void Animation::stop() {
    if (!m_running)
        return;
    cancelSchedule();
    applyAndNotifyFinish(m_inverse ? 0.0 : 1.0);
}

void Animation::applyAndNotifyFinish(double progress) {
    // Cleared before the handlers run, so they see the animation stopped and may start it again.
    // The finish handler is skipped when the process handler restarted or destroyed it.
    m_running = false;
    m_paused = false;
    apply(progress);
    if (notify(m_onProcess))
        notify(m_onFinish);
}

void Animation::stopAtCurrent() {
    if (!m_running)
        return;
    cancelSchedule();
    m_running = false;
    m_paused = false;
    // No value is applied and no process event fires.
    notify(m_onFinish);
}

void Animation::setPause(bool paused) {
    if (!m_running || paused == m_paused)
        return;
    m_paused = paused;
    const qint64 now = Scheduler::instance().now();
    if (paused) {
        cancelSchedule();
        if (m_phase == Phase::Delay) {
            m_delayLeft = qMax<qint64>(0, m_delayDue - now);
        } else {
            // Banks the play time up to the pause so the paused interval is never counted;
            // resuming only resets the reference time.
            m_elapsed += now - m_lastFrame;
            m_lastFrame = now;
        }
        return;
    }
    if (m_phase == Phase::Delay) {
        m_delayDue = now + m_delayLeft;
        scheduleAt(m_delayDue);
    } else {
        m_lastFrame = now;
        scheduleNextFrame(now);
    }
}

void Animation::setEnabled(bool on) {
    m_enabled = on;
    if (on && !m_running)
        start();
    else if (!on && m_running)
        stop();
}

bool Animation::notify(const std::shared_ptr<const Handler>& handler) {
    if (!handler)
        return true;
    const auto keep = handler; // survives the handler replacing itself
    const quint64 run = m_runId;
    QPointer<Animation> self(this);
    (*keep)(this);
    // self is checked first so that no member is read after the handler has destroyed this object.
    return self && m_runId == run;
}

} // namespace ui
