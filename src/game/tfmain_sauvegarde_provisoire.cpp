#include "game/tfmain.h"

void TfMain::sauvegarderPartie(const QString& nomJoueur) {
    Q_UNUSED(nomJoueur);
}
