/*
 * Paints the non-ground tiles of a 32-pixel tile sheet, addressing cells by number from 1 in rows
 * of eight. Some tiles are filled per pixel by a function of tile-local coordinates. Others are
 * built as Sketch sprites, rendered and stamped at their cell's corner. Patterns take seeds offset
 * from the kit's seed by fixed amounts, so each pattern gets its own noise. backPlane then makes a
 * muted copy of a finished sheet.
 */
#include "tileparts.h"

#include "palette.h"

#include <cmath>
#include <functional>

namespace {

constexpr int kTile = 32;

// For example, tile 1 maps to (0, 0), tile 9 to (0, 32) and tile 14 to (160, 32).
QPoint origin(int n) {
    return {(n - 1) % 8 * kTile, (n - 1) / 8 * kTile};
}

// v runs from 0 (dark) through 0.5 (base) to 1 (light) and is compared against the bayer4
// threshold of the pixel. For v = 0.25, a pixel is dark where bayer4 exceeds 0.5 and base
// elsewhere.
QRgb shadeOf(const Tones& t, double v, int x, int y) {
    const double b = bayer4(x, y);
    if (v < 0.5)
        return (v * 2 < b) ? t.dark : t.base;
    return ((v - 0.5) * 2 > b) ? t.light : t.base;
}

// All three tones move the same fraction k towards the outline colour.
Tones darker(const Tones& t, double k) {
    return {mix(t.dark, kOutline, k), mix(t.base, kOutline, k), mix(t.light, kOutline, k)};
}

// Square stones of `size` pixels, every other row shifted by half a stone.
QRgb masonry(const Tones& t, int x, int y, int w, int h, uint32_t seed) {
    const int row = y / h;
    // Odd rows shift by half a stone. The double modulo keeps bx within 0 to w-1, so with w = 16
    // and h = 12, pixel (0, 13) lands in row 1 at bx 8, by 1.
    const int bx = ((x + (row % 2) * (w / 2)) % w + w) % w, by = y % h;
    if (by == h - 1 || bx == w - 1)
        return mix(t.dark, kOutline, 0.5);
    if (by == 0 || bx == 0)
        return t.light;
    if (by == h - 2 || bx == w - 2)
        return t.dark;
    const double n = periodicNoise(x, y, kTile, kTile, 8, 8, seed);
    return shadeOf(t, 0.3 + 0.4 * n, x, y);
}

// Every pixel of the cell is overwritten, with f receiving coordinates 0 to 31 within the tile.
void fillTile(QImage& img, int n, const std::function<QRgb(int, int)>& f) {
    const QPoint o = origin(n);
    for (int y = 0; y < kTile; ++y)
        for (int x = 0; x < kTile; ++x)
            img.setPixel(o.x() + x, o.y() + y, f(x, y));
}

void putSprite(QImage& img, int n, Sketch& s) {
    stamp(img, s.render(), origin(n).x(), origin(n).y());
}

} // namespace

// Tile 14 is 16-pixel masonry. Tile 16 is a 10-pixel-thick board at the top of its cell with
// transparent space below it.
void paintBlocks(QImage& img, const TileKit& k) {
    fillTile(img, 14, [&](int x, int y) { return masonry(k.stone, x, y, 16, 16, k.seed + 21); });
    fillTile(img, 16, [&](int x, int y) {
        if (y == 0 || y == 9)
            return kOutline;
        if (y > 9)
            return kClear;
        // The seam test comes before the row 1 and row 8 tests, so seams every 8 pixels cut
        // through the highlight and shadow rows.
        if (x % 8 == 7)
            return k.wood.dark;
        if (y == 1)
            return k.wood.light;
        if (y == 8)
            return k.wood.dark;
        if (x % 8 == 3 && y == 4)
            return mix(k.wood.dark, kOutline, 0.5); // nail
        // Shading falls by 0.03 per row, from 0.49 at row 2 to 0.34 at row 7.
        return shadeOf(k.wood, 0.55 - 0.03 * y, x, y);
    });
}

// Each decoration is a separate 32-pixel Sketch stamped into its cell; these shapes reach the
// bottom row at y = 31.
void paintTileDecorations(QImage& img, const TileKit& k) {
    const ZonePalette& z = zonePalette(k.zone);
    {
        Sketch s(kTile, kTile); // 17 grass tuft
        const int m = s.material(z.leaf);
        for (int i = 0; i < 5; ++i) {
            s.begin(m);
            // The blades start at x = 9 and are spaced 3.2 apart, leaning from -4.4 to +4.4. The
            // middle one is tallest, with its tip at y = 22, and the outer ones stop at y = 26.
            const double x = 9 + i * 3.2, lean = (i - 2) * 2.2;
            s.capsule(x, 31, x + lean, 22 + std::abs(i - 2) * 2, 1.0);
        }
        putSprite(img, 17, s);
    }
    {
        Sketch s(kTile, kTile); // 18 flowers
        const int stem = s.material(z.leaf), a = s.material(z.accent, Shade::Volume),
                  b = s.material(z.accent2, Shade::Volume);
        // The stems lean by i - 1 pixels, and each head is centred on its stem's top; the middle
        // flower uses the second accent.
        const double xs[] = {8, 15, 22}, hs[] = {21, 17, 23};
        for (int i = 0; i < 3; ++i) {
            s.begin(stem);
            s.capsule(xs[i], 31, xs[i] + (i - 1), hs[i], 0.7);
            s.begin(i == 1 ? b : a);
            s.disc(xs[i] + (i - 1), hs[i], 2.6);
        }
        // The pale centre pixel of each head sits at the same leaned top point as the head's disc.
        for (int i = 0; i < 3; ++i)
            s.detail(int(xs[i]) + (i - 1), int(hs[i]), hex(0xfff2a0));
        putSprite(img, 18, s);
    }
    {
        Sketch s(kTile, kTile); // 19 small rock
        s.begin(s.material(k.stone, Shade::Volume));
        s.ellipse(16, 27, 8, 5.5);
        s.ellipse(20, 25.5, 4.5, 3.5);
        putSprite(img, 19, s);
    }
    {
        Sketch s(kTile, kTile); // 20 bush
        const Tones leaf = tones(z.leaf);
        const int m = s.material(leaf, Shade::Volume);
        s.begin(m);
        s.ellipse(16, 24, 13, 8);
        s.disc(11, 20, 6);
        s.disc(19, 18, 7);
        // The six highlights land at x = 8, 15, 22, 13, 20, 11 and y = 19, 24, 20, 25, 21, 26.
        for (int i = 0; i < 6; ++i)
            s.detail(8 + (i * 7) % 16, 19 + (i * 5) % 9, leaf.light);
        putSprite(img, 20, s);
    }
    {
        Sketch s(kTile, kTile); // 21 fence: rails run edge to edge so fences join
        const int m = s.material(k.wood);
        s.begin(m);
        s.rect(0, 17, kTile, 3);
        s.rect(0, 24, kTile, 3);
        // The posts are 4 pixels wide from y = 13 to the bottom, with two dots at y = 12 on top of
        // each.
        for (int px : {6, 22}) {
            s.begin(m, true);
            s.rect(px, 13, 4, 19);
            s.dot(px + 1, 12);
            s.dot(px + 2, 12);
        }
        putSprite(img, 21, s);
    }
    {
        Sketch s(kTile, kTile); // 22 mushroom
        const int stem = s.material(hex(0xe8dcc0));
        s.begin(s.material(z.accent2, Shade::Volume));
        s.ellipse(16.5, 22, 9, 6.5);
        s.begin(-1);
        s.rect(0, 22, kTile, 8);
        s.begin(stem, true);
        s.rect(14, 22, 5, 10);
        s.detail(12, 18, hex(0xfff4e8));
        s.detail(13, 18, hex(0xfff4e8));
        s.detail(18, 17, hex(0xfff4e8));
        s.detail(21, 20, hex(0xfff4e8));
        putSprite(img, 22, s);
    }
    {
        Sketch s(kTile, kTile); // 23 sign post
        const int m = s.material(k.wood);
        s.begin(m);
        s.rect(14, 14, 4, 18);
        s.begin(m, true);
        s.rect(5, 8, 22, 10);
        s.begin(-1);
        s.dot(5, 8);
        s.dot(26, 8);
        Tones ink = k.wood;
        // The sign's text is suggested by 2-pixel dashes at x = 9, 12, 15, 18, 21 on row 12 and
        // single dots at x = 10, 13, 16, 19 on row 14.
        for (int x = 9; x < 23; x += 3)
            s.detail(x, 12, ink.dark), s.detail(x + 1, 12, ink.dark);
        for (int x = 10; x < 21; x += 3)
            s.detail(x, 14, ink.dark);
        putSprite(img, 23, s);
    }
    {
        Sketch s(kTile, kTile); // 24 hanging vine, fixed to the tile's top edge
        const int stem = s.material(darker(tones(z.leaf), 0.2)), leaf = s.material(z.leaf, Shade::Volume);
        for (int v = 0; v < 2; ++v) {
            // The first strand is 27 pixels long and the second 20, and each wobbles up to 1.5
            // pixels by a sine with its own phase.
            const double x0 = 11 + v * 10, len = v ? 20 : 27;
            s.begin(stem);
            for (int y = 0; y < len; ++y)
                s.dot(int(x0 + 1.5 * std::sin(y * 0.35 + v)), y);
            for (int i = 4; i < len; i += 6) {
                s.begin(leaf);
                // Leaves start at row 4 and repeat every 6 rows, at the stem's offset for that
                // row, alternating 2.5 pixels left and right: rows 4 and 16 go left, rows 10 and
                // 22 go right.
                const double lx = x0 + 1.5 * std::sin(i * 0.35 + v) + ((i / 6) % 2 ? 2.5 : -2.5);
                s.ellipse(lx, i, 2.2, 1.6);
            }
        }
        putSprite(img, 24, s);
    }
}

// These tiles are drawn from stone and wood tones darkened, lightened or tinted per zone; every
// tile here fills its whole cell.
void paintBackdrops(QImage& img, const TileKit& k) {
    const ZonePalette& z = zonePalette(k.zone);
    const Tones dark = darker(k.stone, 0.45);
    const Tones light = tones(mix(mix(k.stone.base, hex(0xe8dcc0), 0.45), z.backTint, 0.1), 0.5);
    const Tones wood = k.wood;
    const Tones brick = tones(mix(hex(0xa04a38), k.stone.base, 0.3));
    auto darkWall = [&](int x, int y) { return masonry(dark, x, y, 16, 12, k.seed + 31); };
    auto lightWall = [&](int x, int y) {
        const double n = periodicFbm(x, y, kTile, kTile, 2, 2, 2, k.seed + 33);
        return shadeOf(light, 0.35 + 0.4 * n, x, y);
    };
    fillTile(img, 25, darkWall);
    fillTile(img, 26, lightWall);
    // Outside x 5 to 26 and y 4 to 27 is plain wall. Next comes a two-pixel frame, lit on its top
    // and left and dark on its right and bottom, with cross bars at x 15 and 16 and at y 15; the
    // rest is pane.
    fillTile(img, 27, [&](int x, int y) {
        if (x < 5 || x > 26 || y < 4 || y > 27)
            return lightWall(x, y);
        if (x < 7 || x > 24 || y < 6 || y > 25 || x == 15 || x == 16 || y == 15)
            return (x == 5 || y == 4) ? wood.light : (x == 26 || y == 27) ? wood.dark : wood.base;
        // The glint is the diagonal band where x - y is -3 or -2. Outside it, the pane's blend
        // runs from 0.05 at row 7 to 0.95 at row 25.
        const bool glint = (x - y) > -4 && (x - y) < -1;
        return glint ? hex(0xe8f6ff) : mix(hex(0x8ccaf0), hex(0x3a78b8), (y - 6) / 20.0);
    });
    fillTile(img, 28, [&](int x, int y) {
        // Each 8-pixel row of boards shifts its joints by 11 pixels, so the joint falls at x = 0
        // in row 0, x = 21 in row 1 and x = 10 in row 2.
        const int row = y / 8, bx = (x + row * 11) % kTile, by = y % 8;
        if (by == 7 || bx == 0)
            return wood.dark;
        if (by == 0)
            return wood.light;
        return shadeOf(wood, 0.45 + 0.2 * periodicNoise(x, y, kTile, kTile, 2, 8, k.seed + 35), x, y);
    });
    fillTile(img, 29, [&](int x, int y) { return masonry(brick, x, y, 16, 8, k.seed + 37); });
    // Outside x 6 to 25 is dark wall, and x = 6 and x = 25 are outline. Inside, a dark joint runs
    // every 16 rows, and the pillar is light left of x = 11 and dark right of x = 20.
    fillTile(img, 30, [&](int x, int y) {
        if (x < 6 || x > 25)
            return darkWall(x, y);
        if (x == 6 || x == 25)
            return kOutline;
        if (y % 16 == 0)
            return k.stone.dark;
        return x < 11 ? k.stone.light : x > 20 ? k.stone.dark : k.stone.base;
    });
    // The cell is first filled with dark wall so that the torch sprite stamped next sits on a full
    // background.
    fillTile(img, 31, darkWall);
    {
        Sketch s(kTile, kTile); // 31 torch on the wall
        s.begin(s.material(tones(hex(0x6a4a3a))));
        s.rect(14, 15, 4, 12);
        s.begin(s.material(tones(hex(0xf08a20)), Shade::Volume));
        s.ellipse(16, 11, 4, 6);
        s.begin(s.material(tones(hex(0xffe060)), Shade::Flat));
        s.ellipse(16, 12.5, 2, 3);
        putSprite(img, 31, s);
    }
    fillTile(img, 32, [&](int x, int y) {
        // The inner opening is tested first, so it cuts through the frame. Its left column and top
        // row are mixed less towards the outline than its interior.
        if (x >= 9 && x <= 22 && y >= 7)
            return (x == 9 || y == 7) ? mix(dark.dark, kOutline, 0.6) : mix(dark.dark, kOutline, 0.8);
        if (x >= 5 && x <= 26 && y >= 3)
            return (x == 5 || y == 3) ? wood.light : (x == 26 ? wood.dark : wood.base);
        return darkWall(x, y);
    });
}

// Pixels keep their alpha: the RGB is pulled 30% towards its own grey and then 45% towards the
// tint at the pixel's alpha.
QImage backPlane(const QImage& front, QRgb tint) {
    QImage out = front.copy();
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            const QRgb c = out.pixel(x, y);
            // Fully transparent pixels are left untouched, so gaps in the sheet stay empty.
            if (qAlpha(c) == 0)
                continue;
            // The grey uses weights of 0.3, 0.6 and 0.1, so pure red (255, 0, 0) gives 76.
            const int grey = (qRed(c) * 3 + qGreen(c) * 6 + qBlue(c)) / 10;
            QRgb d = mix(c, qRgba(grey, grey, grey, qAlpha(c)), 0.3); // less saturated
            d = mix(d, withAlpha(tint, qAlpha(c)), 0.45);             // darker and cooler
            out.setPixel(x, y, d);
        }
    return out;
}
