#pragma once

#include "ui/control.h"

#include <QPixmap>
#include <QRegion>

namespace ui {

// How an image places its bitmap in its bounds.
// Original: natural size at the top-left; Fit: scaled to fit keeping the aspect ratio, centred;
// Stretch: fills the bounds; Tile: repeated from the top-left; Center: natural size, centred;
// Place: natural size centred when it fits, otherwise as Fit.
enum class WrapMode { Original, Fit, Stretch, Tile, Center, Place };

// A picture. Pixel art: drawn without smoothing. Picture path "Bitmap" for frame animations.
class Image : public Control {
    Q_OBJECT
public:
    explicit Image(Control* parent = nullptr);

    QPixmap bitmap() const { return m_bitmap; }
    void setBitmap(const QPixmap& bitmap);
    WrapMode wrapMode() const { return m_wrap; }
    void setWrapMode(WrapMode mode);

    // Where the bitmap lands in local coordinates for the current size and wrap mode.
    QRectF targetRect() const { return m_target; }

    bool setPixmapProperty(const QString& path, const QPixmap& value) override;

    // The device pixels a paint through `deviceTransform` on the painter's device, at full opacity,
    // surely covers fully opaque (its picture's wholly opaque rows).
    QRegion opaqueArea(const QPainter* painter, const QTransform& deviceTransform) const;

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    void sizeChanged() override { updateTarget(); }

private:
    void updateTarget();

    QPixmap m_bitmap;
    QRectF m_target;
    QRectF m_source;
    WrapMode m_wrap = WrapMode::Fit;
};

} // namespace ui
