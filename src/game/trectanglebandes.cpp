#include "game/trectanglebandes.h"

#include "ui/pixelart.h"

#include <QPaintDevice>
#include <QPainter>

#include <algorithm>

namespace {

// The raster engine keeps a fill of fewer than 96 spans on the calling thread. A plain fill is one span a
// row; a smoothed edge is a span per pixel of partial cover, several a row where a rounded corner bends.
constexpr int kLignesParBande = 64;
constexpr int kLignesParBandeLissee = 12;

} // namespace

TRectangleEnBandes::TRectangleEnBandes(ui::Control* parent) : ui::Rectangle(parent) {}

void TRectangleEnBandes::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) {
    const QTransform monde = painter->worldTransform();
    const QPaintDevice* device = painter->device();
    const QRect zone =
        monde.mapRect(localRect()).toAlignedRect() & QRect(0, 0, device->width(), device->height());
    const int lignes = xRadius() > 0 || yRadius() > 0 ? kLignesParBandeLissee : kLignesParBande;
    if (zone.height() <= lignes || !ui::paintsOnRaster(painter)) {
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
