// Stand-in for the menus' saved-game writer, so that play links before the menus are merged; their
// definition replaces this file.
#include "game/tfmain.h"

void TfMain::sauvegarderPartie(const QString& /*nomJoueur*/) {}
