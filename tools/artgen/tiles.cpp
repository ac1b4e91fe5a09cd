// Tile sheets: 8 x 5 tiles of 32 pixels, numbered from 1 row by row, with the same meaning in every
// zone. Ground pieces are drawn from one world-continuous description (surface line, edges,
// underside) evaluated per pixel, so that any arrangement joins without a seam.

#include "draw.h"
#include "palette.h"
#include "tileparts.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

constexpr int kTile = 32;
constexpr double kNone = -1e9;

enum class Top { Grass, Snow, Sand, Rock, Slab, Planks };
enum class Body { Earth, Rock, Strata, Brick, Stone };

struct Style {
    Top top;
    Body body;
    int band; // depth of the surface material, pixels
    Tones topT, bodyT, stoneT, woodT;
    uint32_t seed;
};

Style styleFor(const QString& zone) {
    const ZonePalette& z = zonePalette(zone);
    Style s{Top::Grass,    Body::Earth,          7, tones(z.top), tones(z.fill), tones(z.stone),
            tones(z.wood), uint32_t(qHash(zone))};
    if (zone == "grotte")
        s.top = Top::Rock, s.body = Body::Rock, s.band = 4;
    else if (zone == "montagne")
        s.top = Top::Snow, s.body = Body::Rock, s.band = 6;
    else if (zone == "desert")
        s.top = Top::Sand, s.body = Body::Strata, s.band = 5;
    else if (zone == "chateau")
        s.top = Top::Slab, s.body = Body::Brick, s.band = 6;
    else if (zone == "maison" || zone == "taverne")
        s.top = Top::Planks, s.body = Body::Brick, s.band = 8, s.topT = tones(z.top),
        s.bodyT = tones(z.stone);
    return s;
}

// A ground piece: surface line, optional cliff edges and an optional underside.
struct Shape {
    std::function<double(double)> surface = [](double) { return 0.0; };
    bool leftEdge = false, rightEdge = false;
    std::function<double(double)> bottom; // empty: ground goes on downwards
};

int wrap(int v) {
    return ((v % kTile) + kTile) % kTile;
}

// The cliff profile repeats every tile down the column, so edge tiles stack.
double cliffInset(int y) {
    return 2.0 + std::round(1.2 * std::sin(2 * 3.14159265 * y / kTile));
}

bool solid(const Shape& sh, const Style& st, int x, int y) {
    const double s = sh.surface(x + 0.5);
    const double d = y + 0.5 - s;
    if (d < 0)
        return false;
    const bool lip = d < st.band + 2;
    if (sh.leftEdge) {
        const double inset = lip ? (d < 1.5 ? 2.0 : d < 3 ? 1.0 : 0.0) : cliffInset(y);
        if (x < inset)
            return false;
    }
    if (sh.rightEdge) {
        const double inset = lip ? (d < 1.5 ? 2.0 : d < 3 ? 1.0 : 0.0) : cliffInset(y);
        if (x > kTile - 1 - inset)
            return false;
    }
    if (sh.bottom && y + 0.5 > sh.bottom(x + 0.5))
        return false;
    return true;
}

QRgb dither(const Tones& t, double v, int x, int y) {
    // v in [0, 1]: 0 dark, 0.5 base, 1 light, with ordered dithering between tones
    const double b = bayer4(x, y);
    if (v < 0.5)
        return (v * 2 < b * 0.9 + 0.05) ? t.dark : t.base;
    return ((v - 0.5) * 2 > b * 0.9 + 0.05) ? t.light : t.base;
}

QRgb bodyColour(const Style& st, int x, int y, int wx, int wy) {
    const double n = periodicFbm(wx, wy, kTile, kTile, 2, 2, 3, st.seed);
    switch (st.body) {
    case Body::Earth: {
        // a few pebbles on a grid of 8-pixel cells, each kept inside its cell so the tile repeats cleanly
        const int cx = wx / 8, cy = wy / 8;
        if (hash01(cx, cy, st.seed + 7) > 0.72) {
            const double px = cx * 8 + 2.5 + 3 * hash01(cx, cy, st.seed + 8);
            const double py = cy * 8 + 2.5 + 3 * hash01(cx, cy, st.seed + 9);
            const double r = 1.1 + 1.0 * hash01(cx, cy, st.seed + 10);
            const double dx = wx + 0.5 - px, dy = wy + 0.5 - py;
            if (dx * dx + dy * dy * 1.5 < r * r)
                return (dx + dy < -0.5) ? st.stoneT.light : st.stoneT.base;
            if (dx * dx + dy * dy * 1.5 < (r + 1) * (r + 1) && dx + dy > 0)
                return st.bodyT.dark;
        }
        const double m = periodicFbm(wx, wy, kTile, kTile, 4, 4, 2, st.seed + 12);
        return dither(st.bodyT, 0.47 + (m - 0.5) * 0.9, x, y);
    }
    case Body::Rock: {
        const double m = periodicFbm(wx, wy, kTile, kTile, 4, 4, 2, st.seed + 3);
        if (std::abs(m - 0.5) < 0.025)
            return mix(st.bodyT.dark, kOutline, 0.5); // cracks
        if (std::abs(m - 0.5) < 0.045 && m > 0.5)
            return st.bodyT.light;
        return dither(st.bodyT, 0.3 + 0.4 * n + (m > 0.5 ? 0.06 : -0.06), x, y);
    }
    case Body::Strata: {
        const double layer = std::fmod(wy + 3 * std::sin(2 * 3.14159265 * wx / kTile) + 64.0, 8.0);
        if (layer < 1)
            return st.bodyT.dark;
        if (layer < 2)
            return st.bodyT.light;
        return dither(st.bodyT, 0.3 + 0.45 * n, x, y);
    }
    case Body::Stone: // plain dressed stone: the falling stones' own cracks are drawn over it
        return dither(st.bodyT, 0.35 + 0.35 * n, x, y);
    case Body::Brick: {
        const int row = wy / 8, off = (row % 2) * 8;
        const int bx = wrap(wx + off) % 16, by = wy % 8;
        if (by == 7 || bx == 15)
            return st.bodyT.dark;
        if (by == 0 || bx == 0)
            return st.bodyT.light;
        return dither(st.bodyT, 0.35 + 0.35 * n, x, y);
    }
    }
    return st.bodyT.base;
}

QRgb topColour(const Style& st, double d, int x, int y, int wx) {
    const Tones& t = st.topT;
    const int di = int(d);
    if (di == 1)
        return t.light;
    switch (st.top) {
    case Top::Grass: {
        const double blade = hash01(wrap(wx), 0, st.seed + 11); // short light blades inside the band
        if (di == 2 && blade > 0.35)
            return t.light;
        if (di == 3 && blade > 0.7)
            return t.light;
        break;
    }
    case Top::Sand:
        if ((wrap(wx) + di * 3) % 11 == 0)
            return t.dark;
        break;
    case Top::Slab:
        if (wrap(wx) % 16 == 15)
            return t.dark;
        if (wrap(wx) % 16 == 0)
            return t.light;
        break;
    case Top::Planks:
        if (wrap(wx) % 16 == 15 || di == st.band - 1)
            return t.dark;
        if ((wrap(wx) % 16 == 7 || wrap(wx) % 16 == 8) && di == 4)
            return hex(0x5a3a28); // nails
        break;
    default:
        break;
    }
    return dither(t, 0.62 - 0.5 * d / st.band, x, y);
}

// How far the surface material reaches at this column: grass and snow hang a little lower here and there.
double bandAt(const Style& st, int wx) {
    if (st.top != Top::Grass && st.top != Top::Snow)
        return st.band;
    const double h = hash01(wrap(wx) / 3, 1, st.seed + 5);
    return st.band + (h > 0.75 ? 2 : h > 0.45 ? 1 : 0);
}

QRgb groundPixel(const Shape& sh, const Style& st, int x, int y) {
    if (!solid(sh, st, x, y)) {
        // the surface's own top row is the outline there, so only cliffs and undersides get one here
        auto body = [&](int i, int j) { return solid(sh, st, i, j) && j + 0.5 - sh.surface(i + 0.5) >= 1; };
        const bool edge = body(x - 1, y) || body(x + 1, y) || body(x, y - 1) || body(x, y + 1);
        return edge ? kOutline : kClear;
    }
    const double d = y + 0.5 - sh.surface(x + 0.5);
    if (d < 1)
        return kOutline;
    const double band = bandAt(st, x);
    QRgb c;
    if (d < band)
        c = topColour(st, d, x, y, x);
    else if (d < band + 2 && st.top != Top::Planks && st.top != Top::Slab)
        c = (d < band + 1 || bayer4(x, y) < 0.5) ? st.bodyT.dark : bodyColour(st, x, y, wrap(x), wrap(y));
    else
        c = bodyColour(st, x, y, wrap(x), wrap(y));
    // light from the left: a lit left cliff, a shaded right cliff and underside
    if (sh.leftEdge && !solid(sh, st, x - 2, y) && d >= band)
        c = st.bodyT.light;
    if ((sh.rightEdge && !solid(sh, st, x + 2, y)) || (sh.bottom && !solid(sh, st, x, y + 2)))
        c = d < band ? st.topT.dark : st.bodyT.dark;
    return c;
}

void paintShape(QImage& img, int n, const Shape& sh, const Style& st) {
    const int ox = (n - 1) % 8 * kTile, oy = (n - 1) / 8 * kTile;
    for (int y = 0; y < kTile; ++y)
        for (int x = 0; x < kTile; ++x)
            img.setPixel(ox + x, oy + y, groundPixel(sh, st, x, y));
}

double platformBottom(double x) {
    return 15 + 1.5 * std::sin(2 * 3.14159265 * x / kTile);
}

// Rounds an underside towards the surface near a free end (distance to the end in pixels).
double taper(double base, double dist) {
    if (dist >= 9)
        return base;
    const double t = std::max(0.0, dist) / 9;
    return 9 + (base - 9) * std::sqrt(t);
}

void paintGround(QImage& img, const Style& st) {
    auto flat = [](double) { return 0.0; };
    auto none = [](double) { return kNone; };
    paintShape(img, 1, {flat, true, false, {}}, st);
    paintShape(img, 2, {flat, false, false, {}}, st);
    paintShape(img, 3, {flat, false, true, {}}, st);
    paintShape(img, 4, {[](double x) { return 31.5 - x + 0.5; }, false, false, {}}, st);
    paintShape(img, 5, {[](double x) { return x; }, false, false, {}}, st);
    paintShape(img, 6, {flat, true, false, [](double x) { return taper(platformBottom(x), x - 1); }}, st);
    paintShape(img, 7, {flat, false, false, platformBottom}, st);
    paintShape(img, 8, {flat, false, true, [](double x) { return taper(platformBottom(x), 31 - x); }}, st);
    paintShape(img, 9, {none, true, false, {}}, st);
    paintShape(img, 10, {none, false, false, {}}, st);
    paintShape(img, 11, {none, false, true, {}}, st);
    paintShape(img, 12, {[](double x) { return -x; }, false, false, {}}, st);
    paintShape(img, 13, {[](double x) { return x - 32; }, false, false, {}}, st);
    paintShape(img, 15, {flat, true, true, [](double x) { return taper(taper(20, x - 1), 31 - x); }}, st);
}

// A crack from the surface down to the underside, wandering a pixel at a time; `x0` is where it
// starts in the tile. Dark in the gap, lit on its right lip (light comes from the left).
void paintCrack(QImage& img, int n, const Shape& sh, const Style& st, int x0, uint32_t seed) {
    const int ox = (n - 1) % 8 * kTile, oy = (n - 1) / 8 * kTile;
    int x = x0;
    for (int y = 0; y < kTile; ++y) {
        if (y > 1 && hash01(y, n, seed) > 0.55)
            x += hash01(y, n, seed + 1) > 0.5 ? 1 : -1;
        x = std::clamp(x, 3, kTile - 4);
        const double d = y + 0.5 - sh.surface(x + 0.5);
        if (d < 0 || !solid(sh, st, x, y + 1))
            continue;
        img.setPixel(ox + x, oy + y, kOutline);
        if (solid(sh, st, x + 1, y) && d >= 1)
            img.setPixel(ox + x + 1, oy + y, st.stoneT.light);
    }
}

// Falling stones (33 left, 34 middle, 35 right, 36 alone): the floating platform's outline in loose
// stone, split by cracks and chipped at the lip, so a player knows them before stepping on one.
void paintFallingStones(QImage& img, const Style& ground) {
    Style st = ground;
    st.body = Body::Stone;
    st.bodyT = st.stoneT;
    st.band = std::min(st.band, 4);
    auto flat = [](double) { return 0.0; };
    auto dip = [](double x) { return 17 + 1.5 * std::sin(2 * 3.14159265 * x / kTile); };
    const Shape shapes[] = {
        {flat, true, false, [&](double x) { return taper(dip(x), x - 1); }},
        {flat, false, false, dip},
        {flat, false, true, [&](double x) { return taper(dip(x), 31 - x); }},
        {flat, true, true, [](double x) { return taper(taper(20, x - 1), 31 - x); }},
    };
    const int cracks[][2] = {{13, 26}, {9, 22}, {6, 19}, {11, 21}};
    for (int i = 0; i < 4; ++i) {
        paintShape(img, 33 + i, shapes[i], st);
        for (const int x : cracks[i])
            paintCrack(img, 33 + i, shapes[i], st, x, st.seed + 41);
    }
}

} // namespace

QImage drawTiles(const Picture& p) {
    if (p.width != 8 * kTile || p.height != 5 * kTile)
        return {};
    const bool back = p.name.endsWith("-tiles-back");
    const Style st = styleFor(p.zone);
    QImage img(p.width, p.height, QImage::Format_ARGB32);
    img.fill(kClear);
    paintGround(img, st);
    paintFallingStones(img, st);
    TileKit kit{p.zone, st.topT, st.bodyT, st.stoneT, st.woodT, st.seed};
    paintBlocks(img, kit);
    paintTileDecorations(img, kit);
    paintBackdrops(img, kit);
    // the zone's sixteen colours: outline, three tones of ground top, body and stone, two of wood and
    // leaf, and the two accents
    const ZonePalette& z = zonePalette(p.zone);
    const Tones leaf = tones(z.leaf);
    quantize(img, {kOutline, st.topT.dark, st.topT.base, st.topT.light, st.bodyT.dark, st.bodyT.base,
                   st.bodyT.light, st.stoneT.dark, st.stoneT.base, st.stoneT.light, st.woodT.dark,
                   st.woodT.base, leaf.dark, leaf.base, z.accent, z.accent2});
    return back ? backPlane(img, zonePalette(p.zone).backTint) : img;
}
