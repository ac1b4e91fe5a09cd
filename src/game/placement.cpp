/*
 * Reads placement strings into TPlacement values and turns their rows and columns into pixel
 * positions. lirePlacements fills each field through entierSouple; placementX and placementLigneY
 * multiply by the tile size in 64 bits and clamp back to int through borne, and a random column
 * adds half of one draw from urandom.
 */
#include "game/placement.h"

#include "game/uarrondi.h"
#include "game/urandom.h"

#include <QStringList>
#include <algorithm>
#include <climits>

// Base 10 is fixed: "010" reads 10, while "0x10" and a value beyond the int range fail and give
// defaut.
int entierSouple(const QString& texte, int defaut) {
    bool ok = false;
    const int v = texte.trimmed().toInt(&ok, 10);
    return ok ? v : defaut;
}

int entierSouple(const QString& texte) {
    return entierSouple(texte, 0);
}

namespace {

// "r(a,b)": a from after the first "(" to the ",", b from after the "," to the next ")".
void lireColonneAleatoire(const QString& champ, TPlacement& p) {
    // Example: "r(2,3)" gives column 2 and extent 3; "r(4)" gives column 4 and extent 0; a missing
    // ")" reads to the end of the field.
    const int ouvre = champ.indexOf(QLatin1Char('('));
    const int virgule = champ.indexOf(QLatin1Char(','), ouvre + 1);
    if (virgule < 0) {
        const int ferme = champ.indexOf(QLatin1Char(')'), ouvre + 1);
        p.colonne = entierSouple(champ.mid(ouvre + 1, ferme < 0 ? -1 : ferme - ouvre - 1));
        p.etendue = 0;
        return;
    }
    p.colonne = entierSouple(champ.mid(ouvre + 1, virgule - ouvre - 1));
    const int ferme = champ.indexOf(QLatin1Char(')'), virgule + 1);
    p.etendue = entierSouple(champ.mid(virgule + 1, ferme < 0 ? -1 : ferme - virgule - 1));
}

} // namespace

QList<TPlacement> lirePlacements(const QString& texte, bool ennemi) {
    QList<TPlacement> items;
    if (texte.isEmpty())
        return items;
    const QStringList morceaux = texte.split(QLatin1Char(';'));
    // position is the item's index among all items, skipped ones included: "1:2:3;;4:5:6" gives
    // positions 0 and 2.
    for (int i = 0; i < morceaux.size(); ++i) {
        const QStringList f = morceaux.at(i).split(QLatin1Char(':'));
        // An empty item splits into a single field, so it is dropped here too.
        if (f.size() < 3)
            continue;
        TPlacement p;
        p.position = i;
        p.index = entierSouple(f.at(0));
        p.ligne = entierSouple(f.at(1));
        // Outside enemy strings "r(2,3)" goes to entierSouple, fails, and the column counts 0.
        if (ennemi && f.at(2).contains(QLatin1String("r("))) {
            p.aleatoire = true;
            lireColonneAleatoire(f.at(2), p);
        } else {
            p.colonne = entierSouple(f.at(2));
        }
        items.append(p);
    }
    return items;
}

namespace {

// Absurd rows and columns must not overflow: pixels are kept within the int range.
int borne(qint64 v) {
    return static_cast<int>(std::clamp<qint64>(v, INT_MIN, INT_MAX));
}

} // namespace

int placementX(const TPlacement& p, int tileSize) {
    const qint64 x = qint64(p.colonne) * tileSize;
    if (!p.aleatoire)
        return borne(x);
    // Example: a=2, b=3, T=32 gives x=64 and a draw from below(192); half of it, rounded by
    // arrondir, is added to 64.
    const int tirage = urandom::below(borne(2 * qint64(p.etendue) * tileSize));
    return borne(x + arrondir(tirage * 0.5));
}

int placementLigneY(const TPlacement& p, int tileSize) {
    // Example: row 10 with tiles of 32 gives 320; a row large enough to overflow clamps to
    // INT_MAX.
    return borne(qint64(p.ligne) * tileSize);
}
