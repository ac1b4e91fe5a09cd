/*
 * FloatAnimation drives one float property of its target by linear interpolation. It resolves the
 * property path to a numeric key once per target and falls back to the path-based setter when the
 * key is negative. animateFloat builds a self-deleting animation that starts from the current
 * value.
 */
#include "ui/floatanimation.h"

#include "ui/propertytarget.h"

namespace ui {

FloatAnimation::FloatAnimation(QObject* parent) : Animation(parent) {}

void FloatAnimation::setPropertyName(const QString& path) {
    // Clearing the cached target makes apply re-resolve the key for the new path.
    m_propertyName = path;
    m_resolvedFor = nullptr;
}

void FloatAnimation::resolve(PropertyTarget* target) {
    m_resolvedFor = target;
    m_key = target ? target->floatPropertyKey(m_propertyName) : -1;
}

void FloatAnimation::prepare() {
    PropertyTarget* t = target();
    resolve(t);
    double current = 0.0;
    // If the target lacks the property, the earlier start value stays.
    if (m_startFromCurrent && t && t->floatProperty(m_propertyName, current))
        m_startValue = current;
}

void FloatAnimation::apply(double progress) {
    PropertyTarget* t = target();
    if (!t)
        return;
    if (t != m_resolvedFor)
        resolve(t);
    // With start 2, stop 10 and progress 0.25, the value is 2 + 8 × 0.25 = 4.
    const double value = m_startValue + (m_stopValue - m_startValue) * progress;
    if (m_key >= 0)
        t->setFloatPropertyByKey(m_key, value);
    else
        t->setFloatProperty(m_propertyName, value);
}

void animateFloat(QObject* target, const QString& path, double value, double seconds,
                  Interpolation interpolation, AnimationType type) {
    auto* animation = new FloatAnimation(target);
    animation->setPropertyName(path);
    animation->setStartFromCurrent(true);
    animation->setStopValue(value);
    animation->setDuration(seconds);
    animation->setInterpolation(interpolation);
    animation->setAnimationType(type);
    // The animation deletes itself when it finishes, so the caller keeps no pointer.
    animation->setOnFinish([](Animation* finished) { delete finished; });
    animation->start();
}

} // namespace ui
