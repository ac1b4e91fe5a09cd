#pragma once

#include "ui/scheduler.h"

#include <QObject>
#include <functional>
#include <memory>

namespace ui {

// A periodic timer on the program's scheduler: while enabled it fires every interval (ms).
// Disabled when made. Turning it on starts a fresh period; turning it on while on changes nothing.
// Changing the interval while on restarts the period. An interval of 0 or less never fires.
// Periods follow one another on time, so a steady timer does not drift: a firing late by less than half
// an interval leaves the next one where it was due. A firing later than that starts a fresh period from
// the time it fired: nothing is skipped and nothing fires in a burst to catch up.
class Timer : public QObject, private ScheduledTask {
    Q_OBJECT
public:
    explicit Timer(QObject* parent = nullptr);
    Timer(int intervalMs, QObject* parent);
    ~Timer() override;

    int interval() const { return m_interval; }
    void setInterval(int ms);
    bool enabled() const { return m_enabled; }
    void setEnabled(bool on);

    // One handler, replaced by the next call; it may change or destroy this timer.
    void setOnTimer(std::function<void()> handler);

signals:
    void timeout();

private:
    void onDue() override;
    void arm();
    void armFrom(qint64 startMs);

    int m_interval = 1000;
    qint64 m_due = 0; // when the pending period ends
    bool m_enabled = false;
    std::shared_ptr<const std::function<void()>> m_onTimer;
};

} // namespace ui
