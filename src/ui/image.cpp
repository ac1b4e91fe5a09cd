/*
 * Places a pixmap inside the control's bounds according to the wrap mode and draws it through the
 * pixel-art helpers. updateTarget caches two rectangles: m_target, where the picture lands in
 * local coordinates, and m_source, which part of the bitmap goes there. It reruns when the wrap
 * mode, the control's size or the bitmap's size changes. paint and opaqueArea only read the cached
 * rectangles, and the "Bitmap" path lets frame animations swap pictures.
 */
#include "ui/image.h"

#include "ui/pixelart.h"
#include "ui/propertypath.h"

#include <QPainter>

namespace ui {

using namespace Qt::Literals::StringLiterals;

Image::Image(Control* parent) : Control(parent) {
    setSize(QSizeF(100, 100));
    // Nothing is drawn until a bitmap is set; setBitmap clears this flag only for a non-null
    // bitmap.
    setFlag(ItemHasNoContents);
}

void Image::setBitmap(const QPixmap& bitmap) {
    // Compared before the assignment, since afterwards both sizes are always equal.
    const bool sameSize = bitmap.size() == m_bitmap.size();
    m_bitmap = bitmap;
    setFlag(ItemHasNoContents, m_bitmap.isNull());
    // Frame animations swap same-sized frames many times a second: skip the placement then.
    if (!sameSize)
        updateTarget();
    update();
}

void Image::setWrapMode(WrapMode mode) {
    if (mode == m_wrap)
        return;
    m_wrap = mode;
    updateTarget();
    update();
}

// The source starts as the whole bitmap and only Original and Center narrow it. An empty bitmap
// leaves an empty target, which paint and opaqueArea treat as nothing to draw.
void Image::updateTarget() {
    const QRectF bounds = localRect();
    const QSizeF natural = m_bitmap.size();
    m_source = QRectF(QPointF(0, 0), natural);
    if (natural.isEmpty()) {
        m_target = QRectF();
        return;
    }
    auto centred = [&](const QSizeF& s) {
        return QRectF(QPointF(bounds.center().x() - s.width() / 2, bounds.center().y() - s.height() / 2), s);
    };
    // Used only by Place.
    const bool fits = natural.width() <= bounds.width() && natural.height() <= bounds.height();
    switch (m_wrap) {
    case WrapMode::Original:
        // Cut at the bounds, as the picture is not scaled.
        m_target = QRectF(QPointF(0, 0), natural).intersected(bounds);
        m_source = QRectF(QPointF(0, 0), m_target.size());
        break;
    case WrapMode::Stretch:
    case WrapMode::Tile:
        m_target = bounds;
        break;
    case WrapMode::Center:
        m_target = centred(natural).intersected(bounds);
        // Maps the visible part back into bitmap coordinates. For 100x100 bounds at the origin and
        // a 200x50 bitmap, the centred rectangle is (-50,25) 200x50, the target (0,25) 100x50, and
        // the source (50,0) 100x50: the middle of the picture.
        m_source = m_target.translated(-centred(natural).topLeft());
        break;
    case WrapMode::Place:
        if (fits) {
            m_target = centred(natural);
            break;
        }
        [[fallthrough]];
    case WrapMode::Fit:
        // A 200x50 bitmap in 100x100 bounds scales to 100x25 and lands at (0,37.5).
        m_target = centred(natural.scaled(bounds.size(), Qt::KeepAspectRatio));
        break;
    }
}

void Image::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    if (m_bitmap.isNull() || m_target.isEmpty())
        return;
    // Tiling repeats the whole bitmap over the target, so m_source is not used.
    if (m_wrap == WrapMode::Tile)
        drawTiledPixelArt(painter, m_target, m_bitmap);
    else
        drawPixelArt(painter, m_target, m_bitmap, m_source);
}

QRegion Image::opaqueArea(const QPainter* painter, const QTransform& deviceTransform) const {
    if (m_bitmap.isNull() || m_target.isEmpty())
        return QRegion();
    if (m_wrap == WrapMode::Tile)
        return tiledOpaqueArea(painter, deviceTransform, m_target, m_bitmap);
    return pixelArtOpaqueArea(painter, deviceTransform, m_target, m_bitmap, m_source);
}

bool Image::setPixmapProperty(const QString& path, const QPixmap& value) {
    // Any other path returns false and leaves the bitmap unchanged.
    if (!pathIs(path, "Bitmap"_L1))
        return false;
    setBitmap(value);
    return true;
}

} // namespace ui
