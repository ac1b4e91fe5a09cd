/*
 * Writes Audio as a 16-bit PCM WAV. wavBytes builds the whole file in memory, a 44-byte RIFF
 * header followed by interleaved samples, and writeWav saves it under a ".partial" name before
 * renaming it over the target. quantise yields the same interleaved 16-bit values as a vector,
 * using the same rounding.
 */
#include "wav.h"

#include "text.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

namespace soundgen {

namespace {

void put(std::vector<char>& out, std::uint32_t v, int bytes) {
    // Least significant byte first, as RIFF requires.
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

std::int16_t quantiseSample(float v) {
    // Scaling by 32767 maps -1 to -32767, so the range is symmetric and -32768 never occurs.
    return static_cast<std::int16_t>(std::nearbyint(std::clamp(static_cast<double>(v), -1.0, 1.0) * 32767.0));
}

// The RIFF header and little-endian samples of the whole file.
std::vector<char> wavBytes(const Audio& a) {
    const size_t frames = a.frames(), channels = a.channels.size();
    const auto rate = static_cast<std::uint32_t>(a.rate);
    const auto dataBytes = static_cast<std::uint32_t>(frames * channels * 2);
    std::vector<char> out;
    out.reserve(44 + dataBytes);
    const auto text = [&out](const char* s) { out.insert(out.end(), s, s + 4); };
    text("RIFF");
    // The RIFF size counts everything after its own 8 bytes: 36 header bytes plus the data.
    put(out, 36 + dataBytes, 4);
    text("WAVE");
    text("fmt ");
    put(out, 16, 4);
    put(out, 1, 2); // PCM
    put(out, static_cast<std::uint32_t>(channels), 2);
    put(out, rate, 4);
    // Byte rate and block align assume 2 bytes per sample per channel; one second of stereo at
    // 44100 Hz is 176400 data bytes.
    put(out, rate * static_cast<std::uint32_t>(channels) * 2, 4);
    put(out, static_cast<std::uint32_t>(channels) * 2, 2);
    put(out, 16, 2);
    text("data");
    put(out, dataBytes, 4);
    size_t at = out.size();
    out.resize(at + dataBytes);
    for (size_t i = 0; i < frames; ++i)
        for (size_t c = 0; c < channels; ++c, at += 2) {
            // Casting to unsigned keeps the two's-complement bit pattern, which is then stored low
            // byte first.
            const auto v = static_cast<std::uint16_t>(quantiseSample(a.channels[c][i]));
            out[at] = static_cast<char>(v & 0xff);
            out[at + 1] = static_cast<char>(v >> 8);
        }
    return out;
}

} // namespace

std::vector<std::int16_t> quantise(const Audio& a) {
    const size_t frames = a.frames(), channels = a.channels.size();
    std::vector<std::int16_t> out(frames * channels);
    for (size_t i = 0; i < frames; ++i)
        for (size_t c = 0; c < channels; ++c)
            out[i * channels + c] = quantiseSample(a.channels[c][i]);
    return out;
}

void writeWav(const std::string& path, const Audio& a) {
    const std::vector<char> bytes = wavBytes(a);
    const std::string partial = path + ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out.flush())
            throw Error(path + ": cannot be written");
    }
    std::error_code ec;
    std::filesystem::rename(partial, path, ec);
    if (ec)
        throw Error(path + ": cannot be written (" + ec.message() + ")");
}

} // namespace soundgen
