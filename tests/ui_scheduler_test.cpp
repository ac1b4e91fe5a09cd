#include "ui/scheduler.h"
#include "ui/schedulerdriver.h"
#include "ui/timer.h"
#include "ui/virtualtime.h"

#include <QEventLoop>
#include <QString>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

struct Fired {
    QString name;
    qint64 at;
    bool operator==(const Fired&) const = default;
};

void PrintTo(const Fired& f, std::ostream* os) {
    *os << f.name.toStdString() << "@" << f.at;
}

class SchedulerTest : public ::testing::Test {
protected:
    // A timer that logs its firings; owned by the fixture.
    ui::Timer* makeTimer(const QString& name, int intervalMs, bool enabled = true) {
        timers.push_back(std::make_unique<ui::Timer>(intervalMs, nullptr));
        ui::Timer* timer = timers.back().get();
        timer->setOnTimer([this, name] { log.push_back({name, time.now()}); });
        timer->setEnabled(enabled);
        return timer;
    }

    ui::VirtualTime time;
    std::vector<Fired> log;
    std::vector<std::unique_ptr<ui::Timer>> timers;
};

// However coarse the steps, every timer fires at its exact due time and in time order.
class SchedulerStepTest : public SchedulerTest, public ::testing::WithParamInterface<int> {};

TEST_P(SchedulerStepTest, TimersFireInTimeOrderAtTheirDueTimes) {
    makeTimer("tick", 16); // one frame ahead: the scheduler's ordered frame queue
    makeTimer("a", 30);
    makeTimer("b", 50);
    makeTimer("c", 70);
    for (int done = 0; done < 145; done += GetParam())
        time.advance(qMin(GetParam(), 145 - done));
    const std::vector<Fired> expected = {
        {"tick", 16},  {"a", 30},  {"tick", 32},  {"tick", 48}, {"b", 50},    {"a", 60},
        {"tick", 64},  {"c", 70},  {"tick", 80},  {"a", 90},    {"tick", 96}, {"b", 100},
        {"tick", 112}, {"a", 120}, {"tick", 128}, {"c", 140},   {"tick", 144}};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(time.now(), 145);
}

INSTANTIATE_TEST_SUITE_P(StepSizes, SchedulerStepTest, ::testing::Values(1, 16, 145));

TEST_F(SchedulerTest, TiesFireInTheOrderTheyWereScheduled) {
    makeTimer("first", 40);
    makeTimer("second", 40);
    makeTimer("slow", 32);
    makeTimer("tick", 16);
    time.advance(40);
    const std::vector<Fired> expected = {
        {"tick", 16}, {"slow", 32}, {"tick", 32}, {"first", 40}, {"second", 40}};
    EXPECT_EQ(log, expected);
}

TEST_F(SchedulerTest, HandlersMayStopRetimeOrDeleteTimers) {
    ui::Timer* self = makeTimer("self-stop", 10);
    self->setOnTimer([&] {
        log.push_back({"self-stop", time.now()});
        self->setEnabled(false);
    });
    ui::Timer* retimed = makeTimer("retimed", 25);
    retimed->setOnTimer([&] {
        log.push_back({"retimed", time.now()});
        retimed->setInterval(40);
    });
    // A doomed timer due at the same instant as its killer, scheduled after it, never fires.
    ui::Timer* killer = makeTimer("killer", 30);
    ui::Timer* doomed = makeTimer("doomed", 30);
    killer->setOnTimer([&] {
        log.push_back({"killer", time.now()});
        for (auto& t : timers)
            if (t.get() == doomed || t.get() == killer)
                t.reset(); // deletes the killer from inside its own handler too
    });
    time.advance(100);
    const std::vector<Fired> expected = {{"self-stop", 10}, {"retimed", 25}, {"killer", 30}, {"retimed", 65}};
    EXPECT_EQ(log, expected);
}

TEST_F(SchedulerTest, IntervalChangeRestartsThePeriodButEnablingTwiceDoesNot) {
    ui::Timer* timer = makeTimer("t", 100);
    time.advance(60);
    timer->setEnabled(true); // already on: no restart
    timer->setInterval(100); // unchanged: no restart
    time.advance(50);
    timer->setInterval(50); // at 110: next at 160
    time.advance(100);
    EXPECT_EQ(log, (std::vector<Fired>{{"t", 100}, {"t", 160}, {"t", 210}}));
}

TEST_F(SchedulerTest, DisablingAndEnablingStartsAFreshPeriod) {
    ui::Timer* timer = makeTimer("t", 100);
    time.advance(90);
    timer->setEnabled(false);
    time.advance(20);
    timer->setEnabled(true); // at 110
    time.advance(150);
    EXPECT_EQ(log, (std::vector<Fired>{{"t", 210}}));
}

TEST_F(SchedulerTest, NonPositiveIntervalNeverFires) {
    makeTimer("zero", 0);
    makeTimer("negative", -5);
    time.advance(1000);
    EXPECT_TRUE(log.empty());
}

// Real-time catch-up: a late pump fires a periodic timer once, and the next period counts from then.
TEST_F(SchedulerTest, LatePumpDoesNotFireInBursts) {
    makeTimer("tick", 16);
    time.clock().advanceMs(50);
    ui::Scheduler::instance().pump();
    time.clock().advanceMs(16);
    ui::Scheduler::instance().pump();
    EXPECT_EQ(log, (std::vector<Fired>{{"tick", 50}, {"tick", 66}}));
}

// Real time: a periodic timer woken a little late stays on its 16 ms grid, so the game keeps its pace;
// woken more than half a period late it starts afresh, so two ticks never come close together.
TEST_F(SchedulerTest, LateWakesKeepAPeriodicTimerOnItsGrid) {
    struct Cas {
        const char* quoi;
        std::vector<qint64> wakes;
        std::vector<qint64> fired;
    };
    const Cas cas[] = {
        {"on time", {16, 32, 48}, {16, 32, 48}},
        {"a little late, then on the grid", {20, 32, 36, 48}, {20, 32, 48}},
        {"late every time, no drift", {23, 39, 55, 71, 87}, {23, 39, 55, 71, 87}},
        {"half a period late: afresh", {24, 32, 40}, {24, 40}},
        {"a slow frame is not made up", {100, 101, 112, 116}, {100, 116}},
    };
    for (const Cas& c : cas) {
        ui::VirtualTime temps;
        log.clear();
        timers.clear();
        makeTimer("tick", 16);
        for (const qint64 t : c.wakes) {
            temps.clock().setNowMs(t);
            ui::Scheduler::instance().pump();
        }
        std::vector<qint64> fired;
        for (const Fired& f : log)
            fired.push_back(f.at);
        EXPECT_EQ(fired, c.fired) << c.quoi;
    }
}

TEST_F(SchedulerTest, ResetDropsPendingWork) {
    makeTimer("t", 10);
    ui::Scheduler::instance().reset();
    time.advance(100);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(ui::Scheduler::instance().nextDueMs(), -1);
}

// Work due within one frame wakes the driver once, on the frame's boundary; late work runs at once.
TEST(SchedulerDriverTest, WakesOnFrameBoundaries) {
    struct Case {
        qint64 now, due, wake;
    };
    for (const Case& c : {Case{0, 5, 16}, Case{0, 13, 16}, Case{0, 16, 16}, Case{16, 17, 32},
                          Case{20, 13, 20}, Case{40, 40, 48}, Case{0, 1000, 1008}, Case{-30, -20, -16}}) {
        EXPECT_EQ(ui::frameAlignedWake(c.now, c.due), c.wake) << "now " << c.now << " due " << c.due;
    }
    for (const auto& [now, start] : {std::pair<qint64, qint64>{0, 0}, {15, 0}, {16, 16}, {17, 16}, {-1, -16}})
        EXPECT_EQ(ui::frameStart(now), start) << "now " << now;
}

// A frame's work runs at the frame's start even when the pump comes late, so a periodic timer keeps
// its place on the grid; the pump never runs work the clock has not reached.
TEST_F(SchedulerTest, PumpUntilTheFrameStartKeepsTimersOnTheGrid) {
    makeTimer("tick", 16);
    time.clock().advanceMs(17);
    ui::Scheduler::instance().pumpUntil(16);
    time.clock().advanceMs(16);
    ui::Scheduler::instance().pumpUntil(32);
    ui::Scheduler::instance().pumpUntil(48);
    EXPECT_EQ(log, (std::vector<Fired>{{"tick", 16}, {"tick", 32}}));
}

// Long work inside a frame (a level load) moves the clock on. After catchUp(), what the work starts
// counts from the clock's frame, and the rest of the frame's work does not see time go back.
TEST_F(SchedulerTest, CatchUpStartsWhatFollowsLongWorkFromItsEnd) {
    ui::Timer* suite = makeTimer("after", 96, false);
    ui::Timer* chargement = makeTimer("load", 16);
    chargement->setOnTimer([&] {
        chargement->setEnabled(false);
        time.clock().advanceMs(1000);
        ui::Scheduler::instance().catchUp();
        log.push_back({"loaded", time.now()});
        suite->setEnabled(true);
    });
    ui::Timer* voisin = makeTimer("same frame", 16);
    voisin->setOnTimer([&] {
        voisin->setEnabled(false);
        log.push_back({"same frame", time.now()});
    });
    for (qint64 t = 16; t <= 1120; t += 16) {
        time.clock().setNowMs(t); // the clock stays ahead once the work has moved it
        ui::Scheduler::instance().pumpUntil(ui::frameStart(time.clock().nowMs()));
    }
    EXPECT_EQ(log, (std::vector<Fired>{{"loaded", 1008}, {"same frame", 1008}, {"after", 1104}}));
}

// The one test on the real clock: the driver wakes the scheduler when work is due.
TEST(SchedulerDriverTest, RunsTimersInRealTime) {
    ui::Scheduler::instance().setClock(nullptr);
    ui::SchedulerDriver driver;
    QEventLoop loop;
    int fired = 0;
    ui::Timer timer(5, nullptr);
    timer.setOnTimer([&] {
        if (++fired == 3)
            loop.quit();
    });
    ui::Timer giveUp(5000, nullptr);
    giveUp.setOnTimer([&] { loop.quit(); });
    timer.setEnabled(true);
    giveUp.setEnabled(true);
    loop.exec();
    EXPECT_EQ(fired, 3);
    ui::Scheduler::instance().reset();
}

} // namespace
