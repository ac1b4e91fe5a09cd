#pragma once

#include "ui/widgetcontrol.h"

class QDoubleSpinBox;

namespace ui {

// A number input with arrows, between a minimum and a maximum, moving by a step.
// changed() follows the player's edits only: values set by code are not announced.
class NumberBox : public WidgetControl {
    Q_OBJECT
public:
    explicit NumberBox(Control* parent = nullptr);

    double value() const;
    // Clamped to the range and rounded to the shown decimals.
    void setValue(double value);
    void setRange(double minimum, double maximum);
    void setStep(double step);
    void setDecimals(int decimals);

signals:
    void changed(double value);

private:
    QDoubleSpinBox* m_spin;
    bool m_setting = false;
};

} // namespace ui
