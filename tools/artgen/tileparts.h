#pragma once

#include "pixel.h"

#include <QString>

// What the non-ground tiles of a zone's sheet are drawn from.
struct TileKit {
    QString zone;
    Tones top, body, stone, wood;
    uint32_t seed;
};

void paintBlocks(QImage& sheet, const TileKit& kit);          // 14 solid block, 16 bridge plank
void paintTileDecorations(QImage& sheet, const TileKit& kit); // 17-24, standing on the tile's bottom row
void paintBackdrops(QImage& sheet, const TileKit& kit);       // 25-32, opaque interior and backdrop tiles
// The back-plane sheet: the same shapes, darker, cooler and lower in contrast.
QImage backPlane(const QImage& front, QRgb tint);
