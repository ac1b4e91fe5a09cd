// Lives and the end of the game: a fall below the level or an empty energy gauge costs a life and
// restarts the level; with no life left the game ends on the game-over layer with a high-score row.
#include "game/tfmain.h"

#include "game/uarrondi.h"
#include "game/usounds.h"
#include "game/vxrtimeline.h"
#include "ui/bitmaplistanimation.h"
#include "ui/effect.h"
#include "ui/image.h"
#include "ui/layout.h"
#include "ui/mediaplayer.h"
#include "ui/timer.h"

#include <QDate>

bool TfMain::estFinDeJeu() {
    if (nbVie <= 0) {
        tempsEcoule += maintenant() - heureDebut;
        return true;
    }
    // More than the hero's own height below the level's bottom.
    if (bornerEnBas && joueur->y() > layNiveau->height() + joueur->height()) {
        if (sons)
            jouerSon(MediaTomber, volumeSon);
        tGameloop->setEnabled(false);
        tFPS->setEnabled(false);
        --nbVie;
        tempsEcoule += maintenant() - heureDebut;
        initialiserNiveau(false, -1, -1, 1);
        return false;
    }
    if (nbEnergie <= 0)
        mourir();
    return false;
}

// The death animation plays without ticks; its end restarts the level (aniPlayerFinish).
void TfMain::mourir() {
    tGameloop->setEnabled(false);
    tFPS->setEnabled(false);
    --nbVie;
    effetTouche->setEnabled(false);
    aniPlayer->setAnimationBitmap(direction == TDirection::droite ? playerMort : playerMortGauche);
    oneLife = false;
    if (sons)
        jouerSon(mpJoueurMeurt, volumeSon);
    tempsEcoule += maintenant() - heureDebut;
    aniPlayer->setDuration(1.0);
    aniPlayer->setLoop(false);
    aniPlayer->setAnimationCount(6);
    estMort = true;
    oldAnimation = TAnimationJoueur::mort;
    aniPlayer->start();
}

void TfMain::aniPlayerFinish(ui::Animation* /*Sender*/) {
    if (aniPlayer->loop())
        return;
    if (estMort) {
        const int colonne = TileSize != 0 ? arrondir(double(playerStartPosX) / TileSize) : -1;
        const int ligne = TileSize != 0 ? arrondir(double(playerStartPosY) / TileSize) : -1;
        initialiserNiveau(false, colonne, ligne, 1);
        return;
    }
    // A one-shot animation such as a sword stroke ended.
    attaqueEncours = toucheAction = gestionAttaqueEncours = false;
    aniPlayer->setAnimationBitmap(direction == TDirection::droite ? playerIdle : playerIdleGauche);
    aniPlayer->setAnimationCount(8);
    aniPlayer->setLoop(true);
    aniPlayer->setDuration(0.8);
    aniPlayer->setInverse(false);
    aniPlayer->start();
}

void TfMain::terminerPartie() {
    MediaMusique->stop();
    if (musiques)
        jouerSon(mpMusiqueGameover, volumeMusique);
    arreterJeu();
    MediaMusiqueBoss->stop();
    layZoneJeu->setVisible(false);
    rangerZoneJeu();
    if (layIHMMobile->isVisible())
        layIHMMobile->setVisible(false);
    layGameOver->bringToFront();
    layGameOver->setVisible(true);
    ajouterHighScore();
    tGameloop->setEnabled(false);
    tFPS->setEnabled(false);
}

void TfMain::arreterJeu() {
    MediaMusique->stop();
    tGameloop->setEnabled(false);
    initialiserConteneurs();
}

void TfMain::ajouterHighScore() {
    THighScore ligne;
    ligne.nom = playerName.left(THighScoreTable::NomMax);
    ligne.score = nbPoints;
    ligne.date = QDate::currentDate();
    ligne.difficulte = int(difficulte);
    QString erreur;
    if (!memHighScore.ajouter(ligne, &erreur))
        qWarning("High score not saved: %s", qPrintable(erreur));
}

// The platform that fell leaves the level once its timeline has stopped; the timeline comes back
// home. The platform is kept aside: a lost life puts it back.
void TfMain::libererPlateformeTombe() {
    if (!aniPlateformeTombeJouee || aniPlateformeTombe->isRunning)
        return;
    auto* plateforme = qobject_cast<ui::Image*>(aniPlateformeTombe->parent());
    aniPlateformeTombe->setParent(this);
    aniPlateformeTombeJouee = false;
    for (TPlateformeTombee& t : plateformesTombees_) {
        if (plateforme && t.image == plateforme && !t.garee) {
            if (ui::Control* conteneur = plateforme->parentControl())
                conteneur->removeChild(plateforme);
            t.garee.reset(plateforme);
            return;
        }
    }
    if (plateforme) {
        if (ui::Control* conteneur = plateforme->parentControl())
            conteneur->removeChild(plateforme);
        delete plateforme;
    }
}
