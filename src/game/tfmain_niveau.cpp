// Entering a level and clearing one.
#include "game/tfmain.h"

#include "game/tscrolling.h"
#include "game/vxrtimeline.h"
#include "ui/animation.h"
#include "ui/effect.h"
#include "ui/image.h"
#include "ui/layout.h"
#include "ui/rectangle.h"
#include "ui/timer.h"

void TfMain::allerAuNiveau(const QString& nom, int colonne, int ligne, int plan) {
    Q_UNUSED(colonne);
    Q_UNUSED(ligne);
    Q_UNUSED(plan);
    const TChargementNiveau r = chargerNiveau(nom);
    if (!r.ok)
        qWarning("%s", qPrintable(r.erreur));
    for (const QString& a : r.avertissements)
        qWarning("%s", qPrintable(a));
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

void TfMain::rendrePiecesPretees() {
    if (aniPlateformeTombe && aniPlateformeTombe->parent() != this) {
        aniPlateformeTombe->clear();
        if (aniPlateformeTombe->running())
            aniPlateformeTombe->stopAtCurrent();
        aniPlateformeTombe->isRunning = false;
        aniPlateformeTombe->setParent(this);
    }
    aniPlateformeTombeJouee = false;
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
}
