/*
 * Holds the movement flags the hit tests share with the player movement, and reads hit box texts
 * two ways: leniently for play, strictly for checking a text.
 */
#include "game/ugame.h"

#include "game/placement.h"

#include <QStringList>

#include <algorithm>
#include <climits>

bool enSaut = false;
bool enMontee = false;
bool enDescente = false;

namespace {

// The last pixel of a span, kept inside the int range (QRect's own sum would overflow).
int dernier(int debut, int taille) {
    return int(std::clamp<qint64>(qint64(debut) + taille - 1, INT_MIN, INT_MAX));
}

} // namespace

QRect lireHitBox(const QString& texte) {
    const QStringList f = texte.split(QLatin1Char(':'));
    auto champ = [&f](int i) { return i < f.size() ? entierSouple(f.at(i)) : 0; };
    const int x = champ(0), y = champ(1);
    // The corners give width w and height h: x 10 with w 0 puts the right edge at 9, an empty
    // rectangle.
    return QRect(QPoint(x, y), QPoint(dernier(x, champ(2)), dernier(y, champ(3))));
}

bool hitBoxValide(const QString& texte) {
    const QStringList f = texte.split(QLatin1Char(':'));
    if (f.size() != 4)
        return false;
    int valeurs[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        // Blanks around a field are allowed; anything toInt rejects fails the whole text.
        valeurs[i] = f.at(i).trimmed().toInt(&ok);
        if (!ok)
            return false;
    }
    return valeurs[2] >= 0 && valeurs[3] >= 0;
}
