/*
 * Buffer-level sound tools shared by effects and music. They cover mixing one buffer into another,
 * one-pole filters, a stereo echo, level measures and gains, and the fades that end a sound or
 * close a loop. The stateful steps go through run, whose circular mode lets a looping sound's
 * start hear its own end. Levels are linear amplitudes, and toDb and fromDb convert them to and
 * from dB.
 */
#include "mixing.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace soundgen {

namespace {

// Runs a stateful per-sample step over the buffer. On a circle the first pass only warms the state
// up, so the second, kept pass starts where the sound ends.
template <typename Step> void run(std::vector<float>& x, bool circular, Step step) {
    if (circular)
        for (const float v : x)
            step(v);
    for (float& v : x)
        v = static_cast<float>(step(v));
}

// The cutoff is capped at 0.45 of the rate, then a = exp(-2*pi*fc/rate): 20 Hz at 22050 gives
// about 0.9943.
double onePoleCoefficient(double cutoff, int rate) {
    return std::exp(-2.0 * std::numbers::pi * std::min(cutoff, 0.45 * rate) / rate);
}

// Values up to knee pass unchanged; beyond it they bend smoothly toward ceiling without reaching
// it, keeping their sign. The one caller here puts the knee at 0.6 of the ceiling.
double softCeiling(double x, double knee, double ceiling) {
    const double m = std::abs(x);
    if (m <= knee)
        return x;
    const double room = ceiling - knee;
    return std::copysign(knee + room * std::tanh((m - knee) / room), x);
}

} // namespace

// Without wrap, samples past the end are dropped. With wrap they come round to the start, so start
// 90 into 100 samples puts src's eleventh sample at 0.
void addInto(std::vector<float>& dst, const std::vector<float>& src, size_t start, float gain, bool wrap) {
    const size_t n = dst.size();
    if (n == 0)
        return;
    for (size_t i = 0; i < src.size(); ++i) {
        size_t at = start + i;
        if (at >= n) {
            if (!wrap)
                return;
            at %= n;
        }
        dst[at] += src[i] * gain;
    }
}

// First-order high-pass, y = a*(previous y + x - previous x).
void highPass(std::vector<float>& x, double cutoff, int rate, bool circular) {
    const double a = onePoleCoefficient(cutoff, rate);
    double lastIn = 0, lastOut = 0;
    run(x, circular, [&](double v) {
        lastOut = a * (lastOut + v - lastIn);
        lastIn = v;
        return lastOut;
    });
}

// The state moves toward each input by 1-a of the gap, so an a near 1 means a low cutoff.
void lowPass(std::vector<float>& x, double cutoff, int rate, bool circular) {
    const double a = onePoleCoefficient(cutoff, rate);
    double state = 0;
    run(x, circular, [&](double v) {
        state = v + a * (state - v);
        return state;
    });
}

// Ping-pong echo: the left line takes the send plus the darkened right repeat, and the right line
// takes the left line's output scaled by feedback. The repeats therefore alternate sides, delay
// samples apart, and each round trip loses feedback squared.
void addEcho(const std::vector<float>& send, std::vector<float>& left, std::vector<float>& right,
             size_t delay, double feedback, bool circular) {
    if (delay == 0 || send.empty())
        return;
    std::vector<float> lineL(delay), lineR(delay);
    size_t head = 0;
    double dark = 0; // repeats lose their top, as tape echoes do
    // On a circle the first pass only fills the lines, so the echo at the start is the end's.
    for (int pass = circular ? 0 : 1; pass < 2; ++pass)
        for (size_t i = 0; i < send.size(); ++i) {
            const float l = lineL[head], r = lineR[head];
            // A one-pole low-pass over the right line's output that keeps 0.45 of each new value.
            dark = r + 0.55 * (dark - r);
            lineL[head] = static_cast<float>(send[i] + feedback * dark);
            lineR[head] = static_cast<float>(feedback * l);
            head = (head + 1) % delay;
            if (pass == 1) {
                left[i] += l;
                right[i] += r;
            }
        }
}

// The largest absolute sample over all channels; 0 for silence or no samples.
double peakOf(const Audio& a) {
    double p = 0;
    for (const auto& c : a.channels)
        for (const float v : c)
            p = std::max(p, static_cast<double>(std::abs(v)));
    return p;
}

// Over all samples of all channels taken together; 0 when there are none.
double rmsOf(const Audio& a) {
    double sum = 0;
    size_t n = 0;
    for (const auto& c : a.channels) {
        for (const float v : c)
            sum += static_cast<double>(v) * v;
        n += c.size();
    }
    return n ? std::sqrt(sum / n) : 0.0;
}

double toDb(double level) {
    // Floored at 1e-9, so silence gives -180 dB instead of minus infinity.
    return 20.0 * std::log10(std::max(level, 1e-9));
}
double fromDb(double db) {
    return std::pow(10.0, db / 20.0);
}

void normalisePeak(Audio& a, double db) {
    const double p = peakOf(a);
    if (p <= 0)
        return;
    // Puts the largest sample exactly at db: a peak of 0.5 brought to -3 dBFS (0.708) gets a gain
    // of about 1.416.
    const auto g = static_cast<float>(fromDb(db) / p);
    for (auto& c : a.channels)
        for (float& v : c)
            v *= g;
}

void normaliseRms(Audio& a, double db, double ceilingDb) {
    const double r = rmsOf(a);
    if (r <= 0)
        return;
    // The ceiling sits 0.5% under ceilingDb and the knee at 60% of it. Loud samples are bent
    // instead of clipped, which leaves the final RMS a little under db when any pass the knee.
    const double g = fromDb(db) / r, ceiling = fromDb(ceilingDb) * 0.995, knee = ceiling * 0.6;
    for (auto& c : a.channels)
        for (float& v : c)
            v = static_cast<float>(softCeiling(v * g, knee, ceiling));
}

void fadeOut(Audio& a, double seconds) {
    // The last n frames ramp linearly down to zero at the final sample; 5 ms at 22050 is 110
    // frames.
    const auto n = std::min(a.frames(), static_cast<size_t>(seconds * a.rate));
    for (auto& c : a.channels)
        for (size_t i = 0; i < n; ++i)
            c[c.size() - 1 - i] *= static_cast<float>(i) / n;
}

// Rotates the sound to start at the quietest step within the first searchSeconds, then fades its
// start in and its end out by the same length, so the loop's seam meets near zero.
void joinAtSilence(Audio& a, double searchSeconds, double fadeSeconds) {
    const size_t n = a.frames();
    if (n < 4)
        return;
    const size_t search = std::clamp<size_t>(static_cast<size_t>(searchSeconds * a.rate), 1, n);
    // Loudness of the step into each frame, over every channel: a quiet step is a zero crossing
    // of every channel at once, or as near to one as the music offers.
    size_t best = 0;
    double quietest = 1e9;
    for (size_t k = 0; k < search; ++k) {
        double level = 0;
        for (const auto& c : a.channels)
            level += std::abs(c[k]) + std::abs(c[(k + n - 1) % n]);
        if (level < quietest) {
            quietest = level;
            best = k;
        }
    }
    for (auto& c : a.channels)
        std::rotate(c.begin(), c.begin() + static_cast<std::ptrdiff_t>(best), c.end());
    // At most half the sound, so the fade-in and the fade-out never overlap.
    const auto m = std::clamp<size_t>(static_cast<size_t>(fadeSeconds * a.rate), 1, n / 2);
    for (auto& c : a.channels)
        for (size_t i = 0; i < m; ++i) {
            const auto g = static_cast<float>(i) / static_cast<float>(m);
            c[i] *= g;
            c[n - 1 - i] *= g;
        }
}

} // namespace soundgen
