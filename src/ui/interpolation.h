#pragma once

#include <QEasingCurve>

namespace ui {

// Easing kinds and directions of the animations, as the level texts and screens name them.
enum class Interpolation {
    Linear,
    Quadratic,
    Cubic,
    Quartic,
    Quintic,
    Sinusoidal,
    Exponential,
    Circular,
    Elastic,
    Back,
    Bounce
};

enum class AnimationType { In, Out, InOut };

// The Qt curve for a kind and direction; Linear ignores the direction.
QEasingCurve easingCurve(Interpolation interpolation, AnimationType type);

} // namespace ui
