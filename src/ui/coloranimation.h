#pragma once

#include "ui/animation.h"

#include <QColor>
#include <QString>

namespace ui {

// Animates one colour property of its parent ("Fill.Color", "Color"...), each channel (alpha
// included) on its own. With startFromCurrent, start() reads the property into startValue first.
class ColorAnimation : public Animation {
    Q_OBJECT
public:
    explicit ColorAnimation(QObject* parent = nullptr);

    const QString& propertyName() const { return m_propertyName; }
    void setPropertyName(const QString& path) { m_propertyName = path; }
    QColor startValue() const { return m_startValue; }
    void setStartValue(const QColor& value) { m_startValue = value.toRgb(); }
    QColor stopValue() const { return m_stopValue; }
    void setStopValue(const QColor& value) { m_stopValue = value.toRgb(); }
    bool startFromCurrent() const { return m_startFromCurrent; }
    void setStartFromCurrent(bool on) { m_startFromCurrent = on; }

protected:
    void prepare() override;
    void apply(double progress) override;

private:
    QString m_propertyName;
    QColor m_startValue = QColor(Qt::black);
    QColor m_stopValue = QColor(Qt::black);
    bool m_startFromCurrent = false;
};

} // namespace ui
