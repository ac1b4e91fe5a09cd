#include "game/trectanglebandes.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>

#include <algorithm>

namespace {

// Device rows per band: the raster engine keeps a fill of fewer than 96 rows on the calling thread.
constexpr int kLignesParBande = 64;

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
    if (zone.height() <= kLignesParBande || !surMoteurRaster(painter)) {
        ui::Rectangle::paint(painter, option, widget);
        return;
    }
    for (int haut = zone.top(); haut <= zone.bottom(); haut += kLignesParBande) {
        painter->save();
        painter->resetTransform();
        painter->setClipRect(
            QRect(zone.left(), haut, zone.width(), std::min(kLignesParBande, zone.bottom() + 1 - haut)),
            Qt::IntersectClip);
        painter->setWorldTransform(monde);
        ui::Rectangle::paint(painter, option, widget);
        painter->restore();
    }
}
