#pragma once

// 16-bit PCM WAV files.

#include "mixing.h"

#include <cstdint>
#include <string>
#include <vector>

namespace soundgen {

// Interleaved 16-bit samples, rounded to nearest (ties to even), clamped to full scale.
std::vector<std::int16_t> quantise(const Audio& a);

// Writes beside the target and renames, so a reader never sees half a file. Throws Error.
void writeWav(const std::string& path, const Audio& a);

} // namespace soundgen
