#pragma once

#include "game/urandom.h"
#include "game/uutils.h"
#include "ui/clock.h"
#include "ui/scheduler.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

// Shared set-up of the game benchmarks: a temporary application folder, no sound, a virtual
// clock and a seeded random generator, all undone when the bench ends.
namespace banc {

constexpr double kBudgetMs = 16.0;

// The embedded level with the longest text: the one with the most to build.
inline QString plusGrandNiveau() {
    QString nom;
    qint64 taille = -1;
    for (const QFileInfo& f : QDir(QStringLiteral(":/levels")).entryInfoList(QDir::Files)) {
        if (f.size() > taille) {
            taille = f.size();
            nom = f.completeBaseName();
        }
    }
    return nom;
}

class Environnement {
public:
    Environnement() {
        qputenv("ZORVEK_AUDIO", "off");
        QDir(dossier_.path()).mkpath(QStringLiteral("db"));
        remplacerCheminApplication(dossier_.path());
        ui::Scheduler::instance().setClock(&horloge_);
        urandom::seed(1);
    }
    ~Environnement() {
        ui::Scheduler::instance().setClock(nullptr);
        remplacerCheminApplication(QString());
    }
    Environnement(const Environnement&) = delete;
    Environnement& operator=(const Environnement&) = delete;

private:
    QTemporaryDir dossier_;
    ui::VirtualClock horloge_;
};

// Seconds per iteration divided by the 16 ms tick.
inline void compterBudget(benchmark::State& state) {
    state.counters["budget_fraction"] =
        benchmark::Counter(double(state.iterations()) * kBudgetMs * 1e-3,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

} // namespace banc
