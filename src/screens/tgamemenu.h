#pragma once

#include "game/ugame.h"
#include "ui/layout.h"

#include <QList>

namespace ui {
class MediaPlayer;
class FloatAnimation;
class RippleEffect;
} // namespace ui

// The main menu and its options.
class TGameMenu : public ui::Layout {
    Q_OBJECT
public:
    explicit TGameMenu(ui::Control* parent);
    void initialiser();

    // The game's options.
    TDifficulte difficulte = TDifficulte::facile;
    int nbVie = 3;
    float opacity = 0.4f;
    bool musics = true;
    bool sounds = true;
    bool showFPS = false;
    bool activerZoom = true;
    QString resolution = QStringLiteral("1366x768");
    // Input type: 0 keyboard, 1 joypad.
    int typeControle = 0;
    double nbOpacity = 0.4;

    ui::MediaPlayer* mpMusique = nullptr;
    ui::MediaPlayer* mpClic = nullptr;
    ui::RippleEffect* RippleEffect1 = nullptr;
    ui::FloatAnimation* aniMenu1 = nullptr;
    ui::FloatAnimation* aniMenu2 = nullptr;
    ui::FloatAnimation* aniImgTitre = nullptr;
    QList<ui::FloatAnimation*> FloatAnimations; // FloatAnimation1 to FloatAnimation9
};
