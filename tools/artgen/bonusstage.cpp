// The bonus stage: gold to catch, storm clouds to dodge, the hero's little plane, and the won consoles.

#include "draw.h"
#include "sprites.h"

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979;

QImage gold(int w, int h, int f, int n) {
    Sketch s(w, h);
    // Over n frames turn falls from 1 to −1. Its absolute value narrows the coin to edge-on and
    // back: with n = 8, frame 4 gives 0, and rx is clamped to 1.
    const double turn = std::cos(kPi * f / n); // half a turn over the sheet, then it starts again
    const double rx = std::max(1.0, (w / 2.0 - 1.5) * std::abs(turn));
    s.begin(s.material(Tones{hex(0xb87818), hex(0xf0c030), hex(0xfff0a0)}, Shade::Volume));
    s.ellipse(w / 2.0, h / 2.0, rx, h / 2.0 - 1.5);
    QImage img = s.render();
    // The centre rim mark is drawn only while the coin is wider than 3.
    if (rx > 3)
        for (int y = h / 2 - 2; y <= h / 2 + 2; ++y)
            img.setPixel(w / 2, y, hex(0xb87818));
    // The highlight appears on frame 0 only.
    if (f == 0)
        img.setPixel(w / 2 - 2, 3, hex(0xffffff));
    return img;
}

QImage stormCloud(int w, int h, int index) {
    Sketch s(w, h);
    // The index sets the seed, so each cloud always has the same shape.
    Rng r(uint64_t(index) * 13 + 5);
    const int m = s.material(Tones{hex(0x4a4a6a), hex(0x7a7a98), hex(0xb0b0c8)}, Shade::Volume);
    // More puffs for wider clouds: width 120 gives 6. They are largest at mid-width.
    const int puffs = 3 + w / 40;
    s.begin(m); // one piece, so the light falls on the cloud as a whole
    for (int k = 0; k < puffs; ++k) {
        const double t = (k + 0.5) / puffs;
        const double rr = h * r.range(0.28, 0.4) * (1 - std::abs(t - 0.5) * 0.6);
        s.disc(w * (0.1 + 0.8 * t), h * 0.58 - rr * 0.4, rr);
    }
    s.ellipse(w / 2.0, h * 0.64, w * 0.44, h * 0.2);
    QImage img = s.render();
    const int ex = w / 2 - 6, ey = int(h * 0.55); // grumpy eyes: these clouds are in the way
    for (int k = 0; k < 2; ++k) {
        const int x = ex + k * 10;
        img.setPixel(x, ey, hex(0xffffff)), img.setPixel(x + 1, ey, hex(0xffffff));
        img.setPixel(x, ey + 1, kOutline), img.setPixel(x + 1, ey + 1, kOutline);
        img.setPixel(x + (k ? 1 : 0), ey - 1, kOutline), img.setPixel(x + (k ? 2 : -1), ey - 2, kOutline);
    }
    // The bolt's x stays in 4 to w−7. It zigzags over 6 rows with offsets 0, 1, 2, 2, 1, 0 and
    // stops at the bottom edge.
    const int bx = int(w * 0.3 + index * 7) % (w - 10) + 4; // a little lightning under it
    for (int y = 0; y < 6 && int(h * 0.82) + y < h; ++y)
        img.setPixel(bx + (y < 3 ? y : 5 - y), int(h * 0.82) + y, hex(0xfff060));
    return img;
}

QImage plane(int w, int h, int f, int n) {
    Sketch s(w, h);
    const int red = s.material(Tones{hex(0xa81e2a), hex(0xe8382e), hex(0xff8a4a)}, Shade::Volume);
    const int wing = s.material(tones(hex(0xf0d040)), Shade::Volume);
    const int skin = s.material(Tones{hex(0xc8785a), hex(0xf2b48a), hex(0xffdcb8)}, Shade::Volume);
    const int hair = s.material(Tones{hex(0x4a2418), hex(0x7a3e22), hex(0xb0643a)}, Shade::Volume);
    const int scarf = s.material(Tones{hex(0xa81e2a), hex(0xe8382e), hex(0xff8a4a)});
    const int steel = s.material(tones(hex(0x9aa4b8)));
    // A full bob cycle of ±1.2 pixels per sheet.
    const double bob = std::sin(2 * kPi * f / n) * 1.2, y0 = 28 + bob;
    // Parts are drawn back to front: scarf, tail, hair, face, body, wing, hub, blade.
    s.begin(scarf); // the scarf streams back over the tail
    for (int i = 0; i < 5; ++i)
        s.disc(24 - i * 3.5, y0 - 12 + std::sin(f * kPi / 2 + i) * 1.5 + i * 0.6, 1.6 - i * 0.12);
    s.begin(red);
    s.polygon({{4, y0 - 10}, {12, y0 - 10}, {16, y0 - 2}, {6, y0 - 2}}); // tail fin
    s.begin(hair);
    s.disc(27, y0 - 12, 6);
    s.begin(skin, true);
    s.ellipse(30, y0 - 10.5, 4.2, 4.5);
    s.begin(red, true);
    s.polygon({{6, y0 - 4}, {46, y0 - 6}, {53, y0}, {46, y0 + 6}, {10, y0 + 3}});
    s.begin(wing, true);
    s.polygon({{20, y0 + 1}, {36, y0 + 1}, {30, y0 + 10}, {14, y0 + 10}});
    s.begin(steel, true);
    s.disc(53, y0, 2.5);
    // The blade's half-height swings between 2 and 13, twice per sheet.
    const double blade = std::abs(std::cos(kPi * f / n * 2)) * 11 + 2;
    s.begin(steel);
    s.ellipse(56, y0, 1.2, blade);
    QImage img = s.render();
    img.setPixel(32, int(y0 - 12), kOutline), img.setPixel(32, int(y0 - 11), kOutline);
    for (int x = 22; x < 44; x += 5) // rivets
        img.setPixel(x, int(y0 - 1), hex(0xa81e2a));
    return img;
}

QImage wonConsole(const QString& model, int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(kClear);
    for (int y = 0; y < h; ++y) // a soft golden halo behind the prize
        for (int x = 0; x < w; ++x) {
            // An elliptical distance normalised to 1 at the edge; halo alpha falls as (1−d)², from
            // 150 at the centre.
            const double d = std::hypot((x + 0.5 - w / 2.0) / (w / 2.0), (y + 0.5 - h / 2.0) / (h / 2.0));
            if (d < 1)
                img.setPixel(x, y, qRgba(255, 220, 110, int(150 * (1 - d) * (1 - d))));
        }
    // The art is drawn at about half size, doubled, and centred 2 pixels low.
    const QImage art = upscale(consoleArt(model, w / 2 - 8, h / 2 - 6), 2);
    stamp(img, art, (w - art.width()) / 2, (h - art.height()) / 2 + 2);
    twinkle(img, 14, 14, 4, hex(0xfff6c0));
    twinkle(img, w - 18, 24, 3, hex(0xfff6c0));
    twinkle(img, w - 30, h - 12, 2, hex(0xfff6c0));
    return img;
}

} // namespace

QImage drawBonusStage(const Picture& p) {
    if (p.name == "bonusor")
        return framesOf(p.frames, [&](int f) { return gold(p.frameWidth(), p.frameHeight(), f, p.frames); });
    // The digits after "cloud" give the index: "cloud3" gives 3.
    if (p.name.startsWith("cloud"))
        return stormCloud(p.width, p.height, p.name.mid(5).toInt());
    // This test must come before the generic "bonus" suffix, which would otherwise treat
    // "joueurbonus" as a console named "joueur".
    if (p.name == "joueurbonus")
        return framesOf(p.frames, [&](int f) { return plane(p.frameWidth(), p.frameHeight(), f, p.frames); });
    if (p.name.endsWith("bonus"))
        return wonConsole(p.name.chopped(5), p.width, p.height);
    return {};
}
