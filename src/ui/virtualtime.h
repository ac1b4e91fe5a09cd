#pragma once

#include "ui/clock.h"
#include "ui/scheduler.h"

namespace ui {

// For tests: installs a fresh virtual clock (starting at 0 ms) on the program's scheduler for the
// lifetime of this object, then gives the scheduler back its real clock. Pending work is dropped
// both times.
class VirtualTime {
public:
    VirtualTime() { Scheduler::instance().setClock(&m_clock); }
    ~VirtualTime() { Scheduler::instance().setClock(nullptr); }
    VirtualTime(const VirtualTime&) = delete;
    VirtualTime& operator=(const VirtualTime&) = delete;

    void advance(qint64 ms) { Scheduler::instance().advance(ms); }
    qint64 now() const { return Scheduler::instance().now(); }
    VirtualClock& clock() { return m_clock; }

private:
    VirtualClock m_clock;
};

} // namespace ui
