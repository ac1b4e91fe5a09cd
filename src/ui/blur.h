#pragma once

#include <QImage>
#include <cstdint>
#include <vector>

namespace ui {

// The alpha channel of a picture, one byte per pixel, row by row.
std::vector<std::uint8_t> alphaOf(const QImage& image);

// Blurs a w x h alpha map in place: three box passes, close to a gaussian of the given radius.
void blurAlpha(std::vector<std::uint8_t>& alpha, int w, int h, int radius);

} // namespace ui
