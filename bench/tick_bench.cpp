// One game tick on the largest shipped level, the hero walking right through it: friction, gravity,
// HUD and clock, key dispatch, the collision test over both planes' containers and the scroll. Element
// animations run between ticks as in play, so their cost is measured with the scheduler's frame.
#include "banc_jeu.h"
#include "game/tfmain.h"
#include "ui/image.h"
#include "ui/layout.h"
#include "ui/scheduler.h"
#include "ui/timer.h"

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
        fenetre.difficulte = TDifficulte::difficile;
        fenetre.nbVie = 1000;
        fenetre.nomNiveau = nom;
        fenetre.afficherStage(TStage::jeu);
        // The ticks are driven here, one per iteration, with the clock moved between them untimed.
        fenetre.tGameloop->setEnabled(false);
        const QPointF depart = fenetre.joueur->position();
        int pas = 0;
        banc::Budget budget(state);
        for (auto _ : state) {
            budget.mesurer([&] {
                fenetre.toucheDroite = true;
                fenetre.executerBoucleJeu();
            });
            ui::Scheduler::instance().advance(16);
            // Back to the start now and then, so the walk never ends against the level's last wall.
            if (++pas % 600 == 0)
                fenetre.joueur->setPosition(depart);
        }
        state.SetLabel(nom.toStdString());
    }
}

} // namespace

BENCHMARK(BM_Tick)->Unit(benchmark::kMicrosecond)->UseManualTime();
