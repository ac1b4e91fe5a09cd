#pragma once

#include "game/urandom.h"
#include "game/uutils.h"
#include "ui/clock.h"
#include "ui/scheduler.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>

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

// Times the measured part of each iteration by hand (benchmarks registered with UseManualTime) and
// reports `budget`: the mean time of one iteration divided by the 16 ms tick, a plain number.
class Budget {
public:
    explicit Budget(benchmark::State& state) : state_(state) {}
    Budget(const Budget&) = delete;
    Budget& operator=(const Budget&) = delete;
    ~Budget() {
        const double n = double(state_.iterations());
        state_.counters["budget"] = n > 0 ? total_ / n / (kBudgetMs * 1e-3) : 0.0;
    }
    // Runs f as one measured iteration.
    template <typename F> void mesurer(F&& f) {
        const auto debut = std::chrono::steady_clock::now();
        f();
        const std::chrono::duration<double> duree = std::chrono::steady_clock::now() - debut;
        state_.SetIterationTime(duree.count());
        total_ += duree.count();
    }

private:
    benchmark::State& state_;
    double total_ = 0;
};

// The embedded levels by name, in alphabetical order.
inline QStringList niveauxEmbarques() {
    QStringList noms;
    for (const QFileInfo& f : QDir(QStringLiteral(":/levels")).entryInfoList(QDir::Files, QDir::Name))
        noms.append(f.completeBaseName());
    return noms;
}

} // namespace banc
