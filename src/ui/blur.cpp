#include "ui/blur.h"

namespace ui {

std::vector<std::uint8_t> alphaOf(const QImage& image) {
    const int w = image.width(), h = image.height();
    std::vector<std::uint8_t> alpha(std::size_t(w) * std::size_t(h));
    for (int y = 0; y < h; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x)
            alpha[std::size_t(y) * w + x] = std::uint8_t(qAlpha(line[x]));
    }
    return alpha;
}

namespace {

// One box pass along a line of n values spaced by stride; outside the picture counts as transparent.
void boxLine(std::uint8_t* data, int n, int stride, int r, std::vector<int>& scratch) {
    scratch.assign(std::size_t(n), 0);
    for (int i = 0; i < n; ++i)
        scratch[std::size_t(i)] = data[std::ptrdiff_t(i) * stride];
    const int window = 2 * r + 1;
    int sum = 0;
    for (int i = 0; i <= std::min(r, n - 1); ++i)
        sum += scratch[std::size_t(i)];
    for (int i = 0; i < n; ++i) {
        data[std::ptrdiff_t(i) * stride] = std::uint8_t(sum / window);
        const int in = i + r + 1, out = i - r;
        if (in < n)
            sum += scratch[std::size_t(in)];
        if (out >= 0)
            sum -= scratch[std::size_t(out)];
    }
}

} // namespace

void blurAlpha(std::vector<std::uint8_t>& alpha, int w, int h, int radius) {
    if (radius <= 0 || w <= 0 || h <= 0)
        return;
    const int r = std::max(1, radius / 3);
    std::vector<int> scratch;
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y)
            boxLine(alpha.data() + std::size_t(y) * w, w, 1, r, scratch);
        for (int x = 0; x < w; ++x)
            boxLine(alpha.data() + x, h, w, r, scratch);
    }
}

} // namespace ui
