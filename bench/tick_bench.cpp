// One game tick on the largest shipped level, the hero walking right through it: friction, gravity,
// HUD and clock, key dispatch, the collision test over both planes' containers and the scroll. Element
// animations run between ticks as in play, so their cost is measured with the scheduler's frame.
#include "game/tfmain.h"
#include "game/urandom.h"
#include "game/uutils.h"
#include "ui/clock.h"
#include "ui/image.h"
#include "ui/layout.h"
#include "ui/scheduler.h"
#include "ui/timer.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr double kBudgetMs = 16.0;

QString plusGrandNiveau() {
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

void BM_Tick(benchmark::State& state) {
    const QString nom = plusGrandNiveau();
    if (nom.isEmpty()) {
        state.SkipWithError("no level embedded");
        return;
    }
    qputenv("ZORVEK_AUDIO", "off");
    QTemporaryDir dossier;
    QDir(dossier.path()).mkpath(QStringLiteral("db"));
    remplacerCheminApplication(dossier.path());
    ui::VirtualClock horloge;
    ui::Scheduler::instance().setClock(&horloge);
    urandom::seed(1);
    {
        TfMain fenetre;
        fenetre.difficulte = TDifficulte::difficile;
        fenetre.nbVie = 1000;
        fenetre.nomNiveau = nom;
        fenetre.afficherStage(TStage::jeu);
        // The ticks are driven here, one per iteration, with the clock moved between them untimed.
        fenetre.tGameloop->setEnabled(false);
        const QPointF depart = fenetre.joueur->position();
        int pas = 0;
        for (auto _ : state) {
            fenetre.toucheDroite = true;
            fenetre.executerBoucleJeu();
            state.PauseTiming();
            ui::Scheduler::instance().advance(16);
            // Back to the start now and then, so the walk never ends against the level's last wall.
            if (++pas % 600 == 0)
                fenetre.joueur->setPosition(depart);
            state.ResumeTiming();
        }
        state.SetLabel(nom.toStdString());
    }
    ui::Scheduler::instance().setClock(nullptr);
    remplacerCheminApplication(QString());
    state.counters["budget_fraction"] =
        benchmark::Counter(double(state.iterations()) * kBudgetMs * 1e-3,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK(BM_Tick)->Unit(benchmark::kMicrosecond)->UseRealTime();
