// One level load of the largest shipped level: the previous level cleared, both planes built.
#include "game/tfmain.h"
#include "game/urandom.h"
#include "game/uutils.h"
#include "ui/clock.h"
#include "ui/scheduler.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr double kBudgetMs = 16.0;

// The embedded level with the longest text: the one with the most to build.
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

void BM_ChargerNiveau(benchmark::State& state) {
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
        fenetre.initialiserFrame();
        // The first load also decodes every picture once for the whole run: not what a level entry costs.
        fenetre.chargerNiveau(nom);
        for (auto _ : state) {
            const TChargementNiveau r = fenetre.chargerNiveau(nom);
            if (!r.ok) {
                state.SkipWithError(qPrintable(r.erreur));
                break;
            }
        }
        state.SetLabel(nom.toStdString());
    }
    ui::Scheduler::instance().setClock(nullptr);
    remplacerCheminApplication(QString());
    // Seconds per load divided by the 16 ms tick.
    state.counters["budget_fraction"] =
        benchmark::Counter(double(state.iterations()) * kBudgetMs * 1e-3,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK(BM_ChargerNiveau)->Unit(benchmark::kMillisecond)->UseRealTime();
