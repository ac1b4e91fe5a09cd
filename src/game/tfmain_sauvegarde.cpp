// Saved games on the main window: the writer (on each return to the world map) and the reader
// (from the menu's load list). The file format lives in screens/uutils_sauvegarde.
#include "game/tfmain.h"

#include "game/usounds.h"
#include "screens/tgamemenu.h"
#include "screens/uutils_brouillage.h"
#include "screens/uutils_fichiers.h"
#include "screens/uutils_sauvegarde.h"
#include "ui/floatanimation.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/listbox.h"
#include "ui/rectangle.h"
#include "ui/timer.h"

namespace {

// The fields a saved game holds, copied both ways so that a load applies all or nothing.
template <class De, class Vers> void copierPartie(De& de, Vers& vers) {
    vers.playerName = de.playerName;
    vers.difficulte = de.difficulte;
    vers.maxEnergie = de.maxEnergie;
    vers.aEpee = de.aEpee;
    vers.aEpee2 = de.aEpee2;
    vers.aEpee3 = de.aEpee3;
    vers.aSuperBottes = de.aSuperBottes;
    vers.nbVie = de.nbVie;
    vers.accesVillage = de.accesVillage;
    vers.accesJungle = de.accesJungle;
    vers.accesGrotte = de.accesGrotte;
    vers.accesDesert = de.accesDesert;
    vers.accesMontagnes = de.accesMontagnes;
    vers.accesChateau = de.accesChateau;
    vers.puissanceEpee = de.puissanceEpee;
    vers.nbBonus = de.nbBonus;
    vers.aNes = de.aNes;
    vers.aMS = de.aMS;
    vers.aPC = de.aPC;
    vers.aMD = de.aMD;
    vers.aSNES = de.aSNES;
    vers.aSuper = de.aSuper;
    vers.aNeo = de.aNeo;
    vers.aNesBonus = de.aNesBonus;
    vers.aMSBonus = de.aMSBonus;
    vers.aPCBonus = de.aPCBonus;
    vers.aMDBonus = de.aMDBonus;
    vers.aSNESBonus = de.aSNESBonus;
    vers.aSuperBonus = de.aSuperBonus;
    vers.endurance = de.endurance;
    vers.nbPoints = de.nbPoints;
    vers.tEnnemiToucheDelais = de.tEnnemiToucheDelais;
}

} // namespace

bool TfMain::sauvegarderPartie(const QString& nom) {
    TPartie partie;
    copierPartie(*this, partie);
    const TCourse course{niveau, tempsEcouleTotal, oneLife, consoleAttrapee, QDate::currentDate(), getOS()};
    // The zones open in the game itself, whether or not the file can be written.
    ouvrirZones(partie, course);
    accesVillage = partie.accesVillage;
    accesJungle = partie.accesJungle;
    accesGrotte = partie.accesGrotte;
    accesDesert = partie.accesDesert;
    accesMontagnes = partie.accesMontagnes;
    accesChateau = partie.accesChateau;
    QString erreur = QStringLiteral("the name cannot name a file");
    if (nomJoueurValide(nom)) {
        const QString texte = lignesPartie(partie, course).join(u'\n') + u'\n';
        const QString brouille = encoderTexte(texte, kCleSauvegarde1, kCleSauvegarde2, true) + u'\n';
        if (ecrireFichierTexte(getFichierSauvegarde(nom), brouille, &erreur))
            return true;
    }
    qWarning("Game of \"%s\" not saved: %s", qPrintable(nom), qPrintable(erreur));
    afficherMessage(QStringLiteral("Your game could not be saved."));
    return false;
}

bool TfMain::chargerPartie() {
    TGameMenu* m = frmGameMenu;
    // The menu's option: the window's copy is only brought up to date on the map.
    if (m->sounds)
        jouerSon(m->mpClic, volumeMusique);
    const QString nom = m->lbSaveStates->selectedText();
    if (nom.isEmpty())
        return true;
    QString erreur;
    TPartie partie;
    copierPartie(*this, partie);
    bool lisible = false;
    if (const auto brouille = lireFichierTexte(getFichierSauvegarde(nom), &erreur)) {
        const QString texte = decoderTexte(*brouille, kCleSauvegarde1, kCleSauvegarde2, true, &lisible);
        if (!lisible)
            erreur = QStringLiteral("scrambled text damaged");
        lisible = lisible && lirePartie(decouperLignes(texte), partie, &erreur);
    }
    if (!lisible) {
        qWarning("Save \"%s\" not loaded: %s", qPrintable(nom), qPrintable(erreur));
        m->lblInfo->setText(QStringLiteral("This save cannot be loaded."));
        return false;
    }
    copierPartie(partie, *this);
    tEnnemiTouche->setInterval(tEnnemiToucheDelais);
    m->layPlay->setOpacity(0);
    m->layPlay->setVisible(false);
    m->layLoad->setVisible(false);
    nbVieMaxOption = m->nbVie;
    opacity = m->opacity;
    aniBasculePlan1->setStartValue(opacity);
    aniBasculePlan2->setStopValue(opacity);
    afficherStage(TStage::map);
    return true;
}
