#pragma once

#include <QPixmap>
#include <QRectF>

class QPainter;

namespace ui {

// Pixel art drawn at a whole-number zoom. On the raster engine a zoomed blit is several times slower than
// a plain one, so small pictures are drawn from a copy zoomed once and kept (shared by all controls
// showing the same picture); anything else falls back to the painter's own drawing, without smoothing.
void drawPixelArt(QPainter* painter, const QRectF& target, const QPixmap& pixmap, const QRectF& source);
void drawTiledPixelArt(QPainter* painter, const QRectF& target, const QPixmap& pixmap);
// Whether every pixel of the picture is fully opaque (a null picture is not).
bool isOpaque(const QPixmap& pixmap);

} // namespace ui
