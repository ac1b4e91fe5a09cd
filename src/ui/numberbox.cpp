/*
 * Wraps a QDoubleSpinBox. The spin box's valueChanged is relayed as changed() only while m_setting
 * is false, and the code setters raise that flag around their calls.
 */
#include "ui/numberbox.h"

#include <QDoubleSpinBox>

namespace ui {

NumberBox::NumberBox(Control* parent) : WidgetControl(parent), m_spin(new QDoubleSpinBox) {
    setSize(QSizeF(100, 26));
    setWidget(m_spin);
    connect(m_spin, &QDoubleSpinBox::valueChanged, this, [this](double v) {
        if (!m_setting)
            emit changed(v);
    });
}

double NumberBox::value() const {
    return m_spin->value();
}

void NumberBox::setValue(double value) {
    m_setting = true;
    m_spin->setValue(value);
    m_setting = false;
}

void NumberBox::setRange(double minimum, double maximum) {
    // Narrowing the range can clamp the current value, so this call is guarded too.
    m_setting = true;
    m_spin->setRange(minimum, maximum);
    m_setting = false;
}

void NumberBox::setStep(double step) {
    // Not guarded: setting the step alone does not touch the value.
    m_spin->setSingleStep(step);
}

void NumberBox::setDecimals(int decimals) {
    // Fewer decimals can round the current value, so this call is guarded.
    m_setting = true;
    m_spin->setDecimals(decimals);
    m_setting = false;
}

} // namespace ui
