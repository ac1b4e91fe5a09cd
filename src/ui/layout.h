#pragma once

#include "ui/control.h"

namespace ui {

// A container that draws nothing. Transparent to the mouse unless hit testing is switched on.
class Layout : public Control {
    Q_OBJECT
public:
    explicit Layout(Control* parent = nullptr) : Control(parent) {
        setFlag(ItemHasNoContents);
        setHitTest(false);
    }
};

} // namespace ui
