#pragma once

// Plays a score into a stereo sound: every note and drum hit placed on the step grid, panned, sent
// to the echo, then mixed to the music level shared by every track.

#include "kit.h"
#include "mixing.h"
#include "score.h"

namespace soundgen {

// RMS level of every music track, dBFS; peaks stay below musicCeilingDb.
inline constexpr double musicRmsDb = -18.0;
inline constexpr double musicCeilingDb = -1.5;

// A looping score lasts exactly its song and wraps what rings past the end onto its start; a score
// that plays once lasts its song plus its tail.
Audio renderScore(const Score& score, const Kit& kit, int rate);

} // namespace soundgen
