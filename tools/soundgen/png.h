#pragma once

// A minimal PNG writer (8-bit RGB, uncompressed deflate): enough to look at a waveform.

#include <cstdint>
#include <string>
#include <vector>

namespace soundgen {

struct Rgb {
    std::uint8_t r, g, b;
};

// `pixels` row by row, width * height. Throws Error when the file cannot be written.
void writePng(const std::string& path, int width, int height, const std::vector<Rgb>& pixels);

} // namespace soundgen
