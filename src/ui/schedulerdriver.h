#pragma once

#include <QObject>
#include <QTimer>

namespace ui {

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
