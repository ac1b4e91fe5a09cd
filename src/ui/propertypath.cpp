/*
 * Maps a float property path, without regard to case, to a ControlProperty. "Size.Width" and
 * "Size.Height" give the same values as "Width" and "Height".
 */
#include "ui/propertypath.h"

#include <array>
#include <utility>

namespace ui {

ControlProperty controlProperty(const QString& path) {
    using namespace Qt::Literals::StringLiterals;
    static const std::array<std::pair<QLatin1StringView, ControlProperty>, 10> names{{
        {"Position.X"_L1, ControlProperty::PositionX},
        {"Position.Y"_L1, ControlProperty::PositionY},
        {"Opacity"_L1, ControlProperty::Opacity},
        {"RotationAngle"_L1, ControlProperty::RotationAngle},
        {"Scale.X"_L1, ControlProperty::ScaleX},
        {"Scale.Y"_L1, ControlProperty::ScaleY},
        {"Width"_L1, ControlProperty::Width},
        {"Height"_L1, ControlProperty::Height},
        {"Size.Width"_L1, ControlProperty::Width},
        {"Size.Height"_L1, ControlProperty::Height},
    }};
    // Scans the table in order and returns the first match; a path matching no name gives Unknown.
    for (const auto& [name, property] : names)
        if (pathIs(path, name))
            return property;
    return ControlProperty::Unknown;
}

} // namespace ui
