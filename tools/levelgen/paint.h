#pragma once

#include "level.h"

#include <QImage>
#include <QString>

// Paints a plane's decor picture at one pixel per level pixel from the zone's tile sheet (tiles of
// tileSize, numbered from 1 row by row). A null sheet paints nothing: the picture keeps the level's
// size and stays transparent.
QImage paintPlane(const LevelBuilder& level, int plane, const QImage& sheet);
