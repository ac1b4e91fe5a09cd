#pragma once

#include "ui/control.h"

#include <QColor>
#include <QGradientStops>
#include <QPixmap>
#include <QRegion>
#include <QTransform>

namespace ui {

enum class FillKind { None, Solid, Bitmap, Gradient };
enum class BitmapFill { Tile, Stretch };
enum class GradientShape { Linear, Radial };
enum class StrokeKind { None, Solid };

// A rectangle with optional rounded corners, a fill (colour, bitmap stretched or tiled, gradient) and a
// stroke drawn inside its bounds. Fill and stroke start as None: a plain Rectangle is an invisible
// container until they are set. Colour paths "Fill.Color" and "Stroke.Color", float paths
// "Stroke.Thickness", "XRadius", "YRadius", picture path "Fill.Bitmap.Bitmap".
class Rectangle : public Control {
    Q_OBJECT
public:
    explicit Rectangle(Control* parent = nullptr);

    FillKind fillKind() const { return m_fillKind; }
    void setFillKind(FillKind kind);
    QColor fillColor() const { return m_fillColor; }
    // Also switches the fill to Solid.
    void setFillColor(const QColor& color);
    QPixmap fillBitmap() const { return m_fillBitmap; }
    // Also switches the fill to Bitmap.
    void setFillBitmap(const QPixmap& bitmap);
    BitmapFill bitmapFill() const { return m_bitmapFill; }
    void setBitmapFill(BitmapFill mode);
    // Gradient from the top (linear) or the centre (radial) outwards; also switches the fill to Gradient.
    void setFillGradient(const QGradientStops& stops, GradientShape shape = GradientShape::Linear);
    QGradientStops fillGradientStops() const { return m_gradientStops; }

    StrokeKind strokeKind() const { return m_strokeKind; }
    void setStrokeKind(StrokeKind kind);
    QColor strokeColor() const { return m_strokeColor; }
    // Also switches the stroke to Solid.
    void setStrokeColor(const QColor& color);
    double strokeThickness() const { return m_strokeThickness; }
    void setStrokeThickness(double thickness);
    Qt::PenStyle strokeDash() const { return m_strokeDash; }
    void setStrokeDash(Qt::PenStyle dash);
    // Which sides are stroked (all by default); only square corners honour a partial choice.
    Qt::Edges strokeSides() const { return m_strokeSides; }
    void setStrokeSides(Qt::Edges sides);

    // A repeated picture fill that reaches the edges under the stroke, keeping its place: continued across
    // by repeating it, above and below by its edge rows. Off by default: the stroke takes its width.
    bool fillsToEdges() const { return m_fillToEdges; }
    void setFillsToEdges(bool fills);

    double xRadius() const { return m_xRadius; }
    double yRadius() const { return m_yRadius; }
    void setXRadius(double radius);
    void setYRadius(double radius);
    void setCornerRadius(double radius) {
        setXRadius(radius);
        setYRadius(radius);
    }

    bool floatProperty(const QString& path, double& value) const override;
    bool setFloatProperty(const QString& path, double value) override;
    bool colorProperty(const QString& path, QColor& value) const override;
    bool setColorProperty(const QString& path, const QColor& value) override;
    bool setPixmapProperty(const QString& path, const QPixmap& value) override;

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // The part of the rectangle, in its own coordinates, that its fill paints fully opaque (square
    // corners, a solid opaque colour, a gradient between opaque colours or a repeated picture without
    // transparent pixels); empty otherwise.
    QRectF opaqueRect() const;

    // Device pixels that the next paint through `deviceTransform` may leave undrawn, because what is
    // drawn after it covers them; only a repeated picture fill honours it, and only under that transform.
    void setHiddenArea(const QRegion& area, const QTransform& deviceTransform);
    // The device pixels a paint through `deviceTransform` on the painter's device surely covers fully
    // opaque with a repeated picture fill (its wholly opaque rows); empty for any other fill.
    QRegion tiledOpaqueArea(const QPainter* painter, const QTransform& deviceTransform) const;

    // Whether a drawn copy of the gradient fill is kept (made once it holds still, dropped when hidden).
    bool keepsGradientCopy() const { return !m_gradientCache.isNull(); }

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    void updateContentFlag();
    void changeFill(FillKind kind);
    QBrush fillBrush() const;
    void paintStroke(QPainter* painter, const QRectF& inner) const;

    bool paintCachedGradient(QPainter* painter, const QRectF& inner);

    QRectF fillRect() const;

    QPixmap m_fillBitmap;
    QRegion m_hidden;
    QTransform m_hiddenTransform;
    mutable qint64 m_opaqueKey = 0; // the fill picture whose opacity m_opaqueFill holds
    mutable bool m_opaqueFill = false;
    bool m_fillToEdges = false;
    QPixmap m_gradientCache; // the gradient fill drawn once for m_gradientCacheRect
    QRect m_gradientCacheRect;
    QGradientStops m_gradientCacheStops;
    GradientShape m_gradientCacheShape = GradientShape::Linear;
    int m_gradientStill = 0; // paints in a row with the same gradient, until a copy is made
    QGradientStops m_gradientStops;
    QColor m_fillColor = QColor(0xE0, 0xE0, 0xE0);
    QColor m_strokeColor = Qt::black;
    double m_strokeThickness = 1.0;
    double m_xRadius = 0.0;
    double m_yRadius = 0.0;
    Qt::Edges m_strokeSides = Qt::TopEdge | Qt::LeftEdge | Qt::RightEdge | Qt::BottomEdge;
    Qt::PenStyle m_strokeDash = Qt::SolidLine;
    FillKind m_fillKind = FillKind::None;
    BitmapFill m_bitmapFill = BitmapFill::Tile;
    GradientShape m_gradientShape = GradientShape::Linear;
    StrokeKind m_strokeKind = StrokeKind::None;
};

} // namespace ui
