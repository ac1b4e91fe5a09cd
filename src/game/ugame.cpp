#include "game/ugame.h"

#include "game/placement.h"

#include <QStringList>

bool enSaut = false;
bool enMontee = false;
bool enDescente = false;

QRect lireHitBox(const QString& texte) {
    const QStringList f = texte.split(QLatin1Char(':'));
    auto champ = [&f](int i) { return i < f.size() ? entierSouple(f.at(i)) : 0; };
    return QRect(champ(0), champ(1), champ(2), champ(3));
}

bool hitBoxValide(const QString& texte) {
    const QStringList f = texte.split(QLatin1Char(':'));
    if (f.size() != 4)
        return false;
    int valeurs[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        valeurs[i] = f.at(i).trimmed().toInt(&ok);
        if (!ok)
            return false;
    }
    return valeurs[2] >= 0 && valeurs[3] >= 0;
}
