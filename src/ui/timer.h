#pragma once

#include "ui/scheduler.h"

#include <QObject>
#include <functional>
#include <memory>

namespace ui {

// A periodic timer on the program's scheduler: while enabled it fires every interval (ms).
// Disabled when made. Turning it on starts a fresh period; turning it on while on changes nothing.
// Changing the interval while on restarts the period. An interval of 0 or less never fires.
// A late firing delays the next one (next due = the time it fired + the interval).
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

    int m_interval = 1000;
    bool m_enabled = false;
    std::shared_ptr<const std::function<void()>> m_onTimer;
};

} // namespace ui
