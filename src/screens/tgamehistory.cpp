#include "screens/tgamehistory.h"

#include "ui/floatanimation.h"
#include "ui/mediaplayer.h"

TGameHistory::TGameHistory(ui::Control* parent) : ui::Layout(parent) {
    setName(QStringLiteral("frmGameHistory"));
    setAlign(ui::Align::Client);
    mpMusique = new ui::MediaPlayer(this);
    mpClic = new ui::MediaPlayer(this);
    aniConsoles = new ui::FloatAnimation(this);
}

void TGameHistory::initialiser() {}
