// Collectibles, the stolen consoles and the special objects of the levels.

#include "draw.h"
#include "sprites.h"

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979;

// Draws frame f of n of a gem that seems to turn. All three materials are flat, so each piece
// keeps a single tone. The pieces are drawn body first, then the dark and lit facets, and each
// later piece overwrites the cells of the ones before it.
QImage diamond(int w, int h, int f, int n) {
    Sketch s(w, h);
    const double spin = std::cos(2 * kPi * f / n); // the gem turns: its width breathes
    // The half-width scales between 45% and 100% of w/2 - 2 with |spin| and never drops below 2
    // px. For w = 24 it is 10 px at f = 0 and 4.5 px at f = n/4.
    const double half = std::max(2.0, (w / 2.0 - 2) * (0.45 + 0.55 * std::abs(spin)));
    const double cx = w / 2.0, top = 3, girdle = 8, bottom = h - 2;
    const int face = s.material(Tones{hex(0x2a78d0), hex(0x58c0f0), hex(0xd8f8ff)}, Shade::Flat);
    const int dark = s.material(Tones{hex(0x1a4a98), hex(0x2a78d0), hex(0x58c0f0)}, Shade::Flat);
    const int lit = s.material(Tones{hex(0x8ae0ff), hex(0xd8f8ff), hex(0xffffff)}, Shade::Flat);
    s.begin(face);
    s.polygon({{cx - half * 0.6, top},
               {cx + half * 0.6, top},
               {cx + half, girdle},
               {cx, bottom},
               {cx - half, girdle}});
    s.begin(dark);
    // The dark facet's inner corner slides with the sign of spin, so over the loop the lower facet
    // sweeps from one side of the centre to the other.
    s.polygon({{cx + spin * half * 0.3, girdle}, {cx + half, girdle}, {cx, bottom}});
    s.begin(lit);
    s.polygon(
        {{cx - half * 0.6, top}, {cx - half * 0.1, top}, {cx - half * 0.35, girdle}, {cx - half, girdle}});
    QImage img = s.render();
    // The glint appears only at f = 0 and f = n/2; for even n these are the frames where |spin| is
    // 1 and the gem is widest. It is drawn on the rendered image, so the sketch neither shades nor
    // outlines it.
    if (f == 0 || f == n / 2)
        twinkle(img, int(cx - half * 0.4), int(top + 1), 2);
    return img;
}

QImage apple(int w, int h, int f, int n) {
    Sketch s(w, h);
    const double pulse = 0.6 * std::sin(2 * kPi * f / n);
    s.begin(s.material(tones(hex(0xe0302a)), Shade::Volume));
    s.disc(w / 2.0 - 2.5, h / 2.0 + 2, 7 + pulse);
    s.disc(w / 2.0 + 2.5, h / 2.0 + 2, 7 + pulse);
    s.begin(s.material(tones(hex(0x6a4020))));
    s.rect(w / 2 - 1, 3, 2, 5);
    s.begin(s.material(tones(hex(0x58b040)), Shade::Volume));
    s.ellipse(w / 2.0 + 4, 5, 3.5, 2);
    QImage img = s.render();
    // The two highlight pixels are set after render, so shading cannot change them.
    img.setPixel(w / 2 - 5, h / 2 - 1, hex(0xffffff));
    img.setPixel(w / 2 - 5, h / 2, hex(0xffd0c8));
    // The sparkle shows on the single frame f = n/2, with integer division, so it is frame 1 when
    // n = 3.
    if (f == n / 2)
        twinkle(img, w / 2 + 6, h / 2 - 3, 2);
    return img;
}

// Draws frame f of n of a heart whose size grows and shrinks by 8%. Both lobes and the lower
// triangle share one begin and so form a single piece. The volume shading therefore sees no edge
// between them and spreads one light-to-dark ramp over their joint bounding box.
QImage lifeHeart(int w, int h, int f, int n) {
    Sketch s(w, h);
    const double pulse = 1.0 + 0.08 * std::sin(2 * kPi * f / n);
    // With pulse = 1, r = 4.6 and the lobe centres sit 3.91 px either side of cx, so the lobes
    // overlap by about 1.4 px. The triangle spans 8.28 px either side of centre at cy + 1 and
    // reaches 10.58 px below cy.
    const double r = 4.6 * pulse, cx = w / 2.0, cy = h / 2.0 - 1;
    s.begin(s.material(Tones{hex(0xb01838), hex(0xf03858), hex(0xff98a8)}, Shade::Volume));
    s.disc(cx - r * 0.85, cy, r);
    s.disc(cx + r * 0.85, cy, r);
    s.polygon({{cx - r * 1.8, cy + 1}, {cx + r * 1.8, cy + 1}, {cx, cy + r * 2.3}});
    QImage img = s.render();
    // The highlight sits at the upper left of the left lobe and is set after render, so shading
    // cannot recolour it.
    img.setPixel(int(cx - r), int(cy - 2), hex(0xffffff));
    img.setPixel(int(cx - r) + 1, int(cy - 2), hex(0xffe0e8));
    img.setPixel(int(cx - r), int(cy - 1), hex(0xffe0e8));
    if (f == 0)
        twinkle(img, int(cx + r * 1.3), int(cy - r * 0.9), 2);
    return img;
}

// Draws frame f of n of a stolen console. The console art is made smaller than the frame and
// stamped onto a clear image, leaving one pixel at each side and six rows of room for it to bob.
QImage consoleSprite(const QString& model, int w, int h, int f, int n) {
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(kClear);
    const QImage art = consoleArt(model, w - 2, h - 6);
    // bob runs from -2 to 2, so the art spans rows 5 to h - 2 at one extreme and rows 1 to h - 6
    // at the other, always inside the frame.
    const int bob = int(std::round(2 * std::sin(2 * kPi * f / n)));
    stamp(img, art, 1, 3 - bob);
    // The sparkle steps through these six fixed spots, one per frame, using f % 6, and its size
    // alternates between 3 and 2 with f's parity.
    const int sx[] = {4, w - 6, w / 2, 6, w - 4, w / 2 + 4}, sy[] = {4, 6, 2, h - 10, h / 2, 5};
    twinkle(img, sx[f % 6], sy[f % 6], f % 2 ? 2 : 3, hex(0xfff6a0));
    return img;
}

// Draws a static exit signpost at fixed pixel coordinates: a post, a pentagon board pointing right
// and a paper sheet on it. The board and paper use inner lines, so each gets a dark line where it
// meets a piece drawn before it.
QImage exitMap(int w, int h) {
    Sketch s(w, h);
    const int wood = s.material(tones(hex(0xa8703c)));
    const int paper = s.material(tones(hex(0xf0e0b0)), Shade::Flat);
    s.begin(wood);
    s.rect(w / 2 - 2, 14, 5, h - 15);
    s.begin(wood, true);
    s.polygon({{4, 8}, {w - 12.0, 8}, {w - 3.0, 16}, {w - 12.0, 24}, {4, 24}});
    s.begin(paper, true);
    s.rect(9, 11, 20, 10);
    QImage img = s.render();
    const QRgb ink = hex(0x8a5a30); // a tiny map: a path and a cross
    // The path follows 2·sin(0.6x) around row 16. Every pixel whose x is divisible by 3 is painted
    // in the paper colour, which makes the path dashed.
    for (int x = 11; x < 27; ++x)
        img.setPixel(x, 16 + int(2 * std::sin(x * 0.6)), (x % 3) ? ink : hex(0xf0e0b0));
    // Five red pixels form a small plus centred at (25, 14), the cross on the map.
    img.setPixel(25, 13, hex(0xd03030)), img.setPixel(26, 14, hex(0xd03030)),
        img.setPixel(24, 14, hex(0xd03030)), img.setPixel(25, 14, hex(0xd03030)),
        img.setPixel(25, 15, hex(0xd03030));
    return img;
}

// Draws a static stone arch with a wooden door inset. The arch is a rectangle capped by a disc.
// The door is a smaller rectangle and disc drawn as a later piece with inner lines, so it gets a
// dark line where it meets the stone.
QImage door(int w, int h) {
    Sketch s(w, h);
    const int stone = s.material(tones(hex(0x8a8a98)), Shade::Rim);
    const int wood = s.material(tones(hex(0x9a6036)), Shade::Rim);
    s.begin(stone);
    s.rect(2, 16, w - 4, h - 17);
    s.disc(w / 2.0, 18, w / 2.0 - 2);
    s.begin(wood, true);
    s.rect(8, 20, w - 16, h - 21);
    s.disc(w / 2.0, 21, w / 2.0 - 8);
    QImage img = s.render();
    // Every 7 px from x = 12, a vertical plank seam darkens each opaque pixel that is not already
    // outline; transparent pixels are skipped.
    for (int x = 12; x < w - 10; x += 7)
        for (int y = 14; y < h - 2; ++y)
            if (qAlpha(img.pixel(x, y)) && img.pixel(x, y) != kOutline && y > 12)
                img.setPixel(x, y, hex(0x6a3e22));
    // Two horizontal bands at row 26 and row h - 12 are painted from x = 9 to w - 10 with no alpha
    // test.
    for (int y : {26, h - 12})
        for (int x = 9; x < w - 9; ++x)
            img.setPixel(x, y, hex(0x4a4a58));
    // Two pixels form the handle on the right: a bright one above a darker one.
    img.setPixel(w - 14, h / 2 + 8, hex(0xf0c040)), img.setPixel(w - 14, h / 2 + 9, hex(0xa87018));
    return img;
}

// Draws frame f of n of a teleporter. A soft beam is painted pixel by pixel into a fresh image,
// the sketch's stone base is stamped over it, and rising sparks go on top.
QImage teleport(int w, int h, int f, int n) {
    Sketch s(w, h);
    const int stone = s.material(tones(hex(0x7a7890)), Shade::Volume);
    s.begin(stone);
    s.ellipse(w / 2.0, h - 6.0, w / 2.0 - 2, 4.5);
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(kClear);
    for (int y = 4; y < h - 8; ++y) // the beam of light
        for (int x = 0; x < w; ++x) {
            // d is the horizontal distance from the centre, normalised so that it reaches 1 at w/2
            // - 6 px. Columns beyond that get no beam.
            const double d = std::abs(x + 0.5 - w / 2.0) / (w / 2.0 - 6);
            if (d > 1)
                continue;
            // The phase term f·2π/n·2 scrolls the light bands through two full periods over one
            // loop.
            const double wave = 0.5 + 0.5 * std::sin(y * 0.5 - f * 2 * kPi / n * 2);
            // Alpha falls off as 1 - d² across the beam and rises linearly from 0 at row 4 towards
            // the bottom, staying below 200. For example, d = 0.5 and wave = 1 halfway down give
            // 0.75 × 200 × 0.5 = 75.
            const int a = int((1 - d * d) * (110 + 90 * wave) * (y - 4) / (h - 12.0));
            img.setPixel(x, y, qRgba(140, 230, 255, std::clamp(a, 0, 255)));
        }
    // The base goes on with stamp, so it replaces the beam wherever the base is opaque.
    stamp(img, s.render(), 0, 0);
    Rng r(uint64_t(f) * 7 + 1);
    for (int k = 0; k < 5; ++k) { // rising sparks
        // Each spark has its own offset k/5, which spreads the five evenly up the beam. t rises
        // from 0 towards 1 over the loop and wraps, so y climbs from h - 10 towards row 8.
        const double t = std::fmod(k / 5.0 + double(f) / n, 1.0);
        // The sparks sit at -12, -6, 0, 6 and 12 px from the centre, plus a sway of up to 3 px.
        const int x = int(w / 2.0 + (k - 2) * 6 + std::sin(t * 6 + k) * 3), y = int(h - 10 - t * (h - 18));
        twinkle(img, x, y, k % 2 ? 1 : 2, hex(0xe8fcff));
    }
    return img;
}

// Draws a static shop sign at fixed coordinates: a post and beam, two hangers, a board and a gem
// on it. The second begin with wood opens a new piece, so the hangers are shaded apart from the
// post and beam. The board and gem use inner lines where they cover earlier pieces.
QImage shopSign(int w, int h) {
    Sketch s(w, h);
    const int wood = s.material(tones(hex(0x8a5a30)));
    const int board = s.material(tones(hex(0xc8904a)), Shade::Rim);
    const int gem = s.material(Tones{hex(0x2a78d0), hex(0x58c0f0), hex(0xd8f8ff)}, Shade::Volume);
    s.begin(wood);
    s.rect(6, 4, 5, h - 5);
    s.rect(6, 6, w - 14, 4);
    s.begin(wood);
    s.rect(w - 20, 10, 2, 8);
    s.rect(22, 10, 2, 8);
    s.begin(board, true);
    s.rect(14, 18, w - 26, 26);
    s.begin(gem, true);
    s.polygon({{31, 23}, {39, 23}, {43, 28}, {35, 40}, {27, 28}});
    return s.render();
}

// Draws frame f of n of a waving goal flag on a pole with a gold knob. The cloth is one polygon
// made of nine points along the top edge, then the same nine in reverse along the bottom edge.
QImage goalFlag(int w, int h, int f, int n) {
    Sketch s(w, h);
    const int pole = s.material(tones(hex(0xd8d8e0)));
    const int gold = s.material(tones(hex(0xf0c040)), Shade::Volume);
    const int cloth = s.material(tones(hex(0x40c060)), Shade::Volume);
    s.begin(s.material(tones(hex(0x7a7890)), Shade::Volume));
    s.rect(w / 2 - 10, h - 8, 20, 7);
    s.begin(pole);
    s.rect(w / 2 - 9, 8, 3, h - 16);
    s.begin(gold);
    s.disc(w / 2.0 - 7.5, 6, 3.5);
    s.begin(cloth, true);
    std::vector<QPointF> pts;
    for (int i = 0; i <= 8; ++i)
        pts.push_back({w / 2.0 - 6 + i * 3.2, 12 + 2.2 * std::sin(i * 0.8 - f * 2 * kPi / n)});
    // The bottom edge uses the same wave as the top, so the cloth ripples as one. Its -0.6i term
    // tapers the cloth from 20 px tall at the pole to 15.2 px at the free end.
    for (int i = 8; i >= 0; --i)
        pts.push_back({w / 2.0 - 6 + i * 3.2, 32 + 2.2 * std::sin(i * 0.8 - f * 2 * kPi / n) - i * 0.6});
    s.polygon(pts);
    QImage img = s.render();
    // The star takes the wave at i = 4, the middle point of the cloth near x = w/2 + 6.8, so it
    // rides up and down with the cloth.
    const int sy = int(20 + 2.2 * std::sin(4 * 0.8 - f * 2 * kPi / n)); // a star on the flag
    twinkle(img, w / 2 + 7, sy, 2, hex(0xfff6a0));
    return img;
}

// Runs a frame drawer once per frame index, handing it the size of one frame cell from the
// picture's layout and the frame count as n. framesOf joins the results.
template <typename F> QImage animated(const Picture& p, F fn) {
    const int fw = p.frameWidth(), fh = p.frameHeight();
    return framesOf(p.frames, [&](int f) { return fn(fw, fh, f, p.frames); });
}

} // namespace

// Chooses the drawer by picture name, or by kind for consoles. Static pictures get the full width
// and height, and animated ones get per-frame sizes. Any other name yields a null QImage.
QImage drawItem(const Picture& p) {
    if (p.name == "diamond")
        return animated(p, diamond);
    if (p.name == "food")
        return animated(p, apple);
    if (p.name == "life")
        return animated(p, lifeHeart);
    if (p.kind == "console") {
        // The model is cut out by the length of the "console-" prefix, taking what follows the
        // first eight characters of the name.
        const QString model = p.name.mid(QString("console-").size());
        return animated(p, [&](int w, int h, int f, int n) { return consoleSprite(model, w, h, f, n); });
    }
    if (p.name == "exit-map")
        return exitMap(p.width, p.height);
    if (p.name == "door")
        return door(p.width, p.height);
    if (p.name == "teleport")
        return animated(p, teleport);
    if (p.name == "shop-sign")
        return shopSign(p.width, p.height);
    if (p.name == "level-end")
        return animated(p, goalFlag);
    return {};
}
