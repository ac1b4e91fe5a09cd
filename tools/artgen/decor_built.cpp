// Buildings and furniture of the zone decor: still and animated sprites standing on their bottom row.

#include "decorkit.h"

#include "sprites.h"

#include <cmath>

namespace built {

namespace {
constexpr double kPi = 3.14159265358979;
} // namespace

// Draw order sets the layering: chimney first so the roof covers its base, then wall, timber
// frame, roof, windows and door. With roofTop 8 and eaves 62 the roof triangle spans rows 8 to 62,
// and the wall starts six rows higher at 56 so it tucks under the eaves; base is h - 2, the row
// the wall, posts and door reach.
QImage house(int w, int h, int, const ZonePalette& z) {
    Sketch s(w, h);
    const int wall = s.material(tones(mix(z.stone, hex(0xf0e0c0), 0.5)));
    const int timber = s.material(tones(z.wood));
    const int roof = s.material(tones(z.accent), Shade::Volume);
    const int glass = s.material(Tones{hex(0x2a4a78), hex(0x4a7ab8), hex(0xa8d8f8)});
    const int door = s.material(tones(mix(z.wood, kOutline, 0.3)));
    const int stone = s.material(tones(z.stone));
    const int roofTop = 8, eaves = 62, base = h - 2;
    s.begin(stone);
    s.rect(w - 42, 6, 12, 30); // chimney
    s.begin(wall);
    // Height base - eaves + 7 ends the wall on row base: for h = 100, a top of 56 plus 43 rows
    // covers rows 56 to 98.
    s.rect(14, eaves - 6, w - 28, base - eaves + 7);
    // Three vertical posts: one at each wall edge (the one at w - 18 ends on the wall's last
    // column, w - 15) and one near the centre.
    for (int x : {14, w / 2 - 2, w - 18}) {
        s.begin(timber, true);
        s.rect(x, eaves, 4, base - eaves + 1);
    }
    s.begin(timber, true);
    // A horizontal beam 30 rows below the eaves, crossing all three posts.
    s.rect(14, eaves + 30, w - 28, 3);
    s.begin(roof, true);
    s.polygon({{w / 2.0, double(roofTop)}, {w - 2.0, double(eaves)}, {2.0, double(eaves)}});
    // Tile lines fall every 7 rows, from 18 down to 60. A pixel is darkened only when the sketch
    // reports both it and the pixel above it as filled, so the top edge of the filled area is
    // never darkened.
    for (int y = roofTop + 10; y < eaves; y += 7) // roof tiles
        for (int x = 0; x < w; ++x)
            if (s.filled(x, y) && s.filled(x, y - 1))
                s.detail(x, y, mix(z.accent, kOutline, 0.45));
    // Two windows, one 30 pixels in from the left and one whose left edge is 52 pixels from the
    // right edge. Each 18 x 16 pane gets a vertical bar at column 8 and a horizontal bar at row 7,
    // both in the darkened wood colour.
    for (int wx : {30, w - 52}) {
        s.begin(glass, true);
        s.rect(wx, eaves + 8, 18, 16);
        s.detail(wx + 8, eaves + 8, kOutline);
        for (int y = 0; y < 16; ++y)
            s.detail(wx + 8, eaves + 8 + y, mix(z.wood, kOutline, 0.3));
        for (int x = 0; x < 18; ++x)
            s.detail(wx + x, eaves + 15, mix(z.wood, kOutline, 0.3));
    }
    // The door covers rows base - 34 to base, so it stands on the same row as the wall. Its handle
    // sits at mid height, 17 rows above base, three columns in from the door's right edge.
    s.begin(door, true);
    s.rect(w / 2 + 8, base - 34, 20, 35);
    s.detail(w / 2 + 24, base - 17, hex(0xf0c040));
    return s.render();
}

// Posts are drawn before the roof and the stone so both overlap the post ends: posts span rows 14
// to 43, the roof eaves sit at row 16, and the stone wall starts at row 40, covering the post
// feet.
QImage well(int w, int h, int, const ZonePalette& z) {
    Sketch s(w, h);
    const int stone = s.material(tones(z.stone), Shade::Volume);
    const int wood = s.material(tones(z.wood));
    const int roof = s.material(tones(z.accent), Shade::Volume);
    s.begin(wood);
    s.rect(7, 14, 4, 30);
    s.rect(w - 11, 14, 4, 30);
    s.rect(9, 24, w - 18, 2);
    s.begin(roof, true);
    s.polygon({{w / 2.0, 3}, {w - 2.0, 16}, {2.0, 16}});
    s.begin(stone, true);
    s.rect(4, 40, w - 8, h - 41);
    // The dark flat ellipse at row 40 is the open mouth on top of the stone wall, inset 5 pixels
    // on each side.
    s.begin(s.material(tones(mix(z.stone, kOutline, 0.5)), Shade::Flat));
    s.ellipse(w / 2.0, 40, w / 2.0 - 5, 3);
    // Mortar dots fall every 6 rows from row 44, 10 pixels apart. Rows where y / 6 is odd start 5
    // pixels later: row 44 (44 / 6 = 7) starts at x = 10 and row 50 at x = 5, which staggers the
    // bricks.
    for (int y = 44; y < h - 2; y += 6)
        for (int x = 5 + (y / 6 % 2) * 5; x < w - 5; x += 10)
            s.detail(x, y, mix(z.stone, kOutline, 0.5));
    return s.render();
}

// Two rails sit at rows 10 and 20, then a post every 18 pixels from x = 4 while x < w - 4. Each
// post runs from row 5 to the bottom, and four dots on rows 3 and 4 give it a pointed cap. For w =
// 64 the posts stand at 4, 22, 40 and 58.
QImage fence(int w, int h, int, const ZonePalette& z) {
    Sketch s(w, h);
    const int wood = s.material(tones(z.wood));
    s.begin(wood);
    s.rect(1, 10, w - 2, 4);
    s.rect(1, 20, w - 2, 4);
    for (int x = 4; x < w - 4; x += 18) {
        s.begin(wood, true);
        s.rect(x, 5, 6, h - 6);
        s.dot(x + 1, 4), s.dot(x + 2, 3), s.dot(x + 3, 3), s.dot(x + 4, 4);
    }
    return s.render();
}

// The ellipse supplies the bulging sides. The material -1 rects over the two top and two bottom
// rows come before the straight body rect, which covers rows 2 to h - 3 and columns 3 to w - 4.
// Hoops at rows 6 and h - 8 and a seam down the centre column are details.
QImage barrel(int w, int h, int, const ZonePalette& z) {
    Sketch s(w, h);
    s.begin(s.material(tones(z.wood), Shade::Volume));
    s.ellipse(w / 2.0, h / 2.0, w / 2.0 - 1.5, h / 2.0 - 1.5);
    s.begin(-1);
    s.rect(0, 0, w, 2);
    s.rect(0, h - 2, w, 2);
    s.begin(s.material(tones(z.wood), Shade::Volume));
    s.rect(3, 2, w - 6, h - 4);
    for (int y : {6, h - 8})
        for (int x = 2; x < w - 2; ++x)
            s.detail(x, y, hex(0x5a5a6a));
    for (int y = 3; y < h - 3; ++y)
        s.detail(w / 2, y, mix(z.wood, kOutline, 0.45));
    return s.render();
}

// Post and base plate come first, then the lantern housing (rows 8 to 20) and its pointed cap
// (rows 2 to 8).
QImage lamp(int w, int h, int f, const ZonePalette&) {
    Sketch s(w, h);
    const int iron = s.material(tones(hex(0x4a4a5a)));
    s.begin(iron);
    s.rect(w / 2 - 2, 20, 4, h - 21);
    s.rect(w / 2 - 5, h - 4, 10, 3);
    s.begin(iron, true);
    s.polygon({{w / 2.0 - 7, 8}, {w / 2.0 + 7, 8}, {w / 2.0 + 5, 20}, {w / 2.0 - 5, 20}});
    s.begin(iron);
    s.polygon({{w / 2.0 - 8, 8}, {w / 2.0, 2}, {w / 2.0 + 8, 8}});
    QImage img = s.render();
    // The glow is written into the rendered image, not the sketch, and fills the 8 x 9 block
    // inside the housing. Its blend weight (y - 10) / 9 runs from 0 on row 10 to 8/9 on row 18,
    // shifting from yellow at the top toward orange.
    for (int y = 10; y < 19; ++y) // glass glow
        for (int x = w / 2 - 4; x <= w / 2 + 3; ++x)
            img.setPixel(x, y, mix(hex(0xffe070), hex(0xffa030), (y - 10) / 9.0));
    // The flame is a full w x h image anchored at x = w / 2, y = 18 and animated by f. It is
    // stamped at 0, 0 over the glow.
    stamp(img, flame(w, h, w / 2.0, 18, 8, f), 0, 0);
    return img;
}

QImage smoke(int w, int h, int f, const ZonePalette&) {
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(kClear);
    for (int k = 0; k < 3; ++k) {
        // Three puffs share one cycle, each offset by 2 frames. The phase t = frac((f + 2k) / 6)
        // advances 1/6 per frame and wraps, so frame 0 holds puffs at t = 0, 1/3 and 2/3, and the
        // pattern repeats every 6 frames.
        const double t = std::fmod((f + k * 2) / 6.0, 1.0); // each puff rises and fades
        // As t goes from 0 to 1, a puff rises from row h - 7 toward row 11, swings sideways by up
        // to 4 pixels and grows from radius 4 to 11.
        const double cy = h - 7 - t * (h - 18), cx = w / 2.0 + 4 * std::sin(t * 5 + k), r = 4 + t * 7;
        // Each puff gets its own sketch so it can be outlined and faded alone before it is stamped
        // onto the shared image.
        Sketch s(w, h);
        // Darker than the sky behind it and edged, or it is lost against a pale sky.
        s.begin(s.material(Tones{hex(0x5e5e6c), hex(0x8e8e9c), hex(0xd4d4e0)}, Shade::Volume));
        s.disc(cx, cy, r);
        s.disc(cx + r * 0.55, cy + r * 0.3, r * 0.6);
        QImage puff = s.render(false);
        outlineImage(puff, hex(0x46465a));
        // Only covered pixels are faded: alpha is 250 at t = 0 and drops toward 75 as t nears 1,
        // so older puffs thin out as they climb.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (qAlpha(puff.pixel(x, y)))
                    puff.setPixel(x, y, withAlpha(puff.pixel(x, y), int(250 * (1 - 0.7 * t))));
        stamp(img, puff, 0, 0);
    }
    return img;
}

// From the top down: plume, helmet centred on row 12, chest on rows 19 to 36, and two legs from
// row 37 to the bottom with a 2-pixel gap between them. The visor slit is an 8-pixel outline run
// on row 12, and the halberd shaft stands at column w - 6.
QImage armor(int w, int h, int, const ZonePalette&) {
    Sketch s(w, h);
    const int steel = s.material(tones(hex(0x9aa4b8)), Shade::Volume);
    const int plume = s.material(tones(hex(0xc03040)));
    s.begin(plume);
    s.ellipse(w / 2.0 - 3, 5, 4, 3);
    s.begin(steel, true);
    s.ellipse(w / 2.0, 12, 6, 7); // helmet
    s.begin(steel, true);
    s.rect(w / 2 - 8, 19, 16, 18); // chest
    s.begin(steel, true);
    s.rect(w / 2 - 6, 37, 5, h - 38);
    s.rect(w / 2 + 1, 37, 5, h - 38);
    for (int x = w / 2 - 4; x <= w / 2 + 3; ++x)
        s.detail(x, 12, kOutline);
    s.begin(s.material(tones(hex(0x6a4a2a))));
    s.rect(w - 6, 4, 2, h - 5); // halberd
    return s.render();
}

QImage castleWindow(int w, int h, int, const ZonePalette& z) {
    Sketch s(w, h);
    // The arch is a rect plus a disc whose radius w / 2 - 4 equals half the rect's width, so the
    // disc rounds the top exactly. The glass repeats the shape 6 pixels further in on each side.
    const int stone = s.material(tones(z.stone), Shade::Rim);
    const int glass = s.material(Tones{hex(0x2a2050), hex(0x4a3a80), hex(0x8070c0)}, Shade::Flat);
    s.begin(stone);
    s.rect(4, 18, w - 8, h - 19);
    s.disc(w / 2.0, 20, w / 2.0 - 4);
    s.begin(glass, true);
    s.rect(10, 20, w - 20, h - 27);
    s.disc(w / 2.0, 21, w / 2.0 - 10);
    // The lead line runs down the centre column from row 12 to row h - 8. The two light pixels
    // near the upper left form a glint.
    for (int y = 12; y < h - 7; ++y)
        s.detail(w / 2, y, kOutline);
    s.detail(w / 2 - 7, 22, hex(0xb8a8f0));
    s.detail(w / 2 - 6, 23, hex(0xb8a8f0));
    return s.render();
}

QImage chains(int w, int h, int, const ZonePalette&) {
    Sketch s(w, h);
    const int iron = s.material(tones(hex(0x6a6a7a)));
    // Links start every 6 rows and are 7 rows tall, so neighbours overlap by one row. Where y / 6
    // is even the link is 6 pixels wide, with a 2 x 3 material -1 rect in its middle; where it is
    // odd the link is a 2-pixel bar. So y = 1, 7 and 13 give wide, narrow, wide.
    for (int y = 1; y < h - 4; y += 6) {
        s.begin(iron);
        if ((y / 6) % 2)
            s.rect(w / 2 - 1, y, 2, 7);
        else {
            s.rect(w / 2 - 3, y, 6, 7);
            s.begin(-1);
            s.rect(w / 2 - 1, y + 2, 2, 3);
        }
    }
    s.begin(iron, true);
    // A short capsule at the bottom ends the chain, bending to the right.
    s.capsule(w / 2.0, h - 6, w / 2.0 + 3, h - 3, 1.5);
    return s.render();
}

// The gold back runs from row 4 to the bottom, with a triangular crest peaking at row -2, above
// the image top. The velvet panel covers rows 9 to 38; the gold seat (rows 38 to 43) and the two
// legs from row 44 are drawn over it.
QImage throne(int w, int h, int, const ZonePalette& z) {
    Sketch s(w, h);
    const int gold = s.material(tones(hex(0xd8a030)), Shade::Volume);
    const int velvet = s.material(tones(z.accent), Shade::Volume);
    s.begin(gold);
    s.rect(8, 4, w - 16, h - 5);
    s.polygon({{8, 4}, {w / 2.0, -2}, {w - 8.0, 4}});
    s.begin(velvet, true);
    s.rect(13, 9, w - 26, 30);
    s.begin(gold, true);
    s.rect(3, 38, w - 6, 6);
    s.rect(5, 44, 5, h - 45);
    s.rect(w - 10, 44, 5, h - 45);
    return s.render();
}

QImage banner(int w, int h, int f, const ZonePalette& z) {
    Sketch s(w, h);
    s.begin(s.material(tones(hex(0x6a4a2a))));
    s.rect(2, 2, w - 4, 3);
    s.begin(s.material(tones(z.accent), Shade::Volume), true);
    // The cloth outline runs down the left edge, out to the point at (w / 2, h - 2), then back up
    // the right edge, one point every 3 rows. Each edge follows a sine of y with phase f * pi / 2,
    // so the wave repeats every 4 frames. The right edge has 0.5 extra phase so the two sides do
    // not move in lockstep.
    std::vector<QPointF> pts;
    for (int y = 5; y < h - 10; y += 3)
        pts.push_back({6 + 1.5 * std::sin(y * 0.2 + f * kPi / 2), double(y)});
    pts.push_back({w / 2.0, h - 2.0});
    for (int y = h - 10; y >= 5; y -= 3)
        pts.insert(pts.end(), {w - 6 + 1.5 * std::sin(y * 0.2 + f * kPi / 2 + 0.5), double(y)});
    s.polygon(pts);
    QImage img = s.render();
    // The emblem follows the cloth: its centre shifts by int(1.5 * sin(2 + f * pi / 2)), which
    // truncates to 1, 0, -1 and 0 for f = 0 to 3. It is the diamond |x| + |y - 4| <= 4 on rows 20
    // to 27, edged in a darker gold where the sum is exactly 4.
    const int cx = w / 2 + int(1.5 * std::sin(2 + f * kPi / 2));
    for (int y = 0; y < 8; ++y) // a golden emblem
        for (int x = -3; x <= 3; ++x)
            if (std::abs(x) + std::abs(y - 4) <= 4)
                img.setPixel(cx + x, 20 + y,
                             std::abs(x) + std::abs(y - 4) == 4 ? hex(0xa87018) : hex(0xf0c040));
    return img;
}

// The headboard on the left starts at row 6 and the lower footboard on the right at row 16. The
// sheet covers rows 18 to 31 between them, with the pillow near the head. The frame rail on rows
// 30 to 34 is drawn last, so it overlaps the sheet's lower edge.
QImage bed(int w, int h, int, const ZonePalette& z) {
    Sketch s(w, h);
    const int wood = s.material(tones(z.wood));
    const int sheet = s.material(tones(z.accent2), Shade::Volume);
    const int pillow = s.material(tones(hex(0xf4f0e8)), Shade::Volume);
    s.begin(wood);
    s.rect(2, 6, 6, h - 7);
    s.rect(w - 8, 16, 6, h - 17);
    s.begin(sheet, true);
    s.rect(8, 18, w - 16, 14);
    s.begin(pillow, true);
    s.ellipse(15, 17, 6, 3.5);
    s.begin(wood, true);
    s.rect(6, 30, w - 12, 5);
    return s.render();
}

// Legs come first, then the top on rows 8 to 12 over them. A plate sits at row 6 left of centre
// and a cup right of centre, both above the top.
QImage table(int w, int h, int, const ZonePalette& z) {
    Sketch s(w, h);
    const int wood = s.material(tones(z.wood));
    s.begin(wood);
    s.rect(6, 10, 4, h - 11);
    s.rect(w - 10, 10, 4, h - 11);
    s.begin(wood, true);
    s.rect(2, 8, w - 4, 5);
    s.begin(s.material(tones(hex(0xd8d0c0)), Shade::Volume));
    s.ellipse(w / 2.0 - 8, 6, 5, 2);
    s.begin(s.material(tones(z.accent2), Shade::Volume));
    s.rect(w / 2 + 6, 1, 5, 7);
    return s.render();
}

QImage shelf(int w, int h, int, const ZonePalette& z) {
    Sketch s(w, h);
    const int wood = s.material(tones(z.wood));
    s.begin(wood);
    s.rect(2, 2, w - 4, h - 3);
    s.begin(s.material(tones(mix(z.wood, kOutline, 0.45)), Shade::Flat));
    s.rect(5, 5, w - 10, h - 10);
    // Three shelves 18 rows apart, at y = 5, 23 and 41, each with a plank on rows y + 15 to y +
    // 17. Books are 4 wide and 11 tall, starting at row y + 4 plus r.below(4), so their tops vary.
    Rng r(3);
    for (int row = 0; row < 3; ++row) {
        const int y = 5 + row * 18;
        s.begin(wood, true);
        s.rect(4, y + 15, w - 8, 3);
        // Each book takes its random draws in a fixed order: colour, then vertical offset, then
        // the step 5 + r.below(2) to the next book. Adding or moving a draw changes the values
        // every later book receives.
        for (int x = 7; x < w - 9; x += 5 + r.below(2)) {
            s.begin(s.material(tones(r.below(2) ? z.accent : z.accent2)), true);
            s.rect(x, y + 4 + r.below(4), 4, 11);
        }
    }
    return s.render();
}

// A side view: the tall back post on the left from row 2, a front leg on the right from row 22,
// the seat on rows 20 to 23, and two slats on the back post at rows 6 and 12.
QImage chair(int w, int h, int, const ZonePalette& z) {
    Sketch s(w, h);
    const int wood = s.material(tones(z.wood));
    s.begin(wood);
    s.rect(3, 2, 4, h - 3);
    s.rect(w - 7, 22, 4, h - 23);
    s.begin(wood, true);
    s.rect(3, 20, w - 6, 4);
    s.rect(3, 6, 4, 3);
    s.rect(3, 12, 4, 3);
    return s.render();
}

QImage fireplace(int w, int h, int f, const ZonePalette& z) {
    Sketch s(w, h);
    // The stone body starts at row 8 and the wooden mantel spans the full width on rows 6 to 11.
    // The dark opening covers columns 12 to w - 13; its disc radius w / 2 - 12 equals half that
    // width, which arches the top at row 24.
    const int stone = s.material(tones(z.stone), Shade::Rim);
    s.begin(stone);
    s.rect(2, 8, w - 4, h - 9);
    s.begin(s.material(tones(z.wood)), true);
    s.rect(0, 6, w, 6);
    s.begin(s.material(Tones{hex(0x1a1010), hex(0x2a1a14), hex(0x3a2418)}, Shade::Flat), true);
    s.rect(12, 22, w - 24, h - 23);
    s.disc(w / 2.0, 24, w / 2.0 - 12);
    QImage img = s.render();
    // Two flames sit 6 pixels either side of centre, the second two frames ahead of the first, so
    // they flicker out of step.
    stamp(img, flame(w, h, w / 2.0 - 6, h - 5, 18, f), 0, 0);
    stamp(img, flame(w, h, w / 2.0 + 6, h - 5, 14, f + 2), 0, 0);
    // The logs get a separate sketch, stamped after the flames, so they sit in front of them.
    Sketch logs(w, h);
    logs.begin(logs.material(tones(z.wood)));
    logs.capsule(w / 2.0 - 12, h - 4, w / 2.0 + 12, h - 5, 2);
    stamp(img, logs.render(), 0, 0);
    return img;
}

// The counter front starts at row 10, with the top board on rows 6 to 11. Darker panels 12 pixels
// wide repeat every 20 pixels from x = 14 while x < w - 8; for w = 80 they start at 14, 34 and 54.
QImage bar(int w, int h, int, const ZonePalette& z) {
    Sketch s(w, h);
    const int wood = s.material(tones(z.wood), Shade::Rim);
    s.begin(wood);
    s.rect(4, 10, w - 8, h - 11);
    s.begin(wood, true);
    s.rect(1, 6, w - 2, 6);
    for (int x = 14; x < w - 8; x += 20) {
        s.begin(s.material(tones(mix(z.wood, kOutline, 0.3))), true);
        s.rect(x, 16, 12, h - 22);
    }
    s.begin(s.material(tones(hex(0xc89030)), Shade::Volume)); // two mugs on the counter
    s.rect(18, 0, 7, 6);
    s.rect(w - 30, 0, 7, 6);
    return s.render();
}

// Two legs start at row 6, and the seat on rows 4 to 7 is drawn over their tops.
QImage stool(int w, int h, int, const ZonePalette& z) {
    Sketch s(w, h);
    const int wood = s.material(tones(z.wood));
    s.begin(wood);
    s.rect(5, 6, 3, h - 7);
    s.rect(w - 8, 6, 3, h - 7);
    s.begin(wood, true);
    s.rect(2, 4, w - 4, 4);
    return s.render();
}

// The wax covers columns w / 2 - 2 to w / 2 + 2 and rows 14 to h - 4. In continuous coordinates w
// / 2 + 0.5 is the middle of those five columns, so the holder ellipse and the flame both use it,
// with the flame anchored at row 14 on top of the wax.
QImage candle(int w, int h, int f, const ZonePalette&) {
    Sketch s(w, h);
    s.begin(s.material(tones(hex(0xf0e8d0)), Shade::Volume));
    s.rect(w / 2 - 2, 14, 5, h - 17);
    s.begin(s.material(tones(hex(0x8a6a3a))));
    s.ellipse(w / 2.0 + 0.5, h - 2.5, 6, 1.5);
    QImage img = s.render();
    stamp(img, flame(w, h, w / 2.0 + 0.5, 14, 8, f), 0, 0);
    return img;
}

} // namespace built
