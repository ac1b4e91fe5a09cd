// The pause and the four toggles of its menu. The toggles change only the play copies of the
// options, never the settings file.
#include "game/tfmain.h"

#include "game/ugame_collisions.h"
#include "screens/tgamemenu.h"
#include "ui/bitmaplistanimation.h"
#include "ui/effect.h"
#include "ui/floatanimation.h"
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
    } else if (!enPause) {
        imgPause->setVisible(false);
    }
    if (enPause) {
        FillRGBEffectJoypad->setEnabled(!useJoypad);
        FillRGBEffectMusics->setEnabled(!musiques);
        FillRGBEffectSounds->setEnabled(!sons);
        FillRGBEffectFPS->setEnabled(!frmGameMenu->showFPS);
        // The running stretch counts as played; the next one starts at the resumption. A death
        // animation's stretch was counted when the life was lost.
        if (!estMort)
            tempsEcoule += maintenant() - heureDebut;
        if (musiques)
            musiqueEnCours()->stop();
        arreterCourse();
        initialiserTouches(true);
    } else {
        heureDebut = maintenant();
        if (musiques)
            musiqueEnCours()->play();
        reprendreTouches();
    }
    aniPlayer->setPause(enPause);
    mettreEnPauseMouvements(enPause);
    for (ui::Control* conteneur :
         {recBonus, recEnnemi, recPlateforme, recPlateformeTournante, recDecorAnime, recSpeciaux, recBonus2,
          recEnnemi2, recPlateforme2, recDecorAnime2, recSpeciaux2})
        mettreEnPauseAnimations(conteneur, enPause);
    // A turning platform circles on its pivot (a layout) and turns back inside it: hold both.
    for (ui::Control* pivot : recPlateformeTournante->childControls()) {
        for (QObject* o : pivot->childObjects())
            if (auto* a = qobject_cast<ui::Animation*>(o))
                a->setPause(enPause);
        mettreEnPauseAnimations(pivot, enPause);
    }
    // An enemy still in its hit reaction stays held until the reaction ends.
    if (!enPause && tEnnemiTouche->enabled())
        tenirEnnemiTouche(true);
}

// The boss music, once a level has switched to it, is the one that plays and the one to resume.
ui::MediaPlayer* TfMain::musiqueEnCours() const {
    return musiqueChangee ? MediaMusiqueBoss : MediaMusique;
}

void TfMain::mettreEnPauseMouvements(bool pause) {
    ui::Animation* const animations[] = {aniPoussiere,    aniExplosion,       aniParticuleBonus,
                                         aniBasculePlan1, aniBasculePlan2,    aniZoom,
                                         aniChrono,       aniNomNiveau,       aniReady,
                                         aniGo,           aniLblMessageBonus, aniPlayerJoueurBonus};
    for (ui::Animation* a : animations)
        a->setPause(pause);
    // Gold items and clouds belong to the play area, not to a level container.
    for (const QList<ui::Image*>* liste : {&listeBonusOrBonus, &listeEnnemisBonus})
        for (const ui::Image* image : *liste)
            for (QObject* o : image->childObjects())
                if (auto* a = qobject_cast<ui::Animation*>(o))
                    a->setPause(pause);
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
    // Switched off, it reads nothing more: nothing it held may stay pressed.
    if (!useJoypad)
        lacherJoypad();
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
