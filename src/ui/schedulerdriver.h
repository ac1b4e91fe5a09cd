#pragma once

#include <QObject>
#include <QTimer>

namespace ui {

// When the driver wakes for work due at dueMs, the clock reading nowMs: at the first frame boundary (a
// multiple of the frame interval) at or after the due time, or now when that is already past. Every
// animation keeps its own 16 ms cadence from its own start; waking on the shared boundary runs them
// in one pump, so the window is painted once per frame instead of once per animation.
// The driver runs a frame's work at the frame's start (frameStart, in the scheduler), so a timer that
// fires a little late does not push that work off the grid.
qint64 frameAlignedWake(qint64 nowMs, qint64 dueMs);

// Drives the program's scheduler in real time: a precise single-shot Qt timer, re-armed to the next
// due time after each pump. The game makes one, after the application object; tests make none and
// advance a virtual clock instead. This is the only place that uses QTimer.
class SchedulerDriver : public QObject {
    Q_OBJECT
public:
    explicit SchedulerDriver(QObject* parent = nullptr);
    ~SchedulerDriver() override;

private:
    void arm();
    void onTimeout();

    QTimer m_timer;
};

} // namespace ui
