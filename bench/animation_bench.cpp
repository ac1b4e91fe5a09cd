/*
 * Measures one scheduler step with 2,000 looping float animations, each driving the X position of
 * its own minimal property target. The elements and animations are built before the timed loop;
 * each iteration then advances a virtual time by one frame interval, and the wall time of the
 * whole loop becomes a share of the 16 ms frame.
 */
#include "ui/floatanimation.h"
#include "ui/propertytarget.h"
#include "ui/virtualtime.h"

#include <QObject>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <vector>

namespace {

constexpr double kBudgetSeconds = 0.016;

// An element with the one property the patrols move.
class Element : public QObject, public ui::PropertyTarget {
public:
    bool floatProperty(const QString& path, double& value) const override {
        value = x;
        // Writes x whatever the path, but reports success only for the path that maps to key 0.
        return floatPropertyKey(path) == 0;
    }
    bool setFloatProperty(const QString& path, double value) override {
        return setFloatPropertyByKey(floatPropertyKey(path), value);
    }
    int floatPropertyKey(const QString& path) const override {
        // The match ignores case, so "position.x" also gives key 0; any other path gives -1, which
        // setFloatPropertyByKey rejects.
        return path.compare(QLatin1String("Position.X"), Qt::CaseInsensitive) == 0 ? 0 : -1;
    }
    bool setFloatPropertyByKey(int key, double value) override {
        if (key != 0)
            return false;
        x = value;
        return true;
    }
    double x = 0.0;
};

// 2,000 patrols swinging for ever; one iteration is one 16 ms step of the scheduler.
void BM_SchedulerStepWith2000FloatAnimations(benchmark::State& state) {
    ui::VirtualTime time;
    std::vector<std::unique_ptr<Element>> elements;
    for (int i = 0; i < 2000; ++i) {
        elements.push_back(std::make_unique<Element>());
        auto* patrol = new ui::FloatAnimation(elements.back().get());
        patrol->setPropertyName(QStringLiteral("Position.X"));
        patrol->setStartValue(i * 32.0);
        patrol->setStopValue(i * 32.0 + 256.0);
        // Element i swings from 32i to 32i + 256, and the durations cycle through 1, 2, 3, 4 and 5
        // (i = 7 gives 3), so the patrols fall out of step with each other.
        patrol->setDuration(1.0 + (i % 5));
        patrol->setInterpolation(ui::Interpolation::Sinusoidal);
        patrol->setAnimationType(ui::AnimationType::InOut);
        patrol->setAutoReverse(true);
        patrol->setLoop(true);
        patrol->start();
    }
    const auto begin = std::chrono::steady_clock::now();
    for (auto _ : state)
        time.advance(ui::Scheduler::kFrameIntervalMs);
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - begin;
    // Printed with SI prefixes: "7.3m" is 0.0073 of the budget.
    state.counters["budget_fraction"] = spent.count() / double(state.iterations()) / kBudgetSeconds;
}
BENCHMARK(BM_SchedulerStepWith2000FloatAnimations)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace
