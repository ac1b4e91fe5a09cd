// Entering a level and clearing one.
#include "game/tfmain.h"

#include "game/tscrolling.h"
#include "game/usounds.h"
#include "game/vxrtimeline.h"
#include "ui/animation.h"
#include "ui/effect.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/mediaplayer.h"
#include "ui/pixelart.h"
#include "ui/rectangle.h"
#include "ui/scheduler.h"
#include "ui/timer.h"

// The one road into a level and back to the world map ("map", in any case). colonne and ligne are a
// start tile (-1 for the level's own start), plan 1 the front plane, 2 the back plane.
void TfMain::allerAuNiveau(const QString& nom, int colonne, int ligne, int plan) {
    tempsEcouleTotal += tempsEcoule;
    if (nom.toLower() == QLatin1String("map")) {
        retournerCarte();
        return;
    }
    const TChargementNiveau r = chargerNiveau(nom);
    for (const QString& a : r.avertissements)
        qWarning("%s", qPrintable(a));
    if (!r.ok) {
        // A level that is not embedded cannot be entered: the world map is shown instead.
        qWarning("%s", qPrintable(r.erreur));
        quitterVersCarte();
        return;
    }
    lblPlan->setText(QString::number(plan));
    chargerSon(MediaMusique, musique);
    switch (difficulte) {
    case TDifficulte::facile:
        maxTime = MaxTimeEasy;
        break;
    case TDifficulte::normal:
        maxTime = MaxTimeNormal;
        break;
    case TDifficulte::difficile:
        maxTime = MaxTimeDifficult;
        break;
    }
    // The time left in the previous level of a linked exit carries over, whatever the difficulty.
    if (!niveauBonus && saveTime != 0)
        maxTime = saveTime;
    // The load took time the frame's "now" has not seen: the level's clock and what starts with the
    // level (the name, the Ready, the door's focus-in) count from the end of the load.
    ui::Scheduler::instance().catchUp();
    initialiserNiveau(true, colonne, ligne, plan);
}

// The saved game is written, then the zone's bonus stage opens when the console was caught in time.
void TfMain::retournerCarte() {
    // Counted once: entering the bonus stage from here adds nothing more.
    tempsEcoule = 0;
    sauvegarderPartie(playerName);
    arreterNiveau();
    if (consoleAttrapee && lblChrono->text().toLower() != QLatin1String("bonus"))
        allerAuNiveau(nomNiveauBonus, -1, -1, 1);
    else
        afficherStage(TStage::map);
}

void TfMain::arreterNiveau() {
    MediaMusique->stop();
    MediaMusiqueBoss->stop();
    tGameloop->setEnabled(false);
    initialiserConteneurs();
    rangerZoneJeu();
}

void TfMain::quitterVersCarte() {
    arreterNiveau();
    afficherStage(TStage::map);
}

QList<ui::Control*> TfMain::conteneursNiveau() const {
    return {recBonus,       recEnnemi, recPlateforme,     recPlateformeTournante,
            recDecorAnime,  recDecor,  recDecorBloquant,  recDecorDevant,
            recSpeciaux,    recBonus2, recEnnemi2,        recPlateforme2,
            recDecorAnime2, recDecor2, recDecorBloquant2, recSpeciaux2};
}

namespace {

// Animations stop where they are, without their finish events (an enemy's would start it again),
// and effects go dark, all the way down.
void arreterTout(QObject* objet) {
    const QObjectList enfants = objet->children();
    for (QObject* enfant : enfants)
        arreterTout(enfant);
    if (auto* a = qobject_cast<ui::Animation*>(objet)) {
        a->setOnFinish(nullptr);
        a->setOnProcess(nullptr);
        a->stopAtCurrent();
    } else if (auto* e = qobject_cast<ui::Effect*>(objet)) {
        e->setEnabled(false);
    }
}

// Taken off its parent and the scene while still whole, then freed: the scene forgets a whole item
// at once, while freeing one still in it costs a search of the scene's index (hundreds of times slower).
void liberer(ui::Control* controle) {
    if (ui::Control* parent = controle->parentControl())
        parent->removeChild(controle);
    delete controle;
}

} // namespace

void TfMain::SupprimerAnimations(ui::Control* unRec) {
    if (!unRec)
        return;
    const QList<ui::Control*> enfants = unRec->childControls();
    for (qsizetype i = enfants.size() - 1; i >= 0; --i) {
        arreterTout(enfants.at(i));
        liberer(enfants.at(i));
    }
    const QList<QObject*> restes = unRec->childObjects();
    qDeleteAll(restes);
}

// The falling-platform timeline stops where it is and comes back from the platform it moved.
void TfMain::rappelerChutePlateforme() {
    if (aniPlateformeTombe && aniPlateformeTombe->parent() != this) {
        aniPlateformeTombe->clear();
        if (aniPlateformeTombe->running())
            aniPlateformeTombe->stopAtCurrent();
        aniPlateformeTombe->isRunning = false;
        aniPlateformeTombe->setParent(this);
    }
    aniPlateformeTombeJouee = false;
}

void TfMain::rendrePiecesPretees() {
    rappelerChutePlateforme();
    oublierPlateformesTombees();
    if (recEnergieEnnemi && recEnergieEnnemi->parent() != layNiveau) {
        recEnergieEnnemi->setVisible(false);
        layNiveau->addChild(recEnergieEnnemi);
    }
    if (effetToucheEnnemi && effetToucheEnnemi->parent() != this) {
        effetToucheEnnemi->setEnabled(false);
        effetToucheEnnemi->setParent(this);
    }
    animationAArreter = nullptr;
    if (tEnnemiTouche)
        tEnnemiTouche->setEnabled(false);
}

void TfMain::initialiserConteneurs() {
    rendrePiecesPretees();
    for (ui::Control* conteneur : conteneursNiveau())
        SupprimerAnimations(conteneur);
    // The parallax layers go with the level: off the play area and released.
    const QList<TScrolling*> couches = listeScrollings;
    listeScrollings.clear();
    for (TScrolling* couche : couches)
        liberer(couche);
    listeBonus.clear();
    listeEnnemis.clear();
    listeSpecial.clear();
    listePlateformes.clear();
    listeDecor.clear();
    listeDecorsTileset.clear();
    nbBonusMax = 0;
    // The zoomed copies of the level's pictures go with it: what is kept never grows past one level.
    ui::forgetZoomedPictures();
}
