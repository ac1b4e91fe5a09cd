/*
 * Checks a rendered sound against level, length and seam limits, and draws its waveform. measure
 * works on the quantised 16-bit samples, so its numbers match what the file holds. problems turns
 * those numbers into messages for the sound's kind. plotWaveform reads the float samples directly
 * and hands the picture to writePng.
 */
#include "report.h"

#include "png.h"
#include "wav.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace soundgen {

namespace {

// Maps a 16-bit sample to full scale 1, so -32768 reads as exactly 1.0, which is 0 dBFS.
constexpr double fullScale = 32768.0;

// Largest step between neighbouring samples within `span` frames of the start and of the end, over
// every channel of the interleaved samples. The step across the seam itself is left out, so this
// can serve as the yardstick for that step.
double seamAround(const std::vector<std::int16_t>& s, size_t channels, size_t frames, size_t span) {
    int largest = 0;
    for (size_t c = 0; c < channels; ++c)
        for (size_t k = 0; k + 1 < span && k + 1 < frames; ++k) {
            // For k = 0 the tail pair is the last two frames, frames - 2 and frames - 1.
            const size_t head = k, tail = frames - 2 - k;
            largest = std::max(largest, std::abs(s[(head + 1) * channels + c] - s[head * channels + c]));
            largest = std::max(largest, std::abs(s[(tail + 1) * channels + c] - s[tail * channels + c]));
        }
    return largest / fullScale;
}

} // namespace

Measures measure(const Audio& a) {
    Measures m;
    const auto s = quantise(a);
    const size_t channels = a.channels.size(), frames = a.frames();
    if (frames == 0)
        return m;
    m.seconds = static_cast<double>(frames) / a.rate;
    double peak = 0, sum = 0;
    for (const std::int16_t v : s) {
        peak = std::max(peak, std::abs(v) / fullScale);
        sum += (v / fullScale) * (v / fullScale);
    }
    m.peakDb = toDb(peak);
    m.rmsDb = toDb(std::sqrt(sum / static_cast<double>(s.size())));
    // The seam jump compares the last frame with the first, channel by channel.
    for (size_t c = 0; c < channels; ++c)
        m.seamJump = std::max(m.seamJump, std::abs(s[(frames - 1) * channels + c] - s[c]) / fullScale);
    // rate / 100 frames is 10 ms, which is 441 frames at 44100 Hz.
    m.seamAround = seamAround(s, channels, frames, static_cast<size_t>(a.rate / 100));
    return m;
}

std::vector<std::string> problems(const Measures& m, Kind kind) {
    std::vector<std::string> out;
    if (m.peakDb >= -1.0)
        out.push_back("peaks at or above -1 dBFS");
    if (kind == Kind::Effect) {
        if (m.peakDb < -12.0)
            out.push_back("too quiet for an effect");
        if (m.seconds < 0.1 || m.seconds > 1.5)
            out.push_back("an effect outside 0.1-1.5 s");
    }
    if (kind == Kind::Loop) {
        if (m.seconds < 30 || m.seconds > 90)
            out.push_back("a loop outside 30-90 s");
        // The seam may step as steeply as its neighbourhood does, and a step up to 0.01 of full
        // scale passes even when the neighbourhood is nearly flat.
        if (m.seamJump > std::max(m.seamAround, 0.01))
            out.push_back("clicks where the loop joins");
    }
    return out;
}

void plotWaveform(const Audio& a, const std::string& path) {
    const int width = 1200, strip = 140;
    const int height = strip * static_cast<int>(a.channels.size());
    std::vector<Rgb> px(static_cast<size_t>(width) * height, Rgb{22, 24, 32});
    const auto set = [&](int x, int y, Rgb c) { px[static_cast<size_t>(y) * width + x] = c; };
    const size_t frames = a.frames();
    for (size_t c = 0; c < a.channels.size(); ++c) {
        const int mid = static_cast<int>(c) * strip + strip / 2, half = strip / 2 - 2;
        const auto row = [&](double v) {
            // Level 1 lands half = 68 rows above the strip's centre, leaving a 2-pixel margin; the
            // clamp keeps levels beyond full scale inside the image.
            return std::clamp(mid - static_cast<int>(std::lround(v * half)), 0, height - 1);
        };
        for (int x = 0; x < width; ++x) {
            // Each column covers its share of the frames, and at least one frame. A sound shorter
            // than 1200 frames therefore repeats frames across columns; with no frames the loop
            // below does nothing.
            const size_t from = frames * x / width, to = std::max(from + 1, frames * (x + 1) / width);
            // Starting lo and hi at zero keeps the centre line inside every peak bar.
            float lo = 0, hi = 0;
            double sum = 0;
            for (size_t i = from; i < to && i < frames; ++i) {
                lo = std::min(lo, a.channels[c][i]);
                hi = std::max(hi, a.channels[c][i]);
                sum += a.channels[c][i] * a.channels[c][i];
            }
            const double rms = std::sqrt(sum / static_cast<double>(to - from));
            // Peaks are drawn first, then RMS, then the guide lines, so each layer lies on top of
            // the one before.
            for (int y = row(hi); y <= row(lo); ++y)
                set(x, y, Rgb{70, 120, 190});
            for (int y = row(rms); y <= row(-rms); ++y)
                set(x, y, Rgb{190, 225, 255});
            for (const double level : {fromDb(-1), -fromDb(-1)})
                set(x, row(level), Rgb{210, 60, 60});
            for (const double level : {fromDb(-12), -fromDb(-12)})
                if (x % 4 == 0)
                    set(x, row(level), Rgb{120, 120, 120});
        }
    }
    writePng(path, width, height, px);
}

} // namespace soundgen
