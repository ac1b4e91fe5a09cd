// Zone decor: still and animated sprites standing on their bottom row (hanging ones on their top).

#include "decorkit.h"
#include "draw.h"
#include "palette.h"
#include "sprites.h"

#include <cmath>
#include <functional>
#include <map>

namespace {

// Every entry of decorTable has the Frame signature that follows: frame size, frame index and zone
// palette.
constexpr double kPi = 3.14159265358979;
using Frame = std::function<QImage(int w, int h, int frame, const ZonePalette& z)>;

QImage tree(int w, int h, int, const ZonePalette& z) {
    Sketch s(w, h);
    const int bark = s.material(tones(z.wood), Shade::Volume);
    const int leaf = s.material(tones(z.leaf), Shade::Volume);
    const double cx = w / 2.0;
    s.begin(bark);
    // The trunk tapers from 14 px wide at the bottom row to 7 px at 45% of the height.
    s.polygon({{cx - 7, h - 1.0}, {cx - 3.5, h * 0.45}, {cx + 3.5, h * 0.45}, {cx + 7, h - 1.0}});
    s.polygon({{cx - 11, h - 1.0}, {cx - 5, h - 9.0}, {cx - 3, h - 1.0}}); // roots
    s.polygon({{cx + 11, h - 1.0}, {cx + 5, h - 9.0}, {cx + 3, h - 1.0}});
    s.begin(bark);
    s.capsule(cx + 2, h * 0.55, cx + 14, h * 0.4, 2.2); // a branch
    // The canopy's last argument comes from the size alone: 48 x 64 gives 48 * 31 + 64 = 1552, so
    // a given size always passes the same value.
    foliage(s, leaf, cx, h * 0.33, w * 0.45, h * 0.3, 8, uint64_t(w * 31 + h));
    QImage img = s.render();
    return img;
}

QImage pineTree(int w, int h, int, const ZonePalette& z, bool snowy) {
    Sketch s(w, h);
    const int bark = s.material(tones(z.wood));
    const int leaf = s.material(tones(z.leaf), Shade::Volume);
    const int snow = s.material(tones(hex(0xf4f8ff)), Shade::Flat);
    const double cx = w / 2.0;
    s.begin(bark);
    s.rect(int(cx) - 3, h - 16, 6, 15);
    for (int k = 0; k < 4; ++k) {
        // Each tier starts 22% of (h - 20) below the last and is 36% of it deep, so tiers overlap;
        // with h = 80 tier 0 spans y = 4 to 25.6 and tier 3 spans 43.6 to 65.2 with half-widths 10
        // and 29.5.
        const double top = 4 + k * (h - 20) * 0.22, bottom = top + (h - 20) * 0.36, half = 10 + k * 6.5;
        s.begin(leaf, true);
        s.polygon({{cx, top}, {cx + half, bottom}, {cx - half, bottom}});
        // Without snow each tier is only the green triangle.
        if (!snowy)
            continue;
        s.begin(snow);
        // The snow patch's right corner is at 35% of the tier's depth and the left at 42%, so the
        // cap slopes down to the left.
        s.polygon({{cx, top + 1},
                   {cx + half * 0.35, top + (bottom - top) * 0.35},
                   {cx - half * 0.45, top + (bottom - top) * 0.42}});
    }
    return s.render();
}

QImage bush(int w, int h, int, const ZonePalette& z) {
    Sketch s(w, h);
    const Tones t = tones(z.leaf);
    // Canopy centred at 62% of the height with a fixed last argument of 7, so every bush of one
    // size comes out alike.
    foliage(s, s.material(t, Shade::Volume), w / 2.0, h * 0.62, w * 0.46, h * 0.42, 6, 7);
    // A group begun with -1 covers the bottom row.
    s.begin(-1);
    s.rect(0, h - 1, w, 1);
    QImage img = s.render();
    return img;
}

QImage logPile(int w, int h, int, const ZonePalette& z) {
    Sketch s(w, h);
    const int bark = s.material(tones(z.wood), Shade::Rim);
    const int cut = s.material(tones(mix(z.wood, hex(0xf0d8a0), 0.55)), Shade::Flat);
    s.begin(bark);
    // The log body is a fixed rectangle inset 6 px from the left and top.
    s.rect(6, 6, w - 14, h - 8);
    s.begin(cut, true);
    // The cut face is an ellipse at the right end as tall as the body; the detail pixel at its
    // centre marks the core in a darker wood.
    s.ellipse(w - 9, h / 2.0 + 1, 5.5, (h - 8) / 2.0);
    s.detail(w - 9, h / 2 + 1, mix(z.wood, kOutline, 0.4));
    s.begin(s.material(tones(z.leaf)));
    // Two leaf tufts at fixed pixel positions on top of the pile.
    s.disc(14, 7, 3);
    s.disc(20, 6, 2.5);
    return s.render();
}

QImage flowers(int w, int h, int f, const ZonePalette& z) {
    Sketch s(w, h);
    const int stem = s.material(tones(z.leaf));
    const int petal[] = {s.material(tones(z.accent), Shade::Volume),
                         s.material(tones(z.accent2), Shade::Volume)};
    const double xs[] = {8, 16, 24}, tops[] = {12, 7, 14};
    for (int i = 0; i < 3; ++i) {
        // f * π / 2 repeats every 4 frames, and the 1.3 rad offset per stem keeps the three stems
        // out of step.
        const double sway = 1.6 * std::sin(f * kPi / 2 + i * 1.3);
        s.begin(stem);
        s.capsule(xs[i], h - 2, xs[i] + sway, tops[i] + 3, 0.7);
        s.begin(stem);
        // The stem's leaf moves up 1 px per stem index.
        s.ellipse(xs[i] + 2.5, h - 7.0 - i, 2.2, 1.0);
        // Stems 0 and 2 take accent and stem 1 takes accent2.
        s.begin(petal[i % 2]);
        s.disc(xs[i] + sway, tops[i], 3.2);
        s.detail(int(xs[i] + sway), int(tops[i]), hex(0xfff2a0));
    }
    return s.render();
}

// Fireflies big and bright enough to find in the dark: a hot core, a yellow glow and a faint halo,
// each blinking on its own beat.
QImage fireflies(int w, int h, int f, const ZonePalette&) {
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(kClear);
    // A fixed seed gives every frame and call the same paths, so only the time along them changes.
    Rng r(5);
    for (int i = 0; i < 7; ++i) {
        const double ax = r.range(10, w / 2.0 - 5), ay = r.range(6, h / 2.0 - 5), ph = r.range(0, 2 * kPi);
        const double t = 2 * kPi * f / 6 + ph;
        // x follows sin(t) and y sin(2t + ph), a figure-of-eight path; t advances 2π / 6 per
        // frame, so the path loops every 6 frames.
        const int x = int(w / 2.0 + ax * std::sin(t)), y = int(h / 2.0 + ay * std::sin(2 * t + ph));
        // Each firefly dims one frame in four, and the + i puts different fireflies on different
        // frames.
        const bool bright = (f + i) % 4 != 0;
        // Each glow is a disc of radius 3.2 in three rings: halo up to 3.2, yellow glow inside 2.1
        // and the core inside 1.1, each dimmer when not bright.
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx) {
                const double d = std::hypot(dx, dy);
                if (!img.valid(x + dx, y + dy) || d > 3.2)
                    continue;
                QRgb c = withAlpha(hex(0xd8f060), bright ? 90 : 50);
                if (d < 2.1)
                    c = withAlpha(hex(0xfff070), bright ? 210 : 120);
                if (d < 1.1)
                    c = bright ? hex(0xffffe8) : hex(0xe8f080);
                // Comparing alpha keeps the strongest value where two glows overlap, so a faint
                // halo never covers another firefly's core.
                if (qAlpha(c) > qAlpha(img.pixel(x + dx, y + dy))) // the brighter glow wins
                    img.setPixel(x + dx, y + dy, c);
            }
    }
    return img;
}

QImage palm(int w, int h, int, const ZonePalette& z) {
    Sketch s(w, h);
    const int bark = s.material(tones(z.wood));
    const int leaf = s.material(tones(z.leaf), Shade::Volume);
    const double cx = w / 2.0, top = 24;
    for (int y = int(top); y < h - 1; y += 5) { // ringed trunk
        // The lean grows with the square of the distance from the bottom: with h = 96 the top ring
        // at y = 24 is moved 6 * (72/96)^2 ≈ 3.4 px, the bottom rings almost nothing.
        const double bend = 6 * std::pow((h - y) / double(h), 2);
        s.begin(bark);
        s.ellipse(cx + bend - 2, y + 2.5, 4.2, 3.0);
    }
    for (int k = 0; k < 6; ++k) {
        // Six fronds at angles from -π to 0 in steps of π/5 fan across the upper half, left to
        // right.
        const double a = -kPi + k * kPi / 5;
        s.begin(leaf, true);
        std::vector<QPointF> pts;
        for (int i = 0; i <= 10; ++i) {
            // d steps 4.8% of w per point and the droop grows as i², reaching 20 px at the tip (i
            // = 10).
            const double d = i * (w * 0.048), droop = i * i * 0.2;
            // The upper edge sits 5 - 0.45i above the midline and the lower edge, added in
            // reverse, 6 - 0.5i below; the frond is 11 px thick at the crown and 1.5 px at the
            // tip.
            pts.push_back({cx + 4 + std::cos(a) * d, top + std::sin(a) * d * 0.5 + droop - (5 - i * 0.45)});
        }
        for (int i = 10; i >= 0; --i) {
            const double d = i * (w * 0.048), droop = i * i * 0.2;
            pts.push_back({cx + 4 + std::cos(a) * d, top + std::sin(a) * d * 0.5 + droop + (6 - i * 0.5)});
        }
        s.polygon(pts);
    }
    s.begin(s.material(tones(hex(0x8a5a30)), Shade::Volume));
    s.disc(cx + 2, top + 5, 3);
    s.disc(cx + 7, top + 6, 3);
    return s.render();
}

QImage fern(int w, int h, int, const ZonePalette& z) {
    Sketch s(w, h);
    const int leaf = s.material(tones(z.leaf));
    for (int k = 0; k < 7; ++k) {
        // Seven fronds from -0.95π to -0.05π in steps of 0.15π; k = 3 points straight up.
        const double a = -kPi * 0.95 + k * kPi * 0.15;
        // Length peaks at 0.75h for the middle frond and drops 0.09h per step outward, to 0.48h at
        // the ends.
        const double len = h * (0.75 - std::abs(k - 3) * 0.09);
        s.begin(leaf, true);
        std::vector<QPointF> pts;
        const double bx = w / 2.0, by = h - 2.0;
        for (int i = 0; i <= 8; ++i) {
            // Width is sin-shaped: 0 at base and tip, 3.2 px midway. The d² * 0.012 term bends the
            // frond down as it goes out.
            const double d = len * i / 8, ww = 3.2 * std::sin(kPi * i / 8);
            const double px = bx + std::cos(a) * d, py = by + std::sin(a) * d + d * d * 0.012;
            // One edge is inserted at index i and the other at end - i, so after step 2 the list
            // reads L0 L1 L2 R2 R1 R0: out along one side and back along the other.
            pts.insert(pts.begin() + i, {px - std::sin(a) * ww, py + std::cos(a) * ww});
            pts.insert(pts.end() - i, {px + std::sin(a) * ww, py - std::cos(a) * ww});
        }
        s.polygon(pts);
    }
    return s.render();
}

QImage totem(int w, int h, int, const ZonePalette& z) {
    Sketch s(w, h);
    const int wood = s.material(tones(z.wood), Shade::Volume);
    const int paint = s.material(tones(z.accent), Shade::Flat);
    // Three 20 px blocks stacked from y = 3, each with two eye bars and a mouth bar in accent
    // paint.
    for (int k = 0; k < 3; ++k) {
        s.begin(wood, true);
        s.rect(5, 3 + k * 20, w - 10, 20);
        s.begin(paint);
        s.rect(9, 8 + k * 20, 5, 3);
        s.rect(w - 14, 8 + k * 20, 5, 3);
        s.rect(12, 15 + k * 20, w - 24, 3);
    }
    s.begin(wood, true);
    // The wings go in after the blocks, so they lie across the top of the second block.
    s.rect(1, 22, w - 2, 4); // wings
    return s.render();
}

// Strands hanging from a leafy clump: the clump is what meets the underside of the ledge or bough
// the vines are placed under.
QImage vines(int w, int h, int, const ZonePalette& z) {
    Sketch s(w, h);
    const int stem = s.material(tones(mix(z.leaf, kOutline, 0.25)));
    const int leaf = s.material(tones(z.leaf), Shade::Volume);
    foliage(s, leaf, w / 2.0, 5, w / 2.0 - 1, 6, 6, 17);
    for (int v = 0; v < 3; ++v) {
        // Strands start at x = 7, 16 and 25 and each is 16 px shorter than the one before.
        const double x0 = 7 + v * 9, len = h - 4 - v * 16;
        s.begin(stem);
        // The stem is one 2 x 1 rectangle per row, shifted by 2 sin(0.15y + v) so it wiggles; v
        // offsets the phase per strand.
        for (int y = 0; y < len; ++y)
            s.rect(int(x0 + 2 * std::sin(y * 0.15 + v)), y, 2, 1);
        for (int y = 6; y < len; y += 9) {
            s.begin(leaf);
            // Leaves every 9 rows from y = 6 alternate sides: (y / 9) % 2 is 0 at y = 6, putting
            // that leaf 2 px left, and 1 at y = 15, putting it 3 px right.
            s.ellipse(x0 + 2 * std::sin(y * 0.15 + v) + ((y / 9) % 2 ? 3 : -2), y, 2.8, 1.8);
        }
    }
    return s.render();
}

QImage bigFlower(int w, int h, int f, const ZonePalette& z) {
    Sketch s(w, h);
    const int stem = s.material(tones(z.leaf));
    const int petal = s.material(tones(z.accent2), Shade::Volume);
    const int heart = s.material(tones(z.accent), Shade::Volume);
    // open pulses between 0.85 and 1.15 over 4 frames and scales the petals' distance from the
    // centre.
    const double open = 1.0 + 0.15 * std::sin(f * kPi / 2);
    s.begin(stem);
    s.capsule(w / 2.0, h - 2, w / 2.0, 16, 1.2);
    s.begin(stem);
    s.ellipse(w / 2.0 - 5, h - 8.0, 4.5, 2);
    for (int k = 0; k < 5; ++k) {
        const double a = k * 2 * kPi / 5 + 0.3;
        s.begin(petal);
        // Five petals around (w/2, 12), spread 5 px across and 4.5 px down before scaling, turned
        // 0.3 rad.
        s.disc(w / 2.0 + std::cos(a) * 5 * open, 12 + std::sin(a) * 4.5 * open, 4);
    }
    s.begin(heart);
    s.disc(w / 2.0, 12, 2.6);
    return s.render();
}

QImage waterfall(int w, int h, int f, const ZonePalette& z) {
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(kClear);
    const Tones water{hex(0x2a78b8), hex(0x58a8e0), hex(0xc8ecff)};
    for (int y = 0; y < h - 14; ++y)
        for (int x = 8; x < w - 8; ++x) {
            // streak depends only on x, so each column keeps one streak value through every row
            // and frame.
            const double streak = hash01(x, 0, 3);
            // Light bands repeat every 32 rows and move down 8 rows per frame, a 4-frame loop:
            // frame 0 lights rows 0 to 9, frame 1 rows 8 to 17. The + 512 keeps the left side of %
            // non-negative while 8f stays within it.
            const int phase = (y - f * 8 + 512) % 32;
            QRgb c = water.base;
            if (streak > 0.7 && phase < 10)
                c = water.light;
            else if (streak < 0.25)
                c = water.dark;
            // The two edge columns of the fall are outline.
            if (x == 8 || x == w - 9)
                c = kOutline;
            img.setPixel(x, y, c);
        }
    Sketch s(w, h);
    const int rock = s.material(tones(z.stone), Shade::Volume);
    const int foam = s.material(Tones{hex(0xa8d8f0), hex(0xe8f8ff), hex(0xffffff)}, Shade::Volume);
    // Five foam discs at the foot of the fall; (k + f) % 2 drops alternate discs 2 px, swapping
    // each frame.
    for (int k = 0; k < 5; ++k) {
        s.begin(foam);
        s.disc(12 + k * 10, h - 14 + ((k + f) % 2) * 2, 5);
    }
    s.begin(rock);
    s.ellipse(6, h - 6, 7, 5);
    s.begin(rock);
    s.ellipse(w - 7, h - 7, 7, 6);
    // Foam and rocks are rendered on their own and stamped over the water image.
    stamp(img, s.render(), 0, 0);
    return img;
}

QImage stalagmite(int w, int h, int, const ZonePalette& z, bool hanging) {
    Sketch s(w, h);
    const int rock = s.material(tones(z.stone), Shade::Volume);
    // When hanging, every y is mirrored to h - 1 - y, so the tip at 2 ends at h - 3 and the base
    // at h - 2 moves to row 1.
    auto y = [&](double v) { return hanging ? h - 1 - v : v; };
    s.begin(rock);
    // A main spike and a smaller one leaning against its left side, both based on the same row.
    s.polygon({{w / 2.0, y(2)}, {w - 3.0, y(h - 2.0)}, {3.0, y(h - 2.0)}});
    s.begin(rock);
    s.polygon({{w / 2.0 - 7, y(h * 0.45)}, {w / 2.0 + 1, y(h - 2.0)}, {5.0, y(h - 2.0)}});
    return s.render();
}

QImage bones(int w, int h, int, const ZonePalette&) {
    Sketch s(w, h);
    const int bone = s.material(tones(hex(0xe8e0c8)));
    s.begin(bone);
    s.capsule(8, h - 5, w - 18, h - 8, 1.6);
    s.disc(7, h - 6, 2.5), s.disc(7, h - 3.5, 2);
    s.begin(bone, true);
    s.ellipse(w - 12, h - 9, 8, 6.5); // skull
    s.detail(w - 10, h - 10, kOutline), s.detail(w - 9, h - 10, kOutline);
    s.detail(w - 14, h - 10, kOutline), s.detail(w - 15, h - 10, kOutline);
    return s.render();
}

QImage crystals(int w, int h, int f, const ZonePalette& z) {
    Sketch s(w, h);
    const int gem = s.material(tones(z.accent), Shade::Volume);
    const int gem2 = s.material(tones(z.accent2), Shade::Volume);
    s.begin(gem);
    s.polygon({{12, h - 1.0}, {9, 10}, {13, 4}, {17, 10}, {16, h - 1.0}});
    s.begin(gem2);
    s.polygon({{17, h - 1.0}, {20, 14}, {25, 12}, {24, h - 1.0}});
    s.begin(gem);
    s.polygon({{4, h - 1.0}, {5, 19}, {9, 17}, {10, h - 1.0}});
    QImage img = s.render();
    const int gx[] = {12, 21, 6, 14}, gy[] = {8, 16, 21, 14};
    // f % 4 cycles the glint through four fixed points on the three crystals.
    const int x = gx[f % 4], y = gy[f % 4]; // a glint hopping between the gems
    // A plus of five pixels: white centre, arms accent mixed 60% toward white.
    for (auto [dx, dy] : {std::pair{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}})
        img.setPixel(x + dx, y + dy, dx || dy ? mix(z.accent, hex(0xffffff), 0.6) : hex(0xffffff));
    return img;
}

QImage wallTorch(int w, int h, int f, const ZonePalette& z) {
    Sketch s(w, h);
    const int wood = s.material(tones(z.wood));
    const int iron = s.material(tones(hex(0x4a4a5a)));
    s.begin(wood);
    // The handle narrows from 6 px at y = 20 to 3 px at its bottom.
    s.polygon({{w / 2.0 - 3, 20}, {w / 2.0 + 3, 20}, {w / 2.0 + 1.5, h - 2.0}, {w / 2.0 - 1.5, h - 2.0}});
    s.begin(iron, true);
    s.rect(w / 2 - 5, 18, 10, 4);
    s.rect(w / 2 - 2, h - 14, 4, 4);
    QImage img = s.render();
    // The flame is a separate image stamped on top, so the fire covers the upper iron band.
    stamp(img, flame(w, h, w / 2.0, 19, 16, f), 0, 0);
    return img;
}

// A drop swells under a little stalactite, falls and splashes in a crown; bright enough to catch
// the eye in the cave's dark.
QImage drip(int w, int h, int f, const ZonePalette& z) {
    Sketch s(w, h);
    const int stone = s.material(tones(z.stone), Shade::Volume);
    const int water = s.material(Tones{hex(0x2a88c8), hex(0x68d0f8), hex(0xe8fcff)}, Shade::Volume);
    const double cx = w / 2.0;
    s.begin(stone);
    s.polygon({{cx - 5, 0}, {cx + 5, 0}, {cx + 1, 9}, {cx - 1, 9}});
    s.begin(water, true);
    // Frames 0 and 1: the drop swells under the tip, growing wider and taller with f.
    if (f < 2) {
        s.ellipse(cx, 9.5 + f, 1.6 + f * 0.7, 1.6 + f * 0.9);
    } else if (f < 4) {
        // Frames 2 and 3: the drop falls with quadratic speed, y = 20 at f = 2 and 44 at f = 3.
        const double y = 12 + (f - 1) * (f - 1) * 8.0;
        s.ellipse(cx, y, 2.4, 3.4);
    } else {
        // From frame 4 on, k = f - 3: the puddle widens 2 px per frame and two droplets move out 2
        // px per frame along y = h - 6 - 2k + k², at h - 7 for k = 1, h - 6 for k = 2, h - 3 for k
        // = 3: up and back down.
        const double k = f - 3;
        s.ellipse(cx, h - 2.5, 3 + 2 * k, 1.5);
        s.disc(cx - 2 - 2 * k, h - 6 - 2 * k + k * k, 1.2);
        s.disc(cx + 2 + 2 * k, h - 6 - 2 * k + k * k, 1.2);
    }
    return s.render();
}

QImage rock(int w, int h, int, const ZonePalette& z) {
    Sketch s(w, h);
    const int stone = s.material(tones(z.stone), Shade::Volume);
    const int snow = s.material(tones(hex(0xf4f8ff)), Shade::Volume);
    s.begin(stone);
    // Fixed coordinates for the ridge; the second boulder is a front group overlapping the right
    // side.
    s.polygon({{3, h - 1.0}, {8, 16}, {22, 6}, {38, 9}, {52, 18}, {w - 3.0, h - 1.0}});
    s.begin(stone, true);
    s.polygon({{30, h - 1.0}, {40, 24}, {54, 26}, {w - 3.0, h - 1.0}});
    s.begin(snow);
    // The snow cap follows the ridge through the same points (22, 6) and (38, 9), then returns
    // along a lower line.
    s.polygon({{9, 16}, {22, 6}, {38, 9}, {50, 17}, {38, 14}, {24, 12}, {14, 18}});
    return s.render();
}

QImage snowdrift(int w, int h, int, const ZonePalette&) {
    Sketch s(w, h);
    const int snow = s.material(Tones{hex(0xa8c0e8), hex(0xe4eefc), hex(0xffffff)}, Shade::Volume);
    s.begin(snow);
    // Both mounds are centred on row h - 1, so only their upper halves lie in the sprite.
    s.ellipse(w * 0.35, h - 1.0, w * 0.33, h * 0.7);
    s.begin(snow);
    s.ellipse(w * 0.68, h - 1.0, w * 0.3, h * 0.5);
    s.begin(-1);
    s.rect(0, h - 1, w, 1);
    return s.render();
}

QImage cabin(int w, int h, int, const ZonePalette& z) {
    Sketch s(w, h);
    const int log = s.material(tones(z.wood), Shade::Rim);
    const int snow = s.material(Tones{hex(0xa8c0e8), hex(0xe8f0ff), hex(0xffffff)}, Shade::Volume);
    const int glass = s.material(Tones{hex(0xc08020), hex(0xf0c040), hex(0xfff0a0)}, Shade::Flat);
    const int door = s.material(tones(mix(z.wood, kOutline, 0.35)));
    // Log courses every 6 rows from y = 50 down to the ground.
    for (int y = 50; y < h - 2; y += 6) {
        s.begin(log);
        s.rect(12, y, w - 24, 6);
    }
    s.begin(snow, true);
    // The roof reaches y = 54 and covers the first log course, rows 50 to 53.
    s.polygon({{w / 2.0, 6}, {w - 2.0, 54}, {2.0, 54}});
    s.begin(glass, true);
    s.rect(24, 64, 16, 14);
    s.begin(door, true);
    // The door is 35 rows tall from h - 36, ending just above the last row.
    s.rect(w - 48, h - 36, 18, 35);
    return s.render();
}

QImage flag(int w, int h, int f, const ZonePalette& z) {
    Sketch s(w, h);
    s.begin(s.material(tones(hex(0x8a8a9a))));
    s.rect(3, 2, 3, h - 3);
    s.begin(s.material(tones(z.accent), Shade::Volume), true);
    std::vector<QPointF> pts;
    for (int i = 0; i <= 8; ++i)
        pts.push_back({6.0 + i * 3, 5 + 2.0 * std::sin(i * 0.8 - f * kPi / 2)});
    // The bottom edge repeats the same wave 16 px lower, traced backwards to close the cloth.
    for (int i = 8; i >= 0; --i)
        pts.push_back({6.0 + i * 3, 21 + 2.0 * std::sin(i * 0.8 - f * kPi / 2)});
    s.polygon(pts);
    return s.render();
}

QImage snowfall(int w, int h, int f, const ZonePalette&) {
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(kClear);
    // A fixed seed gives each flake the same start, speed and sway in every frame.
    Rng r(9);
    for (int i = 0; i < 14; ++i) {
        const double x0 = r.range(0, w), y0 = r.range(0, h), speed = r.below(2) + 1;
        // Each frame moves a flake speed * h / 6 rows, wrapped by fmod; with speed 1 it falls the
        // full height in 6 frames.
        const int y = int(std::fmod(y0 + f * speed * h / 6.0, h));
        // The flake sways up to 2 px; adding w keeps fmod's argument positive so x stays in 0 to w
        // - 1.
        const int x = int(std::fmod(x0 + 2 * std::sin(f + i) + w, w));
        img.setPixel(x, y, hex(0xffffff));
        // Faster flakes get a second, bluish pixel to their right when it fits.
        if (speed > 1 && x + 1 < w)
            img.setPixel(x + 1, y, hex(0xdce8ff));
    }
    return img;
}

QImage cactus(int w, int h, int, const ZonePalette& z) {
    Sketch s(w, h);
    const int c = s.material(tones(z.leaf), Shade::Volume);
    const double cx = w / 2.0;
    s.begin(c);
    // The trunk is a capsule of radius 5 from the bottom row up to y = 6.
    s.capsule(cx, h - 1, cx, 6, 5);
    s.begin(c, true);
    s.capsule(cx - 5, h * 0.55, cx - 11, h * 0.55, 3);
    s.capsule(cx - 11, h * 0.55, cx - 11, h * 0.3, 3);
    s.begin(c, true);
    s.capsule(cx + 5, h * 0.45, cx + 10, h * 0.45, 3);
    s.capsule(cx + 10, h * 0.45, cx + 10, h * 0.25, 3);
    // Spine marks every 5 rows, alternating between cx - 2 and cx - 1 by y % 2: y = 10 uses cx -
    // 2, y = 15 uses cx - 1.
    for (int y = 10; y < h - 4; y += 5)
        s.detail(int(cx) - 2 + (y % 2), y, mix(z.leaf, hex(0xffffff), 0.6));
    return s.render();
}

QImage roundCactus(int w, int h, int, const ZonePalette& z) {
    Sketch s(w, h);
    const int c = s.material(tones(z.leaf), Shade::Volume);
    s.begin(c);
    s.ellipse(w / 2.0, h - 14.0, 14, 13);
    s.begin(c, true);
    s.ellipse(w / 2.0 + 11, h - 8.0, 8, 7);
    s.begin(s.material(tones(z.accent2), Shade::Volume));
    // The flower sits at h - 27, the top of the main body (h - 14 - 13).
    s.disc(w / 2.0 - 2, h - 27.0, 3.5);
    return s.render();
}

QImage skull(int w, int h, int, const ZonePalette&) {
    Sketch s(w, h);
    const int bone = s.material(tones(hex(0xf0e8d0)), Shade::Volume);
    s.begin(bone);
    s.ellipse(w / 2.0, h - 10.0, 10, 8);
    s.begin(bone);
    // Two horns run from the top corners down toward the sides of the cranium.
    s.capsule(4, 8, 10, h - 12, 1.5);
    s.capsule(w - 4, 8, w - 10, h - 12, 1.5);
    s.begin(bone, true);
    s.rect(int(w / 2.0) - 5, h - 5, 10, 4);
    s.detail(w / 2 - 4, h - 11, kOutline), s.detail(w / 2 - 3, h - 11, kOutline);
    s.detail(w / 2 + 2, h - 11, kOutline), s.detail(w / 2 + 3, h - 11, kOutline);
    return s.render();
}

QImage pyramid(int w, int h, int, const ZonePalette& z) {
    Sketch s(w, h);
    const Tones stone = tones(z.stone);
    const int lit = s.material(Tones{stone.base, stone.light, stone.light}, Shade::Flat);
    const QRgb side = mix(stone.dark, stone.base, 0.45);
    const int shade = s.material(Tones{side, side, side}, Shade::Flat);
    s.begin(lit);
    // The lit face runs from the apex to a point 6 px right of centre on the bottom row; the
    // shaded face takes the rest to the right.
    s.polygon({{w / 2.0, 3}, {w / 2.0 + 6, h - 1.0}, {3.0, h - 1.0}});
    s.begin(shade);
    s.polygon({{w / 2.0, 3}, {w - 3.0, h - 1.0}, {w / 2.0 + 6, h - 1.0}});
    // A course line every 8 rows from y = 14, drawn only where the pixel and the one above it are
    // filled.
    for (int y = 14; y < h - 2; y += 8) // courses of stone
        for (int x = 0; x < w; ++x)
            if (s.filled(x, y) && s.filled(x, y - 1))
                s.detail(x, y, stone.dark);
    s.begin(s.material(tones(mix(z.stone, kOutline, 0.6))));
    s.rect(w / 2 - 6, h - 16, 10, 15);
    return s.render();
}

QImage tumbleweed(int w, int h, int f, const ZonePalette& z) {
    Sketch s(w, h);
    const int twig = s.material(tones(mix(z.wood, z.top, 0.4)));
    // The base angle advances π/6 per frame.
    const double a0 = f * kPi / 3 / 2;
    for (int k = 0; k < 6; ++k) {
        const double a = a0 + k * kPi / 6;
        s.begin(twig);
        s.capsule(w / 2.0 - std::cos(a) * 9, h / 2.0 - std::sin(a) * 9, w / 2.0 + std::cos(a) * 9,
                  h / 2.0 + std::sin(a) * 9, 0.8);
    }
    s.begin(twig);
    // The ring takes every pixel whose centre lies between 8.5 and 10 px from the sprite's centre.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double d = std::hypot(x + 0.5 - w / 2.0, y + 0.5 - h / 2.0);
            if (d > 8.5 && d < 10)
                s.dot(x, y);
        }
    return s.render();
}

const std::map<QString, Frame>& decorTable() {
    // Built once, on the first call. Keys are zone-prefixed names; the same drawer can serve
    // several zones, as palm, wallTorch, table and barrel do, and drawers that take an extra flag
    // are bound to a fixed value in a lambda.
    static const std::map<QString, Frame> t = {
        {"foret-tree", tree},
        {"foret-tree2",
         [](int w, int h, int f, const ZonePalette& z) { return pineTree(w, h, f, z, false); }},
        {"foret-bush", bush},
        {"foret-log", logPile},
        {"foret-flowers", flowers},
        {"foret-fireflies", fireflies},
        {"village-house", built::house},
        {"village-well", built::well},
        {"village-fence", built::fence},
        {"village-barrel", built::barrel},
        {"village-lamp", built::lamp},
        {"village-smoke", built::smoke},
        {"jungle-palm", palm},
        {"jungle-fern", fern},
        {"jungle-totem", totem},
        {"jungle-vines", vines},
        {"jungle-flower", bigFlower},
        {"jungle-waterfall", waterfall},
        {"grotte-stalagmite",
         [](int w, int h, int f, const ZonePalette& z) { return stalagmite(w, h, f, z, false); }},
        {"grotte-stalactite",
         [](int w, int h, int f, const ZonePalette& z) { return stalagmite(w, h, f, z, true); }},
        {"grotte-bones", bones},
        {"grotte-crystals", crystals},
        {"grotte-torch", wallTorch},
        {"grotte-drip", drip},
        {"montagne-pine",
         [](int w, int h, int f, const ZonePalette& z) { return pineTree(w, h, f, z, true); }},
        {"montagne-rock", rock},
        {"montagne-snowdrift", snowdrift},
        {"montagne-cabin", cabin},
        {"montagne-flag", flag},
        {"montagne-snowfall", snowfall},
        {"desert-cactus", cactus},
        {"desert-cactus2", roundCactus},
        {"desert-skull", skull},
        {"desert-palm", palm},
        {"desert-pyramid", pyramid},
        {"desert-tumbleweed", tumbleweed},
        {"chateau-armor", built::armor},
        {"chateau-window", built::castleWindow},
        {"chateau-chains", built::chains},
        {"chateau-throne", built::throne},
        {"chateau-banner", built::banner},
        {"chateau-torch", wallTorch},
        {"maison-bed", built::bed},
        {"maison-table", built::table},
        {"maison-shelf", built::shelf},
        {"maison-chair", built::chair},
        {"maison-fireplace", built::fireplace},
        {"taverne-bar", built::bar},
        {"taverne-table", built::table},
        {"taverne-barrel", built::barrel},
        {"taverne-stool", built::stool},
        {"taverne-candle", built::candle},
    };
    return t;
}

} // namespace

QImage drawDecor(const Picture& p) {
    // An unknown name returns a null image.
    const auto it = decorTable().find(p.name);
    if (it == decorTable().end())
        return {};
    const ZonePalette& z = zonePalette(p.zone);
    const int fw = p.frameWidth(), fh = p.frameHeight();
    // Every frame uses the same size and the zone's palette; only the frame index differs per
    // call.
    return framesOf(p.frames, [&](int f) { return it->second(fw, fh, f, z); });
}
