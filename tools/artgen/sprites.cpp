#include "sprites.h"

#include <cmath>

QImage flame(int w, int h, double cx, double baseY, double height, int frame) {
    Sketch s(w, h);
    const int outer = s.material(Tones{hex(0xc83818), hex(0xf07820), hex(0xffa040)}, Shade::Flat);
    const int mid = s.material(Tones{hex(0xf0a020), hex(0xffd040), hex(0xffe880)}, Shade::Flat);
    const int core = s.material(Tones{hex(0xfff0b0), hex(0xfff8e0), hex(0xffffff)}, Shade::Flat);
    const double sway = std::sin(frame * 1.9) * height * 0.12;
    const double stretch = 1.0 + 0.12 * std::sin(frame * 2.7 + 1);
    const double hh = height * stretch;
    auto tongue = [&](int mat, double scale) {
        s.begin(mat);
        const double r = hh * 0.28 * scale;
        s.disc(cx, baseY - r, r);
        s.polygon({{cx - r, baseY - r}, {cx + sway * scale, baseY - hh * scale}, {cx + r, baseY - r}});
    };
    tongue(outer, 1.0);
    tongue(mid, 0.7);
    tongue(core, 0.38);
    return s.render(false);
}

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
        s.disc(cx - rx * (0.35 - i * 0.25), cy - ry * (0.45 - i * 0.1), std::min(rx, ry) * 0.4);
    }
}

void eyes(Sketch& s, int x, int y, int gap, bool angry) {
    for (int k = 0; k < 2; ++k) {
        const int ex = x + k * gap;
        s.detail(ex, y, hex(0xffffff));
        s.detail(ex, y + 1, hex(0xffffff));
        s.detail(ex + 1, y, kOutline);
        s.detail(ex + 1, y + 1, kOutline);
        if (angry) {
            s.detail(ex - 1, y - 1, kOutline);
            s.detail(ex, y - 1, kOutline);
        }
    }
}
