#pragma once

#include "ui/layout.h"

namespace ui {
class Rectangle;
class Label;
class MediaPlayer;
class FloatAnimation;
} // namespace ui

// The intro screen: a black mask opens over the maker's logo from both sides (1.5 s wait, 4 s),
// then "presents" fades in (6 s). It lasts 11.5 s and cannot be skipped. The finish event of
// `aniLibelle` belongs to the main window, which shows the menu from it.
class TGameIntro : public ui::Layout {
    Q_OBJECT
public:
    explicit TGameIntro(ui::Control* parent);

    // Lays the mask over the logo, plays the intro music whatever the options say, starts the reveal.
    void Initialiser();
    // The mask takes the logo's place, 12 pixels wider than it, 300 high.
    void ResizeIntro();

    ui::Rectangle* recFond = nullptr;
    ui::Rectangle* recQuenlix = nullptr;
    ui::Layout* Layout1 = nullptr;
    ui::Label* Label1 = nullptr;
    ui::FloatAnimation* aniLibelle = nullptr;
    ui::Rectangle* recMasqueNoir = nullptr;
    ui::FloatAnimation* aniScroll = nullptr;
    ui::MediaPlayer* MediaPlayerMusique = nullptr;

private:
    void aniScrollFinish();
};
