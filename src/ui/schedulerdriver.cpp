#include "ui/schedulerdriver.h"

#include "ui/scheduler.h"

#include <algorithm>
#include <limits>

namespace ui {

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
    const qint64 wait = std::clamp(next - scheduler.clock().nowMs(), qint64(0), maxWait);
    m_timer.start(static_cast<int>(wait));
}

void SchedulerDriver::onTimeout() {
    // Work due within half a frame runs with what is due now: one frame drawn for both.
    Scheduler::instance().pump(Scheduler::kFrameIntervalMs / 2);
    arm();
}

} // namespace ui
