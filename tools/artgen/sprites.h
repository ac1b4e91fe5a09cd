#pragma once

#include "pixel.h"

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
