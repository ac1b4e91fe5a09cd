/*
 * Draws a solid, strokeless HUD plate by blitting a cached premultiplied copy of its own rendering
 * at an integer device position. The copy is rebuilt whenever the transform's fractional part, the
 * rectangle, the colour or the corner radii change. Painters that are not raster, that scale or
 * rotate, or that are translucent fall back to the normal paint.
 */
#include "game/tplaque.h"

#include "ui/pixelart.h"

#include <QImage>
#include <QPainter>

TPlaque::TPlaque(ui::Control* parent) : ui::Rectangle(parent) {}

void TPlaque::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) {
    if (!dessinerCopie(painter))
        ui::Rectangle::paint(painter, option, widget);
}

bool TPlaque::dessinerCopie(QPainter* painter) {
    // Blending the plate's colour, smoothed, over a clear ground gives the very pixels that the fill
    // blends over the window; moved by whole pixels, the smoothing stays the same.
    const QTransform monde = painter->worldTransform();
    if (fillKind() != ui::FillKind::Solid || strokeKind() != ui::StrokeKind::None ||
        painter->opacity() < 1.0 || monde.type() > QTransform::TxScale || !ui::paintsOnRaster(painter))
        return false;
    const QRect zone = monde.mapRect(localRect()).toAlignedRect();
    // Removing the whole-pixel offset lets a plate moved by whole pixels reuse its copy. A
    // transform with a translation of (10.25, 4) keeps 0.25 as m_reste.
    const QTransform reste = monde * QTransform::fromTranslate(-zone.left(), -zone.top());
    if (m_copie.isNull() || reste != m_reste || localRect() != m_copieRect || fillColor() != m_copieCouleur ||
        xRadius() != m_copieRx || yRadius() != m_copieRy) {
        QImage image(zone.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setWorldTransform(reste);
        ui::Rectangle::paint(&p, nullptr, nullptr);
        p.end();
        m_copie = QPixmap::fromImage(image);
        m_reste = reste;
        m_copieRect = localRect();
        m_copieCouleur = fillColor();
        m_copieRx = xRadius();
        m_copieRy = yRadius();
    }
    painter->setWorldTransform(QTransform());
    // The world transform is cleared so that the copy lands on exact device pixels.
    painter->drawPixmap(zone.topLeft(), m_copie);
    painter->setWorldTransform(monde);
    return true;
}
