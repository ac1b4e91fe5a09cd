#pragma once

#include "ui/layout.h"

namespace ui {
class MediaPlayer;
class FloatAnimation;
} // namespace ui

// The story screen.
class TGameHistory : public ui::Layout {
    Q_OBJECT
public:
    explicit TGameHistory(ui::Control* parent);
    void initialiser();

    bool musiques = true;
    bool sons = true;
    ui::MediaPlayer* mpMusique = nullptr;
    ui::MediaPlayer* mpClic = nullptr;
    ui::FloatAnimation* aniConsoles = nullptr;
};
