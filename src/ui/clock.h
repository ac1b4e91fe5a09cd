#pragma once

#include <QElapsedTimer>
#include <QtGlobal>

namespace ui {

// A monotonic time source in milliseconds. Only the scheduler reads it; play code asks the scheduler.
class Clock {
public:
    virtual ~Clock() = default;
    virtual qint64 nowMs() const = 0;
};

// The machine's monotonic clock, counting from its construction.
class RealClock final : public Clock {
public:
    RealClock() { m_timer.start(); }
    qint64 nowMs() const override { return m_timer.elapsed(); }

private:
    QElapsedTimer m_timer;
};

// A clock that only moves when told to: tests and the scheduler's advance() drive it.
class VirtualClock final : public Clock {
public:
    explicit VirtualClock(qint64 startMs = 0) : m_now(startMs) {}
    qint64 nowMs() const override { return m_now; }
    // Time never goes back: an earlier value is ignored.
    void setNowMs(qint64 ms) { m_now = qMax(m_now, ms); }
    void advanceMs(qint64 ms) { setNowMs(m_now + qMax<qint64>(0, ms)); }

private:
    qint64 m_now;
};

} // namespace ui
