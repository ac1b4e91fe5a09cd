// Entering a level and emptying the planes. The level loader builds on these.
#include "game/tfmain.h"

#include "ui/label.h"
#include "ui/rectangle.h"

void TfMain::allerAuNiveau(const QString& nom, int colonne, int ligne, int plan) {
    Q_UNUSED(colonne);
    Q_UNUSED(ligne);
    Q_UNUSED(plan);
    lblNomNiveau->setText(nom);
}

void TfMain::initialiserConteneurs() {
    for (ui::Rectangle* conteneur :
         {recDecor, recDecorAnime, recDecorBloquant, recPlateforme, recPlateformeTournante, recBonus,
          recEnnemi, recSpeciaux, recDecor2, recDecorAnime2, recDecorBloquant2, recPlateforme2, recBonus2,
          recEnnemi2, recSpeciaux2}) {
        if (!conteneur)
            continue;
        const QList<ui::Control*> enfants = conteneur->childControls();
        qDeleteAll(enfants);
    }
}
