#pragma once

#include <QColor>
#include <QPixmap>
#include <QString>

namespace ui {

// Anything an animation can drive: controls and effects.
// Property paths are matched without regard to case ("Position.y" == "Position.X"'s sibling "Position.Y").
// Known float paths: "Position.X", "Position.Y", "Opacity", "RotationAngle", "Scale.X", "Scale.Y",
// "Width", "Height", "Size.Width", "Size.Height", and effect-specific ones ("BlockCount", "Frequency"...).
class PropertyTarget {
public:
    virtual ~PropertyTarget() = default;

    // Returns false when the path names no float property of this object.
    virtual bool floatProperty(const QString& path, double& value) const = 0;
    virtual bool setFloatProperty(const QString& path, double value) = 0;

    // Optional fast path for animations, which write every frame: a path is resolved once per
    // start to a key (>= 0), then written by key. -1 means "no key: use the path".
    virtual int floatPropertyKey(const QString& /*path*/) const { return -1; }
    virtual bool setFloatPropertyByKey(int /*key*/, double /*value*/) { return false; }

    // Colour properties ("Fill.Color", "Color", "TextSettings.FontColor"...); false when unknown.
    virtual bool colorProperty(const QString& /*path*/, QColor& /*value*/) const { return false; }
    virtual bool setColorProperty(const QString& /*path*/, const QColor& /*value*/) { return false; }

    // Picture properties ("Bitmap", "Fill.Bitmap.Bitmap"); used by bitmap-list animations.
    virtual bool setPixmapProperty(const QString& /*path*/, const QPixmap& /*value*/) { return false; }
};

} // namespace ui
