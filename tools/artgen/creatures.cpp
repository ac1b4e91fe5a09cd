/*
 * Draws six enemy sprites, each facing right, with a Sketch. Each function registers its materials
 * first, then adds shapes in groups opened by begin, and render turns them into the image. Eyes,
 * brows and mouths are single pixels added last through detail. Movement comes from the angle cyc
 * gives for frame f of n, fed through sine and cosine so the sheet loops. The walkers draw the far
 * arm and leg before the torso and the near ones after it. The snake alone keeps working on the
 * rendered image, painting its bands with paintOver and setting its eye and tongue pixels
 * directly.
 */
#include "creatures.h"

#include "pixel.h"
#include "sprites.h"

#include <cmath>

namespace creature {

namespace {

constexpr double kPi = 3.14159265358979;

// Turns frame f of an n-frame loop into an angle from 0 up to just under 2π, so frame n would
// repeat frame 0; for example f = 2, n = 8 gives π/2.
double cyc(int f, int n) {
    return 2 * kPi * f / n;
}

// A round eye looking right: a white of 2 x `tall` with the pupil on its front column.
void eye(Sketch& s, int x, int y, int tall, QRgb white = hex(0xffffff)) {
    // Row 0 is white in both columns and every lower row has an outline pixel in column x + 1;
    // with tall = 2 the pupil is the single pixel at (x + 1, y + 1).
    for (int j = 0; j < tall; ++j) {
        s.detail(x, y + j, white);
        s.detail(x + 1, y + j, j == 0 ? white : kOutline);
    }
}

// Recolours the filled, non-outline pixels of `img` where `where(x, y)` holds.
template <typename F> void paintOver(QImage& img, QRgb colour, F where) {
    // Transparent pixels and pixels equal to kOutline are left alone, so a recolour stays inside
    // the sprite's outline however wide the `where` test is.
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) && img.pixel(x, y) != kOutline && where(x, y))
                img.setPixel(x, y, colour);
}

} // namespace

// A hulking snow beast: broad shaggy shoulders, arms to the knees, a blue face with fangs and horns.
QImage yeti(int w, int h, int f, int n) {
    Sketch s(w, h);
    const int fur = s.material(Tones{hex(0x8ea2c8), hex(0xdce6f6), hex(0xffffff)}, Shade::Volume);
    const int furFar = s.material(Tones{hex(0x6a7ca4), hex(0xa8b8d4), hex(0xc8d4e8)});
    const int face = s.material(Tones{hex(0x2a4e8a), hex(0x4a7ac0), hex(0x7aa8e0)}, Shade::Volume);
    const int horn = s.material(tones(hex(0xd8c8a0)));
    // bob is 0 at mid-stride and -1.5 when cos(ph) is ±1; subtracting from y lifts the body, so
    // the yeti rises twice per cycle, once for each step.
    const double ph = cyc(f, n), sw = std::sin(ph), bob = -std::abs(std::cos(ph)) * 1.5;
    // top is hip - 31 and the horns, head, face and shoulders are placed from it; with h = 64 and
    // bob = 0, hip = 49 and top = 18.
    const double cx = w / 2.0 - 3, hip = h - 15 + bob, top = hip - 31;
    // The foot swings 7 px either side of cx; the far leg passes phase π, so sin(ph + π) =
    // -sin(ph) and it is always opposite the near leg. The foot ellipse sits 2 px ahead of the
    // ankle so it points right.
    auto legAt = [&](double phase, int mat, bool near) {
        const double fx = cx + 7 * std::sin(ph + phase);
        s.begin(mat, near);
        s.capsule(cx, hip, fx, h - 5.0, 4.6);
        s.ellipse(fx + 2, h - 3.5, 5.5, 2.6);
    };
    // The hand hangs at hip height, 5 px ahead of the shoulder and swung 4 px by `swing`; the far
    // arm gets -sw and the near arm sw, so they swing against each other.
    auto armAt = [&](double shoulderX, double swing, int mat, bool near) {
        const QPointF hand(shoulderX + 5 + swing * 4, hip + 1);
        s.begin(mat, near);
        s.capsule(shoulderX, top + 14, hand.x(), hand.y() - 4, 4.2);
        s.disc(hand.x(), hand.y(), 4.6);
    };
    armAt(cx - 6, -sw, furFar, false);
    legAt(kPi, furFar, false);
    s.begin(fur, true);
    s.ellipse(cx, hip - 14, 13.5, 17);
    std::vector<QPointF> fringe; // shaggy hem over the hips
    // Nine points run left to right across 26 px, alternating between hip - 2 and hip + 2 to make
    // the zigzag; the two points that follow close the hem back along hip - 8.
    for (int k = 0; k <= 8; ++k)
        fringe.push_back({cx - 13 + k * 3.25, hip - 2 + (k % 2) * 4});
    fringe.push_back({cx + 13, hip - 8});
    fringe.push_back({cx - 13, hip - 8});
    s.polygon(fringe);
    legAt(0, fur, true);
    s.begin(horn, true);
    s.capsule(cx + 1, top + 1, cx - 4, top - 6, 1.7);
    s.capsule(cx - 4, top - 6, cx - 2, top - 9, 1.1);
    s.begin(fur, true);
    s.disc(cx + 4, top + 3, 9);
    s.begin(face, true);
    s.ellipse(cx + 9, top + 5, 6.2, 6.5);
    armAt(cx + 2, sw, fur, true);
    const int ex = int(cx + 7), ey = int(top + 2);
    eye(s, ex, ey, 2, hex(0xfff070));
    eye(s, ex + 4, ey, 2, hex(0xfff070));
    // The outer ends at dx = -1 and dx = 6 sit one row higher than the inner pixels, so the brows
    // slope down toward the middle.
    for (const int dx : {-1, 0, 5, 6}) // angry brows
        s.detail(ex + dx, ey - 1 - (dx == -1 || dx == 6 ? 1 : 0), kOutline);
    // The mouth row is 6 px wide at ey + 5, and the two white fangs hang below it at ex + 1 and ex
    // + 4.
    for (int x = ex; x < ex + 6; ++x) // mouth with two fangs
        s.detail(x, ey + 5, kOutline);
    s.detail(ex + 1, ey + 6, hex(0xffffff));
    s.detail(ex + 4, ey + 6, hex(0xffffff));
    return s.render();
}

// Bones with weight: a big skull with glowing sockets, a rib cage, and a rusty sword held ready.
QImage skeleton(int w, int h, int f, int n) {
    Sketch s(w, h);
    const int bone = s.material(Tones{hex(0x9a927a), hex(0xe8e0c8), hex(0xfffcf0)}, Shade::Volume);
    const int boneFar = s.material(Tones{hex(0x6e6858), hex(0xa8a08a), hex(0xc8c0a8)});
    const int steel = s.material(Tones{hex(0x6a6a7a), hex(0xa8a8b4), hex(0xe0e0e8)});
    const int rust = s.material(tones(hex(0x8a4a28)));
    // The bob here peaks at 1 px, less than the yeti's 1.5.
    const double ph = cyc(f, n), sw = std::sin(ph), bob = -std::abs(std::cos(ph));
    const double cx = w / 2.0 - 2, hip = h - 18 + bob, neck = hip - 16;
    // The leg angle a swings ±0.42 rad; knee and foot take its sine times 7 and 8, so the lower
    // leg leans a little further than the thigh, and the foot is a 6 x 3 block set from one pixel
    // behind foot.x.
    auto legAt = [&](double phase, int mat, bool near) {
        const double a = 0.42 * std::sin(ph + phase);
        const QPointF knee(cx + std::sin(a) * 7 + 1, hip + 7.5), foot(cx + std::sin(a) * 8, h - 3.0);
        s.begin(mat, near);
        s.capsule(cx, hip, knee.x(), knee.y(), 1.7);
        s.capsule(knee.x(), knee.y(), foot.x(), foot.y(), 1.5);
        s.rect(int(foot.x()) - 1, h - 4, 6, 3);
    };
    // The far arm is two bone segments in the darker tones, its elbow and hand pushed back by sw
    // so it swings against the sword arm.
    s.begin(boneFar);
    s.capsule(cx - 2, neck + 3, cx - 5 - sw * 3, neck + 10, 1.4);
    s.capsule(cx - 5 - sw * 3, neck + 10, cx - 3 - sw * 4, neck + 17, 1.3);
    legAt(kPi, boneFar, false);
    s.begin(bone, true);
    s.capsule(cx, neck, cx, hip, 1.5);
    s.ellipse(cx, hip, 5, 2.6);
    s.begin(bone, true);
    s.ellipse(cx + 1, neck + 6, 6.5, 5.5);
    legAt(0, bone, true);
    s.begin(bone, true);
    s.disc(cx + 2, neck - 6.5, 7);
    s.rect(int(cx + 1), int(neck - 3), 8, 4); // jaw
    // The hand moves by sw only, so the sword stays held ready instead of swinging fully.
    const QPointF hand(cx + 9 + sw, neck + 8);
    s.begin(bone, true);
    s.capsule(cx + 1, neck + 2, cx + 5, neck + 9, 1.5);
    s.capsule(cx + 5, neck + 9, hand.x(), hand.y(), 1.4);
    // The blade runs 8 px right and 12 px up from the hand; the short rusty capsule drawn after it
    // crosses the hand as the grip.
    s.begin(steel, true);
    s.capsule(hand.x() + 1, hand.y() - 2, hand.x() + 9, hand.y() - 14, 1.2);
    s.begin(rust, true);
    s.capsule(hand.x() - 2, hand.y() - 1, hand.x() + 3, hand.y() + 1, 1.0);
    // Three dark rows at neck + 3, + 6 and + 9 cross the cage; the column int(cx + 1) under the
    // cage's centre is skipped so a breastbone stays. The colour is boneFar's darkest tone.
    for (int k = 0; k < 3; ++k) // ribs: dark gaps across the cage
        for (int x = int(cx - 4); x <= int(cx + 6); ++x)
            if (x != int(cx + 1))
                s.detail(x, int(neck + 3 + k * 3), hex(0x6e6858));
    const int ex = int(cx + 3), ey = int(neck - 8);
    // Each socket is a 2 x 2 block: three outline pixels and a red one at its lower right.
    for (const int dx : {0, 4}) { // hollow sockets with a red glint
        s.detail(ex + dx, ey, kOutline), s.detail(ex + dx + 1, ey, kOutline);
        s.detail(ex + dx, ey + 1, kOutline), s.detail(ex + dx + 1, ey + 1, hex(0xff4030));
    }
    s.detail(ex + 3, ey + 3, kOutline); // nose
    // Four teeth at ex + 1, + 3, + 5 and + 7, with bone left between them.
    for (int x = ex + 1; x < ex + 8; x += 2)
        s.detail(x, int(neck - 2), kOutline); // teeth
    return s.render();
}

// A coral snake, orange with black and yellow bands: nothing in the jungle's greens looks like it.
// The front of the body rises into an S with the head held high.
QImage snake(int w, int h, int f, int n) {
    Sketch s(w, h);
    const int scale = s.material(Tones{hex(0xb84a1c), hex(0xf08a30), hex(0xffc060)}, Shade::Volume);
    const double ph = cyc(f, n);
    // x runs from 4 at the tail to w - 10 at the head. lift is zero up to t = 0.7 and then grows
    // to 9 px at t = 1. The wave's amplitude is 0 at the tail tip, reaches 2 px by t = 0.5 and is
    // cut by 1 - lift / 12 to a quarter at the head. Subtracting ph from the wave angle makes the
    // wave travel as the frames advance.
    auto spine = [&](double t) { // t from 0 (tail) to 1 (head)
        const double x = 4 + t * (w - 14);
        const double lift = t > 0.7 ? std::pow((t - 0.7) / 0.3, 1.6) * 9 : 0;
        const double wave = 2 * std::sin(t * 9 - ph) * std::min(1.0, t * 2) * (1 - lift / 12);
        return QPointF(x, h - 5.5 - wave - lift);
    };
    // Forty-one overlapping discs trace the body; their radius grows from 1.4 at the tail to 2.8
    // from t = 1/3 on.
    for (int i = 0; i <= 40; ++i) {
        const double t = i / 40.0;
        s.begin(scale);
        const QPointF p = spine(t);
        s.disc(p.x(), p.y(), 1.4 + 1.4 * std::min(1.0, t * 3));
    }
    const QPointF head = spine(1.0) + QPointF(4, -1);
    s.begin(scale, true);
    s.ellipse(head.x(), head.y(), 5.5, 3.8);
    QImage img = s.render();
    // i = 2, 7, …, 32 gives seven bands at t = 0.05 to 0.8, all before the rise. Each band tests
    // only x, which is enough because each body column is one thin stripe there.
    for (int i = 2; i < 36; i += 5) { // bands follow the body
        const QPointF p = spine(i / 40.0);
        // The black band covers pixels within 1.1 px of the spine point's x.
        paintOver(img, hex(0x2a1418), [&](int x, int) { return std::abs(x - p.x()) < 1.1; });
        // The yellow band is painted after the black one, covering x from p.x + 1.0 to p.x + 2.2,
        // so it wins the one column where they could meet.
        paintOver(img, hex(0xfff070), [&](int x, int) { return std::abs(x - p.x() - 1.6) < 0.6; });
    }
    const int ex = int(head.x() + 1), ey = int(head.y() - 2);
    img.setPixel(ex, ey, hex(0xffffff)), img.setPixel(ex + 1, ey, kOutline);
    img.setPixel(ex + 1, ey + 1, kOutline);
    // The tongue is independent of n: it shows on even frames and is hidden on odd ones.
    if (f % 2 == 0) { // the tongue flicks
        img.setPixel(int(head.x() + 6), int(head.y() + 1), hex(0xe02040));
        img.setPixel(int(head.x() + 7), int(head.y() + 2), hex(0xe02040));
        img.setPixel(int(head.x() + 7), int(head.y()), hex(0xe02040));
    }
    return img;
}

// A bright lime blob that squashes as it creeps, with big eyes, a grin and bubbles inside.
QImage slime(int w, int h, int f, int n) {
    Sketch s(w, h);
    const int goo = s.material(Tones{hex(0x3a9a40), hex(0x8ae048), hex(0xe0ffa0)}, Shade::Volume);
    // sq swings from -1 to 1 over the loop and the two radii move against each other: at sq = 1
    // the blob is 11.5 wide by 10.5 tall, at sq = -1 it is 15.5 by 6.5.
    const double sq = std::sin(cyc(f, n));
    // cy = h - 1 - ry keeps the bottom of the ellipse on the last row whatever its height.
    const double ry = 8.5 + sq * 2, rx = 13.5 - sq * 2, cy = h - 1 - ry;
    s.begin(goo);
    s.ellipse(w / 2.0, cy, rx, ry);
    s.ellipse(w / 2.0, h - 3.0, rx + 1.5, 2); // the puddle it rests in
    // A group begun with -1 instead of a material index covers the single bottom row of the
    // sprite.
    s.begin(-1);
    s.rect(0, h - 1, w, 1);
    const int ex = int(w / 2.0 + 2), ey = int(cy - ry * 0.35);
    eye(s, ex, ey, 3);
    eye(s, ex + 5, ey, 3);
    s.detail(ex - 1, ey - 1, kOutline), s.detail(ex + 6, ey - 1, kOutline); // brows
    // The two end pixels sit one row above the four between them, so the mouth curves into a grin.
    for (int x = ex; x < ex + 6; ++x)
        s.detail(x, ey + 4 + (x == ex || x == ex + 5 ? 0 : 1), kOutline);
    s.detail(ex + 2, ey + 6, hex(0xffffff)); // tooth
    // Two bubbles inside the body, in the goo's light tone.
    s.detail(int(w / 2.0 - 6), int(cy + 1), hex(0xe0ffa0)),
        s.detail(int(w / 2.0 - 4), int(cy + 3), hex(0xe0ffa0));
    return s.render();
}

// A crow in blue-black with a lit back, a white eye, and a bright beak and feet to find it by.
QImage crow(int w, int h, int f, int n) {
    Sketch s(w, h);
    const int body = s.material(Tones{hex(0x262a44), hex(0x4a5278), hex(0x8a96c8)}, Shade::Volume);
    const int wing = s.material(Tones{hex(0x2a3050), hex(0x4a5688), hex(0x8a9ad0)});
    const int beak = s.material(tones(hex(0xf0a020)));
    // flap is cos of the phase; the body bobs 1.5 px against it, moving down as the wings rise.
    const double flap = std::cos(cyc(f, n)), cx = w / 2.0 - 1, cy = h / 2.0 + 3 - flap * 1.5;
    // The feet use the beak material and are drawn before the body so their tops are covered.
    s.begin(beak);
    s.capsule(cx - 1, cy + 4, cx - 3, cy + 8, 0.8);
    s.capsule(cx + 3, cy + 4, cx + 2, cy + 8, 0.8);
    s.begin(body);
    s.polygon({{cx - 6, cy - 2}, {cx - 18, cy - 4}, {cx - 19, cy + 1}, {cx - 17, cy + 4}, {cx - 6, cy + 3}});
    s.begin(body);
    s.ellipse(cx, cy, 10, 5.5);
    s.begin(body, true);
    s.disc(cx + 10, cy - 3, 4.8);
    s.begin(beak, true);
    s.polygon({{cx + 13, cy - 5}, {cx + 19, cy - 2}, {cx + 13, cy}});
    // The wing tip runs from 13 px above the body at flap = 1 to 13 px below at flap = -1; the
    // trailing points bend further with flap so the wing curls.
    const double tipY = cy - flap * 13;
    s.begin(wing, true);
    s.polygon({{cx - 7, cy - 2},
               {cx + 6, cy - 2},
               {cx + 4, cy + 1},
               {cx - 1, tipY + 2},
               {cx - 5, tipY + flap * 2},
               {cx - 9, tipY + 1 + flap * 3},
               {cx - 12, tipY + 2 + flap * 4}});
    eye(s, int(cx + 11), int(cy - 5), 2);
    return s.render();
}

// A bat with wide membranes on light finger bones, a pale furry body, pink ears and yellow eyes.
QImage bat(int w, int h, int f, int n) {
    Sketch s(w, h);
    const int fur = s.material(Tones{hex(0x5a4280), hex(0x9a7ac8), hex(0xd0b8f0)}, Shade::Volume);
    const int skin = s.material(Tones{hex(0x3e2a5e), hex(0x6a4a98), hex(0x9a78c8)});
    const int bone = s.material(tones(hex(0xc0a0e8)), Shade::Flat);
    const int pink = s.material(tones(hex(0xf0a0c0)), Shade::Flat);
    const double flap = std::cos(cyc(f, n)), cx = w / 2.0, cy = h / 2.0 + 2 + flap;
    const double tipY = cy - flap * 11;
    // side = -1 and 1 mirror the same membrane and finger bones to each side of cx.
    for (const int side : {-1, 1}) {
        s.begin(skin, true);
        s.polygon({{cx, cy - 4},
                   {cx + side * 19, tipY - 3},
                   {cx + side * 17, tipY + 3},
                   {cx + side * 13, cy + 1 - flap * 3},
                   {cx + side * 10, cy + 4 - flap * 2},
                   {cx + side * 6, cy + 2},
                   {cx, cy + 5}});
        s.begin(bone);
        // One bone runs from the shoulder to the wing tip; the second starts midway between body
        // and tip and drops to the membrane's scallop.
        s.capsule(cx + side * 3, cy - 3, cx + side * 18, tipY - 2, 0.5);
        s.capsule(cx + side * 11, (cy + tipY) / 2 - 2, cx + side * 13, cy - flap * 3, 0.5);
    }
    s.begin(fur, true);
    s.ellipse(cx, cy + 1, 6.5, 7.5);
    s.polygon({{cx - 5, cy - 4}, {cx - 4, cy - 11}, {cx - 1, cy - 5}});
    s.polygon({{cx + 1, cy - 5}, {cx + 4, cy - 11}, {cx + 5, cy - 4}});
    s.begin(pink);
    s.dot(int(cx - 3), int(cy - 7)), s.dot(int(cx + 3), int(cy - 7));
    // Both eyes have their pupils on their right column, so the bat looks right as well.
    eye(s, int(cx - 3), int(cy - 2), 2, hex(0xffe040));
    eye(s, int(cx + 1), int(cy - 2), 2, hex(0xffe040));
    for (int x = int(cx - 2); x <= int(cx + 2); ++x)
        s.detail(x, int(cy + 2), kOutline);
    s.detail(int(cx - 1), int(cy + 3), hex(0xffffff)), s.detail(int(cx + 1), int(cy + 3), hex(0xffffff));
    return s.render();
}

} // namespace creature
