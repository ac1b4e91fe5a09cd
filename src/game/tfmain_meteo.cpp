// Rain and snow over the play area: made per level, moved and drawn at each paint of the weather
// layer, drifting sideways with the level.
#include "game/tfmain.h"

#include "game/umeteo.h"
#include "ui/layout.h"

namespace {

constexpr int kGouttesPluie = 800;
constexpr int kFloconsNeige = 250;

} // namespace

void TfMain::creerPluie() {
    flocons.reset();
    flocons = std::make_unique<TMeteo>(float(layZoneJeu->width()), float(layZoneJeu->height()), kGouttesPluie,
                                       TTypeGoutte::pluie);
}

void TfMain::creerNeige() {
    flocons.reset();
    flocons = std::make_unique<TMeteo>(float(layZoneJeu->width()), float(layZoneJeu->height()), kFloconsNeige,
                                       TTypeGoutte::neige);
}

void TfMain::layMeteoPaint(QObject* /*Sender*/, QPainter* c, const QRectF& /*area*/) {
    if (!flocons)
        return;
    // A paint during a pause (the clock's blink, a message) leaves the drops hanging.
    if (!enPause)
        flocons->Update();
    flocons->Draw(c);
}

void TfMain::deplacerMeteo() {
    layMeteo->bringToFront();
    // The particles move when the layer paints: ask for one paint per tick.
    layMeteo->update();
    if (!flocons)
        return;
    const float v = flocons->TypeGoutte() == TTypeGoutte::pluie ? 1.0f : 0.5f;
    if (bornerAGauche || bornerADroite)
        flocons->setSpeedX(0);
    else if (vitesseX > 0)
        flocons->setSpeedX(v);
    else if (vitesseX < 0)
        flocons->setSpeedX(-v);
    else
        flocons->setSpeedX(0);
}
