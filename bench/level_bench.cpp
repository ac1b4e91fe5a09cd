// One level load of the largest shipped level: the previous level cleared, both planes built.
#include "banc_jeu.h"
#include "game/tfmain.h"
#include "ui/scheduler.h"

namespace {

void BM_ChargerNiveau(benchmark::State& state) {
    const QString nom = banc::plusGrandNiveau();
    if (nom.isEmpty()) {
        state.SkipWithError("no level embedded");
        return;
    }
    const banc::Environnement environnement;
    {
        TfMain fenetre;
        fenetre.difficulte = TDifficulte::difficile;
        fenetre.initialiserFrame();
        // The first load also decodes every picture once for the whole run: not what a level entry costs.
        fenetre.chargerNiveau(nom);
        banc::Budget budget(state);
        for (auto _ : state) {
            TChargementNiveau r;
            budget.mesurer([&] { r = fenetre.chargerNiveau(nom); });
            if (!r.ok) {
                state.SkipWithError(qPrintable(r.erreur));
                break;
            }
        }
        state.SetLabel(nom.toStdString());
    }
}

} // namespace

BENCHMARK(BM_ChargerNiveau)->Unit(benchmark::kMillisecond)->UseManualTime();
