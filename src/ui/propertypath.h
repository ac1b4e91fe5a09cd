#pragma once

#include <QLatin1StringView>
#include <QString>

namespace ui {

// Property paths are compared without regard to case.
inline bool pathIs(const QString& path, QLatin1StringView name) {
    return path.compare(name, Qt::CaseInsensitive) == 0;
}

enum class ControlProperty {
    Unknown,
    PositionX,
    PositionY,
    Opacity,
    RotationAngle,
    ScaleX,
    ScaleY,
    Width,
    Height
};

// The float properties every control has.
ControlProperty controlProperty(const QString& path);

} // namespace ui
