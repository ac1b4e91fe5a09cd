#include "game/trectanglebandes.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>

#include <algorithm>

namespace {

// The raster engine keeps a fill of fewer than 96 spans on the calling thread. A plain fill is one span a
// row; a smoothed edge is a span per pixel of partial cover, several a row where a rounded corner bends.
constexpr int kLignesParBande = 64;
constexpr int kLignesParBandeLissee = 12;

} // namespace

TRectangleEnBandes::TRectangleEnBandes(ui::Control* parent) : ui::Rectangle(parent) {}

bool TRectangleEnBandes::surMoteurRaster(const QPainter* painter) {
    return painter->paintEngine() && painter->paintEngine()->type() == QPaintEngine::Raster;
}

void TRectangleEnBandes::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) {
    const QTransform monde = painter->worldTransform();
    const QPaintDevice* device = painter->device();
    const QRect zone =
        monde.mapRect(localRect()).toAlignedRect() & QRect(0, 0, device->width(), device->height());
    const int lignes = xRadius() > 0 || yRadius() > 0 ? kLignesParBandeLissee : kLignesParBande;
    if (zone.height() <= lignes || !surMoteurRaster(painter)) {
        ui::Rectangle::paint(painter, option, widget);
        return;
    }
    for (int haut = zone.top(); haut <= zone.bottom(); haut += lignes) {
        painter->save();
        painter->resetTransform();
        painter->setClipRect(
            QRect(zone.left(), haut, zone.width(), std::min(lignes, zone.bottom() + 1 - haut)),
            Qt::IntersectClip);
        painter->setWorldTransform(monde);
        ui::Rectangle::paint(painter, option, widget);
        painter->restore();
    }
}
