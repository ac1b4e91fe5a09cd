#pragma once

#include "ui/clock.h"

#include <QtGlobal>
#include <functional>
#include <vector>

namespace ui {

class ScheduledTask;

// The start of the 16 ms frame a clock reading (ms) falls in; frames are counted from 0, both ways.
qint64 frameStart(qint64 nowMs);

// The one scheduler of the program: every timer and animation frame runs on it, in time order.
// Times are milliseconds of the installed clock (a RealClock unless a test installs a VirtualClock).
// UI thread only. Nothing fires by itself: advance() (virtual time) or pump() (real time, called by
// the SchedulerDriver) runs what is due. A task may be scheduled, cancelled or destroyed from inside
// any callback, its own included.
class Scheduler {
public:
    // Animations draw a frame every 16 ms, the game's own step.
    static constexpr qint64 kFrameIntervalMs = 16;

    static Scheduler& instance();

    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Installs a clock (not owned; it must outlive its use); nullptr restores the real clock.
    // Drops everything pending, like reset().
    void setClock(Clock* clock);
    Clock& clock() const { return *m_clock; }

    // Drops every pending task and takes the clock's time as now. Tests call it between cases.
    void reset();

    // Virtual clock only: moves time forward by ms, firing each due task at its exact due time.
    // Returns false (and does nothing) when the installed clock is not a VirtualClock.
    bool advance(qint64 ms);
    // Runs everything due up to the clock's current time. A late task runs at that time, so
    // periodic work never fires in bursts to catch up.
    void pump();
    // The same up to ms (never past the clock's time): late work runs at ms. The driver passes the start
    // of the current frame, so work rescheduled from there stays on the frame grid.
    void pumpUntil(qint64 ms);
    // After long synchronous work (a level load) that the frame's now has not seen: now moves on to the
    // start of the clock's current frame, so what is started or stamped next counts from the end of the
    // work. Pending work keeps its due times; now never goes back.
    void catchUp();

    // The time of the task being run, or the time reached by the last advance(), pump() or catchUp().
    qint64 now() const { return m_now; }
    // Due time of the earliest pending task, or -1 when none is pending.
    qint64 nextDueMs();
    // Called (outside of pump/advance) when a task becomes the earliest one; the driver re-arms on it.
    void setWakeHandler(std::function<void()> handler) { m_wake = std::move(handler); }

private:
    friend class ScheduledTask;
    struct Entry {
        qint64 due;
        quint64 seq;
        quint32 slot;
        quint32 gen;
    };
    struct Slot {
        ScheduledTask* task = nullptr;
        quint32 gen = 0;
        bool pending = false;
    };

    Scheduler();
    quint32 registerTask(ScheduledTask* task);
    void unregisterTask(quint32 slot);
    void schedule(quint32 slot, qint64 due);
    bool cancel(quint32 slot);
    bool isPending(quint32 slot) const { return m_slots[slot].pending; }
    bool isLive(const Entry& entry) const;
    void runUntil(qint64 target, bool exact);
    bool takeNext(qint64 target, Entry& entry);
    const Entry* front();
    void compactIfNeeded();

    RealClock m_realClock;
    Clock* m_clock;
    qint64 m_now = 0;
    quint64 m_seq = 0;
    // Work due exactly one frame from now is queued in order (now only grows), the rest in a heap.
    std::vector<Entry> m_heap;
    std::vector<Entry> m_frames;
    std::size_t m_framesHead = 0;
    std::vector<Slot> m_slots;
    std::vector<quint32> m_freeSlots;
    std::size_t m_pendingCount = 0;
    bool m_running = false;
    std::function<void()> m_wake;
};

// Something the scheduler can run at a given time: one pending due time at most.
// Destroying it cancels what is pending.
class ScheduledTask {
public:
    ScheduledTask();
    virtual ~ScheduledTask();
    ScheduledTask(const ScheduledTask&) = delete;
    ScheduledTask& operator=(const ScheduledTask&) = delete;

protected:
    // Replaces any pending due time.
    void scheduleAt(qint64 dueMs);
    void cancelSchedule();
    bool isScheduled() const;
    // Runs at the due time; the schedule is already cleared.
    virtual void onDue() = 0;

private:
    friend class Scheduler;
    quint32 m_slot;
};

} // namespace ui
