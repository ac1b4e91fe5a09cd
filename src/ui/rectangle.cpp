/*
 * Paints a control with a solid, bitmap or gradient fill and an optional stroke, and exposes its
 * stroke, radii, colours and fill bitmap as animatable properties. Every setter returns early when
 * nothing changes and otherwise repaints. Fill content goes through changeFill, and kind changes
 * go through updateContentFlag, which marks the item as having no contents when it has neither
 * fill nor stroke. paint picks a way to fill: pixel-art drawing for unrounded bitmaps, a kept copy
 * of an unrounded gradient once it has held still, or else the painter's own brush. opaqueRect and
 * tiledOpaqueArea report what the fill surely covers.
 */
#include "ui/rectangle.h"

#include "ui/pixelart.h"
#include "ui/propertypath.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace ui {

using namespace Qt::Literals::StringLiterals;

Rectangle::Rectangle(Control* parent) : Control(parent) {
    updateContentFlag();
}

// Called by the constructor and both kind setters, so the flag always follows the current kinds.
void Rectangle::updateContentFlag() {
    // Nothing to paint: let the scene skip this item altogether.
    const bool empty = m_fillKind == FillKind::None && m_strokeKind == StrokeKind::None;
    setFlag(ItemHasNoContents, empty);
    update();
}

void Rectangle::setFillKind(FillKind kind) {
    if (kind == m_fillKind)
        return;
    m_fillKind = kind;
    updateContentFlag();
}

void Rectangle::setFillColor(const QColor& color) {
    // A setter that changes nothing repaints nothing (a colour animation may hold a value for frames).
    if (color == m_fillColor && m_fillKind == FillKind::Solid)
        return;
    m_fillColor = color;
    // Setting a colour while another fill kind is active switches the fill to solid.
    changeFill(FillKind::Solid);
}

void Rectangle::setFillBitmap(const QPixmap& bitmap) {
    // Compared by cache key, so a pixmap sharing the same data counts as unchanged.
    if (bitmap.cacheKey() == m_fillBitmap.cacheKey() && m_fillKind == FillKind::Bitmap)
        return;
    m_fillBitmap = bitmap;
    changeFill(FillKind::Bitmap);
}

void Rectangle::setBitmapFill(BitmapFill mode) {
    if (mode == m_bitmapFill)
        return;
    m_bitmapFill = mode;
    // Tile or stretch changes only how the bitmap is painted, so the content flag stays as it is.
    update();
}

void Rectangle::setFillGradient(const QGradientStops& stops, GradientShape shape) {
    if (stops == m_gradientStops && shape == m_gradientShape && m_fillKind == FillKind::Gradient)
        return;
    m_gradientStops = stops;
    m_gradientShape = shape;
    changeFill(FillKind::Gradient);
}

void Rectangle::changeFill(FillKind kind) {
    // The fill's content changed: repaint even when its kind stays.
    if (kind == m_fillKind)
        update();
    else
        setFillKind(kind);
}

void Rectangle::setStrokeKind(StrokeKind kind) {
    if (kind == m_strokeKind)
        return;
    m_strokeKind = kind;
    updateContentFlag();
}

void Rectangle::setStrokeColor(const QColor& color) {
    if (color == m_strokeColor && m_strokeKind == StrokeKind::Solid)
        return;
    m_strokeColor = color;
    if (m_strokeKind == StrokeKind::Solid)
        update();
    else
        setStrokeKind(StrokeKind::Solid);
}

void Rectangle::setStrokeThickness(double thickness) {
    // Negative thickness is stored as 0. The clamped value is compared, so setting -2 when the
    // thickness is already 0 does not repaint.
    if (std::max(0.0, thickness) == m_strokeThickness)
        return;
    m_strokeThickness = std::max(0.0, thickness);
    update();
}

void Rectangle::setStrokeDash(Qt::PenStyle dash) {
    if (dash == m_strokeDash)
        return;
    m_strokeDash = dash;
    update();
}

void Rectangle::setStrokeSides(Qt::Edges sides) {
    if (sides == m_strokeSides)
        return;
    m_strokeSides = sides;
    update();
}

void Rectangle::setFillsToEdges(bool fills) {
    if (fills == m_fillToEdges)
        return;
    m_fillToEdges = fills;
    update();
}

void Rectangle::setXRadius(double radius) {
    if (std::max(0.0, radius) == m_xRadius)
        return;
    m_xRadius = std::max(0.0, radius);
    update();
}

void Rectangle::setYRadius(double radius) {
    if (std::max(0.0, radius) == m_yRadius)
        return;
    m_yRadius = std::max(0.0, radius);
    update();
}

QBrush Rectangle::fillBrush() const {
    switch (m_fillKind) {
    case FillKind::Solid:
        return QBrush(m_fillColor);
    case FillKind::Bitmap: {
        QBrush brush(m_fillBitmap);
        // Stretch scales the brush so one copy of the bitmap spans the rectangle. A 200x100
        // rectangle with a 50x50 bitmap gets scale (4, 2); Tile leaves the bitmap unscaled and
        // repeating.
        if (m_bitmapFill == BitmapFill::Stretch && !m_fillBitmap.isNull())
            brush.setTransform(
                QTransform::fromScale(width() / m_fillBitmap.width(), height() / m_fillBitmap.height()));
        return brush;
    }
    case FillKind::Gradient: {
        if (m_gradientShape == GradientShape::Radial) {
            // Radial gradients centre on the rectangle with half its longer side as radius; linear
            // ones run from top to bottom.
            QRadialGradient g(localRect().center(), std::max(width(), height()) / 2);
            g.setStops(m_gradientStops);
            return QBrush(g);
        }
        QLinearGradient g(0, 0, 0, height());
        g.setStops(m_gradientStops);
        return QBrush(g);
    }
    case FillKind::None:
        break;
    }
    return QBrush();
}

QRectF Rectangle::fillRect() const {
    // A solid stroke is centred on the fill's edge, so the fill shrinks by half the thickness. At
    // thickness 4, a 100x50 local rect becomes 96x46. A zero thickness still counts as solid here
    // but insets nothing.
    const double inset = m_strokeKind == StrokeKind::Solid ? m_strokeThickness / 2 : 0.0;
    return localRect().adjusted(inset, inset, -inset, -inset);
}

void Rectangle::setHiddenArea(const QRegion& area, const QTransform& deviceTransform) {
    m_hidden = area;
    m_hiddenTransform = deviceTransform;
}

QRegion Rectangle::tiledOpaqueArea(const QPainter* painter, const QTransform& deviceTransform) const {
    // Only unrounded tiled bitmap fills report an area; every other fill gives an empty region.
    if (m_fillKind != FillKind::Bitmap || m_bitmapFill != BitmapFill::Tile || m_xRadius > 0 || m_yRadius > 0)
        return QRegion();
    return ui::tiledOpaqueArea(painter, deviceTransform, fillRect(), m_fillBitmap);
}

void Rectangle::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    const QRectF inner = fillRect();
    const bool rounded = m_xRadius > 0 || m_yRadius > 0;
    if (rounded)
        painter->setRenderHint(QPainter::Antialiasing, true);
    // A null bitmap skips the fast paths and falls through to the brush.
    if (m_fillKind == FillKind::Bitmap && !rounded && !m_fillBitmap.isNull()) {
        // The fast paths: pixel art is drawn as it is, without smoothing.
        if (m_bitmapFill == BitmapFill::Tile)
            drawTiledPixelArt(painter, inner, m_fillBitmap,
                              painter->worldTransform() == m_hiddenTransform ? m_hidden : QRegion(),
                              m_fillToEdges ? localRect() : QRectF());
        else
            drawPixelArt(painter, inner, m_fillBitmap, QRectF(m_fillBitmap.rect()));
    } else if (m_fillKind == FillKind::Gradient && !rounded && paintCachedGradient(painter, inner)) {
        // Drawn from the copy made for this size and these colours.
    } else if (m_fillKind != FillKind::None) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(fillBrush());
        if (rounded)
            painter->drawRoundedRect(inner, m_xRadius, m_yRadius);
        else
            painter->drawRect(inner);
    }
    // A clear stroke changes no pixel: skip its path work.
    if (m_strokeKind == StrokeKind::Solid && m_strokeThickness > 0 && m_strokeColor.alpha() > 0)
        paintStroke(painter, inner);
    // Antialiasing is turned back off only when this call turned it on.
    if (rounded)
        painter->setRenderHint(QPainter::Antialiasing, false);
}

QRectF Rectangle::opaqueRect() const {
    // Rounded corners leave pixels bare, so no rectangle is reported. Stretched bitmaps and empty
    // fills are never reported opaque.
    if (m_xRadius > 0 || m_yRadius > 0 || !isVisible())
        return QRectF();
    bool opaque = false;
    if (m_fillKind == FillKind::Solid) {
        opaque = m_fillColor.alpha() == 255;
    } else if (m_fillKind == FillKind::Gradient) {
        opaque = !m_gradientStops.isEmpty() &&
                 std::all_of(m_gradientStops.cbegin(), m_gradientStops.cend(),
                             [](const QGradientStop& stop) { return stop.second.alpha() == 255; });
    } else if (m_fillKind == FillKind::Bitmap && m_bitmapFill == BitmapFill::Tile) {
        // The alpha scan runs again only when the bitmap's cache key changes.
        if (m_opaqueKey != m_fillBitmap.cacheKey()) {
            m_opaqueKey = m_fillBitmap.cacheKey();
            m_opaqueFill = isOpaque(m_fillBitmap);
        }
        opaque = m_opaqueFill;
    }
    if (!opaque)
        return QRectF();
    return fillRect();
}

QVariant Rectangle::itemChange(GraphicsItemChange change, const QVariant& value) {
    // Hidden, itself or with the screen it belongs to: a full-window gradient is megabytes, made again
    // in a few frames once shown.
    if (change == ItemVisibleHasChanged && !value.toBool()) {
        m_gradientCache = QPixmap();
        // Resetting the count makes the next showing wait for the gradient to hold still again.
        m_gradientStill = 0;
    }
    return Control::itemChange(change, value);
}

bool Rectangle::paintCachedGradient(QPainter* painter, const QRectF& inner) {
    // A gradient costs per pixel on every frame; a copy is only a blit. It must land on whole pixels,
    // unscaled and fully opaque, to give the same pixels as the fill it replaces.
    const QTransform& t = painter->worldTransform();
    // toRect rounds; the comparison below rejects any inner rect whose edges are not on whole
    // pixels.
    const QRect whole = inner.toRect();
    if (t.type() > QTransform::TxTranslate || painter->opacity() != 1.0 || QRectF(whole) != inner ||
        whole.isEmpty() || t.dx() != std::floor(t.dx()) || t.dy() != std::floor(t.dy()) ||
        !paintsOnRaster(painter))
        return false;
    // The copy stays valid only for the same pixel rect, stops and shape.
    const bool same = m_gradientCacheRect == whole && m_gradientCacheStops == m_gradientStops &&
                      m_gradientCacheShape == m_gradientShape;
    if (!same) {
        // Changing from frame to frame (a fade): a copy would be used once. Copy it when it holds still.
        m_gradientCache = QPixmap();
        m_gradientCacheRect = whole;
        m_gradientCacheStops = m_gradientStops;
        m_gradientCacheShape = m_gradientShape;
        m_gradientStill = 0;
        return false;
    }
    // After a change, the paints that find everything unchanged count 1 and 2 and return false;
    // the third builds the copy. Once a copy exists, the count is not touched.
    if (m_gradientCache.isNull() && ++m_gradientStill < 3)
        return false;
    if (m_gradientCache.isNull()) {
        // Drawn into a clear image shifted so the inner rect lands at its origin, then blitted
        // back at the rect's top-left.
        QImage image(whole.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.translate(-whole.topLeft());
        p.setPen(Qt::NoPen);
        p.setBrush(fillBrush());
        p.drawRect(inner);
        p.end();
        m_gradientCache = QPixmap::fromImage(image);
    }
    painter->drawPixmap(whole.topLeft(), m_gradientCache);
    return true;
}

void Rectangle::paintStroke(QPainter* painter, const QRectF& inner) const {
    // Flat caps and miter joins keep the corners square where sides meet.
    QPen pen(m_strokeColor, m_strokeThickness, m_strokeDash, Qt::FlatCap, Qt::MiterJoin);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    const Qt::Edges all = Qt::TopEdge | Qt::LeftEdge | Qt::RightEdge | Qt::BottomEdge;
    // With all four sides, the outline follows the radii. Any other set draws straight lines along
    // the chosen edges, ignoring the radii.
    if (m_strokeSides == all) {
        painter->drawRoundedRect(inner, m_xRadius, m_yRadius);
        return;
    }
    if (m_strokeSides & Qt::TopEdge)
        painter->drawLine(inner.topLeft(), inner.topRight());
    if (m_strokeSides & Qt::BottomEdge)
        painter->drawLine(inner.bottomLeft(), inner.bottomRight());
    if (m_strokeSides & Qt::LeftEdge)
        painter->drawLine(inner.topLeft(), inner.bottomLeft());
    if (m_strokeSides & Qt::RightEdge)
        painter->drawLine(inner.topRight(), inner.bottomRight());
}

bool Rectangle::floatProperty(const QString& path, double& value) const {
    // The rectangle's own paths are checked first; every other path is passed to Control.
    if (pathIs(path, "Stroke.Thickness"_L1))
        value = m_strokeThickness;
    else if (pathIs(path, "XRadius"_L1))
        value = m_xRadius;
    else if (pathIs(path, "YRadius"_L1))
        value = m_yRadius;
    else
        return Control::floatProperty(path, value);
    return true;
}

// Values go through the setters, so a negative value set here reads back as 0.
bool Rectangle::setFloatProperty(const QString& path, double value) {
    if (pathIs(path, "Stroke.Thickness"_L1))
        setStrokeThickness(value);
    else if (pathIs(path, "XRadius"_L1))
        setXRadius(value);
    else if (pathIs(path, "YRadius"_L1))
        setYRadius(value);
    else
        return Control::setFloatProperty(path, value);
    return true;
}

// Colour paths unknown to the rectangle return false without asking Control.
bool Rectangle::colorProperty(const QString& path, QColor& value) const {
    if (pathIs(path, "Fill.Color"_L1))
        value = m_fillColor;
    else if (pathIs(path, "Stroke.Color"_L1))
        value = m_strokeColor;
    else
        return false;
    return true;
}

bool Rectangle::setColorProperty(const QString& path, const QColor& value) {
    // Setting "Fill.Color" or "Stroke.Color" also switches that fill or stroke to solid.
    if (pathIs(path, "Fill.Color"_L1))
        setFillColor(value);
    else if (pathIs(path, "Stroke.Color"_L1))
        setStrokeColor(value);
    else
        return false;
    return true;
}

bool Rectangle::setPixmapProperty(const QString& path, const QPixmap& value) {
    // Only "Fill.Bitmap.Bitmap" is accepted, and setting it switches the fill to a bitmap.
    if (!pathIs(path, "Fill.Bitmap.Bitmap"_L1))
        return false;
    setFillBitmap(value);
    return true;
}

} // namespace ui
