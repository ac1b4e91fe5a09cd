#pragma once

#include <QString>

namespace banc {

// The playable level (not a bonus stage) with the most objects of both planes in view at its start.
QString niveauLePlusCharge();
// Registers BM_PlayFrame/<level>/<W>x<H> for that level, for the first level of the game and for the
// levels named in ZORVEK_BENCH_LEVELS (comma separated).
void enregistrerPlayFrame();

} // namespace banc
