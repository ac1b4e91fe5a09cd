#pragma once

#include "ui/interpolation.h"

#include <QPixmap>
#include <QString>

// Picture, tile and easing helpers. They keep no state and know nothing of the game.

// Tile n (numbered from 1, row by row) of a sheet of `taille`-pixel tiles, `parLigne` per row.
// A number outside the sheet gives a transparent tile; a tile size or a row width of 0 or
// less gives a null pixmap.
QPixmap extraireTuile(int numero, int taille, int parLigne, const QPixmap& planche);

// A new width x height pixmap holding the source's rectangle at (x, y), clipped to the source;
// what lies outside the source stays transparent. Null when width or height is 0 or less.
QPixmap copierZone(const QPixmap& source, int x, int y, int largeur, int hauteur);

// Fills `bitmap` from a picture. In resource mode only the file name's base name counts, in
// any letter case, and only names containing ".png" load. Returns false, leaving the bitmap
// as it was, when nothing was loaded.
bool chargerImage(QPixmap& bitmap, const QString& fichier, bool depuisRessource = true);

// Easing names and animation-type words, compared exactly (callers lower-case them).
ui::Interpolation getInterpolation(const QString& nom);
ui::AnimationType getAnimationType(const QString& mot);

// The folder of the executable, without a trailing separator.
QString getCheminApplication();
// Tests point the game at another folder; an empty text restores the real one.
void remplacerCheminApplication(const QString& dossier);
