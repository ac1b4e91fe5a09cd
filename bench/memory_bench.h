#pragma once

namespace banc {

// Plays that many games in one process (new game, the forest's first level to a game over, back to
// the menu) and prints the resident memory in the menu before the first and after each, with the
// highest in play: what play leaves behind must not pile up.
int jouerDesParties(int parties);

} // namespace banc
