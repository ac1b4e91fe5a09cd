#pragma once

#include "script.h"

#include <QString>
#include <QStringList>

class TfMain;

// One run of a script through the real main window on the virtual clock: a new game from the menu,
// the level entered as from the world map, key events sent to the window at their ticks. The run
// ends at the script's last tick or when the level is left (map exit, door, game over, a bonus
// stage's result); expectations past that end are checked against the final state.
namespace playthrough {

struct Options {
    QString dossierPhotos; // a picture per second of play when not empty
    int trace = 0;         // the hero's position every this many ticks when above 0
};

struct Resultat {
    bool entre = false; // false when the level could not be entered
    QStringList echecs; // one line per failed expectation
    QString resume;     // the summary line
};

Resultat jouer(const Script& script, const Options& options);

} // namespace playthrough
