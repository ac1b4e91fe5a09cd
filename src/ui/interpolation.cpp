/*
 * Turns an easing kind and a direction into a Qt easing curve. curveSet looks up the in, out and
 * in-out Qt curve types for a kind, and easingCurve picks one of the three by direction.
 */
#include "ui/interpolation.h"

namespace ui {

namespace {

// The three Qt curve types of one easing kind, one per direction.
struct CurveSet {
    QEasingCurve::Type in;
    QEasingCurve::Type out;
    QEasingCurve::Type inOut;
};

CurveSet curveSet(Interpolation interpolation) {
    switch (interpolation) {
    case Interpolation::Linear:
        // Linear fills all three slots alike, so the direction has no effect on it.
        return {QEasingCurve::Linear, QEasingCurve::Linear, QEasingCurve::Linear};
    case Interpolation::Quadratic:
        return {QEasingCurve::InQuad, QEasingCurve::OutQuad, QEasingCurve::InOutQuad};
    case Interpolation::Cubic:
        return {QEasingCurve::InCubic, QEasingCurve::OutCubic, QEasingCurve::InOutCubic};
    case Interpolation::Quartic:
        return {QEasingCurve::InQuart, QEasingCurve::OutQuart, QEasingCurve::InOutQuart};
    case Interpolation::Quintic:
        return {QEasingCurve::InQuint, QEasingCurve::OutQuint, QEasingCurve::InOutQuint};
    case Interpolation::Sinusoidal:
        return {QEasingCurve::InSine, QEasingCurve::OutSine, QEasingCurve::InOutSine};
    case Interpolation::Exponential:
        return {QEasingCurve::InExpo, QEasingCurve::OutExpo, QEasingCurve::InOutExpo};
    case Interpolation::Circular:
        return {QEasingCurve::InCirc, QEasingCurve::OutCirc, QEasingCurve::InOutCirc};
    case Interpolation::Elastic:
        return {QEasingCurve::InElastic, QEasingCurve::OutElastic, QEasingCurve::InOutElastic};
    case Interpolation::Back:
        return {QEasingCurve::InBack, QEasingCurve::OutBack, QEasingCurve::InOutBack};
    case Interpolation::Bounce:
        return {QEasingCurve::InBounce, QEasingCurve::OutBounce, QEasingCurve::InOutBounce};
    }
    // Reached only for a value outside the named enumerators, which then eases linearly.
    return {QEasingCurve::Linear, QEasingCurve::Linear, QEasingCurve::Linear};
}

} // namespace

QEasingCurve easingCurve(Interpolation interpolation, AnimationType type) {
    const CurveSet set = curveSet(interpolation);
    switch (type) {
    case AnimationType::Out:
        return QEasingCurve(set.out);
    case AnimationType::InOut:
        return QEasingCurve(set.inOut);
    case AnimationType::In:
        break;
    }
    // In, and any direction value outside the named ones, takes the in curve.
    return QEasingCurve(set.in);
}

} // namespace ui
