#pragma once

#include <QSize>
#include <QString>

namespace banc {

// The playable level (not a bonus stage) whose frames cost the most at 1920 x 1080, measured: a few
// frames of each, just after its start.
QString niveauLePlusCher();
// Writes the frame the bench draws after that many steps: to look at what is measured.
bool ecrireImage(const QString& niveau, QSize taille, int pas, const QString& sortie);
// Plays 60 frames of every level, twice over, printing the resident memory after each: it must stay flat.
int visiterTousLesNiveaux(QSize taille);
// Registers BM_PlayFrame/<level>/<W>x<H> for that level, for the first level of the game and for the
// levels named in ZORVEK_BENCH_LEVELS (comma separated).
void enregistrerPlayFrame();

} // namespace banc
