/*
 * Draws reusable sprite pieces with the shared Sketch and pixel helpers. flame, foliage and eyes
 * work on a Sketch: flame makes its own and returns the rendered picture, while foliage and eyes
 * add to a Sketch the caller is still building and leave rendering to it. consoleArt looks up a
 * colour and proportion set for a model name and builds a box plus pad from it. twinkle and
 * titleText write pixels directly into QImages instead of going through a Sketch.
 */
#include "sprites.h"

#include "font.h"

#include <QString>
#include <cmath>

QImage flame(int w, int h, double cx, double baseY, double height, int frame) {
    Sketch s(w, h);
    const int outer = s.material(Tones{hex(0xc83818), hex(0xf07820), hex(0xffa040)}, Shade::Flat);
    const int mid = s.material(Tones{hex(0xf0a020), hex(0xffd040), hex(0xffe880)}, Shade::Flat);
    const int core = s.material(Tones{hex(0xfff0b0), hex(0xfff8e0), hex(0xffffff)}, Shade::Flat);
    // Sway and stretch are driven by sines of the frame number at different rates, so both vary
    // from frame to frame; frame 0 gives no sway and a stretch of about 1.10.
    const double sway = std::sin(frame * 1.9) * height * 0.12;
    const double stretch = 1.0 + 0.12 * std::sin(frame * 2.7 + 1);
    const double hh = height * stretch;
    // Each tongue is a disc resting on baseY with a triangle from the disc's horizontal diameter
    // up to a tip hh*scale above baseY, shifted sideways by sway*scale. With height 20 at frame 0,
    // hh is about 22, so the outer disc's radius is about 6.2 and its tip sits about 22 pixels up.
    auto tongue = [&](int mat, double scale) {
        s.begin(mat);
        const double r = hh * 0.28 * scale;
        s.disc(cx, baseY - r, r);
        s.polygon({{cx - r, baseY - r}, {cx + sway * scale, baseY - hh * scale}, {cx + r, baseY - r}});
    };
    // The tongues are added largest first with shrinking scale, so the middle and core shapes sit
    // inside and above the outer one.
    tongue(outer, 1.0);
    tongue(mid, 0.7);
    tongue(core, 0.38);
    return s.render(false);
}

// The crown starts as an ellipse at 80% of the radii. Clumps are spread evenly by angle, each
// jittered by up to 0.3 radians and placed 45 to 70% of the way out, with a radius of 35 to 50% of
// the smaller radius, all drawn from the seeded Rng.
void foliage(Sketch& s, int material, double cx, double cy, double rx, double ry, int clumps, uint64_t seed) {
    Rng r(seed);
    s.begin(material);
    s.ellipse(cx, cy, rx * 0.8, ry * 0.8);
    for (int i = 0; i < clumps; ++i) {
        const double a = 2 * 3.14159265 * i / clumps + r.range(-0.3, 0.3);
        const double d = r.range(0.45, 0.7);
        const double cr = std::min(rx, ry) * r.range(0.35, 0.5);
        s.begin(material);
        s.disc(cx + std::cos(a) * rx * d, cy + std::sin(a) * ry * d, cr);
    }
    // the upper-left clumps come last so their lit rims sit on top
    for (int i = 0; i < 3; ++i) {
        s.begin(material);
        // The three discs step from (-0.35rx, -0.45ry) to (+0.15rx, -0.25ry) around the centre,
        // each with radius 0.4 of the smaller radius.
        s.disc(cx - rx * (0.35 - i * 0.25), cy - ry * (0.45 - i * 0.1), std::min(rx, ry) * 0.4);
    }
}

// Each eye is 2 by 2 pixels: a white left column and an outline right column, which puts the pupil
// on the right. The second eye starts gap pixels to the right of the first.
void eyes(Sketch& s, int x, int y, int gap, bool angry) {
    for (int k = 0; k < 2; ++k) {
        const int ex = x + k * gap;
        s.detail(ex, y, hex(0xffffff));
        s.detail(ex, y + 1, hex(0xffffff));
        s.detail(ex + 1, y, kOutline);
        s.detail(ex + 1, y + 1, kOutline);
        // The two extra outline pixels sit above the eye's left side and one pixel further left,
        // forming a slanted brow.
        if (angry) {
            s.detail(ex - 1, y - 1, kOutline);
            s.detail(ex, y - 1, kOutline);
        }
    }
}

namespace {

// Colours and proportions for one console picture; trim, accent and button are reused for
// different parts depending on tower.
struct ConsoleLook {
    QRgb body, trim, accent, button;
    double aspect; // height of the box against its width
    bool tower;    // a computer: a box with a screen
};

// Any name not listed here, including "nes", gets the last look.
ConsoleLook lookOf(const QString& model) {
    if (model == "ms")
        return {hex(0x2a2a30), hex(0xc02828), hex(0xe8e8e8), hex(0xc02828), 0.42, false};
    if (model == "pc")
        return {hex(0xe0d8c0), hex(0x8a8470), hex(0x4ab040), hex(0x3a3a40), 0.9, true};
    if (model == "md")
        return {hex(0x202024), hex(0x6a6a70), hex(0xe04030), hex(0x3a3a44), 0.36, false};
    if (model == "snes")
        return {hex(0xc8c8d0), hex(0x7a7a88), hex(0x7a58c0), hex(0x9a80e0), 0.45, false};
    if (model == "super")
        return {hex(0x5a3a8a), hex(0x2e1e48), hex(0xf0c040), hex(0xe04870), 0.5, false};
    if (model == "neo")
        return {hex(0x18181c), hex(0xc8a030), hex(0xf0d060), hex(0xd03030), 0.48, false};
    return {hex(0xb8b8c0), hex(0x3a3a44), hex(0xc82830), hex(0xc82830), 0.45, false};
}

} // namespace

QImage consoleArt(const QString& model, int w, int h) {
    const ConsoleLook L = lookOf(model);
    Sketch s(w, h);
    const int body = s.material(tones(L.body), Shade::Volume);
    const int trim = s.material(tones(L.trim));
    const int accent = s.material(tones(L.accent), Shade::Flat);
    const int button = s.material(tones(L.button), Shade::Volume);
    // The box takes 78% of the width, with its height set by aspect and capped at 62% of the
    // picture height. At 64 by 48 with aspect 0.42 that gives about 50 by 21, with its bottom 2
    // pixels plus 6% of h above the picture's bottom.
    const double bw = w * 0.78, bh = std::min(h * 0.62, bw * L.aspect);
    const double bx = w * 0.04, by = h - 2 - bh - h * 0.06;
    s.begin(body);
    s.rect(int(bx), int(by), int(bw), int(bh));
    if (L.tower) { // a screen on top of the box
        s.begin(trim, true);
        s.rect(int(bx + bw * 0.1), int(by + bh * 0.1), int(bw * 0.8), int(bh * 0.55));
        s.begin(accent, true);
        s.rect(int(bx + bw * 0.16), int(by + bh * 0.16), int(bw * 0.68), int(bh * 0.42));
        s.begin(trim);
        s.rect(int(bx + bw * 0.12), int(by + bh * 0.76), int(bw * 0.45), std::max(1, int(bh * 0.06)));
    } else {
        // Without a screen, the box gets a wide trim strip near its top, an accent strip lower
        // left and two square buttons lower right, each kept at least 1 or 2 pixels in size.
        s.begin(trim, true);
        s.rect(int(bx + bw * 0.08), int(by + bh * 0.12), int(bw * 0.84), std::max(2, int(bh * 0.28)));
        s.begin(accent);
        s.rect(int(bx + bw * 0.08), int(by + bh * 0.62), int(bw * 0.3), std::max(1, int(bh * 0.12)));
        s.begin(button, true);
        s.rect(int(bx + bw * 0.62), int(by + bh * 0.58), std::max(2, int(bw * 0.1)),
               std::max(2, int(bh * 0.2)));
        s.rect(int(bx + bw * 0.78), int(by + bh * 0.58), std::max(2, int(bw * 0.1)),
               std::max(2, int(bh * 0.2)));
    }
    // the pad, leaning on the box, its cord curling back
    const double pw = w * 0.42, ph = pw * 0.45, px = w - pw - 2, py = h - 2 - ph;
    // The cord is eight dots stepping left from the pad's left edge by 2% of w each, bobbing up to
    // 2 pixels by a sine. It is added before the pad, which is drawn over the cord's start.
    s.begin(s.material(tones(mix(L.trim, kOutline, 0.3))));
    for (int i = 0; i < 8; ++i)
        s.dot(int(px - i * w * 0.02), int(py + ph * 0.5 - std::sin(i * 0.9) * 2));
    // Two discs with radius ph/2 at the pad's ends round off the rectangle.
    s.begin(body, true);
    s.rect(int(px), int(py), int(pw), int(ph));
    s.disc(px + 1, py + ph / 2, ph / 2);
    s.disc(px + pw - 1, py + ph / 2, ph / 2);
    // The two trim bars cross to form a direction pad on the pad's left side; the two button discs
    // keep a radius of at least 0.8.
    s.begin(trim);
    s.rect(int(px + pw * 0.1), int(py + ph * 0.45), std::max(1, int(pw * 0.22)), std::max(1, int(ph * 0.18)));
    s.rect(int(px + pw * 0.18), int(py + ph * 0.25), std::max(1, int(pw * 0.07)),
           std::max(1, int(ph * 0.55)));
    s.begin(button);
    s.disc(px + pw * 0.7, py + ph * 0.55, std::max(0.8, ph * 0.16));
    s.disc(px + pw * 0.86, py + ph * 0.4, std::max(0.8, ph * 0.16));
    return s.render();
}

// Each arm runs r pixels from the centre horizontally and vertically. Pixels outside the image are
// skipped, so the twinkle clips at the edges.
void twinkle(QImage& img, int cx, int cy, int r, QRgb colour) {
    for (int k = -r; k <= r; ++k) {
        // Pixels within r/3 of the centre use the full colour, while the rest are mixed 35%
        // towards a transparent copy. For r = 6, offsets 0 to 2 are full and 3 to 6 are faded.
        const QRgb c = std::abs(k) <= r / 3 ? colour : mix(colour, withAlpha(colour, 0), 0.35);
        if (img.valid(cx + k, cy))
            img.setPixel(cx + k, cy, c);
        if (img.valid(cx, cy + k))
            img.setPixel(cx, cy + k, c);
    }
    // Only twinkles of radius 3 or more get the four diagonal neighbours of the centre, at alpha
    // 160.
    if (r >= 3)
        for (auto [dx, dy] : {std::pair{-1, -1}, {1, -1}, {-1, 1}, {1, 1}})
            if (img.valid(cx + dx, cy + dy))
                img.setPixel(cx + dx, cy + dy, withAlpha(colour, 160));
}

// The text is first drawn in white into a scratch image, which serves only as a coverage mask for
// three passes over the output.
QImage titleText(const QString& text, int w, int h, int scale, QRgb top, QRgb bottom) {
    QImage glyphs(w, h, QImage::Format_ARGB32);
    glyphs.fill(kClear);
    const int tw = textWidth(text, scale), th = kTextHeight * scale;
    const int x0 = (w - tw) / 2, y0 = (h - th) / 2;
    drawText(glyphs, x0, y0, text, hex(0xffffff), scale);
    QImage out(w, h, QImage::Format_ARGB32);
    out.fill(kClear);
    const int border = std::max(2, scale / 3);
    for (int y = 0; y < h; ++y) // drop shadow, then a thick outline
        for (int x = 0; x < w; ++x) {
            // The shadow is the glyph mask shifted down and right by border pixels, so a glyph
            // pixel at (10, 10) shades (12, 12) when border is 2.
            const int sx = x - border, sy = y - border;
            if (glyphs.valid(sx, sy) && qAlpha(glyphs.pixel(sx, sy)))
                out.setPixel(x, y, withAlpha(kOutline, 200));
        }
    // Any pixel within border pixels of a glyph, counted as a square neighbourhood, becomes solid
    // outline, which overwrites the shadow where the two meet.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            bool near = false;
            for (int dy = -border; dy <= border && !near; ++dy)
                for (int dx = -border; dx <= border && !near; ++dx)
                    near = glyphs.valid(x + dx, y + dy) && qAlpha(glyphs.pixel(x + dx, y + dy));
            if (near)
                out.setPixel(x, y, kOutline);
        }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!qAlpha(glyphs.pixel(x, y)))
                continue;
            // t runs from 0 at the text's top row towards 1 at its bottom, so the colour blends
            // from top to bottom.
            const double t = double(y - y0) / std::max(1, th);
            QRgb c = mix(top, bottom, t);
            auto empty = [&](int i, int j) { return !glyphs.valid(i, j) || !qAlpha(glyphs.pixel(i, j)); };
            const int bevel = std::max(1, scale / 4);
            // The lit check comes first, so a one-bevel-thick stroke with empty space on both
            // sides comes out lit. In the lower half, pixels where bayer4 falls under t - 0.5
            // darken, so more of them darken further down.
            if (empty(x, y - bevel) || empty(x - bevel, y))
                c = mix(c, hex(0xffffff), 0.5); // lit top and left faces
            else if (empty(x, y + bevel) || empty(x + bevel, y))
                c = mix(c, kOutline, 0.3); // shaded bottom and right faces
            else if (t > 0.5 && bayer4(x, y) < (t - 0.5))
                c = mix(c, kOutline, 0.25); // dithered shade towards the bottom
            out.setPixel(x, y, c);
        }
    return out;
}
