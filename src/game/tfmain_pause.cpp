// The pause and the four toggles of its menu. The toggles change only the play copies of the
// options, never the settings file.
#include "game/tfmain.h"

#include "game/ugame_collisions.h"
#include "screens/tgamemenu.h"
#include "ui/bitmaplistanimation.h"
#include "ui/effect.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/mediaplayer.h"
#include "ui/rectangle.h"
#include "ui/timer.h"

void TfMain::basculerPause(bool avecImage) {
    enPause = !enPause;
    if (avecImage) {
        imgPause->bringToFront();
        imgPause->setVisible(enPause);
    }
    if (enPause) {
        FillRGBEffectJoypad->setEnabled(!useJoypad);
        FillRGBEffectMusics->setEnabled(!musiques);
        FillRGBEffectSounds->setEnabled(!sons);
        FillRGBEffectFPS->setEnabled(!frmGameMenu->showFPS);
        // The running stretch counts as played; the next one starts at the resumption.
        tempsEcoule += maintenant() - heureDebut;
        if (musiques)
            MediaMusique->stop();
    } else {
        heureDebut = maintenant();
        if (musiques)
            MediaMusique->play();
    }
    initialiserTouches(true);
    aniPlayer->setPause(enPause);
    for (ui::Control* conteneur :
         {recBonus, recEnnemi, recPlateforme, recPlateformeTournante, recDecorAnime, recSpeciaux, recBonus2,
          recEnnemi2, recPlateforme2, recDecorAnime2, recSpeciaux2})
        mettreEnPauseAnimations(conteneur, enPause);
}

// The icons live on the pause picture: they answer only while it shows.
void TfMain::imgMusicsClick() {
    if (!imgPause->isVisible())
        return;
    musiques = !musiques;
    FillRGBEffectMusics->setEnabled(!FillRGBEffectMusics->enabled());
}

void TfMain::imgSoundClick() {
    if (!imgPause->isVisible())
        return;
    sons = !sons;
    FillRGBEffectSounds->setEnabled(!FillRGBEffectSounds->enabled());
}

void TfMain::imgJoypadClick() {
    if (!imgPause->isVisible())
        return;
    useJoypad = !useJoypad;
    FillRGBEffectJoypad->setEnabled(!useJoypad);
    tJoypad->setEnabled(useJoypad);
}

void TfMain::imgFPSClick() {
    if (!imgPause->isVisible())
        return;
    const bool montrer = !frmGameMenu->showFPS;
    frmGameMenu->showFPS = montrer;
    FillRGBEffectFPS->setEnabled(!montrer);
    tFPS->setEnabled(montrer);
    lblFPS->setVisible(montrer);
}
