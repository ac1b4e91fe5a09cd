#pragma once

#include "ui/animation.h"

#include <QString>

namespace ui {

// Animates one float property of its parent, named by a path such as "Position.X" or "Opacity".
// With startFromCurrent, start() reads the property into startValue first. The path is resolved
// once per start and per target, never per frame.
class FloatAnimation : public Animation {
    Q_OBJECT
public:
    explicit FloatAnimation(QObject* parent = nullptr);

    const QString& propertyName() const { return m_propertyName; }
    void setPropertyName(const QString& path);
    double startValue() const { return m_startValue; }
    void setStartValue(double value) { m_startValue = value; }
    double stopValue() const { return m_stopValue; }
    void setStopValue(double value) { m_stopValue = value; }
    bool startFromCurrent() const { return m_startFromCurrent; }
    void setStartFromCurrent(bool on) { m_startFromCurrent = on; }

protected:
    void prepare() override;
    void apply(double progress) override;

private:
    void resolve(PropertyTarget* target);

    QString m_propertyName;
    double m_startValue = 0.0;
    double m_stopValue = 0.0;
    bool m_startFromCurrent = false;
    PropertyTarget* m_resolvedFor = nullptr;
    int m_key = -1;
};

// Fire and forget: animates target's float property from its current value to value, then the
// animation deletes itself (at once for a zero duration). It is a child of target and dies with it.
void animateFloat(QObject* target, const QString& path, double value, double seconds,
                  Interpolation interpolation = Interpolation::Linear,
                  AnimationType type = AnimationType::In);

} // namespace ui
