#pragma once

#include "ui/rectangle.h"

#include <QPixmap>
#include <QTransform>

// A HUD plate: a plain colour with rounded corners, holding still. Its smoothed edges cost a path's
// rasterizing every frame, and in a large window the raster engine hands the fill to its worker threads;
// so it is blended from a copy of its own pixels, made again only when its place or its look changes.
class TPlaque : public ui::Rectangle {
    Q_OBJECT
public:
    explicit TPlaque(ui::Control* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    bool dessinerCopie(QPainter* painter);

    QPixmap m_copie;    // the plate's pixels over a clear ground, premultiplied
    QTransform m_reste; // the device transform it was made for, less the whole pixels of its place
    QRectF m_copieRect; // and the plate's rectangle, colour and corners then
    QColor m_copieCouleur;
    double m_copieRx = 0, m_copieRy = 0;
};
