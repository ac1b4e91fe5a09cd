// Special objects: level exits, teleports and shops.
#include "game/tfmain.h"

void TfMain::lierActionsJeu() {
    actionsJeuLiees_ = true;
}
void TfMain::executerActionSpecial() {}
void TfMain::aniPixelFinish(ui::Animation* /*Sender*/) {}
void TfMain::aniPixel2Finish(ui::Animation* /*Sender*/) {}
void TfMain::aniGotoFinish(ui::Animation* /*Sender*/) {}
void TfMain::teleporterJoueur(const QStringList& /*champs*/) {}
