#pragma once

#include <QList>
#include <QString>

// Placement strings: items separated by ";", each "index:row:column" (fields past the third ignored).
// An element's left edge is on column x TileSize and its bottom edge on row x TileSize. An enemy's
// column may be "r(a,b)": column a plus a random offset of up to b tiles.

// Lenient integer of the level texts: surrounding blanks allowed, anything else that is not a decimal
// integer counts 0. Reads the same on every machine (no locale).
int entierSouple(const QString& texte);
// As entierSouple with another default for a field that is not an integer.
int entierSouple(const QString& texte, int defaut);

struct TPlacement {
    int position = 0;       // the item's position in its string, from 0 (element names use it)
    int index = 0;          // element index in the kind's catalogue
    int ligne = 0;          // row of the bottom edge, in tiles
    int colonne = 0;        // column of the left edge, in tiles (a of a random column)
    bool aleatoire = false; // the column is "r(a,b)"
    int etendue = 0;        // b of a random column, in tiles

    bool operator==(const TPlacement&) const = default;
};

// Reads every item of a placement string. An empty text has no items. Empty items and items with
// fewer than three fields place nothing and are skipped; the other items keep their own position.
// Only enemy strings read "r(a,b)" (enemy true); elsewhere it is not a number and counts 0.
QList<TPlacement> lirePlacements(const QString& texte, bool ennemi = false);

// The element's left edge in pixels. A random column draws from the game's one random generator:
// a x tileSize + arrondir(below(2 x b x tileSize) x 0.5), from a x T to (a + b) x T inclusive.
int placementX(const TPlacement& p, int tileSize);
// The row line in pixels: the element's Y is this minus its height.
int placementLigneY(const TPlacement& p, int tileSize);
