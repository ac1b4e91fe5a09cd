// Rain and snow over the play area.
#include "game/tfmain.h"

void TfMain::creerPluie() {}
void TfMain::creerNeige() {}
void TfMain::layMeteoPaint(QObject* /*Sender*/, QPainter* /*c*/, const QRectF& /*area*/) {}
void TfMain::deplacerMeteo() {}
