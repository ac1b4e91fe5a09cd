#pragma once

#include "game/jeuhorsecran.h"

#include <QDir>
#include <QFileInfo>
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

using Environnement = TJeuHorsEcran;

// Seconds per iteration divided by the 16 ms tick.
inline void compterBudget(benchmark::State& state) {
    state.counters["budget_fraction"] =
        benchmark::Counter(double(state.iterations()) * kBudgetMs * 1e-3,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

} // namespace banc
