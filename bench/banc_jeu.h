#pragma once

#include "game/jeuhorsecran.h"
#include "game/tfmain.h"
#include "ui/image.h"
#include "ui/timer.h"

#include <QDir>
#include <QFileInfo>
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

using Environnement = TJeuHorsEcran;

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

// Into play on a level, with lives to spare; the bench drives the ticks itself, one per step.
inline void entrerEnJeu(TfMain& f, const QString& niveau) {
    f.difficulte = TDifficulte::difficile;
    f.nbVie = 1000;
    f.nomNiveau = niveau;
    f.afficherStage(TStage::jeu);
    f.tGameloop->setEnabled(false);
}

// The hero walking right through the level, one tick a step, and put back at its start now and then
// so that the walk never ends against the level's last wall.
class Promenade {
public:
    explicit Promenade(TfMain& f) : f_(f), depart_(f.joueur->position()) {}
    void pas() {
        f_.toucheDroite = true;
        f_.executerBoucleJeu();
    }
    // After each measured step: back to the start every 600 steps.
    void suite() {
        if (++pas_ % 600 == 0)
            f_.joueur->setPosition(depart_);
    }

private:
    TfMain& f_;
    QPointF depart_;
    int pas_ = 0;
};

// The embedded levels by name, in alphabetical order.
inline QStringList niveauxEmbarques() {
    QStringList noms;
    for (const QFileInfo& f : QDir(QStringLiteral(":/levels")).entryInfoList(QDir::Files, QDir::Name))
        noms.append(f.completeBaseName());
    return noms;
}

} // namespace banc
