// Pictures of the screens: title, intro logo, world map, story, medals, shop articles, how-to-play.
// Small pictures are drawn at half size and doubled, so they keep the game's pixel size on screen.

#include "draw.h"
#include "font.h"
#include "palette.h"
#include "sprites.h"

#include <cmath>
#include <tuple>

namespace {

// Used for every angle here, in radians: the snowflake strokes, the padlock arch, the cave mouth
// arc, the road bend and the thief's bob.
constexpr double kPi = 3.14159265358979;

// Doubles a half-size drawing and fits it to w x h (cropping or padding one pixel at most).
QImage doubled(const QImage& half, int w, int h) {
    // The clear fill matters when the doubled drawing is smaller than w x h, because the margin it
    // leaves must stay transparent.
    QImage out(w, h, QImage::Format_ARGB32);
    out.fill(kClear);
    const QImage big = upscale(half, 2);
    // Integer division decides which side loses or gains the odd pixel. For w = 61, half is 31 and
    // big is 62 wide, so the offset is (61 - 62) / 2 = 0 and the 62nd column falls past the right
    // edge.
    blit(out, big, (w - big.width()) / 2, (h - big.height()) / 2);
    return out;
}

// Rounds up, so the doubled picture is never smaller than asked: 61 gives 31, which doubles to 62,
// and 60 gives 30, which doubles to 60.
int halfOf(int v) {
    return (v + 1) / 2;
}

// Radius w/2 - 1 keeps one pixel of margin for the outline. The sketch comes back with its disc
// piece open, and callers add their icon as new pieces with their own begin() calls.
Sketch badge(int w, QRgb colour) {
    Sketch s(w, w);
    s.begin(s.material(tones(colour), Shade::Volume));
    s.disc(w / 2.0, w / 2.0, w / 2.0 - 1);
    return s;
}

QImage sword(int w, int h, QRgb blade, QRgb hilt) {
    Sketch s(w, h);
    const int b = s.material(tones(blade));
    const int g = s.material(tones(hilt), Shade::Volume);
    const int grip = s.material(tones(hex(0x5a3420)));
    s.begin(b);
    s.polygon({{w - 3.0, 2}, {w - 2.0, 5}, {11, h - 9.0}, {8, h - 12.0}});
    // The guard and grip use innerLine, so a dark line separates each from the blade it overlaps.
    s.begin(g, true);
    s.capsule(5, h - 15, 14, h - 6, 1.6);
    s.begin(grip, true);
    s.capsule(8, h - 8, 4, h - 4, 1.5);
    // The pommel has no inner line, so it merges with the grip where they touch.
    s.begin(g);
    s.disc(3, h - 3.0, 1.8);
    // The highlight is painted on the rendered image, so Sketch lighting and the outline cannot
    // change it.
    QImage img = s.render();
    // Samples run from (w - 4, 3) toward (12, h - 10), one per column of width beyond 16. With w =
    // 30 that is 14 samples. When w ≤ 16 the loop does not run.
    const int steps = w - 16; // the edge catches the light
    for (int k = 0; k < steps; ++k) {
        const double t = double(k) / steps;
        const int x = int(w - 4 - t * (w - 16)), y = int(3 + t * (h - 13));
        // Only pixels that are already opaque and are not the outline get brightened, so the
        // streak stays inside the blade.
        if (img.valid(x, y) && qAlpha(img.pixel(x, y)) && img.pixel(x, y) != kOutline)
            img.setPixel(x, y, mix(blade, hex(0xffffff), 0.7));
    }
    return img;
}

QImage potion(int w, int h, QRgb liquid, const QString& mark) {
    Sketch s(w, h);
    // The glass and the liquid are Volume-lit and the cork uses the default Rim.
    const int glass = s.material(tones(hex(0xd8e8f0)), Shade::Volume);
    const int drink = s.material(tones(liquid), Shade::Volume);
    const int cork = s.material(tones(hex(0xa8703c)));
    s.begin(glass);
    // The body disc is centred at (w/2, h - 11) with radius 10. The neck rect stands above it from
    // row 6.
    s.disc(w / 2.0, h - 11.0, 10);
    s.rect(w / 2 - 3, 6, 6, 10);
    // Pixel centres inside radius 8 of the body centre get liquid, but only from row h - 16 down.
    // That is 5 rows above the centre, which gives the drink a flat surface inside the glass.
    s.begin(drink); // filled up to just below the shoulder
    for (int y = h - 16; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (std::hypot(x + 0.5 - w / 2.0, y + 0.5 - (h - 11.0)) <= 8)
                s.dot(x, y);
    // The cork's inner line separates it from the glass neck it overlaps.
    s.begin(cork, true);
    s.rect(w / 2 - 4, 3, 8, 5);
    QImage img = s.render();
    // Two white pixels at the left of the body form a glint, and the mark is written over the
    // liquid after rendering.
    img.setPixel(w / 2 - 6, h - 15, hex(0xffffff)), img.setPixel(w / 2 - 6, h - 14, hex(0xffffff));
    drawText(img, w / 2 - 2, h - 15, mark, hex(0xffffff));
    return img;
}

QImage article(const QString& key, int w, int h) {
    // Every article is drawn at halfOf(w) x halfOf(h) and doubled at the end.
    const int hw = halfOf(w), hh = halfOf(h);
    QImage half;
    if (key == "sword1")
        half = sword(hw, hh, hex(0xc88a48), hex(0x8a5a30));
    else if (key == "sword2")
        half = sword(hw, hh, hex(0xc8d4e4), hex(0x6a7488));
    else if (key == "sword3")
        half = sword(hw, hh, hex(0xf0c848), hex(0xc04050));
    else if (key == "energy")
        half = potion(hw, hh, hex(0x3a8ae0), "+");
    else if (key == "stamina")
        half = potion(hw, hh, hex(0x58c040), "");
    else if (key == "life") {
        Sketch s(hw, hh);
        // The tones are given explicitly instead of derived by tones().
        s.begin(s.material(Tones{hex(0xb01838), hex(0xf03858), hex(0xff98a8)}, Shade::Volume));
        // Two discs make the lobes and a triangle pointing down to hh - 3 makes the tip.
        s.disc(hw / 2.0 - 5, 12, 6.5);
        s.disc(hw / 2.0 + 5, 12, 6.5);
        s.polygon({{hw / 2.0 - 11, 14}, {hw / 2.0 + 11, 14}, {hw / 2.0, hh - 3.0}});
        half = s.render();
        // The "1" is written after render, so it gets no outline.
        drawText(half, hw / 2 - 2, 9, "1", hex(0xffffff));
    } else if (key == "boots") {
        Sketch s(hw, hh);
        const int leather = s.material(tones(hex(0x8a4a2a)), Shade::Volume);
        const int wing = s.material(tones(hex(0xf4f4fc)));
        // The wing is drawn first, so the leather piece's inner line marks where the boot covers
        // it. The gold band comes last without an inner line.
        s.begin(wing);
        s.polygon({{6, 8}, {2, 3}, {9, 6}, {5, 1}, {12, 7}});
        s.begin(leather, true);
        s.rect(9, 6, 9, 16);
        s.polygon({{9, 20}, {26, 20}, {27, 26}, {9, 26}});
        s.begin(s.material(tones(hex(0xf0c040))));
        s.rect(9, 10, 9, 2);
        half = s.render();
    } else if (key == "freeze") {
        Sketch s(hw, hh);
        const int ice = s.material(Tones{hex(0x58a8e0), hex(0xa8e0ff), hex(0xffffff)});
        // The angles are 0, π/3 and 2π/3. Each 24-pixel stroke crosses the centre, so three
        // strokes give six arms.
        for (int k = 0; k < 3; ++k) {
            const double a = k * kPi / 3;
            s.begin(ice);
            s.capsule(hw / 2.0 - std::cos(a) * 12, hh / 2.0 - std::sin(a) * 12, hw / 2.0 + std::cos(a) * 12,
                      hh / 2.0 + std::sin(a) * 12, 1.4);
        }
        half = s.render();
    } else if (key == "cherry") {
        Sketch s(hw, hh);
        const int red = s.material(tones(hex(0xd82838)), Shade::Volume);
        const int stem = s.material(tones(hex(0x58a040)));
        s.begin(stem);
        // Both stems end at (17, 5), where the leaf ellipse sits.
        s.capsule(10, 18, 17, 5, 0.8);
        s.capsule(21, 20, 17, 5, 0.8);
        s.ellipse(20, 5, 4, 2);
        // Each cherry is its own piece with the same material.
        s.begin(red);
        s.disc(9, 21, 5.5);
        s.begin(red);
        s.disc(21, 23, 5.5);
        half = s.render();
    } else if (key == "meat") {
        Sketch s(hw, hh);
        const int meat = s.material(tones(hex(0xb8643a)), Shade::Volume);
        const int bone = s.material(tones(hex(0xf0e8d8)));
        // The bone capsule and its two knuckle discs lie to the lower left. The meat ellipse,
        // drawn after with an inner line, covers the bone's inner end.
        s.begin(bone);
        s.capsule(6, hh - 7.0, 13, hh - 12.0, 1.8);
        s.disc(5, hh - 8.0, 2.3), s.disc(7, hh - 5.0, 2.3);
        s.begin(meat, true);
        s.ellipse(hw / 2.0 + 3, hh / 2.0 - 1, 10, 8);
        half = s.render();
    } else
        return {};
    return doubled(half, w, h);
}

// A round button with an icon: arrows, a sword for the action, a spring for the jump.
QImage padButton(const QString& which, int w, int h) {
    const int hw = halfOf(w);
    // "action" is red and "jump" is green. Every other name, including the four directions, gets
    // blue.
    Sketch s = badge(hw, which == "action" ? hex(0xc04040) : which == "jump" ? hex(0x40a050) : hex(0x4a5a8a));
    const int ink = s.material(tones(hex(0xf4f4fc)), Shade::Rim);
    const double c = hw / 2.0;
    // (dx, dy) is a unit direction and (px, py) is that direction turned 90°. For arrow(1, 0), p =
    // (0, 1): the tip is at (c + 8, c), the base corners are at (c - 2, c ± 8), and the shaft runs
    // from (c - 9, c) to (c - 1, c).
    auto arrow = [&](double dx, double dy) {
        const double px = -dy, py = dx;
        s.begin(ink, true);
        s.polygon({{c + dx * 8, c + dy * 8},
                   {c - dx * 2 + px * 8, c - dy * 2 + py * 8},
                   {c - dx * 2 - px * 8, c - dy * 2 - py * 8}});
        s.capsule(c - dx * 9, c - dy * 9, c - dx * 1, c - dy * 1, 2.6);
    };
    // Any name that is not a direction and not "action" takes the final branch and gets the jump
    // icon.
    if (which == "left")
        arrow(-1, 0);
    else if (which == "right")
        arrow(1, 0);
    else if (which == "up")
        arrow(0, -1);
    else if (which == "down")
        arrow(0, 1);
    else if (which == "action") {
        s.begin(ink, true);
        // A thin diagonal blade runs from upper right to lower left. Two capsules at its foot form
        // the crossguard and the handle.
        s.polygon({{c + 8, c - 9}, {c + 9, c - 8}, {c - 4, c + 5}, {c - 5, c + 4}});
        s.capsule(c - 8, c + 2, c - 2, c + 8, 1.3);
        s.capsule(c - 6, c + 6, c - 9, c + 9, 1.3);
    } else { // jump: an arrow springing up from a bar
        arrow(0, -1);
        s.begin(ink, true);
        // The bar sits 9 pixels below the centre, under the arrow's shaft.
        s.rect(int(c - 9), int(c + 9), 18, 3);
    }
    return doubled(s.render(), w, h);
}

QImage roundButton(const QString& which, int w, int h) {
    const int hw = halfOf(w);
    // Any name other than "ok" gets the cross icon.
    Sketch s = badge(hw, which == "ok" ? hex(0x40a050) : which == "cancel" ? hex(0xc04040) : hex(0x6a6a80));
    const int ink = s.material(tones(hex(0xf4f4fc)), Shade::Rim);
    const double c = hw / 2.0;
    s.begin(ink, true);
    if (which == "ok") {
        // The two strokes of the tick meet at (c - 2, c + 5).
        s.capsule(c - 6, c, c - 2, c + 5, 1.6);
        s.capsule(c - 2, c + 5, c + 6, c - 5, 1.6);
    } else {
        s.capsule(c - 5, c - 5, c + 5, c + 5, 1.6);
        s.capsule(c - 5, c + 5, c + 5, c - 5, 1.6);
    }
    return doubled(s.render(), w, h);
}

QImage medal(const QString& metal, int w, int h) {
    // Any metal name other than "gold" or "silver" gets the bronze colour.
    const QRgb c = metal == "gold" ? hex(0xf0c040) : metal == "silver" ? hex(0xc8d0dc) : hex(0xc88048);
    // Unlike the articles, the medal is drawn at full size and is not doubled.
    Sketch s(w, h);
    const int ribbon = s.material(tones(hex(0x3a6ad0)));
    const int disc = s.material(tones(c), Shade::Volume);
    s.begin(ribbon);
    // The ribbon coordinates are absolute, not scaled by w. The blue and red straps cross in a V
    // that meets the disc.
    s.polygon({{8, 1}, {14, 1}, {18, 12}, {13, 14}});
    s.begin(s.material(tones(hex(0xd04040))));
    s.polygon({{18, 1}, {24, 1}, {19, 14}, {14, 12}});
    // The disc's inner line sets it apart from the straps behind it.
    s.begin(disc, true);
    s.disc(w / 2.0, h - 11.0, 9.5);
    QImage img = s.render();
    const QRgb star = mix(c, hex(0xffffff), 0.6);
    const int cx = w / 2, cy = h - 11;
    // The outer test admits a diamond with |x|+|y| ≤ 3 plus two bars three pixels wide. The inner
    // test trims the bar ends, so (4, 0) and (1, 3) stay while (4, 1) and (1, 4) go, leaving four
    // points reaching 4 pixels out.
    for (int y = -4; y <= 4; ++y)
        for (int x = -4; x <= 4; ++x)
            if (std::abs(x) + std::abs(y) <= 3 || (std::abs(x) <= 1 && std::abs(y) <= 4) ||
                (std::abs(y) <= 1 && std::abs(x) <= 4))
                if (std::abs(x) + std::abs(y) <= 4)
                    img.setPixel(cx + x, cy + y, star);
    return img;
}

QImage padlock(int w, int h) {
    const int hw = halfOf(w), hh = halfOf(h);
    Sketch s(hw, hh);
    const int steel = s.material(tones(hex(0xa8b0c0)));
    const int gold = s.material(tones(hex(0xe8b030)), Shade::Volume);
    s.begin(steel);
    // The two legs of the shackle are capsules 11 pixels either side of the centre, with radius
    // 3.2.
    s.capsule(hw / 2.0 - 11, hh * 0.48, hw / 2.0 - 11, hh * 0.3, 3.2);
    s.capsule(hw / 2.0 + 11, hh * 0.48, hw / 2.0 + 11, hh * 0.3, 3.2);
    // Discs every 0.05 rad on a radius of 11 lie about 0.55 pixels apart, so they overlap into a
    // solid arch joining the two legs.
    for (double a = 0; a <= kPi; a += 0.05)
        s.disc(hw / 2.0 + std::cos(a) * 11, hh * 0.3 - std::sin(a) * 11, 3.2);
    // The negative material erases. A disc of radius 8 and the rect under it clear the shackle's
    // inside, leaving a band from 8 to about 14.2 pixels out.
    s.begin(-1);
    s.disc(hw / 2.0, hh * 0.3, 8);
    s.rect(int(hw / 2.0 - 8), int(hh * 0.3), 16, int(hh * 0.2));
    // The gold body is begun after erasing, so it stays whole. It starts at 0.45·hh, above where
    // the legs end at 0.48·hh, and so hides their feet.
    s.begin(gold, true);
    s.rect(int(hw / 2.0 - 19), int(hh * 0.45), 38, int(hh * 0.5));
    QImage img = s.render();
    // The keyhole is painted in the outline colour after render. Rows 0–3 form a round top of
    // radius 2 centred on row 2, and rows 4–8 form a slot three pixels wide.
    const int kx = hw / 2, ky = int(hh * 0.62);
    for (int y = 0; y < 9; ++y)
        for (int x = -2; x <= 2; ++x)
            if ((y < 4 && x * x + (y - 2) * (y - 2) <= 4) || (y >= 4 && std::abs(x) <= 1))
                img.setPixel(kx + x, ky + y, kOutline);
    return doubled(img, w, h);
}

QImage backButton(int w, int h) {
    const int hw = halfOf(w);
    Sketch s = badge(hw, hex(0x6a3a9a));
    const int ink = s.material(tones(hex(0xf4f4fc)), Shade::Rim);
    const double c = hw / 2.0;
    s.begin(ink, true);
    // The triangle's tip is at c - 11 and its base at c - 2. The shaft rect carries the arrow on
    // to c + 10.
    s.polygon({{c - 11, c}, {c - 2, c - 9}, {c - 2, c + 9}});
    s.rect(int(c - 3), int(c - 3), 13, 7);
    return doubled(s.render(), w, h);
}

// The caves' island: a craggy hill with a dark mouth at its foot, moss on the rock and crystals
// glowing beside the mouth.
void grotteIsland(Sketch& s, double cx, double ground, int hw, int hh, const ZonePalette& z) {
    // Only the rock and the crystals are Volume-lit.
    const int rock = s.material(tones(z.stone), Shade::Volume), moss = s.material(tones(z.leaf));
    const int crystal = s.material(tones(z.accent), Shade::Volume), violet = s.material(tones(z.accent2));
    s.begin(rock, true);
    // Every point is relative to cx, ground, hw and hh, so the hill scales with the picture. Its
    // base lies one row below ground.
    s.polygon({{cx - hw * 0.4, ground + 1},
               {cx - hw * 0.33, ground - hh * 0.16},
               {cx - hw * 0.22, ground - hh * 0.3},
               {cx - hw * 0.12, ground - hh * 0.26},
               {cx - hw * 0.02, ground - hh * 0.46},
               {cx + hw * 0.1, ground - hh * 0.38},
               {cx + hw * 0.2, ground - hh * 0.42},
               {cx + hw * 0.3, ground - hh * 0.22},
               {cx + hw * 0.4, ground + 1}});
    s.begin(moss);
    s.ellipse(cx - hw * 0.2, ground - hh * 0.28, hw * 0.07, hh * 0.03);
    s.ellipse(cx + hw * 0.16, ground - hh * 0.39, hw * 0.06, hh * 0.03);
    s.ellipse(cx - hw * 0.36, ground, hw * 0.08, hh * 0.035);
    s.ellipse(cx + hw * 0.38, ground + 1, hw * 0.07, hh * 0.03);
    // The near-black Flat material gets no lighting, so the opening reads as one dark area. Its
    // inner line outlines it against the rock.
    s.begin(s.material(Tones{hex(0x0a0a14), hex(0x120f20), hex(0x1c1830)}, Shade::Flat), true);
    std::vector<QPointF> mouth = {{cx - hw * 0.12, ground + 1}};
    // As a goes from 0 to π, the half-ellipse runs from left to right over the top, reaching
    // 0.22·hh above ground. The 1e-9 lets the last step land on π despite rounding.
    for (double a = 0; a <= kPi + 1e-9; a += kPi / 12)
        mouth.push_back({cx + 2 - std::cos(a) * hw * 0.12, ground + 1 - std::sin(a) * hh * 0.22});
    s.polygon(mouth);
    // Each tuple gives the horizontal offset in hw units, the height in hh units and the material.
    // Every crystal is a five-point spike 0.1·hw wide at its base.
    for (const auto& [x, tall, mat] : {std::tuple{-0.28, 0.2, crystal}, std::tuple{-0.2, 0.13, violet},
                                       std::tuple{0.21, 0.17, crystal}, std::tuple{0.29, 0.11, violet}}) {
        s.begin(mat, true);
        s.polygon({{cx + hw * (x - 0.05), ground + 1},
                   {cx + hw * (x - 0.03), ground - hh * tall * 0.7},
                   {cx + hw * x, ground - hh * tall},
                   {cx + hw * (x + 0.03), ground - hh * tall * 0.7},
                   {cx + hw * (x + 0.05), ground + 1}});
    }
}

// A floating island of the zone, with the zone's landmarks on it.
QImage vignette(const QString& zone, int w, int h) {
    const int hw = halfOf(w), hh = halfOf(h);
    const ZonePalette& z = zonePalette(zone);
    Sketch s(hw, hh);
    const int top = s.material(tones(z.top), Shade::Volume), earth = s.material(tones(z.fill), Shade::Volume);
    const int leaf = s.material(tones(z.leaf), Shade::Volume), wood = s.material(tones(z.wood));
    const int stone = s.material(tones(z.stone), Shade::Volume),
              accent = s.material(tones(z.accent), Shade::Volume);
    // Ground is at 62% of the height. The earth polygon hangs below it, and the grass top ellipse
    // is drawn over the earth's upper edge with an inner line.
    const double cx = hw / 2.0, ground = hh * 0.62;
    s.begin(earth);
    s.polygon({{cx - hw * 0.46, ground},
               {cx + hw * 0.46, ground},
               {cx + hw * 0.2, hh - 4.0},
               {cx - hw * 0.05, hh - 2.0},
               {cx - hw * 0.25, hh - 8.0}});
    s.begin(top, true);
    s.ellipse(cx, ground, hw * 0.47, hh * 0.12);
    // Landmark sizes are given for a 125-pixel half picture. A 100 x 80 half gives u = 0.64, so a
    // tree of 30·u is 19.2 pixels.
    const double u = std::min(hw, hh) / 125.0; // landmark scale
    auto tree = [&](double x, double y, double r) {
        s.begin(wood, true);
        // The trunk is r tall, ends at y and is at least 2 pixels wide. The crown disc sits 1.3·r
        // above the base with radius 0.75·r.
        s.rect(int(x - r * 0.15), int(y - r), std::max(2, int(r * 0.3)), int(r));
        s.begin(leaf, true);
        s.disc(x, y - r * 1.3, r * 0.75);
    };
    auto house = [&](double x, double y, double sz) {
        s.begin(stone, true);
        // The wall is 0.7·sz tall. The roof triangle overhangs it by 0.15·sz on each side and
        // peaks at 1.2·sz.
        s.rect(int(x - sz / 2), int(y - sz * 0.7), int(sz), int(sz * 0.7));
        s.begin(accent, true);
        s.polygon({{x - sz * 0.65, y - sz * 0.65}, {x, y - sz * 1.2}, {x + sz * 0.65, y - sz * 0.65}});
    };
    // A zone name matching none of these branches leaves a bare island.
    if (zone == "foret") {
        tree(cx - 30 * u, ground, 22 * u), tree(cx + 28 * u, ground + 2, 26 * u),
            tree(cx, ground - 4, 30 * u);
    } else if (zone == "village") {
        house(cx - 28 * u, ground, 26 * u), house(cx + 22 * u, ground + 2, 32 * u),
            tree(cx + 50 * u, ground, 16 * u);
    } else if (zone == "jungle") {
        for (int k = 0; k < 4; ++k) {
            s.begin(stone, true);
            // Layer k is 9·u tall and 12·u narrower than the one below. With u = 1, layer 0 spans
            // cx - 26 to cx + 26 and layer 3 spans cx - 8 to cx + 8. Each layer is a new piece
            // with an inner line, so the steps are separated.
            s.rect(int(cx - (26 - k * 6) * u), int(ground - (k + 1) * 9 * u), int((52 - k * 12) * u),
                   int(9 * u) + 1);
        }
        tree(cx - 38 * u, ground, 20 * u), tree(cx + 38 * u, ground, 24 * u);
    } else if (zone == "grotte") {
        grotteIsland(s, cx, ground, hw, hh, z);
    } else if (zone == "montagne") {
        const int snow = s.material(tones(hex(0xf4f8ff)), Shade::Volume);
        s.begin(stone, true);
        s.polygon({{cx - hw * 0.44, ground}, {cx - hw * 0.12, ground - hh * 0.5}, {cx + hw * 0.15, ground}});
        // The second peak is a new piece, so its inner line shows where it overlaps the first.
        s.begin(stone, true);
        s.polygon({{cx - hw * 0.1, ground}, {cx + hw * 0.2, ground - hh * 0.4}, {cx + hw * 0.44, ground}});
        s.begin(snow);
        // Each snow cap shares its peak's apex, (cx - 0.12·hw, ground - 0.5·hh) and then (cx +
        // 0.2·hw, ground - 0.4·hh).
        s.polygon({{cx - hw * 0.2, ground - hh * 0.38},
                   {cx - hw * 0.12, ground - hh * 0.5},
                   {cx - hw * 0.04, ground - hh * 0.38}});
        s.begin(snow);
        s.polygon({{cx + hw * 0.13, ground - hh * 0.3},
                   {cx + hw * 0.2, ground - hh * 0.4},
                   {cx + hw * 0.27, ground - hh * 0.3}});
    } else if (zone == "desert") {
        s.begin(stone, true);
        s.polygon({{cx - hw * 0.3, ground}, {cx - hw * 0.02, ground - hh * 0.4}, {cx + hw * 0.26, ground}});
        s.begin(leaf, true);
        // The +1 keeps the cactus at least a pixel thick however small u gets.
        s.capsule(cx + hw * 0.34, ground, cx + hw * 0.34, ground - hh * 0.22, 3 * u + 1);
        s.capsule(cx + hw * 0.34, ground - hh * 0.1, cx + hw * 0.4, ground - hh * 0.15, 2 * u + 1);
    } else if (zone == "chateau") {
        s.begin(stone, true);
        s.rect(int(cx - hw * 0.3), int(ground - hh * 0.3), int(hw * 0.6), int(hh * 0.3));
        for (int k = -1; k <= 1; k += 2) {
            s.begin(stone, true);
            // The towers stand at ±0.3·hw, on the wall's ends. Their pointed roofs reach 0.6·hh
            // above ground.
            s.rect(int(cx + k * hw * 0.3 - 5 * u), int(ground - hh * 0.45), int(10 * u) + 2, int(hh * 0.45));
            s.begin(accent, true);
            s.polygon({{cx + k * hw * 0.3 - 7 * u, ground - hh * 0.45},
                       {cx + k * hw * 0.3 + 1, ground - hh * 0.6},
                       {cx + k * hw * 0.3 + 8 * u + 2, ground - hh * 0.45}});
        }
        // The Flat dark material keeps the door unlit.
        s.begin(s.material(Tones{hex(0x1a1420), hex(0x2a2030), hex(0x3a3040)}, Shade::Flat));
        s.rect(int(cx - 4 * u), int(ground - 10 * u), int(8 * u) + 1, int(10 * u));
    }
    return doubled(s.render(), w, h);
}

struct Spot {
    double x, y; // centre on the 960 x 540 map
    QString zone;
};

// Zone centres of the map, from the layout of the world map screen (designed at 1920 x 1080).
std::vector<Spot> mapSpots() {
    // mapBackground uses these as pixel positions and joins them by road in this order, so the
    // list order sets the route.
    return {{162, 276, "foret"},  {456, 428, "village"}, {430, 94, "jungle"},  {794, 92, "montagne"},
            {880, 282, "desert"}, {812, 452, "grotte"},  {656, 288, "chateau"}};
}

QImage mapBackground(int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32);
    const auto spots = mapSpots();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // near starts at the first spot, and the list is never empty.
            double best = 1e9;
            const Spot* near = &spots[0];
            for (size_t k = 0; k < spots.size(); ++k) { // ragged borders between the lands
                const Spot& sp = spots[k];
                // The vertical offset is stretched by 1.2, and fbm minus 0.5 jitters the distance
                // around zero. Each zone has its own seed, 31 + k, so the borders wobble
                // independently.
                const double d = std::hypot(x - sp.x, (y - sp.y) * 1.2) +
                                 60 * (periodicFbm(x, y, w, h, 16, 9, 2, 31 + uint32_t(k)) - 0.5);
                if (d < best)
                    best = d, near = &sp;
            }
            // A pixel farther than this noisy radius from its nearest centre is water. The first 6
            // pixels beyond it are beach.
            const double coast = 165 + 60 * periodicFbm(x, y, w, h, 12, 8, 3, 7);
            const ZonePalette& z = zonePalette(near->zone);
            QRgb c;
            if (best > coast + 6) { // sea with a few wave marks
                // The blue darkens linearly, reaching the deepest blue 160 pixels past the coast.
                c = mix(hex(0x2a5aa0), hex(0x1a3a78), std::min(1.0, (best - coast) / 160));
                // Bands are 14 rows tall, and each band shifts the 26-pixel period by 7. A crest
                // is 4 pixels on the first row of a band, shown only where its cell's hash exceeds
                // 0.55. For x = 30, y = 28: wy = 0 but wx = 18, so there is no crest.
                const int wx = (x + (y / 14) * 7) % 26, wy = y % 14; // little wave crests
                if (wy == 0 && wx < 4 && hash01(x / 26, y / 14, 5) > 0.55)
                    c = hex(0x6a9ad8);
            } else if (best > coast)
                c = hex(0xe8d8a0); // beach
            else {
                const double n = periodicFbm(x, y, w, h, 24, 16, 2, 11);
                // Contrast 0.6 keeps the land tones close together.
                const Tones t = tones(near->zone == "grotte"    ? z.stone
                                      : near->zone == "chateau" ? hex(0x7a6a8a)
                                                                : z.top,
                                      0.6);
                // Low-noise pixels turn dark where the Bayer threshold exceeds 0.5, which is half
                // the pattern. High-noise pixels turn light where it is below 0.3. This gives
                // dithered texture instead of hard patches.
                c = n < 0.4 && bayer4(x, y) > 0.5    ? t.dark
                    : n > 0.65 && bayer4(x, y) < 0.3 ? t.light
                                                     : t.base;
            }
            img.setPixel(x, y, c);
        }
    for (size_t i = 0; i + 1 < spots.size(); ++i) { // the road from zone to zone, in dashes
        const Spot a = spots[i], b = spots[i + 1];
        const double len = std::hypot(b.x - a.x, b.y - a.y);
        // Steps of 1/len give about one sample per pixel of straight distance.
        for (double t = 0; t < 1; t += 1.0 / len) {
            // The road bows sideways along the unit normal (-(b.y - a.y), b.x - a.x)/len, by up to
            // 24 pixels at mid-road. The sine keeps both ends on the spots.
            const double bend = std::sin(t * kPi) * 24;
            const double x = a.x + (b.x - a.x) * t - (b.y - a.y) / len * bend,
                         y = a.y + (b.y - a.y) * t + (b.x - a.x) / len * bend;
            // Six of every ten samples are drawn, each as a 3x3 block with a light centre and a
            // dark rim. valid() guards blocks that reach the edge.
            if (int(t * len) % 10 < 6)
                for (int k = -1; k <= 1; ++k)
                    for (int j = -1; j <= 1; ++j)
                        if (img.valid(int(x) + k, int(y) + j))
                            img.setPixel(int(x) + k, int(y) + j, (k || j) ? hex(0x6a4a2a) : hex(0xf0e0b0));
        }
    }
    Sketch rose(40, 40); // a compass rose in the sea
    rose.begin(rose.material(tones(hex(0xf0e0b0))));
    // The pale vertical diamond is drawn first. Its red upper half and then the horizontal diamond
    // are separate pieces over it.
    rose.polygon({{20, 2}, {24, 20}, {20, 38}, {16, 20}});
    rose.begin(rose.material(tones(hex(0xd04040))));
    rose.polygon({{20, 2}, {24, 20}, {16, 20}});
    rose.begin(rose.material(tones(hex(0xf0e0b0))));
    rose.polygon({{2, 20}, {20, 16}, {38, 20}, {20, 24}});
    // The rose is stamped, so its clear pixels keep the sea underneath.
    stamp(img, rose.render(), 40, h - 70);
    return img;
}

QImage thief(int w, int h, int f, int n) {
    Sketch s(w, h);
    const int cloth = s.material(tones(hex(0x3a3450)), Shade::Volume);
    const int sack = s.material(tones(hex(0xc8a060)), Shade::Volume);
    const int skin = s.material(Tones{hex(0xc8785a), hex(0xf2b48a), hex(0xffdcb8)}, Shade::Volume);
    const int mask = s.material(tones(hex(0xd03030)), Shade::Flat);
    // sin(2πf/n) gives two bobs per cycle, at most 2 pixels. With n = 8 and f = 2, laugh = 2 and
    // the whole figure rises 2 pixels. cx is shifted left to leave room for the sack.
    const double laugh = std::abs(std::sin(kPi * f / n * 2)) * 2, cx = w / 2.0 - 4;
    // Drawing order sets the layering: the sack behind, then legs and body, head, hood and mask,
    // and the arm last.
    s.begin(sack);
    s.disc(cx + 12, 26 - laugh, 11);
    s.polygon({{cx + 6, 16 - laugh}, {cx + 10, 10 - laugh}, {cx + 13, 16 - laugh}});
    s.begin(cloth, true);
    s.capsule(cx - 4, h - 4, cx - 2, 40 - laugh, 3);
    s.capsule(cx + 5, h - 4, cx + 3, 40 - laugh, 3);
    s.polygon({{cx - 8, 24 - laugh}, {cx + 8, 24 - laugh}, {cx + 9, 44 - laugh}, {cx - 9, 44 - laugh}});
    s.begin(skin, true);
    s.disc(cx, 16 - laugh, 7.5);
    s.begin(cloth);
    s.polygon({{cx - 8, 14 - laugh}, {cx - 6, 6 - laugh}, {cx + 6, 6 - laugh}, {cx + 8, 13 - laugh}});
    s.begin(mask);
    s.rect(int(cx - 7), int(15 - laugh), 15, 3);
    s.begin(cloth, true);
    s.capsule(cx + 7, 28 - laugh, cx + 12, 18 - laugh, 2.2); // arm holding the sack
    QImage img = s.render();
    // The mask covers rows 15–17 minus laugh, so eyes on row 16 minus laugh sit inside it.
    const int ey = int(16 - laugh);
    img.setPixel(int(cx + 2), ey, hex(0xffffff)), img.setPixel(int(cx + 5), ey, hex(0xffffff));
    for (int x = -2; x <= 3; ++x) // a wide grin
        img.setPixel(int(cx) + x, int(21 - laugh), x == -2 || x == 3 ? kOutline : hex(0xf0f0f0));
    return img;
}

QImage storySky(int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, mix(hex(0x0a1a3a), hex(0x3a5a9a), double(y) / h));
    // The fixed seed gives the same 120 stars on every run, all in the upper two thirds.
    Rng r(21);
    for (int i = 0; i < 120; ++i) {
        const int x = r.below(w), y = r.below(h * 2 / 3);
        // Each star mixes 40–100% toward pale yellow, so a repeated position just brightens.
        img.setPixel(x, y, mix(img.pixel(x, y), hex(0xfff8e0), r.range(0.4, 1.0)));
    }
    for (int y = 0; y < h; ++y) // the moon and low hills
        for (int x = 0; x < w; ++x) {
            const double d = std::hypot(x - w * 0.78, y - h * 0.22);
            // The moon has radius 24 at (0.78·w, 0.22·h). A lighter disc of radius 20, moved 8
            // left and 5 down, leaves a darker rim at the upper right.
            if (d < 24)
                img.setPixel(x, y,
                             std::hypot(x - w * 0.78 + 8, y - h * 0.22 - 5) < 20 ? hex(0xfff4d0)
                                                                                 : hex(0xe8d8b0));
            // A fixed y and a period of 1 make the noise depend on x only, with period w, so the
            // hill line wraps.
            const double hill = h - 60 - 30 * periodicFbm(x, 0, w, 1, 5, 1, 2, 9);
            if (y > hill)
                img.setPixel(x, y, y < hill + 2 ? hex(0x2a4a5a) : hex(0x1a2a3a));
        }
    return img;
}

QImage title(int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(kClear);
    // The half-width sword, 40 narrower than half, is doubled to about w - 80 by 36 and stamped
    // centred along the bottom.
    const QImage flat = upscale(sword(halfOf(w) - 40, 18, hex(0xc8d4e4), hex(0xf0c040)), 2);
    stamp(img, flat, (w - flat.width()) / 2, h - flat.height() - 2);
    stamp(img, titleText("ZORVEK", w, h - 24, 13, hex(0xffe070), hex(0xe8502a)), 0, 0);
    twinkle(img, 40, 24, 5, hex(0xfff8d0));
    twinkle(img, w - 46, h - 58, 4, hex(0xfff8d0));
    return img;
}

QImage logo(int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(kClear);
    // The 40 x 40 mark is upscaled to 120 x 120, so text at y = 128 sits just below it, which ends
    // at row 124.
    Sketch s(40, 40); // the maker's mark: a gem in a ring
    s.begin(s.material(tones(hex(0x4ab0e0)), Shade::Volume));
    s.disc(20, 20, 18);
    // Erasing radius 13 leaves the disc a ring 5 pixels wide.
    s.begin(-1);
    s.disc(20, 20, 13);
    s.begin(s.material(tones(hex(0xf0c040)), Shade::Volume));
    s.polygon({{20, 10}, {29, 20}, {20, 30}, {11, 20}});
    s.begin(s.material(tones(hex(0x4ab0e0))));
    s.polygon({{30, 30}, {38, 36}, {34, 39}, {27, 33}});
    const QImage mark = upscale(s.render(), 3);
    stamp(img, mark, (w - mark.width()) / 2, 4);
    stamp(img, titleText("QUENLIX", w, 60, 7, hex(0xf0f4ff), hex(0x8ab4e8)), 0, 128);
    return img;
}

QImage howtoGround(int w, int h) {
    Picture sheet{"foret-tiles", 256, 160, 1, 1, "tiles", "foret"};
    const QImage tiles = drawTiles(sheet);
    // The sheet is 8 tiles of 32 pixels per row, and n is 1-based and row-major. tile(10) is
    // copied from (32, 32).
    auto tile = [&](int n) { return tiles.copy((n - 1) % 8 * 32, (n - 1) / 8 * 32, 32, 32); };
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(kClear);
    const int cols = w / 32;
    for (int c = 0; c < cols; ++c) {
        // Each row uses the left-end, middle and right-end tiles: 1–3 on top and 9–11 beneath.
        blit(img, tile(c == 0 ? 1 : c == cols - 1 ? 3 : 2), c * 32, h - 64);
        blit(img, tile(c == 0 ? 9 : c == cols - 1 ? 11 : 10), c * 32, h - 32);
    }
    // 0 means an empty column. Only the first 16 columns are decorated.
    const int deco[] = {17, 18, 0, 20, 0, 0, 17, 0, 0, 22, 0, 0, 18, 0, 19, 17};
    for (int c = 0; c < cols && c < 16; ++c)
        if (deco[c])
            stamp(img, tile(deco[c]), c * 32, h - 96);
    return img;
}

} // namespace

QImage drawScreen(const Picture& p) {
    // Names matching no branch return a null image. The prefix branches pass the rest of the name
    // as the key.
    const QString& n = p.name;
    if (n == "gameover")
        return titleText("GAME OVER", p.width, p.height, 7, hex(0xff7060), hex(0x9a1830));
    if (n == "ready")
        return titleText("READY", p.width, p.height, 7, hex(0xfff0a0), hex(0xe89a20));
    if (n == "go")
        return titleText("GO!", p.width, p.height, 8, hex(0xb0ff90), hex(0x2a9a40));
    if (n == "title")
        return title(p.width, p.height);
    if (n == "logo")
        return logo(p.width, p.height);
    // Vignettes take their zone from p.zone, not from the name. "map-background" is excluded here
    // so the next test can catch it.
    if (n.startsWith("map-") && n != "map-background")
        return vignette(p.zone, p.width, p.height);
    if (n == "map-background")
        return mapBackground(p.width, p.height);
    if (n == "padlock")
        return padlock(p.width, p.height);
    if (n == "back-button")
        return backButton(p.width, p.height);
    if (n == "story-consoles") {
        // Frame f uses model f % 7, so frames past the seventh repeat the list.
        static const char* models[] = {"nes", "ms", "pc", "md", "snes", "super", "neo"};
        return framesOf(p.frames, [&](int f) {
            return doubled(consoleArt(models[f % 7], halfOf(p.frameWidth()), halfOf(p.frameHeight())),
                           p.frameWidth(), p.frameHeight());
        });
    }
    if (n == "story-thief")
        return framesOf(p.frames, [&](int f) { return thief(p.frameWidth(), p.frameHeight(), f, p.frames); });
    if (n == "story-sky")
        return storySky(p.width, p.height);
    if (n.startsWith("medal-"))
        return medal(n.mid(6), p.width, p.height);
    if (n.startsWith("shop-"))
        return article(n.mid(5), p.width, p.height);
    if (n.startsWith("pad-"))
        return padButton(n.mid(4), p.width, p.height);
    if (n.startsWith("button-"))
        return roundButton(n.mid(7), p.width, p.height);
    if (n == "howto-ground")
        return howtoGround(p.width, p.height);
    return {};
}
