#include "screens/tgamemenu.h"

#include "ui/effect.h"
#include "ui/floatanimation.h"
#include "ui/mediaplayer.h"

TGameMenu::TGameMenu(ui::Control* parent) : ui::Layout(parent) {
    setName(QStringLiteral("frmGameMenu"));
    setAlign(ui::Align::Client);
    mpMusique = new ui::MediaPlayer(this);
    mpClic = new ui::MediaPlayer(this);
    RippleEffect1 = new ui::RippleEffect(this);
    aniMenu1 = new ui::FloatAnimation(this);
    aniMenu2 = new ui::FloatAnimation(this);
    aniImgTitre = new ui::FloatAnimation(this);
    for (int i = 1; i <= 9; ++i) {
        auto* a = new ui::FloatAnimation(this);
        a->setObjectName(QStringLiteral("FloatAnimation%1").arg(i));
        FloatAnimations.append(a);
    }
}

void TGameMenu::initialiser() {}
