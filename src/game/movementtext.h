#pragma once

#include <QList>
#include <QPoint>
#include <QString>

// Movement texts of platforms and enemies: "none", or
// "axis:duration:distance:easing:type:loop:autoreverse[:delay]". Reading only; the animation that
// plays a movement is built elsewhere from this value.

enum class TAxeMouvement {
    aucun,  // "none" in any case, or an empty text: nothing moves
    x,      // "position.X", distance in tiles
    y,      // "position.Y", distance in tiles
    o,      // "opacity" from 0 to the distance
    r,      // "rotationAngle" from 0 to the distance in degrees
    xy,     // an x and a y animation over the same tiles
    inconnu // another word: an animation that drives no property
};

// Shortest pass: a duration of 0 or less would finish a pass at once and turn an enemy around on
// every frame, so it is raised to one second.
constexpr int dureeMouvementMin = 1;

struct TMouvement {
    TAxeMouvement axe = TAxeMouvement::aucun;
    int duree = 5;         // seconds for one pass: 5 when not a whole number, at least dureeMouvementMin
    int distance = 0;      // tiles (x, y, xy), final opacity (o) or angle in degrees (r); 0 when not a number
    QString interpolation; // easing word, lower-cased ("sinusoidal", "linear"...)
    QString typeAnimation; // "in", "out", "inout"... lower-cased
    bool boucle = false;   // sixth field "loop", any case
    bool autoReverse = false; // seventh field "autoreverse", any case
    bool aDelai = false;      // the text has an eighth field
    double delai = 0;         // its seconds: '.' or ',' as separator, 0 when not a number or negative

    bool actif() const { return axe != TAxeMouvement::aucun; }
};

// Missing fields of a short text read as empty fields: duration 5, distance 0, linear, in, no loop,
// no auto-reverse, no delay.
TMouvement lireMouvement(const QString& texte);

// Rotating platform text: "offsetY:offsetX:duration:easing:type:loop:autoreverse:startAngle:stopAngle",
// or "none". Offsets are level pixels before the zoom; the start angle is an angle, not a delay: the
// rotation starts at once.
struct TRotation {
    bool active = false;
    double decalageY = 0;
    double decalageX = 0;
    int duree = 5; // as TMouvement::duree
    QString interpolation;
    QString typeAnimation;
    bool boucle = false;
    bool autoReverse = false;
    int angleDebut = 0;
    int angleFin = 0;
};
TRotation lireRotation(const QString& texte);

// Path text of an enemy: points "dx:dy" separated by ";", relative to the placed position. Empty points
// are skipped and a missing or non-integer coordinate counts 0.
QList<QPoint> lireChemin(const QString& texte);

// Decimal number with '.' or ',' as separator, the same on every machine; defaut when not a number.
double nombreSouple(const QString& texte, double defaut = 0);
