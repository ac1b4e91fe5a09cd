// Readying the main window for play each time the play screen is shown.
#include "game/tfmain.h"

#include "game/mouvementjoueur.h"
#include "game/tscrolling.h"
#include "game/usounds.h"
#include "ui/image.h"
#include "ui/layout.h"

// The lists are freed first, then the speed limits are reset from mouvementJoueur's values, so
// each start of play begins from the same values.
void TfMain::initialiserFrame() {
    libererListes();
    vitesseXMax = mouvementJoueur::vitesseXMax;
    vitesseXMaxCourt = mouvementJoueur::vitesseXMaxCourt;
    vitesseXMaxEnMontee = mouvementJoueur::vitesseXMaxEnMontee;
    vitesseXMaxEnMonteeCourt = mouvementJoueur::vitesseXMaxEnMonteeCourt;
    vitesseYMax = mouvementJoueur::vitesseYMax;
    demiJoueurW = float(joueur->width() * 0.5);
    // Each player paired with the sound it loads; mpUpgradePlayer shares the diamond sound.
    const std::pair<ui::MediaPlayer*, const char*> effets[] = {
        {MediaSaut, nomsSons::saut},
        {MediaBonusDiamant, nomsSons::diamant},
        {MediaTomber, nomsSons::tomber},
        {MediaTouche, nomsSons::toucheJoueur},
        {MediaBonusNourriture, nomsSons::nourriture},
        {mediaCoup, nomsSons::coup},
        {MediaEnnemiTouche, nomsSons::toucheEnnemi},
        {mpEnnemiMeurt, nomsSons::ennemiMeurt},
        {mpJoueurMeurt, nomsSons::joueurMeurt},
        {mpUpgradePlayer, nomsSons::diamant},
        {MediaMusiqueBoss, nomsSons::musiqueBoss},
        {mpGetConsole, nomsSons::console},
        {mpVie, nomsSons::vie},
        {mpMusiqueGameover, nomsSons::musiqueGameOver},
    };
    for (const auto& [lecteur, nom] : effets)
        chargerSon(lecteur, QString::fromLatin1(nom));
    // Resets the scale to SCALE, dropping any zoom left over from the back plane.
    layZoneJeu->setScaleX(SCALE);
    layZoneJeu->setScaleY(SCALE);
}
