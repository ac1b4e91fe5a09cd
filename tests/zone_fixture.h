#pragma once

#include "ui/layout.h"
#include "ui/window.h"

#include <QImage>
#include <QPixmap>

// An opaque picture of many colours, so that a row drawn from the wrong place, or a pixel blended twice,
// shows.
inline QPixmap fondOpaque() {
    QImage image(16, 12, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixelColor(x, y, QColor(10 + x * 15, 10 + y * 20, (x * y * 7) % 256));
    return QPixmap::fromImage(image);
}

// A zoomed play area filling a window.
inline ui::Layout* zoneJeu(ui::Window& w, QSize client, double zoom) {
    w.setClientSize(client.width(), client.height());
    auto* zone = new ui::Layout(w.root());
    zone->setSize(QSizeF(client) / zoom);
    zone->setScaleX(zoom);
    zone->setScaleY(zoom);
    return zone;
}
