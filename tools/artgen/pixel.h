#pragma once

#include <QImage>
#include <QPointF>
#include <array>
#include <cstdint>
#include <vector>

// Colours are QRgb (0xAARRGGBB). hex(0x3a5f2b) gives an opaque colour.
constexpr QRgb hex(uint32_t rgb) {
    return 0xff000000u | rgb;
}
constexpr QRgb kClear = 0u;
// The one dark outline shared by every sprite of the game.
constexpr QRgb kOutline = hex(0x1c1424);

QRgb mix(QRgb a, QRgb b, double t); // t = 0 gives a, 1 gives b; alpha mixed too
QRgb withAlpha(QRgb c, int alpha);

// Shadow, base and highlight of one material; light comes from the top left.
struct Tones {
    QRgb dark = 0;
    QRgb base = 0;
    QRgb light = 0;
};
// Derives the three tones from a base colour: shadows cooler and darker, highlights warmer.
Tones tones(QRgb base, double contrast = 1.0);

// Small deterministic generator (splitmix64); never seeded from the clock.
class Rng {
public:
    explicit Rng(uint64_t seed) : state_(seed) {}
    uint64_t next();
    int below(int n); // 0 .. n-1, 0 when n <= 0
    double real();    // [0, 1)
    double range(double lo, double hi) { return lo + (hi - lo) * real(); }

private:
    uint64_t state_;
};

uint32_t hash32(int x, int y, uint32_t seed);
double hash01(int x, int y, uint32_t seed);
// Value noise in [0, 1], periodic: lattice of `cellsX` by `cellsY` cells over one period of
// `periodX` by `periodY` pixels, so that pictures built from it wrap without a join.
double periodicNoise(double x, double y, double periodX, double periodY, int cellsX, int cellsY,
                     uint32_t seed);
// Sum of `octaves` layers of periodic noise, each with twice the cells of the one before.
double periodicFbm(double x, double y, double periodX, double periodY, int cellsX, int cellsY, int octaves,
                   uint32_t seed);
// Ordered 4x4 Bayer threshold in [0, 1) for dithering.
double bayer4(int x, int y);

// How a piece is lit.
enum class Shade { Flat, Rim, Volume };

// A sprite drawn as pieces: each piece covers pixels with one material; render() lights every piece
// from the top left, draws inner lines where asked and puts the shared outline around the whole.
class Sketch {
public:
    Sketch(int width, int height);
    int width() const { return w_; }
    int height() const { return h_; }

    int material(const Tones& t, Shade shade = Shade::Rim);
    int material(QRgb base, Shade shade = Shade::Rim) { return material(tones(base), shade); }
    // Starts a new piece; the shapes that follow join it. A negative material erases instead.
    // With `innerLine`, the piece gets a dark line where it lies over earlier pieces.
    void begin(int material, bool innerLine = false);

    void disc(double cx, double cy, double r);
    void ellipse(double cx, double cy, double rx, double ry);
    void capsule(double x0, double y0, double x1, double y1, double r);
    void rect(int x, int y, int w, int h);
    void polygon(const std::vector<QPointF>& points);
    void dot(int x, int y);
    // One-character-per-pixel grid; '.' and ' ' are empty, other characters are looked up in `keys`
    // and drawn with the material at the same position in `materials`.
    void grid(int x, int y, const std::vector<const char*>& rows, const char* keys,
              const std::vector<int>& materials);

    // Pixels painted after lighting and outline (eyes, glints).
    void detail(int x, int y, QRgb colour);
    bool filled(int x, int y) const;

    // Lights the pieces, draws inner lines and the outline; single stray pixels are dropped first.
    QImage render(bool outline = true);

private:
    struct Piece {
        int material;
        bool innerLine;
    };
    struct Mat {
        Tones tones;
        Shade shade;
    };
    void cover(int x, int y);
    void despeckle();
    QRgb shadePixel(int x, int y, int piece, const std::vector<std::array<int, 4>>& boxes) const;

    int w_, h_;
    std::vector<int> cells_;
    std::vector<Piece> pieces_;
    std::vector<Mat> mats_;
    int current_ = -1;
    bool erasing_ = false;
    std::vector<std::pair<int, QRgb>> details_;
};

// Copies `src` into `dst` at (x, y) with alpha blending off: opaque and clear pixels replace.
void blit(QImage& dst, const QImage& src, int x, int y);
// Draws `src` over `dst` at (x, y), keeping what is under clear pixels.
void stamp(QImage& dst, const QImage& src, int x, int y);
// Nearest-neighbour enlargement by an integer factor.
QImage upscale(const QImage& src, int factor);
// Mirrors every frame of a one-row sheet about the vertical line x = axis of the frame.
QImage mirrorFrames(const QImage& sheet, int frameWidth, double axis);
// A one-row sheet made of the given frames, all of the same size.
QImage sheetOf(const std::vector<QImage>& frames);
// Replaces every colour by the nearest colour of the palette (alpha kept).
void quantize(QImage& img, const std::vector<QRgb>& palette);
// Adds the shared outline around every filled pixel of an image (4-neighbourhood).
void outlineImage(QImage& img, QRgb colour = kOutline);
