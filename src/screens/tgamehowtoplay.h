#pragma once

#include "ui/layout.h"

namespace ui {
class MediaPlayer;
class BitmapListAnimation;
} // namespace ui

// The twelve-step how-to-play screen.
class TGameHowToPlay : public ui::Layout {
    Q_OBJECT
public:
    explicit TGameHowToPlay(ui::Control* parent);
    void Initialiser();

    bool musiques = true;
    bool sons = true;
    ui::MediaPlayer* mpMusique = nullptr;
    ui::BitmapListAnimation* aniPlayer = nullptr;
};
