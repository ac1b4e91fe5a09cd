/*
 * Runs the periodic timer on the scheduler. Enabling or retiming arms a due time one interval
 * ahead through scheduleAt, and disabling cancels it. onDue rearms before it runs the handler and
 * emits timeout.
 */
#include "ui/timer.h"

#include <QPointer>

namespace ui {

Timer::Timer(QObject* parent) : QObject(parent) {}

Timer::Timer(int intervalMs, QObject* parent) : QObject(parent), m_interval(intervalMs) {}

Timer::~Timer() = default;

void Timer::setInterval(int ms) {
    if (ms == m_interval)
        return;
    m_interval = ms;
    if (m_enabled)
        arm();
}

void Timer::setEnabled(bool on) {
    if (on == m_enabled)
        return;
    m_enabled = on;
    if (on)
        arm();
    else
        cancelSchedule();
}

void Timer::setOnTimer(std::function<void()> handler) {
    // Held in a shared_ptr so onDue can keep its own reference while the handler runs. An empty
    // function clears the handler.
    m_onTimer = handler ? std::make_shared<const std::function<void()>>(std::move(handler)) : nullptr;
}

void Timer::arm() {
    armFrom(Scheduler::instance().now());
}

void Timer::armFrom(qint64 startMs) {
    // A non-positive interval cancels any pending firing instead of scheduling one at or before
    // the start time.
    if (m_interval <= 0) {
        cancelSchedule();
        return;
    }
    m_due = startMs + m_interval;
    scheduleAt(m_due);
}

void Timer::onDue() {
    // The next period starts before the handler, so the handler may stop or retime it.
    const qint64 now = Scheduler::instance().now();
    // With an interval of 1000 due at 5000: a firing at 5300 is 300 late, under 500, so the next
    // is due at 6000; a firing at 5700 is 700 late, so the next is due at 6700.
    armFrom(now - m_due < m_interval / 2 ? m_due : now);
    QPointer<Timer> self(this);
    if (m_onTimer) {
        const auto handler = m_onTimer; // survives the handler replacing itself
        (*handler)();
        // The QPointer is null if the handler destroyed the timer; timeout is then not emitted on
        // a dead object.
        if (!self)
            return;
    }
    emit timeout();
}

} // namespace ui
