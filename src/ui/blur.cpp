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

// One box pass along a row of n values; outside the row counts as transparent.
void boxRow(std::uint8_t* data, int n, int r, std::vector<int>& scratch) {
    scratch.assign(data, data + n);
    const int window = 2 * r + 1;
    int sum = 0;
    for (int i = 0; i <= std::min(r, n - 1); ++i)
        sum += scratch[std::size_t(i)];
    for (int i = 0; i < n; ++i) {
        data[i] = std::uint8_t(sum / window);
        const int in = i + r + 1, out = i - r;
        if (in < n)
            sum += scratch[std::size_t(in)];
        if (out >= 0)
            sum -= scratch[std::size_t(out)];
    }
}

// The same pass down every column of the block at once, a row at a time (columns one by one would
// walk the memory across).
void boxColumns(std::uint8_t* data, int stride, int w, int h, int r, std::vector<std::uint8_t>& copy,
                std::vector<int>& sums) {
    copy.resize(std::size_t(w) * std::size_t(h));
    for (int y = 0; y < h; ++y)
        std::copy_n(data + std::ptrdiff_t(y) * stride, w, copy.begin() + std::ptrdiff_t(y) * w);
    const auto row = [&](int y) { return copy.data() + std::ptrdiff_t(y) * w; };
    const int window = 2 * r + 1;
    sums.assign(std::size_t(w), 0);
    for (int y = 0; y <= std::min(r, h - 1); ++y)
        for (int x = 0; x < w; ++x)
            sums[std::size_t(x)] += row(y)[x];
    for (int y = 0; y < h; ++y) {
        std::uint8_t* out = data + std::ptrdiff_t(y) * stride;
        for (int x = 0; x < w; ++x)
            out[x] = std::uint8_t(sums[std::size_t(x)] / window);
        if (y + r + 1 < h)
            for (int x = 0; x < w; ++x)
                sums[std::size_t(x)] += row(y + r + 1)[x];
        if (y - r >= 0)
            for (int x = 0; x < w; ++x)
                sums[std::size_t(x)] -= row(y - r)[x];
    }
}

// The smallest rectangle holding every non-zero value; empty when there is none.
QRect usedArea(const std::vector<std::uint8_t>& alpha, int w, int h) {
    int left = w, right = -1, top = h, bottom = -1;
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* line = alpha.data() + std::ptrdiff_t(y) * w;
        int x = 0;
        while (x < w && line[x] == 0)
            ++x;
        if (x == w)
            continue;
        int last = w - 1;
        while (line[last] == 0)
            --last;
        left = std::min(left, x);
        right = std::max(right, last);
        top = std::min(top, y);
        bottom = y;
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace

void blurAlpha(std::vector<std::uint8_t>& alpha, int w, int h, int radius) {
    if (radius <= 0 || w <= 0 || h <= 0)
        return;
    const int r = std::max(1, radius / 3);
    // Three passes carry a value 3r pixels at most: further out everything stays clear, so only the
    // block around what is drawn is blurred (a wide label with a short text is mostly clear).
    const QRect block = usedArea(alpha, w, h).adjusted(-3 * r, -3 * r, 3 * r, 3 * r) & QRect(0, 0, w, h);
    if (block.isEmpty())
        return;
    std::uint8_t* origin = alpha.data() + std::ptrdiff_t(block.top()) * w + block.left();
    std::vector<int> scratch;
    std::vector<std::uint8_t> copy;
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < block.height(); ++y)
            boxRow(origin + std::ptrdiff_t(y) * w, block.width(), r, scratch);
        boxColumns(origin, w, block.width(), block.height(), r, copy, scratch);
    }
}

} // namespace ui
