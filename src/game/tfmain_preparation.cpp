// Readying the main window for play each time the play screen is shown.
#include "game/tfmain.h"

#include "game/tscrolling.h"
#include "game/usounds.h"
#include "ui/image.h"
#include "ui/layout.h"

void TfMain::initialiserFrame() {
    libererListes();
    vitesseXMax = 3.5f;
    vitesseXMaxCourt = 6.0f;
    vitesseXMaxEnMontee = 2.0f;
    vitesseXMaxEnMonteeCourt = 3.0f;
    vitesseYMax = 12.0f;
    demiJoueurW = float(joueur->width() * 0.5);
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
    layZoneJeu->setScaleX(SCALE);
    layZoneJeu->setScaleY(SCALE);
}
