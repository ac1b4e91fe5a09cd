/*
 * Turns the scheduler's due times into one single-shot timer. arm() waits for the frame boundary
 * at or after the earliest due time. Each timeout pumps work up to the current frame start and
 * re-arms.
 */
#include "ui/schedulerdriver.h"

#include "ui/scheduler.h"

#include <algorithm>
#include <limits>

namespace ui {

qint64 frameAlignedWake(qint64 nowMs, qint64 dueMs) {
    // Negating around frameStart rounds up: due 35 gives 48, due 32 stays 32.
    const qint64 boundary = -frameStart(-dueMs); // rounded up
    return std::max(nowMs, boundary);
}

SchedulerDriver::SchedulerDriver(QObject* parent) : QObject(parent) {
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &SchedulerDriver::onTimeout);
    Scheduler::instance().setWakeHandler([this] { arm(); });
    arm();
}

SchedulerDriver::~SchedulerDriver() {
    Scheduler::instance().setWakeHandler({});
}

void SchedulerDriver::arm() {
    Scheduler& scheduler = Scheduler::instance();
    const qint64 next = scheduler.nextDueMs();
    if (next < 0) {
        m_timer.stop();
        return;
    }
    const qint64 maxWait = std::numeric_limits<int>::max();
    const qint64 now = scheduler.clock().nowMs();
    // Clamped because QTimer takes an int of milliseconds.
    const qint64 wait = std::clamp(frameAlignedWake(now, next) - now, qint64(0), maxWait);
    m_timer.start(static_cast<int>(wait));
}

void SchedulerDriver::onTimeout() {
    Scheduler& scheduler = Scheduler::instance();
    scheduler.pumpUntil(frameStart(scheduler.clock().nowMs()));
    arm();
}

} // namespace ui
