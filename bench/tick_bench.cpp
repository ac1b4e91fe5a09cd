// One game tick on the largest shipped level, the hero walking right through it: friction, gravity,
// HUD and clock, key dispatch, the collision test over both planes' containers and the scroll. Element
// animations run between ticks as in play, so their cost is measured with the scheduler's frame.
#include "banc_jeu.h"
#include "game/tfmain.h"
#include "ui/scheduler.h"

namespace {

void BM_Tick(benchmark::State& state) {
    const QString nom = banc::plusGrandNiveau();
    if (nom.isEmpty()) {
        state.SkipWithError("no level embedded");
        return;
    }
    const banc::Environnement environnement;
    {
        TfMain fenetre;
        banc::entrerEnJeu(fenetre, nom);
        // One tick per iteration, with the clock moved between them untimed.
        banc::Promenade promenade(fenetre);
        banc::Budget budget(state);
        for (auto _ : state) {
            budget.mesurer([&] { promenade.pas(); });
            ui::Scheduler::instance().advance(16);
            promenade.suite();
        }
        state.SetLabel(nom.toStdString());
    }
}

} // namespace

BENCHMARK(BM_Tick)->Unit(benchmark::kMicrosecond)->UseManualTime();
