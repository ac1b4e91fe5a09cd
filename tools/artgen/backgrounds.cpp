// Parallax layers: a far sky (the one place for smooth gradients) and silhouette layers that grow
// nearer, warmer and more contrasted. Every shape repeats with the picture's width, so each layer
// wraps left to right without a join.

#include "draw.h"
#include "palette.h"

#include <cmath>
#include <functional>

namespace {

constexpr double kPi = 3.14159265358979;

// A picture whose x wraps around, plus a coverage mask for the silhouette being drawn.
class Layer {
public:
    // The image starts filled with kClear, so pixels no shape reaches stay kClear in the returned
    // picture; the mask holds one byte per pixel and starts at zero.
    Layer(int w, int h) : img_(w, h, QImage::Format_ARGB32), mask_(size_t(w * h), 0) { img_.fill(kClear); }
    int w() const { return img_.width(); }
    int h() const { return img_.height(); }
    QImage& image() { return img_; }

    // Used after each silhouette is coloured, so the next one starts from an empty mask.
    void clearMask() { std::fill(mask_.begin(), mask_.end(), 0); }
    // Rows outside the picture are dropped, but x always wraps, so a shape crossing the left or
    // right edge continues on the other side.
    void cover(int x, int y) {
        if (y >= 0 && y < h())
            mask_[size_t(y * w() + wrapX(x))] = 1;
    }
    // Rows above or below the picture count as uncovered; paint relies on this, so the top row of
    // any shape is lit.
    bool covered(int x, int y) const { return y >= 0 && y < h() && mask_[size_t(y * w() + wrapX(x))]; }
    void set(int x, int y, QRgb c) {
        if (y >= 0 && y < h())
            img_.setPixel(wrapX(x), y, c);
    }
    // Only x is wrapped here, so callers must pass a y inside the picture.
    QRgb get(int x, int y) const { return img_.pixel(wrapX(x), y); }

    // Shapes of the mask; x may run past either edge.
    void column(int x, int top, int bottom) {
        // Covers rows top to bottom inclusive, clamped to the picture; when top is below bottom
        // nothing is covered.
        for (int y = std::max(0, top); y <= std::min(h() - 1, bottom); ++y)
            cover(x, y);
    }
    // Covers pixels whose centre lies within r of (cx, cy); the scan runs one pixel past the box
    // so truncation by int() cannot cut off an edge.
    void disc(double cx, double cy, double r) {
        for (int y = int(cy - r); y <= int(cy + r) + 1; ++y)
            for (int x = int(cx - r) - 1; x <= int(cx + r) + 1; ++x)
                if ((x + 0.5 - cx) * (x + 0.5 - cx) + (y + 0.5 - cy) * (y + 0.5 - cy) <= r * r)
                    cover(x, y);
    }
    void triangle(double cx, double top, double halfW, double bottom) {
        for (int y = int(top); y <= int(bottom); ++y) {
            // Half-width grows linearly from the apex at top to halfW at bottom, so the middle row
            // is halfW/2 wide on each side; max(1, …) keeps a flat triangle from dividing by zero.
            const double half = halfW * (y + 0.5 - top) / std::max(1.0, bottom - top);
            for (int x = int(std::floor(cx - half)); x <= int(std::ceil(cx + half)); ++x)
                if (std::abs(x + 0.5 - cx) <= half)
                    cover(x, y);
        }
    }
    // A w by h block from (x, y); zero or negative sizes cover nothing.
    void rect(int x, int y, int w, int h) {
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i)
                cover(i, j);
    }

    // Paints the mask: base colour with a two-pixel lit rim on the top-left, a shaded right side,
    // an optional dithered texture inside, and dithered haze towards `haze` further down.
    void paint(const Tones& t, double texture = 0.0, QRgb haze = 0, double hazeFrom = 1e9,
               double hazeTo = 1e9, double hazeMax = 0) {
        for (int y = 0; y < h(); ++y)
            for (int x = 0; x < w(); ++x) {
                if (!covered(x, y))
                    continue;
                QRgb c = t.base;
                // Lit where the pixel above, the pixel up-left or the one two up and two left is
                // uncovered, giving a rim up to two pixels deep on top and left edges. Otherwise
                // it is dark where the right neighbour or the pixel one right and one down is
                // uncovered. Only after both edge tests fail does the texture apply.
                if (!covered(x - 1, y - 1) || !covered(x, y - 1) || !covered(x - 2, y - 2))
                    c = t.light;
                else if (!covered(x + 1, y) || !covered(x + 2, y + 1))
                    c = t.dark;
                else if (texture > 0) {
                    // The noise is sampled with the picture's own width and height as period and
                    // w/12 by h/12 cells, so the texture wraps like the shapes.
                    const double n = periodicNoise(x, y, w(), h(), w() / 12, h() / 12, 977);
                    // With texture 0.8, pixels with n below 0.4 go dark, more densely the lower n
                    // is, since the dither threshold must beat n/0.4. Pixels with n above 0.76 get
                    // sparse light specks where bayer4 is under 0.25.
                    if (n < 0.5 * texture && bayer4(x, y) > n / (0.5 * texture))
                        c = t.dark;
                    else if (n > 1 - 0.3 * texture && bayer4(x, y) < 0.25)
                        c = t.light;
                }
                // A haze of 0 or the default hazeFrom of 1e9 turns haze off.
                if (haze && y > hazeFrom) {
                    // k ramps from 0 at hazeFrom to hazeMax at hazeTo. With 280, 368 and 0.5, row
                    // 324 gets k = 0.5 × 0.5 = 0.25.
                    const double k =
                        std::min(1.0, (y - hazeFrom) / std::max(1.0, hazeTo - hazeFrom)) * hazeMax;
                    // Each hazed pixel is always a half mix; k only sets how many pixels the
                    // dither pattern picks, so haze thickens as a pattern, not as a blend
                    // strength.
                    if (k > bayer4(x, y) * 0.999)
                        c = mix(c, haze, 0.5);
                }
                set(x, y, c);
            }
        // Pixels already set stay in the image; only the mask is reset, so the next paint colours
        // only shapes covered after this call.
        clearMask();
    }

private:
    // Double modulo keeps negative x in range: with width 640, x = -1 gives (-1 + 640) % 640 =
    // 639.
    int wrapX(int x) const { return ((x % w()) + w()) % w(); }
    QImage img_;
    std::vector<uint8_t> mask_;
};

// A ridge line that repeats with the layer's width.
double ridge(double x, double w, int cells, double amp, uint32_t seed, int octaves = 3) {
    // Sampled along row 0 of a noise whose period is w, so ridge(x) and ridge(x + w) match, and
    // the same seed gives the same line each call.
    return amp * periodicFbm(x, 0, w, 1, cells, 1, octaves, seed);
}

// Covers each column from the rounded ridge height down to the bottom row.
void fillRidge(Layer& L, const std::function<double(double)>& top) {
    for (int x = 0; x < L.w(); ++x)
        L.column(x, int(std::round(top(x))), L.h() - 1);
}

// Writes colours straight into the image, bypassing the mask. t clamps at 1 from the horizon down,
// and t·t·(3−2t) eases both ends. With horizon 308, row 154 has t = 0.5 and gets an even mix.
void sky(Layer& L, QRgb top, QRgb bottom, int horizon) {
    for (int y = 0; y < L.h(); ++y) {
        const double t = std::min(1.0, double(y) / horizon);
        const QRgb c = mix(top, bottom, t * t * (3 - 2 * t));
        for (int x = 0; x < L.w(); ++x)
            L.set(x, y, c);
    }
}

// Soft clouds of the far sky: puffs on a band, wrapped, drawn in two flat tones.
void skyClouds(Layer& L, QRgb colour, int y0, int count, uint32_t seed) {
    // A fixed seed makes the clouds the same on every run.
    Rng r(seed);
    for (int i = 0; i < count; ++i) {
        const double cx = r.range(0, L.w()), cy = y0 + r.range(0, 60), size = r.range(14, 26);
        // Five discs spaced 0.55·size apart. The middle one is largest (0.75·size) and raised
        // 0.35·size, and the odd ones are raised 0.15·size, giving a domed puff.
        for (int k = 0; k < 5; ++k)
            L.disc(cx + (k - 2) * size * 0.55,
                   cy - (k == 2  ? size * 0.35
                         : k % 2 ? size * 0.15
                                 : 0),
                   size * (k == 2 ? 0.75 : 0.5));
    }
    const Tones t{mix(colour, kOutline, 0.12), colour, mix(colour, hex(0xffffff), 0.5)};
    // A covered pixel whose pixel three rows below is also covered takes base, so each puff's
    // bottom three rows take dark. Both blend 85% over the gradient already drawn.
    for (int y = 0; y < L.h(); ++y)
        for (int x = 0; x < L.w(); ++x)
            if (L.covered(x, y))
                L.set(x, y, mix(L.get(x, y), (L.covered(x, y + 3) ? t.base : t.dark), 0.85));
    // These discs are coloured here rather than by paint, so the mask is reset directly.
    L.clearMask();
}

// Inside r the colour is solid; out to 2.2r a glow blends 35% at the rim, falling to zero. At d =
// 1.6r the weight is 0.35 × 0.5 = 0.175.
void sun(Layer& L, double cx, double cy, double r, QRgb colour) {
    for (int y = int(cy - r * 2.2); y <= int(cy + r * 2.2); ++y)
        for (int x = int(cx - r * 2.2); x <= int(cx + r * 2.2); ++x) {
            const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
            if (d <= r)
                L.set(x, y, colour);
            else if (d <= r * 2.2)
                L.set(x, y, mix(L.get(x, y), colour, 0.35 * (1 - (d - r) / (r * 1.2))));
        }
}

// Each star is a random pixel in the top maxY rows, blended toward a pale colour by a random
// 0.4–1.0.
void stars(Layer& L, int count, int maxY, uint32_t seed) {
    Rng r(seed);
    for (int i = 0; i < count; ++i) {
        const int x = r.below(L.w()), y = r.below(maxY);
        L.set(x, y, mix(L.get(x, y), hex(0xfff8e0), r.range(0.4, 1.0)));
    }
}

void roundTree(Layer& L, double x, double base, double h, Rng& r) {
    L.rect(int(x) - 1, int(base - h * 0.4), 3, int(h * 0.4) + 2);
    const double cr = h * 0.32;
    L.disc(x, base - h + cr, cr);
    L.disc(x - cr * 0.7, base - h * 0.55, cr * 0.8);
    L.disc(x + cr * 0.7, base - h * 0.5, cr * r.range(0.7, 0.9));
}

void pine(Layer& L, double x, double base, double h) {
    // A trunk 3 wide and 5 tall sits on base.
    L.rect(int(x) - 1, int(base - 4), 3, 5);
    // Three stacked triangles, each starting 0.25h lower, with half-widths 0.22h, 0.30h and 0.38h
    // and bottoms at 0.45h, 0.30h and 0.15h above base.
    for (int k = 0; k < 3; ++k)
        L.triangle(x, base - h + k * h * 0.25, h * (0.22 + 0.08 * k), base - h * (0.45 - 0.15 * k));
}

void palm(Layer& L, double x, double base, double h, double bend) {
    // Each row of the five-pixel trunk shifts by bend·(y/h)², so the lean grows toward the top.
    for (int y = 0; y < h; ++y)
        L.rect(int(x + bend * (y / h) * (y / h)), int(base - y), 5, 1);
    const double tx = x + bend + 1, ty = base - h;
    for (int k = 0; k < 5; ++k) {
        // Fronds at −0.9π, −0.45π, 0, 0.45π and 0.9π. Image y runs down, so negative angles point
        // upward.
        const double a = -kPi * 0.9 + k * kPi * 0.45;
        for (int s = 0; s < 30; ++s) {
            // Vertical reach is flattened to 0.6, and the s² term makes each frond droop further
            // along its length as its disc radius shrinks from 4 toward 0.8.
            const double px = tx + std::cos(a) * s, py = ty + std::sin(a) * s * 0.6 + s * s * 0.025;
            L.disc(px, py, 4.0 - s * 0.11);
        }
    }
}

// Walls, then a roof three pixels wider than the walls on each side, and an optional chimney at
// 70% of the width.
void house(Layer& L, double x, double base, double w, double h, double roof, bool chimney) {
    L.rect(int(x), int(base - h), int(w), int(h) + 1);
    L.triangle(x + w / 2, base - h - roof, w / 2 + 3, base - h);
    if (chimney)
        L.rect(int(x + w * 0.7), int(base - h - roof * 0.9), 4, int(roof * 0.6));
}

// With spire set, a triangle 1.3·w tall caps the tower; otherwise merlons 3 wide and 4 tall sit
// every 4 pixels along the top.
void tower(Layer& L, double x, double base, double w, double h, bool spire) {
    L.rect(int(x), int(base - h), int(w), int(h) + 1);
    if (spire)
        L.triangle(x + w / 2, base - h - w * 1.3, w / 2 + 2, base - h);
    else
        for (int k = 0; k < w; k += 4)
            L.rect(int(x) + k - 1, int(base - h - 4), 3, 4);
}

Tones farTones(const ZonePalette& z, double towardSky) {
    // A larger towardSky fades the colour further into the bottom of the sky, so fainter layers
    // read as farther away.
    const QRgb c = mix(z.far, z.skyBottom, towardSky);
    return tones(c, 0.35);
}

QImage forest(int layer, Layer& L, const ZonePalette& z) {
    // Layer 1 is the sky, layer 2 the middle distance, and any other number the near layer. The
    // seed depends on zone and layer, so each layer is repeatable and different from the others.
    Rng r(101 + layer);
    if (layer == 1) {
        sky(L, z.skyTop, z.skyBottom, L.h() - 60);
        skyClouds(L, hex(0xf4f8ff), 40, 7, 11);
        return L.image();
    }
    if (layer == 2) {
        fillRidge(L, [&](double x) { return 120 + ridge(x, L.w(), 5, 110, 21); });
        L.paint(farTones(z, 0.45));
        // The near hills use the same ridge (seed 22) that places the tree tops below, which keeps
        // those tops 7 pixels under its crest.
        fillRidge(L, [&](double x) { return 215 + ridge(x, L.w(), 9, 50, 22); });
        for (int i = 0; i < 48; ++i) { // distant tree tops along the near hills
            const double x = i * L.w() / 48.0 + r.range(-4, 4);
            L.disc(x, 222 + ridge(x, L.w(), 9, 50, 22) + r.range(-4, 6), r.range(6, 11));
        }
        L.paint(farTones(z, 0.25), 0.3, z.skyBottom, 280, 368, 0.5);
        return L.image();
    }
    fillRidge(L, [&](double x) { return 300 + ridge(x, L.w(), 6, 24, 31); });
    for (int i = 0; i < 22; ++i) {
        // Slots of w/22 with jitter keep the gap across the wrap seam like the others.
        const double x = i * L.w() / 22.0 + r.range(-8, 8);
        const double h = r.range(70, 130);
        // Trees 0, 3, …, 21 are pines: 8 of the 22.
        if (i % 3 == 0)
            pine(L, x, 318, h);
        else
            roundTree(L, x, 318, h, r);
    }
    L.paint(tones(z.near, 0.6), 0.8, mix(z.near, kOutline, 0.3), 320, 368, 0.6);
    return L.image();
}

QImage village(int layer, Layer& L, const ZonePalette& z) {
    Rng r(201 + layer);
    if (layer == 1) {
        sky(L, z.skyTop, z.skyBottom, L.h() - 40);
        skyClouds(L, hex(0xfffaf0), 50, 6, 12);
        return L.image();
    }
    if (layer == 2) {
        // Far blue hills with a windmill, then nearer green fields with hedgerows and farms along
        // their crest: the same depth steps as the other zones' middle layers.
        auto hills = [&](double x) { return 168 + ridge(x, L.w(), 4, 80, 41); };
        fillRidge(L, hills);
        L.paint(tones(mix(z.far, z.skyTop, 0.2), 0.3));
        // The windmill stands on the hill at x 420, its foot sunk 8 pixels below the crest. It is
        // a triangular body, a cap block, and four sails 90° apart, thicker past 10 pixels out.
        const double mx = 420, my = hills(420) + 8;
        L.triangle(mx, my - 46, 10, my + 4);
        L.rect(int(mx) - 5, int(my - 52), 11, 8);
        for (int k = 0; k < 4; ++k) {
            const double a = k * kPi / 2 + 0.4;
            for (int t = 4; t < 30; ++t)
                L.disc(mx + std::cos(a) * t, my - 48 + std::sin(a) * t, t > 10 ? 2.6 : 1.2);
        }
        // The previous paint cleared the mask, so this tone colours only the windmill.
        L.paint(tones(mix(z.far, z.near, 0.35), 0.4));
        auto crest = [&](double x) { return 236 + ridge(x, L.w(), 6, 44, 42); };
        fillRidge(L, crest);
        L.paint(tones(mix(z.top, z.far, 0.55), 0.35), 0.3, z.skyBottom, 300, 368, 0.3);
        for (int i = 0; i < 40; ++i) { // hedgerow trees along the fields' crest
            const double x = i * L.w() / 40.0 + r.range(-5, 5);
            L.disc(x, crest(x) + r.range(-2, 3), r.range(5, 9));
        }
        L.paint(tones(mix(z.leaf, z.far, 0.45), 0.4));
        // Walls are painted before the roofs are drawn, so each roof takes its own colour.
        const double farms[] = {90, 250, 540}; // farms among the trees: walls, then red roofs
        for (const double fx : farms) {
            L.rect(int(fx), int(crest(fx) - 6), 26, 15);
            L.rect(int(fx + 30), int(crest(fx) - 2), 16, 11);
        }
        L.paint(tones(mix(hex(0xf0e4c8), z.far, 0.4), 0.4));
        for (const double fx : farms) {
            L.triangle(fx + 13, crest(fx) - 16, 16, crest(fx) - 6);
            L.triangle(fx + 38, crest(fx) - 9, 11, crest(fx) - 2);
        }
        L.paint(tones(mix(z.accent, z.far, 0.4), 0.4));
        // One row in nine is picked, sloped by 0.15·x, starting 12 rows under the crest. It is
        // dithered to half density and only touches opaque pixels, so the transparent sky stays
        // clear.
        for (int y = 0; y < L.h(); ++y) // furrows: darker stripes across the fields
            for (int x = 0; x < L.w(); ++x)
                if (y > crest(x) + 12 && (y + int(x * 0.15)) % 9 == 0 && bayer4(x, y) < 0.5 &&
                    qAlpha(L.get(x, y)))
                    L.set(x, y, mix(L.get(x, y), kOutline, 0.12));
        return L.image();
    }
    // Flat ground at row 330 under the houses.
    fillRidge(L, [&](double) { return 330.0; });
    for (int i = 0; i < 9; ++i) {
        const double x = i * L.w() / 9.0 + r.range(-6, 6), w = r.range(40, 58), h = r.range(30, 48);
        // A random 0 or 1 decides whether a house has a chimney.
        house(L, x, 332, w, h, r.range(18, 28), r.below(2));
        // Houses 1, 4 and 7 get a tree just past their right wall.
        if (i % 3 == 1)
            roundTree(L, x + w + 6, 334, r.range(50, 70), r);
    }
    tower(L, 300, 332, 18, 80, true);
    L.paint(tones(z.near, 0.6));
    // lit windows
    for (int i = 0; i < 9; ++i) {
        // Windows use the plain slot position without the house jitter: two 3 by 4 panes at +12
        // and +28, rows 310–313, written straight into the image.
        const double x = i * L.w() / 9.0;
        for (int k = 0; k < 2; ++k)
            for (int y = 0; y < 4; ++y)
                for (int xx = 0; xx < 3; ++xx)
                    L.set(int(x + 12 + k * 16 + xx), 310 + y, mix(z.near, z.accent2, 0.55));
    }
    return L.image();
}

QImage jungle(int layer, Layer& L, const ZonePalette& z) {
    Rng r(301 + layer);
    if (layer == 1) {
        sky(L, z.skyTop, z.skyBottom, L.h() - 40);
        skyClouds(L, mix(z.skyBottom, hex(0xffffff), 0.5), 70, 5, 13);
        return L.image();
    }
    if (layer == 2) {
        fillRidge(L, [&](double x) { return 220 + ridge(x, L.w(), 12, 50, 51); });
        // a stepped temple in the canopy
        for (int k = 0; k < 5; ++k)
            L.rect(220 + k * 7, 260 - (k + 1) * 18, 100 - k * 14, 19);
        L.rect(258, 152, 24, 20);
        for (int i = 0; i < 36; ++i) { // canopy bumps
            const double x = i * L.w() / 36.0;
            // The canopy follows half the ridge's height.
            L.disc(x, 236 + ridge(x, L.w(), 12, 50, 51) * 0.5, r.range(10, 18));
        }
        L.paint(farTones(z, 0.45), 0.3, z.skyBottom, 250, 368, 0.6);
        return L.image();
    }
    fillRidge(L, [&](double x) { return 300 + ridge(x, L.w(), 10, 30, 61); });
    for (int i = 0; i < 26; ++i) { // a wall of broad leaves behind the palms
        const double x = i * L.w() / 26.0 + r.range(-6, 6);
        L.disc(x, 300 + r.range(-10, 6), r.range(16, 26));
    }
    for (int i = 0; i < 10; ++i)
        palm(L, i * L.w() / 10.0 + r.range(-10, 10), 300, r.range(100, 160), r.range(-18, 18));
    L.paint(tones(z.near, 0.6), 0.8, mix(z.near, kOutline, 0.3), 320, 368, 0.5);
    return L.image();
}

void stalactites(Layer& L, double y0, double maxLen, int count, Rng& r, bool up) {
    for (int i = 0; i < count; ++i) {
        // Spikes are evenly spaced with jitter, and each takes three random draws.
        const double x = i * L.w() / double(count) + r.range(-6, 6), len = r.range(maxLen * 0.3, maxLen);
        const double half = r.range(6, 14);
        // With up set, a stalagmite rises from y0 above the bottom. Otherwise a spike hangs from
        // row y0, its half-width shrinking linearly to zero at len.
        if (up)
            L.triangle(x, L.h() - y0 - len, half, L.h() - y0);
        else
            for (int y = 0; y < len; ++y) {
                const double hw = half * (1 - y / len);
                for (int xx = int(x - hw); xx <= int(x + hw); ++xx)
                    L.cover(xx, int(y0 + y));
            }
    }
}

QImage cave(int layer, Layer& L, const ZonePalette& z) {
    Rng r(401 + layer);
    if (layer == 1) {
        sky(L, z.skyTop, z.skyBottom, L.h());
        for (int i = 0; i < 40; ++i) { // faint crystal glints deep in the dark
            // Two-pixel glints in rows 40–319, the right pixel fainter.
            const int x = r.below(L.w()), y = 40 + r.below(280);
            L.set(x, y, mix(L.get(x, y), z.accent, 0.6));
            L.set(x + 1, y, mix(L.get(x + 1, y), z.accent, 0.25));
        }
        return L.image();
    }
    const QRgb rock = layer == 2 ? mix(z.far, z.skyBottom, 0.4) : mix(z.near, hex(0x8a80b0), 0.45);
    if (layer == 2) {
        for (int k = 0; k < 4; ++k) { // pillars where stalactites met stalagmites
            const double x = k * L.w() / 4.0 + r.range(20, 100), w = r.range(18, 30);
            for (int y = 0; y < L.h(); ++y) {
                // Hourglass pillars: t is the distance from row 0.55h as a fraction of 0.55h.
                // Width is narrowest there (0.45w each side) and 1.35w at the top row.
                const double t = std::abs(y - L.h() * 0.55) / (L.h() * 0.55);
                const double hw = w * (0.45 + 0.9 * t * t);
                L.rect(int(x - hw), y, int(2 * hw), 1);
            }
        }
        // The ceiling band runs from row 0 down to 40 plus the ridge.
        for (int x = 0; x < L.w(); ++x)
            L.column(x, 0, int(40 + ridge(x, L.w(), 8, 40, 72)));
        stalactites(L, 40, 100, 16, r, false);
        fillRidge(L, [&](double x) { return 270 + ridge(x, L.w(), 7, 50, 73); });
        stalactites(L, 60, 80, 10, r, true);
        // A single paint colours pillars, ceiling, floor and spikes together.
        L.paint(tones(rock, 0.5), 0.5);
        return L.image();
    }
    for (int x = 0; x < L.w(); ++x)
        L.column(x, 0, int(14 + ridge(x, L.w(), 6, 24, 81)));
    stalactites(L, 14, 70, 9, r, false);
    fillRidge(L, [&](double x) { return 320 + ridge(x, L.w(), 6, 30, 82); });
    stalactites(L, 30, 60, 7, r, true);
    L.paint(tones(rock, 0.8), 0.7);
    for (int i = 0; i < 8; ++i) { // crystals growing from the floor
        // Crystals sit 6 rows under the floor line at 320 plus the same ridge.
        const double x = i * L.w() / 8.0 + r.range(0, 40), y = 322 + ridge(x, L.w(), 6, 30, 82) + 4;
        L.triangle(x, y - 22, 4, y);
        L.triangle(x + 6, y - 14, 3.5, y);
        L.triangle(x - 5, y - 10, 3, y);
    }
    L.paint(tones(mix(z.accent, z.near, 0.25)));
    return L.image();
}

QImage mountain(int layer, Layer& L, const ZonePalette& z) {
    Rng r(501 + layer);
    if (layer == 1) {
        sky(L, z.skyTop, z.skyBottom, L.h() - 30);
        skyClouds(L, hex(0xffffff), 30, 5, 14);
        return L.image();
    }
    if (layer == 2) {
        // sharp peaks: each a wedge, lit on its left face, shaded on its right, snow down a ragged line
        struct Peak {
            double x, top, slope;
        };
        std::vector<Peak> peaks;
        for (int k = 0; k < 6; ++k)
            peaks.push_back({k * L.w() / 6.0 + r.range(-30, 30), r.range(70, 150), r.range(0.9, 1.4)});
        const Tones rock = farTones(z, 0.35);
        for (int x = 0; x < L.w(); ++x) {
            double top = 1e9;
            double dxBest = 0;
            for (const Peak& p : peaks)
                for (int wrap = -1; wrap <= 1; ++wrap) {
                    const double dx = x + 0.5 - (p.x + wrap * L.w());
                    const double y = p.top + std::abs(dx) * p.slope;
                    if (y < top)
                        top = y, dxBest = dx;
                }
            // A small two-octave ridge makes the outline jagged.
            top += ridge(x, L.w(), 32, 10, 91, 2);
            const double snow = top + 26 + ridge(x, L.w(), 40, 26, 92, 2);
            for (int y = int(top); y < L.h(); ++y) {
                const bool left = dxBest < 0;
                QRgb c = left ? rock.light : rock.dark;
                // More than 20 rows below the snow line is plain rock. In the 20 rows above that,
                // the lit face is dithered with base. Above the snow line, snow is white on the
                // lit face and pale blue on the shaded one.
                if (y > snow + 20)
                    c = rock.base;
                else if (y > snow)
                    c = bayer4(x, y) < 0.5 ? (left ? rock.light : rock.base) : rock.base;
                else
                    c = left ? hex(0xffffff) : mix(hex(0xd8e4f8), z.far, 0.2);
                // Colours are written directly, so this layer never uses the mask.
                L.set(x, y, c);
            }
        }
        return L.image();
    }
    fillRidge(L, [&](double x) { return 270 + ridge(x, L.w(), 5, 50, 93); });
    for (int i = 0; i < 30; ++i) {
        const double x = i * L.w() / 30.0 + r.range(-5, 5);
        // Pines sit on half the slope's ridge height.
        pine(L, x, 300 + ridge(x, L.w(), 5, 50, 93) * 0.5, r.range(40, 80));
    }
    L.paint(tones(z.leaf, 0.5), 0.6, z.skyBottom, 300, 368, 0.4);
    return L.image();
}

QImage desert(int layer, Layer& L, const ZonePalette& z) {
    Rng r(601 + layer);
    if (layer == 1) {
        sky(L, z.skyTop, z.skyBottom, L.h() - 20);
        // The sun is fixed at (460, 120) with radius 28.
        sun(L, 460, 120, 28, hex(0xfff4c0));
        return L.image();
    }
    if (layer == 2) {
        for (int k = 0; k < 4; ++k) { // mesas with flat tops
            const double x = k * L.w() / 4.0 + r.range(0, 60), w = r.range(60, 120), top = r.range(190, 240);
            for (int y = int(top); y < L.h(); ++y) {
                // Mesa flanks widen 0.35 pixels per row plus a 3-pixel ledge after 6 rows. With
                // top 200, row 210 grows 3.5 + 3 = 6.5 on each side.
                const double grow = (y - top) * 0.35 + (y - top > 6 ? 3 : 0);
                L.rect(int(x - grow), y, int(w + 2 * grow), 1);
            }
        }
        fillRidge(L, [&](double x) { return 280 + ridge(x, L.w(), 4, 30, 101); });
        L.triangle(500, 205, 62, 272); // a pyramid far away
        L.paint(farTones(z, 0.5), 0.3);
        return L.image();
    }
    fillRidge(L, [&](double x) {
        // Two sine periods across the width, so the dunes wrap.
        return 300 + 40 * std::sin(2 * kPi * x / L.w() * 2) + ridge(x, L.w(), 6, 20, 111);
    });
    // The dunes are painted before the cacti, so each gets its own tone.
    L.paint(tones(mix(z.top, z.near, 0.45), 0.6), 0.5);
    for (int i = 0; i < 6; ++i) { // cactus silhouettes
        // Cacti follow only the sine, sunk 8 pixels in.
        const double x = i * L.w() / 6.0 + 40, base = 300 + 40 * std::sin(2 * kPi * x / L.w() * 2) + 8;
        // A trunk 5 by 36, a left arm going out then up, and a right arm lower.
        L.rect(int(x), int(base - 34), 5, 36);
        L.rect(int(x) - 7, int(base - 22), 8, 3);
        L.rect(int(x) - 7, int(base - 30), 3, 9);
        L.rect(int(x) + 4, int(base - 18), 7, 3);
        L.rect(int(x) + 8, int(base - 26), 3, 9);
    }
    L.paint(tones(mix(z.leaf, z.near, 0.5), 0.5));
    return L.image();
}

QImage castle(int layer, Layer& L, const ZonePalette& z) {
    Rng r(701 + layer);
    if (layer == 1) {
        sky(L, z.skyTop, z.skyBottom, L.h() - 20);
        // Ninety stars in the top 200 rows, and a pale disc drawn by sun.
        stars(L, 90, 200, 17);
        sun(L, 150, 80, 18, hex(0xf8f0d8));
        return L.image();
    }
    if (layer == 2) {
        fillRidge(L, [&](double x) { return 250 + ridge(x, L.w(), 5, 60, 121); });
        tower(L, 380, 230, 22, 110, true);
        tower(L, 410, 240, 30, 80, false);
        tower(L, 446, 236, 16, 96, true);
        L.rect(360, 200, 120, 40);
        L.paint(farTones(z, 0.35));
        for (int y = 0; y < 5; ++y) // a lit window in the keep
            for (int x = 0; x < 3; ++x)
                L.set(388 + x, 170 + y, mix(z.accent2, z.far, 0.3));
        return L.image();
    }
    // A full-width wall from row 270, 98 rows tall, with merlons 9 wide every 16 pixels in rows
    // 262–269.
    L.rect(0, 270, L.w(), 98);
    for (int x = 0; x < L.w(); x += 16)
        L.rect(x, 262, 9, 8);
    for (int k = 0; k < 3; ++k)
        tower(L, k * L.w() / 3.0 + 60, 300, 44, 110, k == 1);
    L.paint(tones(mix(z.near, z.far, 0.35), 0.7), 0.6);
    for (int k = 0; k < 3; ++k)
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 6; ++x)
                L.set(int(k * L.w() / 3.0 + 79 + x), 214 + y,
                      y < 3 && (x == 0 || x == 5) ? z.near : mix(z.accent2, hex(0xfff0a0), y / 10.0));
    return L.image();
}

// Interiors have one backdrop: a wall with beams (house) or shelves (tavern), repeating every 640 pixels.
QImage interior(Layer& L, const ZonePalette& z, bool tavern) {
    const Tones wall = tones(z.skyBottom, 0.4), beam = tones(z.far, 0.7);
    for (int y = 0; y < L.h(); ++y)
        for (int x = 0; x < L.w(); ++x) {
            // Each variant uses its own seed; noise below 0.3 adds sparse dark flecks.
            const double n = periodicFbm(x, y, L.w(), L.h(), 20, 12, 2, tavern ? 131 : 137);
            QRgb c = n < 0.3 && bayer4(x, y) > 0.75 ? wall.dark : wall.base;
            // Stone courses are 12 rows tall, with vertical joints every 24 pixels, shifted 12 on
            // odd courses. With y = 15, joints fall at x 12, 36 and so on.
            if (tavern && ((y / 12) % 2 ? (x + 12) % 24 : x % 24) == 0)
                c = wall.dark; // stone courses
            if (tavern && y % 12 == 0)
                c = wall.dark;
            if (!tavern && x % 40 == 0)
                c = wall.dark; // wallpaper stripes
            L.set(x, y, c);
        }
    // Posts every 160 pixels, a beam in rows 40–53 and a floor band from row 300, all painted in
    // one go.
    for (int x = 0; x < L.w(); x += 160) // timber posts and a beam
        L.rect(x, 0, 14, L.h());
    L.rect(0, 40, L.w(), 14);
    L.rect(0, 300, L.w(), 68);
    L.paint(beam);
    if (tavern) // shelves with bottles
        for (int s = 0; s < 4; ++s) {
            // Four shelves at x 30, 190, 350 and 510, painted before their bottles.
            const int x0 = 30 + s * 160, y0 = 150;
            L.rect(x0, y0, 100, 5);
            L.paint(beam);
            Rng r(141 + s);
            for (int b = 0; b < 6; ++b) {
                // Six bottles per shelf: a 7 by 16 body and a 3 by 6 neck. Each is painted on its
                // own, alternating two colours.
                const int bx = x0 + 6 + b * 16;
                L.rect(bx, y0 - 16, 7, 16);
                L.rect(bx + 2, y0 - 22, 3, 6);
                L.paint(tones(b % 2 ? z.leaf : z.accent2, 0.6));
            }
        }
    return L.image();
}

} // namespace

QImage drawBackground(const Picture& p) {
    const ZonePalette& z = zonePalette(p.zone);
    // The layer is the last character of the name. A non-digit gives 0, which takes the near-layer
    // branch.
    const int layer = p.name.right(1).toInt();
    Layer L(p.width, p.height);
    if (z.interior)
        return layer == 1 ? interior(L, z, p.zone == "taverne") : QImage();
    if (p.zone == "foret")
        return forest(layer, L, z);
    if (p.zone == "village")
        return village(layer, L, z);
    if (p.zone == "jungle")
        return jungle(layer, L, z);
    if (p.zone == "grotte")
        return cave(layer, L, z);
    if (p.zone == "montagne")
        return mountain(layer, L, z);
    if (p.zone == "desert")
        return desert(layer, L, z);
    if (p.zone == "chateau")
        return castle(layer, L, z);
    return {};
}
