/*
 * Blends each RGBA channel linearly between the start and stop colours and writes the result into
 * the target's colour property. When startFromCurrent is on, prepare() first takes the property's
 * present value as the start.
 */
#include "ui/coloranimation.h"

#include "ui/propertytarget.h"

namespace ui {

namespace {

float mix(float a, float b, double progress) {
    // Example: a 0.2, b 1.0, progress 0.25 gives 0.2 + 0.8 * 0.25 = 0.4.
    return float(a + (b - a) * progress);
}

} // namespace

ColorAnimation::ColorAnimation(QObject* parent) : Animation(parent) {}

void ColorAnimation::prepare() {
    PropertyTarget* t = target();
    QColor current;
    // If the property cannot be read, the configured start value stays.
    if (m_startFromCurrent && t && t->colorProperty(m_propertyName, current))
        setStartValue(current);
}

void ColorAnimation::apply(double progress) {
    PropertyTarget* t = target();
    if (!t)
        return;
    // Overshooting curves (elastic, back) must not push a channel out of range.
    const double p = qBound(0.0, progress, 1.0);
    const QColor value = QColor::fromRgbF(mix(m_startValue.redF(), m_stopValue.redF(), p),
                                          mix(m_startValue.greenF(), m_stopValue.greenF(), p),
                                          mix(m_startValue.blueF(), m_stopValue.blueF(), p),
                                          mix(m_startValue.alphaF(), m_stopValue.alphaF(), p));
    t->setColorProperty(m_propertyName, value);
}

} // namespace ui
