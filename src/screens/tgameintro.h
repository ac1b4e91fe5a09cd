#pragma once

#include "ui/layout.h"

namespace ui {
class MediaPlayer;
}

// The intro screen: the maker's logo and the title.
class TGameIntro : public ui::Layout {
    Q_OBJECT
public:
    explicit TGameIntro(ui::Control* parent);
    void Initialiser();

    ui::MediaPlayer* MediaPlayerMusique = nullptr;
};
