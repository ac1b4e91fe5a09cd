#pragma once

#include "ui/layout.h"

// A shop, opened over the paused game.
class TfStore : public ui::Layout {
    Q_OBJECT
public:
    explicit TfStore(ui::Control* parent);
};
