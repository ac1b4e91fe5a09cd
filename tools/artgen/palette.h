#pragma once

#include "pixel.h"

#include <QString>

// The colours of one zone. Tiles, decor, enemies and backgrounds of the zone take their materials
// from here (three tones each, derived with tones()), so a zone keeps to a small palette.
struct ZonePalette {
    QRgb skyTop, skyBottom; // far background gradient
    QRgb far, near;         // silhouettes of the far and near parallax layers
    QRgb top;               // ground surface: grass, snow, sand, stone, planks
    QRgb fill;              // ground body: earth, rock, sandstone
    QRgb stone;             // blocks and walls
    QRgb wood;              // bridges, fences, posts
    QRgb leaf;              // foliage
    QRgb accent;            // flowers, fruit, gems
    QRgb accent2;           // a second accent
    QRgb backTint;          // the back plane leans towards this colour
    bool interior;          // houses and tavern: no sky
};

const ZonePalette& zonePalette(const QString& zone);
