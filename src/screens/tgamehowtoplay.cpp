#include "screens/tgamehowtoplay.h"

#include "ui/bitmaplistanimation.h"
#include "ui/mediaplayer.h"

TGameHowToPlay::TGameHowToPlay(ui::Control* parent) : ui::Layout(parent) {
    setName(QStringLiteral("frmGameHowToPlay"));
    setAlign(ui::Align::Client);
    mpMusique = new ui::MediaPlayer(this);
    aniPlayer = new ui::BitmapListAnimation(this);
}

void TGameHowToPlay::Initialiser() {}
