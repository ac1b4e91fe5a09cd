// Enemies: drawn facing right with their eyes at the front; the "-left" sheets mirror each frame.

#include "creatures.h"
#include "draw.h"
#include "palette.h"
#include "sprites.h"

#include <cmath>
#include <functional>
#include <map>

namespace {

constexpr double kPi = 3.14159265358979;
using Frame = std::function<QImage(int w, int h, int f, int n)>;

// Turns frame f of n into an angle so that one animation loop spans 2 pi. With n = 4, frames 0 to
// 3 give 0, pi/2, pi and 3pi/2; frame n would equal frame 0, so the loop joins without a jump.
double cyc(int f, int n) {
    return 2 * kPi * f / n;
}

QImage snail(int w, int h, int f, int n) {
    Sketch s(w, h);
    const int body = s.material(tones(hex(0xb8c070)), Shade::Volume);
    const int shell = s.material(tones(hex(0xc86a3a)), Shade::Volume);
    // Every part that moves with the crawl is shifted by stretch, which swings between -1.5 and
    // 1.5. The body ellipse moves its centre and radius by half of that, so its left end stays at
    // x = 6 while its front reaches w - 2 + stretch.
    const double stretch = 1.5 * std::sin(cyc(f, n));
    s.begin(body);
    s.ellipse(w / 2.0 + 2 + stretch * 0.5, h - 4.5, w / 2.0 - 4 + stretch * 0.5, 3.5);
    s.capsule(w - 11 + stretch, h - 6, w - 8 + stretch, h - 13, 3.2);
    s.begin(body);
    // Two thin stalks rise from the head; the eye pixels set after rendering sit just above their
    // tips.
    s.capsule(w - 9 + stretch, h - 14, w - 6 + stretch, h - 22, 0.8);
    s.capsule(w - 7 + stretch, h - 14, w - 3 + stretch, h - 20, 0.8);
    s.begin(shell, true);
    s.disc(w / 2.0 - 3, h - 13.0, 10.5);
    QImage img = s.render();
    // The spiral makes two full turns (a up to 4 pi), with the radius growing 0.6 per radian from
    // 1 to about 8.5, which keeps it inside the shell's 10.5 radius.
    for (double a = 0; a < 4 * kPi; a += 0.15) { // the spiral
        const double r = 1 + a * 0.6;
        const int x = int(w / 2.0 - 3 + std::cos(a) * r), y = int(h - 13.0 + std::sin(a) * r);
        img.setPixel(x, y, hex(0x7a3420));
    }
    img.setPixel(int(w - 6 + stretch), h - 23, kOutline);
    img.setPixel(int(w - 2 + stretch), h - 21, kOutline);
    img.setPixel(int(w - 6 + stretch), h - 8, kOutline); // mouth
    return img;
}

QImage bee(int w, int h, int f, int n) {
    Sketch s(w, h);
    const int wing = s.material(Tones{hex(0xa8c8e0), hex(0xdcecf8), hex(0xffffff)}, Shade::Flat);
    const int fur = s.material(tones(hex(0xf0c030)), Shade::Volume);
    const int stripe = s.material(tones(hex(0x3a2a20)), Shade::Flat);
    const double bob = 1.5 * std::sin(cyc(f, n));
    // The wing pose flips on every frame by f's parity, whatever n is, while bob follows the loop.
    // The far wing is drawn before the body and the near wing after, so the body hides one wing
    // and the other overlaps it.
    const bool up = f % 2 == 0;
    s.begin(wing);
    s.ellipse(w / 2.0 - 2, h / 2.0 - 8 + bob + (up ? -2 : 2), 5, up ? 6 : 3);
    s.begin(fur);
    s.ellipse(w / 2.0, h / 2.0 + 2 + bob, 10, 8);
    // Two dark bands, 5 pixels apart, across the body.
    for (int k = 0; k < 2; ++k) {
        s.begin(stripe);
        s.rect(int(w / 2.0 - 5 + k * 5), int(h / 2.0 - 5 + bob), 2, 14);
    }
    s.begin(fur);
    s.disc(w / 2.0 + 8, h / 2.0 + bob, 5.5);
    s.begin(stripe);
    // Stinger triangle behind the body, pointing left.
    s.polygon(
        {{w / 2.0 - 10, h / 2.0 + bob}, {w / 2.0 - 15, h / 2.0 + 3 + bob}, {w / 2.0 - 9, h / 2.0 + 5 + bob}});
    s.begin(wing, true);
    s.ellipse(w / 2.0 + 1, h / 2.0 - 8 + bob + (up ? -3 : 1), 4, up ? 6 : 3);
    s.begin(-1);
    s.rect(int(w / 2.0) - 20, int(h / 2.0 + 2 + bob) + 8, 40, 10);
    QImage img = s.render();
    // The eye is a white pixel with outline pixels to its right and below; several other enemies
    // in this file use the same three-pixel eye.
    const int ex = int(w / 2.0 + 10), ey = int(h / 2.0 - 2 + bob);
    img.setPixel(ex, ey, hex(0xffffff)), img.setPixel(ex + 1, ey, kOutline),
        img.setPixel(ex + 1, ey + 1, kOutline);
    return img;
}

// A four-legged animal trotting right. `snout` lengthens the head, `horns` adds curved horns.
struct Beast {
    // belly colours only the beard; tusk, horns and beard each switch on one feature in quadruped.
    QRgb fur, belly;
    bool tusk = false, horns = false, beard = false;
};

// Limbs are layered far to near: the two far legs in a darker fur, then body, head, snout, ear and
// tail, then the two near legs in the main fur. The legs at bodyX + 10 and bodyX - 7 share phase 0
// and the other two share pi, so diagonal pairs swing together in a trot.
QImage quadruped(int w, int h, int f, int n, const Beast& b) {
    Sketch s(w, h);
    const int fur = s.material(tones(b.fur), Shade::Volume);
    const int furFar = s.material(tones(mix(b.fur, kOutline, 0.3)));
    const int hoof = s.material(tones(hex(0x3a2a2a)), Shade::Flat);
    // bob is -1.2 * |sin ph|, so the body lifts by up to 1.2 pixels twice per loop, on the frames
    // where the legs are spread widest.
    const double ph = cyc(f, n), bob = std::abs(std::sin(ph)) * -1.2;
    const double bodyY = h - 17 + bob, bodyX = w / 2.0 - 2;
    // Each leg runs from just under the body to the ground at h - 3.5, with its foot moved by 4 *
    // sin(ph + phase). The begin flag is true only for legs in the main fur, and the hoof is a 5 x
    // 2 block on the last rows.
    auto leg = [&](double x, double phase, int mat) {
        const double swing = 4 * std::sin(ph + phase);
        s.begin(mat, mat == fur);
        s.capsule(x, bodyY + 3, x + swing, h - 3.5, 2.4);
        s.begin(hoof);
        s.rect(int(x + swing - 2), h - 3, 5, 2);
    };
    leg(bodyX - 10, kPi, furFar);
    leg(bodyX + 10, 0, furFar);
    s.begin(fur);
    s.ellipse(bodyX, bodyY, w * 0.32, 8.5);
    s.begin(fur, true);
    s.ellipse(bodyX + w * 0.33, bodyY - 3, 7.5, 6.5); // head
    s.begin(fur);
    s.ellipse(bodyX + w * 0.33 + 7, bodyY - 1, 4, 3.5); // snout
    s.polygon({{bodyX + w * 0.3 - 3, bodyY - 8},
               {bodyX + w * 0.3 - 5, bodyY - 14},
               {bodyX + w * 0.3 + 1, bodyY - 9}});
    s.begin(fur);
    // The tail tip moves with sin(2 ph), so it wags twice per stride.
    s.capsule(bodyX - w * 0.3, bodyY - 3, bodyX - w * 0.3 - 5, bodyY - 6 + 2 * std::sin(ph * 2), 1.2); // tail
    leg(bodyX - 7, 0, fur);
    leg(bodyX + 13, kPi, fur);
    // hx is the head centre; horns, beard, tusk, eye and nostril are all placed from it.
    const double hx = bodyX + w * 0.33;
    if (b.horns) {
        s.begin(s.material(tones(hex(0xd8cca8))));
        // Each horn is a capsule going up and back from the head, then a second one coming down
        // again.
        s.capsule(hx - 1, bodyY - 8, hx - 7, bodyY - 14, 1.6);
        s.capsule(hx - 7, bodyY - 14, hx - 9, bodyY - 8, 1.3);
    }
    if (b.beard) {
        s.begin(s.material(tones(b.belly)));
        s.polygon({{hx + 3, bodyY + 2}, {hx + 7, bodyY + 2}, {hx + 4, bodyY + 8}});
    }
    QImage img = s.render();
    // The tusk is three pixels stepping up one row at a time from the snout's lower part.
    if (b.tusk)
        for (int k = 0; k < 3; ++k)
            img.setPixel(int(hx + 7 + k * 0.5), int(bodyY + 1 - k), hex(0xf8f0d8));
    const int ex = int(hx + 1), ey = int(bodyY - 5);
    img.setPixel(ex, ey, hex(0xffffff)), img.setPixel(ex + 1, ey, kOutline),
        img.setPixel(ex + 1, ey + 1, kOutline);
    // Two outline pixels above and to the left of the eye make a brow.
    img.setPixel(ex - 1, ey - 1, kOutline), img.setPixel(ex, ey - 1, kOutline);
    img.setPixel(int(hx + 10), int(bodyY - 2), kOutline); // nostril
    return img;
}

QImage rat(int w, int h, int f, int n) {
    Sketch s(w, h);
    const int fur = s.material(tones(hex(0x8a7a80)), Shade::Volume);
    const int pink = s.material(tones(hex(0xe8a0a8)));
    const double ph = cyc(f, n);
    s.begin(pink);
    // The tail is 14 dots, each half a pixel further left and 0.3 rows higher than the last,
    // starting at x = 8. A wave of 2 * sin(0.5 i + ph) runs along it. The two feet at x = 14 and
    // 26 are pi apart and slide 2.5 pixels back and forth.
    for (int i = 0; i < 14; ++i)
        s.dot(int(8 - i * 0.5), int(h - 6 - std::sin(i * 0.5 + ph) * 2 - i * 0.3));
    for (int k = 0; k < 2; ++k) {
        s.begin(pink);
        const double sw = 2.5 * std::sin(ph + k * kPi);
        s.rect(int(14 + k * 12 + sw), h - 3, 4, 2);
    }
    s.begin(fur);
    s.ellipse(w / 2.0, h - 8.0, 12, 6);
    s.begin(fur, true);
    // The head is a triangle whose tip at (w - 2, h - 7) is the nose, coloured pink after
    // rendering; the ear disc sits on the head's top corner.
    s.polygon({{w / 2.0 + 6, h - 14.0}, {w - 2.0, h - 7.0}, {w / 2.0 + 8, h - 3.0}});
    s.begin(pink, true);
    s.disc(w / 2.0 + 6, h - 14.0, 3);
    QImage img = s.render();
    img.setPixel(w - 2, h - 7, hex(0xe87888));
    img.setPixel(w / 2 + 12, h - 10, kOutline), img.setPixel(w / 2 + 12, h - 11, kOutline);
    return img;
}

// A bird flapping: wings up, level, down, level.
QImage bird(int w, int h, int f, int n, QRgb feather, QRgb beak, bool bald) {
    Sketch s(w, h);
    const int body = s.material(tones(feather), Shade::Volume);
    const int wing = s.material(tones(mix(feather, kOutline, 0.15)));
    const int bk = s.material(tones(beak));
    // With flap = cos ph and n = 4, frames 0 to 3 give 1, 0, -1 and 0. Because the wing tip sits
    // at cy - flap * 0.42 h, that is the up, level, down, level sequence. The body rides 1.5
    // pixels higher when the wings are up and lower when they are down.
    const double ph = cyc(f, n), flap = std::cos(ph);
    const double cx = w / 2.0, cy = h / 2.0 + 2 - flap * 1.5;
    s.begin(body);
    s.polygon({{cx - w * 0.15, cy - 1},
               {cx - w * 0.45, cy - 4},
               {cx - w * 0.45, cy + 4},
               {cx - w * 0.15, cy + 3}}); // tail
    s.begin(body);
    s.ellipse(cx, cy, w * 0.26, h * 0.17);
    // Bald birds get their own pink head material; the others reuse the body material.
    s.begin(bald ? s.material(tones(hex(0xe8a898)), Shade::Volume) : body, true);
    s.disc(cx + w * 0.24, cy - 3, h * 0.14);
    s.begin(bk, true);
    s.polygon({{cx + w * 0.3, cy - 5}, {cx + w * 0.46, cy - 2}, {cx + w * 0.3, cy}});
    s.begin(wing, true);
    // The wing is a polygon from a base along the back out to a tip whose height follows flap.
    const double tipY = cy - flap * h * 0.42, tipX = cx - w * 0.12;
    s.polygon({{cx - w * 0.14, cy - 2},
               {cx + w * 0.12, cy - 2},
               {cx + w * 0.12, cy + 2},
               {tipX + w * 0.05, tipY},
               {tipX - w * 0.2, tipY + flap * 3}});
    QImage img = s.render();
    const int ex = int(cx + w * 0.26), ey = int(cy - 5);
    img.setPixel(ex, ey, hex(0xffffff)), img.setPixel(ex + 1, ey, kOutline),
        img.setPixel(ex + 1, ey + 1, kOutline);
    return img;
}

// A walker on two legs. Styles share the skeleton; each dresses it differently.
enum class Walker { Guard, Monkey, Mummy, Knight };

QImage walker(int w, int h, int f, int n, Walker kind) {
    Sketch s(w, h);
    // Colours start from a person's defaults and each kind overrides some. Monkey, mummy and
    // knight also give the head the body colour, and mummy and knight use a single colour for
    // skin, cloth, legs and head.
    QRgb skin = hex(0xf0b088), cloth = hex(0x4a6ab0), legs = hex(0x5a4a40), head = skin;
    switch (kind) {
    case Walker::Guard:
        cloth = hex(0xb03a30), legs = hex(0x4a4050);
        break;
    case Walker::Monkey:
        skin = hex(0xd8a878), cloth = legs = head = hex(0x8a5a34);
        break;
    case Walker::Mummy:
        skin = cloth = legs = head = hex(0xd8d0b0);
        break;
    case Walker::Knight:
        skin = cloth = legs = head = hex(0x8a94a8);
        break;
    }
    const int mSkin = s.material(tones(skin), Shade::Volume),
              mCloth = s.material(tones(cloth), Shade::Volume);
    const int mLegs = s.material(tones(legs)), mHead = s.material(tones(head), Shade::Volume);
    const int mFar = s.material(tones(mix(legs, kOutline, 0.3)));
    const double ph = cyc(f, n), sw = std::sin(ph);
    // hip sits 15 rows above the bottom row and the neck 14 rows above the hip. bob = -|cos ph|
    // lifts the body by up to 1 pixel when sin ph = 0, as the legs pass under it, and drops it to
    // 0 at full stride.
    const double cx = w / 2.0 - 1, hip = h - 1 - 15, bob = -std::abs(std::cos(ph)) * 1.0;
    const double neck = hip - 14 + bob, headR = kind == Walker::Monkey ? 6.5 : 6.0;
    // A leg pivots at the hip by a = 0.45 * sin(ph + phase) radians. That puts the foot at most
    // about 3.5 pixels from cx (8 * sin 0.45), with a 6 x 3 foot block at the bottom.
    auto legAt = [&](double phase, int mat, bool near) {
        const double a = 0.45 * std::sin(ph + phase);
        s.begin(mat, near);
        s.capsule(cx, hip + bob, cx + std::sin(a) * 8, h - 4.0, 2.4);
        s.begin(mat, near);
        s.rect(int(cx + std::sin(a) * 8) - 2, h - 4, 6, 3);
    };
    // Mummies hold their arms straight forward at neck height. The other kinds let their arms hang
    // to neck + 14, swinging by 5 * swing pixels.
    auto armAt = [&](double swing, int mat, bool near) {
        s.begin(mat, near);
        if (kind == Walker::Mummy)
            s.capsule(cx + 1, neck + 4, cx + 13, neck + 5 + swing, 2.0);
        else
            s.capsule(cx, neck + 3, cx + swing * 5, neck + 14, 2.1);
    };
    // The tail is 12 discs stepping left and climbing, with the 0.1 i squared term bending the
    // path back down after the sixth. Each disc is shifted by sin(ph + 0.4 i) so the curl ripples.
    if (kind == Walker::Monkey) { // a curling tail
        s.begin(mLegs);
        for (int i = 0; i < 12; ++i)
            s.disc(cx - 5 - i * 0.8, hip + bob - i * 1.2 + 0.1 * i * i + std::sin(ph + i * 0.4), 1.3);
    }
    // The far arm and leg come first, in the darker mFar and with opposite swing. Then come torso,
    // near leg, head and gear, and last the near arm and sword, so they cover the body.
    armAt(-sw, mFar, false);
    legAt(kPi, mFar, false);
    s.begin(mCloth, true);
    s.polygon(
        {{cx - 5.5, neck + 1}, {cx + 5.5, neck + 1}, {cx + 6.5, hip + bob + 2}, {cx - 6.5, hip + bob + 2}});
    legAt(0, mLegs, true);
    s.begin(mHead, true);
    s.disc(cx + 1, neck - headR + 1, headR);
    if (kind == Walker::Guard || kind == Walker::Knight) { // helmet
        s.begin(s.material(tones(hex(0x9aa4b8)), Shade::Volume), true);
        s.polygon({{cx - headR, neck - headR - 1},
                   {cx + 1, neck - 2 * headR - 3},
                   {cx + headR + 2, neck - headR - 1}});
    }
    if (kind == Walker::Monkey) { // a lighter face
        s.begin(mSkin);
        s.ellipse(cx + 3.5, neck - headR + 2, headR * 0.55, headR * 0.6);
    }
    if (kind == Walker::Guard) { // spear
        s.begin(s.material(tones(hex(0x7a5030))));
        // A shaft height of h - neck + 14 starts the shaft 18 rows above the neck and ends it
        // about 4 rows above the bottom edge.
        s.rect(int(cx + 9), int(neck - 18), 2, int(h - neck + 14));
        s.begin(s.material(tones(hex(0xc8d0e0))));
        s.polygon({{cx + 10, neck - 24}, {cx + 13, neck - 17}, {cx + 7, neck - 17}});
    }
    if (kind == Walker::Knight) { // shield
        s.begin(s.material(tones(hex(0xb03040)), Shade::Volume), true);
        s.polygon({{cx - 9, neck + 2},
                   {cx - 1, neck + 2},
                   {cx - 1, neck + 12},
                   {cx - 5, neck + 16},
                   {cx - 9, neck + 12}});
    }
    armAt(sw, kind == Walker::Mummy ? mCloth : mSkin, true);
    if (kind == Walker::Knight) { // sword held forward
        s.begin(s.material(tones(hex(0xd8e0f0))), true);
        s.capsule(cx + sw * 5 + 1, neck + 13, cx + sw * 5 + 14, neck + 4, 1.1);
    }
    QImage img = s.render();
    const int ex = int(cx + 3), ey = int(neck - headR + 2);
    // Knights show two red slits 3 pixels apart; the other kinds get two eyes with frown pixels
    // above them.
    if (kind == Walker::Knight) {
        for (int k = 0; k < 2; ++k)
            img.setPixel(ex + k * 3, ey, hex(0xff5040)), img.setPixel(ex + k * 3, ey + 1, kOutline);
    } else {
        img.setPixel(ex, ey, hex(0xffffff)), img.setPixel(ex + 1, ey, kOutline),
            img.setPixel(ex + 1, ey + 1, kOutline);
        img.setPixel(ex + 3, ey, hex(0xffffff)), img.setPixel(ex + 4, ey, kOutline),
            img.setPixel(ex + 4, ey + 1, kOutline);
        img.setPixel(ex, ey - 1, kOutline), img.setPixel(ex + 4, ey - 1, kOutline); // frown
    }
    // Bandage lines fall every 4 rows from the top of the head. On each line, covered non-outline
    // pixels are shaded except where x + y is a multiple of 3, which leaves gaps in the wrap.
    if (kind == Walker::Mummy)
        for (int y = int(neck - 2 * headR); y < h - 3; y += 4)
            for (int x = 0; x < w; ++x)
                if (qAlpha(img.pixel(x, y)) && img.pixel(x, y) != kOutline && (x + y) % 3)
                    img.setPixel(x, y, hex(0xa8a088));
    return img;
}

QImage frog(int w, int h, int f, int n) {
    Sketch s(w, h);
    const int skin = s.material(tones(hex(0x58b840)), Shade::Volume);
    const int belly = s.material(tones(hex(0xd8e890)));
    // hop = 7 * max(0, sin ph), so the frog sits on the ground for half the loop and leaps in the
    // other half; with n = 4 the lift is 0, 7, about 0 and 0 rows. The body, eyes and mouth ride
    // up by hop while the legs reach back toward the ground.
    const double hop = std::max(0.0, std::sin(cyc(f, n))) * 7;
    const double by = h - 9 - hop;
    s.begin(skin);
    s.ellipse(6 + (hop > 1 ? -2 : 0), h - 4.0 - hop * 0.3, 6, 3); // back leg
    s.begin(skin);
    s.ellipse(w / 2.0, by, 11, 7);
    s.begin(belly, true);
    s.ellipse(w / 2.0 + 4, by + 3, 6, 3);
    s.begin(skin);
    s.disc(w / 2.0 + 4, by - 7, 3.5);
    s.disc(w / 2.0 + 10, by - 6, 3.5);
    s.begin(skin, true);
    s.capsule(w / 2.0 + 6, by + 4, w / 2.0 + 9 + hop * 0.3, h - 3.0 - hop * 0.5, 1.6); // front leg
    QImage img = s.render();
    // The eyes sit on top of the two bumps at w / 2 + 4 and w / 2 + 10, and a six-pixel mouth line
    // runs along row by.
    for (double ex : {w / 2.0 + 4, w / 2.0 + 10}) {
        img.setPixel(int(ex), int(by - 8), hex(0xffffff));
        img.setPixel(int(ex) + 1, int(by - 8), kOutline);
        img.setPixel(int(ex) + 1, int(by - 7), kOutline);
    }
    for (int x = int(w / 2.0 + 6); x < int(w / 2.0 + 12); ++x)
        img.setPixel(x, int(by), kOutline);
    return img;
}

QImage spider(int w, int h, int f, int n) {
    Sketch s(w, h);
    const int body = s.material(tones(hex(0x4a3a5a)), Shade::Volume);
    const int legM = s.material(tones(hex(0x2e2438)));
    // There are four legs per side, each a thigh from near the body centre up to a knee and a shin
    // down to the ground. Knees rise and fall by 2 sin, 1.6 radians apart between neighbours and
    // pi apart between the two sides. A foot stays on row h - 2 unless lift is negative, when it
    // rises by that amount. The legs are drawn before the body, which covers their roots.
    const double ph = cyc(f, n), cx = w / 2.0, cy = h - 12.0;
    for (int k = 0; k < 4; ++k) {
        for (int side : {-1, 1}) {
            const double lift = 2 * std::sin(ph + k * 1.6 + (side > 0 ? kPi : 0));
            const double kx = cx + side * (6 + k * 3), ky = cy - 7 + lift;
            s.begin(legM);
            s.capsule(cx + (k - 1.5) * 2, cy, kx, ky, 0.9);
            s.capsule(kx, ky, kx + side * 3, h - 2.0 + std::min(0.0, lift), 0.9);
        }
    }
    s.begin(body);
    s.ellipse(cx - 5, cy - 2, 8, 7);
    s.begin(body, true);
    s.disc(cx + 5, cy, 5);
    QImage img = s.render();
    // Three red eye pixels go on the head and two red pixels on the abdomen.
    for (int k = 0; k < 3; ++k)
        img.setPixel(int(cx + 5 + k * 1.5), int(cy - 2 + (k % 2)), hex(0xff4050));
    img.setPixel(int(cx) - 7, int(cy - 5), hex(0xe04060)),
        img.setPixel(int(cx) - 6, int(cy - 5), hex(0xe04060));
    return img;
}

QImage scorpion(int w, int h, int f, int n) {
    Sketch s(w, h);
    const int shell = s.material(tones(hex(0xb86a30)), Shade::Volume);
    const double ph = cyc(f, n), cx = w / 2.0, cy = h - 7.0;
    // Three legs on the visible side, 5 pixels apart. Each foot lifts while 1.5 * sin(ph + 2k) is
    // negative, and each leg creates its own material.
    for (int k = 0; k < 3; ++k) {
        s.begin(s.material(tones(hex(0x8a4a20))));
        const double lift = 1.5 * std::sin(ph + k * 2);
        s.capsule(cx - 4 + k * 5, cy, cx - 7 + k * 5, h - 2.0 + std::min(0.0, lift), 0.8);
    }
    // The tail is a chain of six discs, each placed from the previous end (px, py) so the segments
    // link up. The angle turns 0.4 rad per segment: the first two segments step left and up, and
    // the later ones step back right by 2.5 plus a reversed cosine, arching the tail over the
    // back. Radii shrink from 2.6 to 1.85, and the stinger triangle hangs from the last position.
    double px = cx - 9, py = cy - 1;
    for (int i = 0; i < 6; ++i) { // the tail curls up over the back
        const double a = -kPi * 0.25 - i * 0.4 + 0.1 * std::sin(ph);
        const double nx = px - std::cos(a) * 4.0 * (i < 2 ? 1 : -0.2) + (i >= 2 ? 2.5 : 0),
                     ny = py + std::sin(a) * 4;
        s.begin(shell);
        s.disc(nx, ny, 2.6 - i * 0.15);
        px = nx, py = ny;
    }
    s.begin(s.material(tones(hex(0xe8d0a0))));
    s.polygon({{px + 1, py - 2}, {px + 6, py + 1}, {px + 2, py + 2}});
    s.begin(shell, true);
    s.ellipse(cx, cy - 1, 10, 4.5);
    s.begin(shell, true);
    s.capsule(cx + 8, cy - 2, cx + 14, cy - 5, 1.6);
    // The claw's height alternates between 2.4 and 3.4 with f's parity, so it opens and closes
    // every frame.
    s.ellipse(cx + 16, cy - 6, 3.2, 2.4 + (f % 2));
    QImage img = s.render();
    img.setPixel(int(cx + 7), int(cy - 4), kOutline), img.setPixel(int(cx + 9), int(cy - 4), kOutline);
    return img;
}

QImage ghost(int w, int h, int f, int n) {
    Sketch s(w, h);
    const int sheet = s.material(Tones{hex(0xa8b8e0), hex(0xe0e8ff), hex(0xffffff)}, Shade::Volume);
    const double ph = cyc(f, n), bob = 2 * std::sin(ph), cx = w / 2.0;
    s.begin(sheet);
    s.disc(cx, 16 + bob, 12);
    // The body is a disc for the head plus a polygon from both shoulders down to a hem of 7
    // points, 4 pixels apart, running right to left. (k + f) % 2 lifts every other hem point by 4;
    // since the parity flips with f, the zigzag swaps on each frame.
    std::vector<QPointF> pts = {{cx - 12, 16 + bob}, {cx + 12, 16 + bob}};
    for (int k = 0; k <= 6; ++k)
        pts.push_back({cx + 12 - k * 4.0, h - 4 + bob * 0.5 - ((k + f) % 2) * 4.0});
    s.polygon(pts);
    s.begin(sheet, true);
    s.capsule(cx + 8, 24 + bob, cx + 15, 20 + bob - std::sin(ph) * 2, 2.5); // reaching arm
    QImage img = s.render();
    for (int k = 0; k < 2; ++k)
        for (int y = 0; y < 3; ++y)
            img.setPixel(int(cx + 2 + k * 5), int(13 + bob) + y, kOutline);
    for (int x = 0; x < 4; ++x)
        img.setPixel(int(cx + 3 + x), int(20 + bob), kOutline);
    // After the face is drawn, every covered pixel not equal to kOutline drops to alpha 220, which
    // keeps the outlined eyes and mouth solid.
    for (int x = 0; x < img.width(); ++x) // a little see-through
        for (int y = 0; y < img.height(); ++y)
            if (qAlpha(img.pixel(x, y)) && img.pixel(x, y) != kOutline)
                img.setPixel(x, y, withAlpha(img.pixel(x, y), 220));
    return img;
}

// Maps each enemy name to a drawer with the Frame signature, using the three adapter lambdas to
// bind the extra Beast, bird colours or Walker kind. The map is a function-local static: it is
// built on the first call and returned by reference after that.
const std::map<QString, Frame>& enemyTable() {
    auto beast = [](Beast b) { return [b](int w, int h, int f, int n) { return quadruped(w, h, f, n, b); }; };
    auto bird_ = [](QRgb c, QRgb beak, bool bald) {
        return [=](int w, int h, int f, int n) { return bird(w, h, f, n, c, beak, bald); };
    };
    auto walk = [](Walker k) { return [k](int w, int h, int f, int n) { return walker(w, h, f, n, k); }; };
    // Beast fields are given in the order fur, belly, tusk, horns, beard, so the boar has a tusk
    // and the goat has horns and a beard.
    static const std::map<QString, Frame> t = {
        {"foret-snail", snail},
        {"foret-bee", bee},
        {"foret-boar", beast({hex(0x7a5238), hex(0xa8805a), true, false, false})},
        {"village-rat", rat},
        {"village-crow", creature::crow},
        {"village-guard", walk(Walker::Guard)},
        {"jungle-frog", frog},
        {"jungle-snake", creature::snake},
        {"jungle-monkey", walk(Walker::Monkey)},
        {"grotte-bat", creature::bat},
        {"grotte-spider", spider},
        {"grotte-slime", creature::slime},
        {"montagne-goat", beast({hex(0xe0dcd0), hex(0xb8b0a0), false, true, true})},
        {"montagne-eagle", bird_(hex(0x7a5030), hex(0xf0c030), false)},
        {"montagne-yeti", creature::yeti},
        {"desert-scorpion", scorpion},
        {"desert-vulture", bird_(hex(0x5a4038), hex(0xd8b890), true)},
        {"desert-mummy", walk(Walker::Mummy)},
        {"chateau-knight", walk(Walker::Knight)},
        {"chateau-ghost", ghost},
        {"chateau-skeleton", creature::skeleton},
    };
    return t;
}

} // namespace

QImage drawEnemy(const Picture& p) {
    // A name ending in -left draws the same base enemy with the 5-character suffix chopped, so
    // village-rat-left uses village-rat. An unknown base gives a null image.
    const bool left = p.name.endsWith("-left");
    const QString base = left ? p.name.chopped(5) : p.name;
    const auto it = enemyTable().find(base);
    if (it == enemyTable().end())
        return {};
    const int fw = p.frameWidth(), fh = p.frameHeight();
    // Each frame comes from the table entry called with the frame size, frame index and frame
    // count. The left sheet is that right-facing sheet passed to mirrorFrames with frame width fw
    // and axis fw / 2.
    const QImage right = framesOf(p.frames, [&](int f) { return it->second(fw, fh, f, p.frames); });
    return left ? mirrorFrames(right, fw, fw / 2.0) : right;
}
