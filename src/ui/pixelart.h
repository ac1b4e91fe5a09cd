#pragma once

#include <QPixmap>
#include <QRectF>
#include <QRegion>

class QPainter;

namespace ui {

// Pixel art drawn at a whole-number zoom. On the raster engine a zoomed blit is several times slower than
// a plain one, so small pictures are drawn from a copy zoomed once and kept (shared by all controls
// showing the same picture); anything else falls back to the painter's own drawing, without smoothing.
void drawPixelArt(QPainter* painter, const QRectF& target, const QPixmap& pixmap, const QRectF& source);
// A repeated picture may leave `hidden` (device pixels) undrawn: what is drawn after it covers that.
// A `reach` around the target is filled too, the picture keeping its place: across by repeating it,
// above and below the target by its edge rows.
void drawTiledPixelArt(QPainter* painter, const QRectF& target, const QPixmap& pixmap,
                       const QRegion& hidden = QRegion(), const QRectF& reach = QRectF());
// The device pixels that drawTiledPixelArt surely paints fully opaque when drawn on the painter's device
// through `world` (in place of the painter's own transform): its rows opaque across the whole picture,
// where it draws them itself. Empty where it leaves the drawing to the painter.
QRegion tiledOpaqueArea(const QPainter* painter, const QTransform& world, const QRectF& target,
                        const QPixmap& pixmap);
// The device pixels that drawPixelArt surely paints fully opaque at full opacity through `world`: its
// wholly opaque rows, where it draws them itself.
QRegion pixelArtOpaqueArea(const QPainter* painter, const QTransform& world, const QRectF& target,
                           const QPixmap& pixmap, const QRectF& source);
// Whether every pixel of the picture is fully opaque (a null picture is not).
bool isOpaque(const QPixmap& pixmap);
// Whether the painter draws through the raster engine, whose pixels the fast ways here are made to match.
bool paintsOnRaster(const QPainter* painter);
// Drops every zoomed copy kept: a level left takes its pictures' copies with it, so what is kept never
// grows past what one level draws. What is drawn again is zoomed again.
void forgetZoomedPictures();
// What the zoomed copies kept weigh, in bytes (never more than their budget of 64 MB).
qint64 zoomedBytesKept();

} // namespace ui
