// HUD icons, pause-menu toggles and the overlays of play (night mask, explosion, sparkle, message box).

#include "draw.h"
#include "font.h"
#include "sprites.h"

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979;

// A round badge of w x w with a lit rim; icons are drawn on it.
Sketch badge(int w, QRgb colour) {
    // Returns the Sketch unrendered so callers can add their icon on top; the disc leaves 1.5 px
    // between its edge and the image border.
    Sketch s(w, w);
    s.begin(s.material(tones(colour), Shade::Volume));
    s.disc(w / 2.0, w / 2.0, w / 2.0 - 1.5);
    return s;
}

QImage heart(int w, int h) {
    Sketch s(w, h);
    // Two lobes sit 0.85 r either side of centre, over a triangle reaching 2.5 px above the
    // bottom. After rendering, two pixels on the left lobe are set as a highlight. For w 16, r is
    // 3.52.
    const double r = w * 0.22, cx = w / 2.0, cy = h * 0.4;
    s.begin(s.material(Tones{hex(0xb01838), hex(0xf03858), hex(0xff98a8)}, Shade::Volume));
    s.disc(cx - r * 0.85, cy, r);
    s.disc(cx + r * 0.85, cy, r);
    s.polygon({{cx - r * 1.8, cy + 1}, {cx + r * 1.8, cy + 1}, {cx, h - 2.5}});
    QImage img = s.render();
    img.setPixel(int(cx - r - 1), int(cy - 2), hex(0xffffff));
    img.setPixel(int(cx - r), int(cy - 2), hex(0xffe0e8));
    return img;
}

QImage gemIcon(int w, int h) {
    Sketch s(w, h);
    const double cx = w / 2.0;
    // The full outline is drawn first, then a darker right facet and a lighter left facet are
    // painted over it.
    s.begin(s.material(Tones{hex(0x2a78d0), hex(0x58c0f0), hex(0xd8f8ff)}, Shade::Flat));
    s.polygon({{cx - 5, 4}, {cx + 5, 4}, {cx + 9, 9}, {cx, h - 3.0}, {cx - 9, 9}});
    s.begin(s.material(Tones{hex(0x1a4a98), hex(0x2a78d0), hex(0x58c0f0)}, Shade::Flat));
    s.polygon({{cx + 2, 9}, {cx + 9, 9}, {cx, h - 3.0}});
    s.begin(s.material(Tones{hex(0x8ae0ff), hex(0xd8f8ff), hex(0xffffff)}, Shade::Flat));
    s.polygon({{cx - 5, 4}, {cx - 1, 4}, {cx - 3, 9}, {cx - 9, 9}});
    return s.render();
}

QImage pauseIcon(int w) {
    Sketch s = badge(w, hex(0x3a4a8a));
    const int white = s.material(tones(hex(0xf0f0f8)), Shade::Rim);
    s.begin(white, true);
    // Two 7 x 26 bars with a 6-pixel gap centred on the badge.
    s.rect(w / 2 - 10, w / 2 - 13, 7, 26);
    s.begin(white, true);
    s.rect(w / 2 + 3, w / 2 - 13, 7, 26);
    return s.render();
}

// The four toggles share one badge; the icon is drawn in light pixels on it.
QImage toggle(const QString& which, int w) {
    Sketch s = badge(w, hex(0x2e6fb0));
    const int ink = s.material(tones(hex(0xf4f4fc)), Shade::Rim);
    const double c = w / 2.0;
    // Any name other than musics or sounds gets the FPS branch, which writes the text onto the
    // rendered badge and returns early.
    if (which == "musics") { // two quavers
        s.begin(ink, true);
        s.ellipse(c - 7, c + 8, 4, 3);
        s.ellipse(c + 7, c + 5, 4, 3);
        s.rect(int(c - 4), int(c - 10), 2, 18);
        s.rect(int(c + 10), int(c - 13), 2, 18);
        s.polygon({{c - 4, c - 10}, {c + 12, c - 14}, {c + 12, c - 9}, {c - 4, c - 5}});
    } else if (which == "sounds") { // a speaker and its waves
        s.begin(ink, true);
        s.rect(int(c - 13), int(c - 4), 6, 9);
        s.polygon({{c - 8, c - 4}, {c - 1, c - 11}, {c - 1, c + 12}, {c - 8, c + 5}});
        // Two arcs of radius 5 and 10 px run from -0.8 to 0.8 rad. They are drawn as dots two
        // pixels wide for thickness, with begin called before each dot.
        for (int k = 0; k < 2; ++k)
            for (double a = -0.8; a <= 0.8; a += 0.05) {
                s.begin(ink);
                s.dot(int(c + 1 + (5 + k * 5) * std::cos(a)), int(c + (5 + k * 5) * std::sin(a)));
                s.dot(int(c + 2 + (5 + k * 5) * std::cos(a)), int(c + (5 + k * 5) * std::sin(a)));
            }
    } else { // fps: the letters on a small screen
        QImage img = s.render();
        drawText(img, int(c - 9), int(c - 4), "FPS", hex(0xf4f4fc));
        return img;
    }
    return s.render();
}

// A joypad cut out of the clear background, with no badge, its d-pad and buttons see-through.
QImage joypadIcon(int w) {
    Sketch s(w, w);
    const double c = w / 2.0;
    s.begin(s.material(tones(hex(0x2e6fb0)), Shade::Volume));
    s.capsule(c - 9, c - 2, c + 9, c - 2, 10);
    s.capsule(c - 11, c + 2, c - 14, c + 12, 6.5);
    s.capsule(c + 11, c + 2, c + 14, c + 12, 6.5);
    s.begin(s.material(tones(hex(0xf4f4fc)), Shade::Rim), true);
    s.capsule(c - 5, c - 9, c + 5, c - 9, 1.5);
    s.begin(-1);
    // The two rectangles form the d-pad cross and the four discs a diamond of buttons.
    s.rect(int(c - 15), int(c - 4), 11, 5);
    s.rect(int(c - 12), int(c - 7), 5, 11);
    for (const QPointF& b : {QPointF(c + 10, c - 6.5), QPointF(c + 10, c + 2.5), QPointF(c + 5.5, c - 2),
                             QPointF(c + 14.5, c - 2)})
        s.disc(b.x(), b.y(), 2.6);
    return s.render();
}

// Transparent in the middle, black towards the edges: the hero's light at night. The clear core
// reaches half way to the edge and the dark comes late, so a jump's landing shows before the leap.
QImage spotlight(int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // d is the distance from the centre, scaled so the mid-edges are at 1 and the corners
            // near 1.41. Alpha is a smoothstep of t, which goes from 0 at d 0.5 to 1 at d 0.98; at
            // d 0.74, t is 0.5 and alpha is 127.
            const double d = std::hypot((x + 0.5 - w / 2.0) / (w / 2.0), (y + 0.5 - h / 2.0) / (h / 2.0));
            const double t = std::clamp((d - 0.5) / 0.48, 0.0, 1.0);
            img.setPixel(x, y, qRgba(0, 0, 8, int(255 * t * t * (3 - 2 * t))));
        }
    return img;
}

QImage explosionFrame(int w, int h, int f, int n) {
    // t runs from 0 to 1 over the frames. An n of 1 makes t 0/0, a NaN that fails every phase test
    // below, leaving the frame clear.
    const double t = double(f) / (n - 1);
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(kClear);
    Rng r(uint64_t(f) + 3);
    const double cx = w / 2.0, cy = h / 2.0;
    if (t < 0.7) { // fireball: white core, yellow, orange, red rim
        Sketch s(w, h);
        // The fireball grows from radius 6 to about 24 while seven red lobes turn by f radians per
        // frame; the yellow and white cores shrink as t rises.
        const double R = 6 + t * 26;
        const int red = s.material(Tones{hex(0xa02020), hex(0xd83a20), hex(0xf06a30)}, Shade::Flat);
        const int orange = s.material(Tones{hex(0xe06a20), hex(0xf89a28), hex(0xffc040)}, Shade::Flat);
        const int yellow = s.material(Tones{hex(0xf8d040), hex(0xffe878), hex(0xffffff)}, Shade::Flat);
        const int white = s.material(Tones{hex(0xfff0c0), hex(0xfffbe8), hex(0xffffff)}, Shade::Flat);
        for (int k = 0; k < 7; ++k) {
            s.begin(red);
            const double a = k * 2 * kPi / 7 + f;
            s.disc(cx + std::cos(a) * R * 0.55, cy + std::sin(a) * R * 0.55, R * 0.45);
        }
        s.begin(orange);
        s.disc(cx, cy, R * 0.7);
        s.begin(yellow);
        s.disc(cx - R * 0.1, cy - R * 0.1, R * 0.45 * (1 - t));
        s.begin(white);
        s.disc(cx - R * 0.15, cy - R * 0.15, R * 0.25 * (1 - t * 1.3));
        stamp(img, s.render(), 0, 0);
    }
    // Smoke starts at t 0.35, overlapping the fireball's last frames, but it only fills pixels the
    // fireball left clear. Its alpha stays 255 until t reaches about 0.43, then falls to 51 at t
    // 1.
    if (t > 0.35) { // smoke drifting out and up
        Sketch s(w, h);
        const int smoke = s.material(Tones{hex(0x4a4450), hex(0x6a6470), hex(0x8a8490)}, Shade::Volume);
        for (int k = 0; k < 6; ++k) {
            const double a = k * 2 * kPi / 6 + 0.4, d = 8 + t * 16;
            s.begin(smoke);
            s.disc(cx + std::cos(a) * d, cy + std::sin(a) * d - t * 6, 8 * (1.25 - 0.7 * t));
        }
        QImage sm = s.render();
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (qAlpha(sm.pixel(x, y)) && !qAlpha(img.pixel(x, y)))
                    img.setPixel(x, y, withAlpha(sm.pixel(x, y), int(255 * std::min(1.0, 1.6 - t * 1.4))));
    }
    // Sparks are scattered around the centre while t is below 0.8, their distance growing with t.
    for (int k = 0; k < 6 && t < 0.8; ++k) { // sparks
        const double a = r.range(0, 2 * kPi), d = 10 + t * 20 + r.range(0, 5);
        twinkle(img, int(cx + std::cos(a) * d), int(cy + std::sin(a) * d), 1, hex(0xffe070));
    }
    return img;
}

QImage sparkle(int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(kClear);
    const double c = w / 2.0;
    for (int y = 0; y < h; ++y) // a four-pointed star with a soft glow
        for (int x = 0; x < w; ++x) {
            const double dx = std::abs(x + 0.5 - c), dy = std::abs(y + 0.5 - c);
            // The test dx * dy < 6 keeps only thin arms along the two axes, cut to a diamond of
            // half-width c - 1. The core within 5 px is white, and the glow fades to 0 at 0.6 c.
            const double star = dx * dy < 6 && dx + dy < c - 1;
            const double glow = std::hypot(dx, dy) / (c * 0.6);
            if (star)
                img.setPixel(x, y, dx + dy < 5 ? hex(0xffffff) : hex(0xfff4a0));
            else if (glow < 1)
                img.setPixel(x, y, qRgba(255, 240, 160, int(120 * (1 - glow))));
        }
    return img;
}

// The fill of the message box: a dark panel with a gilt inner border.
QImage messageBox(int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The panel dithers from the lighter to the darker blue going down, as t = y / h
            // raises the Bayer cut-off. The outer three pixels are dark and the fourth is a
            // checkered gilt line.
            const double t = double(y) / h;
            QRgb c = bayer4(x, y) < t * 0.8 ? hex(0x1a1a3a) : hex(0x2a2a5a);
            const int edge = std::min({x, y, w - 1 - x, h - 1 - y});
            if (edge == 3)
                c = (x + y) % 2 ? hex(0xd8a840) : hex(0xf0c860);
            else if (edge < 3)
                c = hex(0x14142a);
            img.setPixel(x, y, c);
        }
    return img;
}

} // namespace

QImage drawHud(const Picture& p) {
    // Dispatches on name; unknown names return a null image, and explosion builds its frames
    // through framesOf.
    if (p.name == "heart")
        return heart(p.width, p.height);
    if (p.name == "diamond-icon")
        return gemIcon(p.width, p.height);
    if (p.name == "pause")
        return pauseIcon(p.width);
    if (p.name == "joypad")
        return joypadIcon(p.width);
    if (p.name == "musics" || p.name == "sounds" || p.name == "fps")
        return toggle(p.name, p.width);
    if (p.name == "spotlight")
        return spotlight(p.width, p.height);
    if (p.name == "explosion")
        return framesOf(p.frames,
                        [&](int f) { return explosionFrame(p.frameWidth(), p.frameHeight(), f, p.frames); });
    if (p.name == "sparkle")
        return sparkle(p.width, p.height);
    if (p.name == "messagebox")
        return messageBox(p.width, p.height);
    return {};
}
