#include "screens/tgameintro.h"

#include "ui/mediaplayer.h"

TGameIntro::TGameIntro(ui::Control* parent) : ui::Layout(parent) {
    setName(QStringLiteral("frmGameIntro"));
    setAlign(ui::Align::Client);
    MediaPlayerMusique = new ui::MediaPlayer(this);
}

void TGameIntro::Initialiser() {}
