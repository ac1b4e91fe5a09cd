// Enemy contact and sword combat.
#include "game/tfmain.h"

TCollisionAvec TfMain::testerCollisionsEnnemis(QPoint p, TCollisionAvec resultat) {
    Q_UNUSED(p);
    return resultat;
}

void TfMain::tInvincibleTimer(QObject* /*Sender*/) {}
void TfMain::tEnnemiToucheTimer(QObject* /*Sender*/) {}
void TfMain::aniExplosionFinish(ui::Animation* /*Sender*/) {}
