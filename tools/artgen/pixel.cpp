/*
 * Holds colour helpers, seeded randomness, tileable noise and Sketch, a small rasterizer for pixel
 * art. Sketch keeps one grid cell per pixel holding the index of the piece that last covered it.
 * material() registers tones and shading, begin() opens a new piece with one of them, and each
 * shape call marks cells with that piece, so later shapes overwrite earlier ones. render() then
 * drops stray pixels, shades every cell from its piece's material and neighbours, and adds inner
 * lines, the outer outline and the recorded details. The free image functions copy, blend, scale,
 * mirror, outline and quantize finished QImages.
 */
#include "pixel.h"

#include <QColor>
#include <algorithm>
#include <cmath>
#include <map>

// Blends each channel linearly, alpha included, with t clamped to [0, 1]. Mixing 0 and 200 at t =
// 0.25 gives 50.
QRgb mix(QRgb a, QRgb b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    auto m = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
    return qRgba(m(qRed(a), qRed(b)), m(qGreen(a), qGreen(b)), m(qBlue(a), qBlue(b)),
                 m(qAlpha(a), qAlpha(b)));
}

QRgb withAlpha(QRgb c, int alpha) {
    return qRgba(qRed(c), qGreen(c), qBlue(c), std::clamp(alpha, 0, 255));
}

namespace {

// Moves a hue a step towards a target hue along the shorter way round.
double hueToward(double h, double target, double step) {
    // d is folded into (-180, 180] so the move takes the shorter arc, and the step never
    // overshoots the target. Moving from 350 towards 10, d = -340 becomes 20, and a step of 18
    // lands on 368, which wraps to 8.
    double d = target - h;
    while (d > 180)
        d -= 360;
    while (d < -180)
        d += 360;
    const double s = std::min(std::abs(d), step);
    h += d < 0 ? -s : s;
    return std::fmod(h + 360.0, 360.0);
}

// Saturation and value are clamped, so callers may push them past either end.
QRgb hsv(double h, double s, double v) {
    return QColor::fromHsvF(float(h / 360.0), float(std::clamp(s, 0.0, 1.0)), float(std::clamp(v, 0.0, 1.0)))
        .rgb();
}

} // namespace

// Derives a dark and a light tone from base, and keeps base as given. dark turns the hue towards
// 250, adds saturation and lowers value. light turns the hue towards 55, drops saturation and
// raises value. contrast scales every one of these shifts.
Tones tones(QRgb base, double contrast) {
    const QColor c = QColor::fromRgb(base);
    // QColor reports a hue of -1 for colours that have none, and that case is read as 0.
    double h = c.hsvHueF() < 0 ? 0.0 : c.hsvHueF() * 360.0;
    const double s = c.hsvSaturationF();
    const double v = c.valueF();
    Tones t;
    t.base = base;
    if (s < 0.06) { // greys: keep them grey, only a touch of temperature
        // For greys, dark and light take fixed hues at low saturation, and only their value
        // follows base.
        t.dark = hsv(230, 0.12, v * (1 - 0.3 * contrast));
        t.light = hsv(45, 0.06, std::min(1.0, v + 0.2 * contrast));
        return t;
    }
    t.dark = hsv(hueToward(h, 250, 18 * contrast), s + 0.1 * contrast, v * (1 - 0.28 * contrast));
    t.light = hsv(hueToward(h, 55, 12 * contrast), s - 0.12 * contrast, v + 0.2 * contrast);
    return t;
}

// Each call advances the state by a fixed increment and scrambles the sum with xor-shifts and
// multiplies. The same seed therefore always gives the same sequence.
uint64_t Rng::next() {
    uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

// Returns 0 to n-1 by remainder, or 0 when n is zero or negative.
int Rng::below(int n) {
    return n <= 0 ? 0 : int(next() % uint64_t(n));
}

// Keeps the top 53 bits and scales them into [0, 1), so 1.0 itself never comes out.
double Rng::real() {
    return double(next() >> 11) * (1.0 / 9007199254740992.0);
}

// Hashes a cell position and seed without state. The same three inputs always give the same 32
// bits, so noise depends only on position and not on call order.
uint32_t hash32(int x, int y, uint32_t seed) {
    uint32_t h = seed * 0x9e3779b1u ^ uint32_t(x) * 0x85ebca6bu ^ uint32_t(y) * 0xc2b2ae35u;
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    return h;
}

// Dividing by 2^32 puts the result in [0, 1).
double hash01(int x, int y, uint32_t seed) {
    return double(hash32(x, y, seed)) / 4294967296.0;
}

// Builds value noise that tiles. A lattice of cellsX × cellsY cells spans one period, lattice
// indices wrap modulo the cell count, and corner values are blended with the smoothstep t²(3 -
// 2t). With periodX = 64 and cellsX = 4, x = 64 lands on lattice index 4, which wraps to 0 and
// gives the same value as x = 0. Both cell counts must be positive for the wrap to work.
double periodicNoise(double x, double y, double periodX, double periodY, int cellsX, int cellsY,
                     uint32_t seed) {
    const double fx = x / periodX * cellsX;
    const double fy = y / periodY * cellsY;
    const int x0 = int(std::floor(fx));
    const int y0 = int(std::floor(fy));
    double tx = fx - x0;
    double ty = fy - y0;
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    auto at = [&](int i, int j) {
        // The double remainder keeps negative indices in range, so -1 wraps to cellsX - 1.
        const int wi = ((i % cellsX) + cellsX) % cellsX;
        const int wj = ((j % cellsY) + cellsY) % cellsY;
        return hash01(wi, wj, seed);
    };
    const double a = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * tx;
    const double b = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * tx;
    return a + (b - a) * ty;
}

// Sums octaves that double the cell count each time (cellsX << o), so every octave keeps the same
// period. Each octave has half the amplitude of the one before and its own seed. Dividing by the
// total amplitude keeps the result in [0, 1); three octaves weigh 1, 0.5 and 0.25 over a total of
// 1.75.
double periodicFbm(double x, double y, double periodX, double periodY, int cellsX, int cellsY, int octaves,
                   uint32_t seed) {
    double sum = 0, amp = 1, norm = 0;
    for (int o = 0; o < octaves; ++o) {
        sum +=
            amp * periodicNoise(x, y, periodX, periodY, cellsX << o, cellsY << o, seed + uint32_t(o) * 101u);
        norm += amp;
        amp *= 0.5;
    }
    return sum / norm;
}

// Gives a 4×4 ordered-dither threshold in (0, 1) for each pixel, repeating every 4 px. Negative
// coordinates wrap too.
double bayer4(int x, int y) {
    static const int m[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    return (m[((y % 4) + 4) % 4][((x % 4) + 4) % 4] + 0.5) / 16.0;
}

// -1 marks an empty cell.
Sketch::Sketch(int width, int height) : w_(width), h_(height), cells_(size_t(width * height), -1) {}

// Materials are only ever appended, and the returned index is what begin takes.
int Sketch::material(const Tones& t, Shade shade) {
    mats_.push_back({t, shade});
    return int(mats_.size()) - 1;
}

// A negative material switches to erasing, so later shapes clear cells until the next begin with a
// material. Any other call opens a new piece even when the material repeats. Shading and inner
// lines compare pieces, not materials.
void Sketch::begin(int material, bool innerLine) {
    erasing_ = material < 0;
    if (erasing_)
        return;
    pieces_.push_back({material, innerLine});
    current_ = int(pieces_.size()) - 1;
}

void Sketch::cover(int x, int y) {
    // Cells outside the grid are ignored, so shapes may run past the edges.
    if (x < 0 || y < 0 || x >= w_ || y >= h_)
        return;
    cells_[size_t(y * w_ + x)] = erasing_ ? -1 : current_;
}

void Sketch::disc(double cx, double cy, double r) {
    ellipse(cx, cy, r, r);
}

// Covers the pixels whose centres fall inside the ellipse, and draws nothing for zero or negative
// radii. A disc at (10, 10) with radius 1 covers the 2×2 block from (9, 9) to (10, 10).
void Sketch::ellipse(double cx, double cy, double rx, double ry) {
    if (rx <= 0 || ry <= 0)
        return;
    for (int y = int(std::floor(cy - ry)); y <= int(std::ceil(cy + ry)); ++y)
        for (int x = int(std::floor(cx - rx)); x <= int(std::ceil(cx + rx)); ++x) {
            const double dx = (x + 0.5 - cx) / rx;
            const double dy = (y + 0.5 - cy) / ry;
            if (dx * dx + dy * dy <= 1.0)
                cover(x, y);
        }
}

// Covers each pixel whose centre lies within r of the segment. t is the pixel's projection onto
// the segment, clamped to its ends, and a zero-length segment gives a disc.
void Sketch::capsule(double x0, double y0, double x1, double y1, double r) {
    const double vx = x1 - x0, vy = y1 - y0;
    const double len2 = vx * vx + vy * vy;
    for (int y = int(std::floor(std::min(y0, y1) - r)); y <= int(std::ceil(std::max(y0, y1) + r)); ++y)
        for (int x = int(std::floor(std::min(x0, x1) - r)); x <= int(std::ceil(std::max(x0, x1) + r)); ++x) {
            const double px = x + 0.5 - x0, py = y + 0.5 - y0;
            const double t = len2 > 0 ? std::clamp((px * vx + py * vy) / len2, 0.0, 1.0) : 0.0;
            const double dx = px - t * vx, dy = py - t * vy;
            if (dx * dx + dy * dy <= r * r)
                cover(x, y);
        }
}

// Covers the integer rectangle at (x, y) of size w × h. Zero or negative sizes cover nothing.
void Sketch::rect(int x, int y, int w, int h) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i)
            cover(i, j);
}

// Fills by scanline, sampled at pixel centres with the even-odd rule. Fewer than three points
// draws nothing.
void Sketch::polygon(const std::vector<QPointF>& pts) {
    if (pts.size() < 3)
        return;
    double minY = pts[0].y(), maxY = pts[0].y();
    for (const QPointF& p : pts) {
        minY = std::min(minY, p.y());
        maxY = std::max(maxY, p.y());
    }
    for (int y = int(std::floor(minY)); y <= int(std::ceil(maxY)); ++y) {
        const double sy = y + 0.5;
        std::vector<double> xs;
        for (size_t i = 0; i < pts.size(); ++i) {
            const QPointF a = pts[i], b = pts[(i + 1) % pts.size()];
            // The half-open edge test counts each vertex for only one of its two edges and skips
            // horizontal edges, so the crossings pair up.
            if ((a.y() <= sy && b.y() > sy) || (b.y() <= sy && a.y() > sy))
                xs.push_back(a.x() + (sy - a.y()) / (b.y() - a.y()) * (b.x() - a.x()));
        }
        std::sort(xs.begin(), xs.end());
        for (size_t i = 0; i + 1 < xs.size(); i += 2)
            for (int x = int(std::ceil(xs[i] - 0.5)); x + 0.5 <= xs[i + 1]; ++x)
                cover(x, y);
    }
}

void Sketch::dot(int x, int y) {
    cover(x, y);
}

// Paints a character map. For each key character in turn, a new piece with the matching entry of
// materials covers every cell holding that character, at (x + column, y + row). materials needs
// one entry per key.
void Sketch::grid(int x, int y, const std::vector<const char*>& rows, const char* keys,
                  const std::vector<int>& materials) {
    for (int k = 0; keys[k]; ++k) {
        begin(materials[size_t(k)]);
        for (size_t j = 0; j < rows.size(); ++j)
            for (int i = 0; rows[j][i]; ++i)
                if (rows[j][i] == keys[k])
                    cover(x + i, y + int(j));
    }
}

// Details are kept aside and written after shading and outline, so they override everything else.
// Points off the grid are dropped.
void Sketch::detail(int x, int y, QRgb colour) {
    if (x >= 0 && y >= 0 && x < w_ && y < h_)
        details_.push_back({y * w_ + x, colour});
}

bool Sketch::filled(int x, int y) const {
    return x >= 0 && y >= 0 && x < w_ && y < h_ && cells_[size_t(y * w_ + x)] >= 0;
}

// Works out the colour of one covered pixel; Flat gives base. A neighbour counts as an edge when
// it is off the grid or holds another piece. Rim shades only edges: dark on the bottom or right,
// light on the top or left, and base where a pixel has both or neither. Any other shade uses the
// volume ramp below.
QRgb Sketch::shadePixel(int x, int y, int piece, const std::vector<std::array<int, 4>>& boxes) const {
    const Mat& m = mats_[size_t(pieces_[size_t(piece)].material)];
    if (m.shade == Shade::Flat)
        return m.tones.base;
    auto other = [&](int i, int j) {
        return i < 0 || j < 0 || i >= w_ || j >= h_ || cells_[size_t(j * w_ + i)] != piece;
    };
    const bool topLeft = other(x - 1, y) || other(x, y - 1);
    const bool bottomRight = other(x + 1, y) || other(x, y + 1);
    if (m.shade == Shade::Rim) {
        if (bottomRight && !topLeft)
            return m.tones.dark;
        if (topLeft && !bottomRight)
            return m.tones.light;
        return m.tones.base;
    }
    // u and v place the pixel within its piece's bounding box. t weighs the vertical position
    // more, so the light falls from the upper left.
    const auto& b = boxes[size_t(piece)];
    const int bw = b[2] - b[0] + 1, bh = b[3] - b[1] + 1;
    const double u = (x - b[0] + 0.5) / std::max(1, bw);
    const double v = (y - b[1] + 0.5) / std::max(1, bh);
    const double t = 0.35 * u + 0.65 * v;
    // large pieces get a dithered band between light and shade instead of a hard line
    const double band = (bw > 24 && bh > 16) ? 0.1 : 0.0;
    // A pixel is dark on any bottom or right edge and wherever t is past 0.68. Large pieces add a
    // band from 0.63 to 0.73 in which the share of dark pixels rises with t through the Bayer
    // thresholds; at t = 0.68, 8 of every 16 pixels are dark.
    if (bottomRight || t > 0.68 + band / 2 ||
        (band > 0 && t > 0.68 - band / 2 && bayer4(x, y) < (t - 0.68 + band / 2) / band))
        return m.tones.dark;
    // A pixel is light on a top or left edge in the upper part of the piece, and anywhere very
    // near the top-left corner.
    if ((topLeft && t < 0.42) || t < 0.16)
        return m.tones.light;
    return m.tones.base;
}

// Drops single pixels that stick out of a shape: they only make the outline ragged.
void Sketch::despeckle() {
    // Works in place in scan order, so a removal already counts for the pixels checked after it.
    // Filled neighbours of any piece count, and a cell with at most one of them is cleared.
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            if (cells_[size_t(y * w_ + x)] < 0)
                continue;
            const int n = filled(x - 1, y) + filled(x + 1, y) + filled(x, y - 1) + filled(x, y + 1);
            if (n <= 1)
                cells_[size_t(y * w_ + x)] = -1;
        }
}

// Despeckles the grid in place before shading, so a second render works on the trimmed cells.
// boxes holds each piece's min x, min y, max x and max y. A piece with no cells keeps its start
// values and is never looked up.
QImage Sketch::render(bool outline) {
    despeckle();
    std::vector<std::array<int, 4>> boxes(pieces_.size(), {w_, h_, -1, -1});
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            const int p = cells_[size_t(y * w_ + x)];
            if (p < 0)
                continue;
            auto& b = boxes[size_t(p)];
            b = {std::min(b[0], x), std::min(b[1], y), std::max(b[2], x), std::max(b[3], y)};
        }
    QImage img(w_, h_, QImage::Format_ARGB32);
    img.fill(kClear);
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            const int p = cells_[size_t(y * w_ + x)];
            if (p < 0)
                continue;
            QRgb c = shadePixel(x, y, p, boxes);
            // An inner-line piece takes the outline colour where a 4-neighbour belongs to an
            // earlier piece. A shape drawn over another thus gets a line along the seam, but not
            // along empty space or later pieces.
            if (pieces_[size_t(p)].innerLine) {
                const int n[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
                for (const auto& q : n)
                    if (filled(q[0], q[1]) && cells_[size_t(q[1] * w_ + q[0])] < p)
                        c = kOutline;
            }
            img.setPixel(x, y, c);
        }
    // The outline is drawn on the transparent side before the details are placed.
    if (outline)
        outlineImage(img);
    for (const auto& [index, colour] : details_)
        img.setPixel(index % w_, index / w_, colour);
    return img;
}

// Copies pixels as they are, alpha included, overwriting the target and clipping at its edges.
void blit(QImage& dst, const QImage& src, int x, int y) {
    for (int j = 0; j < src.height(); ++j)
        for (int i = 0; i < src.width(); ++i)
            if (dst.valid(x + i, y + j))
                dst.setPixel(x + i, y + j, src.pixel(i, j));
}

// Draws src over dst. Clear pixels are skipped and opaque ones replace what is under them. Partial
// ones blend their colour by their alpha and keep the larger of the two alphas, so a pixel with
// alpha 128 over an opaque one gives a near-even mix that stays opaque.
void stamp(QImage& dst, const QImage& src, int x, int y) {
    for (int j = 0; j < src.height(); ++j)
        for (int i = 0; i < src.width(); ++i) {
            const QRgb c = src.pixel(i, j);
            if (qAlpha(c) == 0 || !dst.valid(x + i, y + j))
                continue;
            if (qAlpha(c) == 255)
                dst.setPixel(x + i, y + j, c);
            else {
                const QRgb under = dst.pixel(x + i, y + j);
                const QRgb over = mix(under, withAlpha(c, 255), qAlpha(c) / 255.0);
                dst.setPixel(x + i, y + j, withAlpha(over, std::max(qAlpha(under), qAlpha(c))));
            }
        }
}

// Scales by an integer factor using the nearest pixel, so each source pixel becomes a factor ×
// factor block.
QImage upscale(const QImage& src, int factor) {
    QImage out(src.width() * factor, src.height() * factor, QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x)
            out.setPixel(x, y, src.pixel(x / factor, y / factor));
    return out;
}

// Flips each frame of a horizontal strip about axis within its own slot, sending x to 2·axis - 1 -
// x. With axis = 8 on a 16-px frame, 0 maps to 15. Pixels that land outside their frame are
// dropped, and the gaps stay clear.
QImage mirrorFrames(const QImage& sheet, int frameWidth, double axis) {
    QImage out(sheet.size(), QImage::Format_ARGB32);
    out.fill(kClear);
    for (int f = 0; f * frameWidth < sheet.width(); ++f)
        for (int y = 0; y < sheet.height(); ++y)
            for (int x = 0; x < frameWidth; ++x) {
                const int mx = int(std::lround(2 * axis - 1 - x));
                if (mx >= 0 && mx < frameWidth)
                    out.setPixel(f * frameWidth + mx, y, sheet.pixel(f * frameWidth + x, y));
            }
    return out;
}

// Lays frames side by side in one row, using the first frame's width and height for every slot. An
// empty list gives a null image.
QImage sheetOf(const std::vector<QImage>& frames) {
    if (frames.empty())
        return {};
    const int fw = frames[0].width();
    QImage out(fw * int(frames.size()), frames[0].height(), QImage::Format_ARGB32);
    out.fill(kClear);
    for (size_t i = 0; i < frames.size(); ++i)
        blit(out, frames[i], int(i) * fw, 0);
    return out;
}

// Paints each clear pixel that touches an opaque one on a side. Reading from a copy keeps new
// outline pixels from spreading, so the line is one pixel thick.
void outlineImage(QImage& img, QRgb colour) {
    const QImage src = img.copy();
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            if (qAlpha(src.pixel(x, y)) != 0)
                continue;
            const int n[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
            for (const auto& q : n)
                if (src.valid(q[0], q[1]) && qAlpha(src.pixel(q[0], q[1])) > 0) {
                    img.setPixel(x, y, colour);
                    break;
                }
        }
}

// Replaces each visible pixel with the nearest palette colour by a weighted squared distance,
// keeping the pixel's alpha. Results are cached per colour with alpha forced opaque, so pixels
// that differ only in alpha share one search. On a tie, the earlier palette entry wins.
void quantize(QImage& img, const std::vector<QRgb>& palette) {
    std::map<QRgb, QRgb> cache;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = img.pixel(x, y);
            if (qAlpha(c) == 0)
                continue;
            const QRgb key = c | 0xff000000u;
            auto it = cache.find(key);
            if (it == cache.end()) {
                QRgb best = palette.front();
                long bestD = -1;
                for (QRgb p : palette) { // weighted towards green, as the eye is
                    const long dr = qRed(p) - qRed(c), dg = qGreen(p) - qGreen(c), db = qBlue(p) - qBlue(c);
                    const long d = 2 * dr * dr + 4 * dg * dg + 3 * db * db;
                    if (bestD < 0 || d < bestD)
                        bestD = d, best = p;
                }
                it = cache.emplace(key, best).first;
            }
            img.setPixel(x, y, withAlpha(it->second, qAlpha(c)));
        }
}
