/*
 * Reads the colon-separated movement, rotation and path texts into plain values, leniently: a
 * missing field reads as empty and a field that is not a number takes a default. lireMouvement and
 * lireRotation share the "none" test, the field accessor and the duration floor; integers go
 * through entierSouple, decimals through nombreSouple.
 */
#include "game/movementtext.h"

#include "game/placement.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

// A ',' becomes '.', so "1,5" and "1.5" both read 1.5; a result that is not finite also gives
// defaut.
double nombreSouple(const QString& texte, double defaut) {
    QString t = texte.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok && std::isfinite(v) ? v : defaut;
}

namespace {

// A field past the end reads as an empty string, which the number readers turn into their default.
QString champ(const QStringList& f, int i) {
    return i < f.size() ? f.at(i) : QString();
}

TAxeMouvement axeDe(const QString& mot) {
    const QString m = mot.toLower();
    if (m == QLatin1String("x"))
        return TAxeMouvement::x;
    if (m == QLatin1String("y"))
        return TAxeMouvement::y;
    if (m == QLatin1String("o"))
        return TAxeMouvement::o;
    if (m == QLatin1String("r"))
        return TAxeMouvement::r;
    if (m == QLatin1String("xy"))
        return TAxeMouvement::xy;
    return TAxeMouvement::inconnu;
}

// A non-integer gives 5, then anything below dureeMouvementMin is raised: "abc" reads 5, "0" and
// "-3" read 1.
int duree(const QString& texte) {
    return std::max(dureeMouvementMin, entierSouple(texte, 5));
}

// split always returns at least one item, so first() is safe; a blank text or a first field "NONE"
// in any case means no movement.
bool estAucun(const QString& texte, const QStringList& f) {
    return texte.trimmed().isEmpty() || f.first().compare(QLatin1String("none"), Qt::CaseInsensitive) == 0;
}

} // namespace

// Example: "x:3:4:linear:in:loop" gives axis x, 3 seconds, 4 tiles, looping, no auto-reverse and
// no delay.
TMouvement lireMouvement(const QString& texte) {
    TMouvement m;
    const QStringList f = texte.split(QLatin1Char(':'));
    if (estAucun(texte, f))
        return m;
    m.axe = axeDe(f.first());
    m.duree = duree(champ(f, 1));
    m.distance = entierSouple(champ(f, 2));
    m.interpolation = champ(f, 3).toLower();
    m.typeAnimation = champ(f, 4).toLower();
    m.boucle = champ(f, 5).compare(QLatin1String("loop"), Qt::CaseInsensitive) == 0;
    m.autoReverse = champ(f, 6).compare(QLatin1String("autoreverse"), Qt::CaseInsensitive) == 0;
    // An eighth field, even an empty one, sets aDelai; "-2" and "abc" then read 0, "1,5" reads
    // 1.5.
    if (f.size() >= 8) {
        m.aDelai = true;
        m.delai = std::max(0.0, nombreSouple(f.at(7)));
    }
    return m;
}

// Any text that is not "none" makes an active rotation; unlike a movement, the offsets come first
// and the duration third.
TRotation lireRotation(const QString& texte) {
    TRotation r;
    const QStringList f = texte.split(QLatin1Char(':'));
    if (estAucun(texte, f))
        return r;
    r.active = true;
    r.decalageY = nombreSouple(champ(f, 0));
    r.decalageX = nombreSouple(champ(f, 1));
    r.duree = duree(champ(f, 2));
    r.interpolation = champ(f, 3).toLower();
    r.typeAnimation = champ(f, 4).toLower();
    r.boucle = champ(f, 5).compare(QLatin1String("loop"), Qt::CaseInsensitive) == 0;
    r.autoReverse = champ(f, 6).compare(QLatin1String("autoreverse"), Qt::CaseInsensitive) == 0;
    r.angleDebut = entierSouple(champ(f, 7));
    r.angleFin = entierSouple(champ(f, 8));
    return r;
}

// Example: "1:2;;3" gives (1,2) then (3,0): the empty item is skipped and the missing dy counts 0.
QList<QPoint> lireChemin(const QString& texte) {
    QList<QPoint> points;
    if (texte.isEmpty())
        return points;
    for (const QString& item : texte.split(QLatin1Char(';'))) {
        if (item.trimmed().isEmpty())
            continue;
        const QStringList f = item.split(QLatin1Char(':'));
        points.append(QPoint(entierSouple(champ(f, 0)), entierSouple(champ(f, 1))));
    }
    return points;
}
