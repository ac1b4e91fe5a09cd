#pragma once

#include <QString>

namespace banc {

// The child side of BM_LevelEntry: enters the level once in this fresh process and prints the time it
// took in milliseconds; aFroid skips decoding its pictures ahead. Returns the process's exit code.
int entrerDansNiveau(const QString& niveau, bool aFroid);
// Registers BM_LevelEntry/<level> for the three levels with the most picture pixels.
void enregistrerLevelEntry();

} // namespace banc
