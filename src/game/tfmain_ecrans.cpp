// The screen switch: one screen at a time, every other one hidden and still.
#include "game/tfmain.h"

#include "game/usounds.h"
#include "screens/resolutions.h"
#include "screens/tfmap.h"
#include "screens/tgamehistory.h"
#include "screens/tgamehowtoplay.h"
#include "screens/tgameintro.h"
#include "screens/tgamemenu.h"
#include "screens/tmenufond.h"
#include "screens/uutils_config.h"
#include "screens/uutils_fichiers.h"
#include "ui/combobox.h"
#include "ui/effect.h"
#include "ui/floatanimation.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/mediaplayer.h"
#include "ui/memory.h"
#include "ui/numberbox.h"
#include "ui/paintthreads.h"
#include "ui/pixelart.h"
#include "ui/resources.h"
#include "ui/timer.h"

#include <optional>
#include <utility>

void TfMain::afficherStage(TStage stage) {
    ui::setQuietPainting(stage != TStage::jeu);
    quitterEcrans(stage);
    if (stage != TStage::jeu && std::exchange(jeuOuvert_, false))
        rendreMemoireJeu();
    switch (stage) {
    case TStage::intro:
        afficherIntro();
        break;
    case TStage::menu:
        afficherMenu();
        break;
    case TStage::map:
        afficherCarte();
        break;
    case TStage::jeu:
        afficherJeu();
        break;
    case TStage::history:
        afficherHistoire();
        break;
    case TStage::howToPlay:
        afficherCommentJouer();
        break;
    }
}

// Whatever the road, every screen but the one to show is left: hidden and still, so that only the
// screen in front (and what is drawn over it) takes clicks and keys and moves.
void TfMain::quitterEcrans(TStage montre) {
    // The intro's music plays on to its end, into the menu.
    if (montre != TStage::intro)
        frmGameIntro->setVisible(false);
    if (montre != TStage::menu)
        frmGameMenu->quitter();
    if (montre != TStage::map)
        frmMap->quitter();
    if (montre != TStage::jeu)
        quitterJeu();
    if (montre != TStage::history)
        frmGameHistory->quitter();
    if (montre != TStage::howToPlay)
        frmGameHowToPlay->quitter();
}

// The level itself is stopped by whatever left it; here go the play area and the layers over it.
void TfMain::quitterJeu() {
    layZoneJeu->setVisible(false);
    rectangleBonusFin->setVisible(false);
    layBonus->setVisible(false);
    layGameOver->setVisible(false);
    mpMusiqueGameover->stop();
}

void TfMain::afficherIntro() {
    // The first screen already takes the size the player chose; the menu reports a bad file later.
    if (const std::optional<QString> texte = lireFichierTexte(getFichierConfig()))
        if (const std::optional<TConfiguration> c = lireConfiguration(decouperLignes(*texte));
            c && c->resolution)
            appliquerResolution(*c->resolution);
    frmGameIntro->MediaPlayerMusique->setVolume(volumeMusique);
    frmGameIntro->setVisible(true);
    frmGameIntro->Initialiser();
}

void TfMain::afficherMenu() {
    // The menu's background paints the whole window: the window fills nothing under it.
    setBackgroundCover(frmGameMenu->recFond);
    frmGameMenu->mpMusique->setVolume(volumeMusique);
    frmGameMenu->opacity = opacity;
    frmGameMenu->nbOpacity->setValue(opacity);
    chargerSon(frmGameMenu->mpMusique, QString::fromLatin1(nomsSons::musiqueMenu));
    chargerSon(frmGameMenu->mpClic, QString::fromLatin1(nomsSons::clic));
    frmGameMenu->RippleEffect1->setFrequency(0);
    frmGameMenu->setVisible(true);
    frmGameMenu->aniMenu1->setEnabled(true);
    frmGameMenu->aniMenu2->setEnabled(true);
    for (ui::FloatAnimation* a : frmGameMenu->FloatAnimations)
        a->setEnabled(true);
    frmGameMenu->initialiser();
    appliquerResolution(frmGameMenu->resolution);
    useJoypad = frmGameMenu->cbTypeControl->itemIndex() == 1;
    layZoneJeu->setPosition(QPointF(0, 0));
    frmGameMenu->bringToFront();
}

void TfMain::afficherCarte() {
    musiques = frmGameMenu->musics;
    sons = frmGameMenu->sounds;
    placerZonesCarte();
    const std::pair<bool, const TfMap::Zone> zones[] = {
        {accesVillage,
         {frmMap->imgVillage, frmMap->aniZoomVillage, frmMap->imgCadenasVillage, frmMap->aniCadenasVillage}},
        {accesJungle,
         {frmMap->imgJungle, frmMap->aniZoomJungle, frmMap->imgCadenasJungle, frmMap->aniCadenasJungle}},
        {accesMontagnes,
         {frmMap->imgMontagnes, frmMap->aniZoomMontagnes, frmMap->imgCadenasMontagnes,
          frmMap->aniCadenasMontagnes}},
        {accesDesert,
         {frmMap->imgDesert, frmMap->aniZoomDesert, frmMap->imgCadenasDesert, frmMap->aniCadenasDesert}},
        {accesGrotte,
         {frmMap->imgGrotte, frmMap->aniZoomGrotte, frmMap->imgCadenasGrotte, frmMap->aniCadenasGrotte}},
        {accesChateau,
         {frmMap->imgChateau, frmMap->aniZoomChateau, frmMap->imgCadenasChateau, frmMap->aniCadenasChateau}},
    };
    for (const auto& [ouverte, zone] : zones) {
        zone.cadenas->setVisible(!ouverte);
        if (ouverte) {
            zone.wobble->stop();
            zone.zoom->start();
        } else {
            zone.wobble->start();
            zone.zoom->stop();
        }
    }
    frmMap->aniZoom->start();
    frmMap->aniBtnMenu->start();
    frmMap->setVisible(true);
    frmMap->bringToFront();
}

void TfMain::appliquerResolution(const QString& option) {
    if (!resolutionProposee(option))
        qWarning("Resolution \"%s\" is not offered: using the default", qPrintable(option));
    const QSize taille = resolutionAdaptee(option, availableClientSize());
    setClientSize(taille.width(), taille.height());
}

void TfMain::placerZonesCarte() {
    struct Place {
        ui::Image* image;
        int x, y, w, h;
    };
    const Place places[] = {
        {frmMap->imgForet, 176, 408, 297, 289},    {frmMap->imgVillage, 728, 728, 369, 256},
        {frmMap->imgJungle, 744, 64, 233, 249},    {frmMap->imgMontagnes, 1464, 88, 249, 193},
        {frmMap->imgDesert, 1664, 480, 193, 168},  {frmMap->imgGrotte, 1552, 839, 145, 129},
        {frmMap->imgChateau, 1232, 504, 161, 144},
    };
    const int largeur = clientSize().width(), hauteur = clientSize().height();
    for (const Place& p : places) {
        p.image->setPosition(QPointF(double(largeur * p.x) / 1920, double(hauteur * p.y) / 1080));
        p.image->setSize(QSizeF(double(largeur * p.w) / 1920, double(hauteur * p.h) / 1080));
    }
}

void TfMain::afficherJeu() {
    lblFPS->setVisible(frmGameMenu->showFPS);
    activerZoom = frmGameMenu->activerZoom;
    useJoypad = frmGameMenu->cbTypeControl->itemIndex() == 1;
    tJoypad->setEnabled(useJoypad);
    jeuOuvert_ = true;
    layZoneJeu->setVisible(true);
    layNiveau->setPosition(QPointF(0, 0));
    layIHM->setPosition(QPointF(0, 0));
    calculerDemiZoneJeu();
    initialiserFrame();
    allerAuNiveau(nomNiveau, -1, -1, 1);
}

void TfMain::afficherHistoire() {
    chargerSon(frmGameHistory->mpMusique, QString::fromLatin1(nomsSons::musiqueHistoire));
    chargerSon(frmGameHistory->mpClic, QString::fromLatin1(nomsSons::clic));
    frmGameHistory->musiques = frmGameMenu->musics;
    frmGameHistory->sons = frmGameMenu->sounds;
    // Shown first: a hidden frame is not laid out, and the story places the hero and the thief
    // from where the ring stands in the current window.
    frmGameHistory->setVisible(true);
    frmGameHistory->initialiser();
    frmGameHistory->bringToFront();
}

void TfMain::afficherCommentJouer() {
    chargerSon(frmGameHowToPlay->mpMusique, QString::fromLatin1(nomsSons::musiqueMenu));
    frmGameHowToPlay->musiques = frmGameMenu->musics;
    frmGameHowToPlay->sons = frmGameMenu->sounds;
    frmGameHowToPlay->Initialiser();
    frmGameHowToPlay->setVisible(true);
    frmGameHowToPlay->bringToFront();
}

void TfMain::rendreMemoireJeu() {
    // The zoomed copies of what play drew and the pictures no level shows any more: a level entered
    // later has its own decoded ahead from the map, and zooms them at its first frame as it always did.
    ui::forgetZoomedPictures();
    ui::Resources::forgetUnusedImages();
    ui::returnFreedMemory();
}

void TfMain::calculerDemiZoneJeu() {
    const double s = layZoneJeu->scaleX();
    const double w = layZoneJeu->width(), h = layZoneJeu->height();
    if (s == SCALE) {
        demiZoneJeuH = float(h * 0.5);
        demiZoneJeuW = float(w * 0.5);
    } else {
        demiZoneJeuH = float((h / SCALE) * 0.5);
        demiZoneJeuW = float((w / SCALE) * 0.5);
    }
}
