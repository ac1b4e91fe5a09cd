#pragma once

#include "pixel.h"

#include <QString>

// Shapes shared by decor, enemies, items and screens.

// A flickering flame standing on (cx, baseY), `h` pixels high; `frame` picks the flicker.
QImage flame(int w, int h, double cx, double baseY, double height, int frame);
// Draws a sheet of `frames` frames of w x h, each from fn(frame).
template <typename F> QImage framesOf(int frames, F fn) {
    std::vector<QImage> out;
    for (int f = 0; f < frames; ++f)
        out.push_back(fn(f));
    return sheetOf(out);
}
// A leafy crown: overlapping clumps around (cx, cy) within rx by ry, lit from the top left.
void foliage(Sketch& s, int material, double cx, double cy, double rx, double ry, int clumps, uint64_t seed);
// Two eyes looking right: whites, pupils at the front; (x, y) is the top-left of the first eye.
void eyes(Sketch& s, int x, int y, int gap, bool angry = false);

// One of the seven stolen consoles ("nes", "ms", "pc", "md", "snes", "super", "neo") with its pad,
// fitted to a w x h picture, outlined.
QImage consoleArt(const QString& model, int w, int h);
// A four-pointed twinkle of radius r centred on (cx, cy), painted straight into the image.
void twinkle(QImage& img, int cx, int cy, int r, QRgb colour = 0xffffffff);
// Big outlined letters for titles: `text` at `scale` with a vertical gradient from top to bottom
// colour, a two-step dark outline and a drop shadow; centred in a w x h picture.
QImage titleText(const QString& text, int w, int h, int scale, QRgb top, QRgb bottom);
