/*
 * Renders one sound layer to mono samples. parseLayer reads a wave word and key=value parameters
 * into a Layer, and renderLayer runs an Oscillator, plus a detuned twin when detune is set,
 * through an Svf and a gain ramp. Every 8 samples the helpers map time since the layer's start to
 * frequency, duty, cutoff and gain, and gain is interpolated across the block. Noise comes from a
 * shift register seeded by the layer, so equal layers give equal samples.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {

namespace {

constexpr double twoPi = 2 * std::numbers::pi;

// 1 at x = 0 down to exactly 0 at x = 1, on an exponential-looking curve.
double fall(double x) {
    // Subtracting exp(-5) and rescaling makes fall(1) exactly 0 while fall(0) stays 1; fall(0.5)
    // is about 0.076.
    static const double floor = std::exp(-5.0);
    x = std::clamp(x, 0.0, 1.0);
    return (std::exp(-5.0 * x) - floor) / (1.0 - floor);
}

// Smooths the jump of a pulse or saw edge, so high notes do not alias into a hiss.
double polyBlep(double t, double dt) {
    // t is the phase and dt the phase step per sample; only samples within one step of the wrap
    // are corrected, from -1 just after it to 1 just before it.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

struct Oscillator {
    double phase = 0;
    std::uint32_t shift = 1; // 15-bit noise register of the old sound chips
    double held = 1;

    // Masking to 15 bits and setting bit 0 keeps the register nonzero; an all-zero register would
    // shift in zeros forever.
    explicit Oscillator(Wave wave, std::uint32_t seed) : shift((seed & 0x7fff) | 1) {
        if (wave == Wave::Saw)
            phase = 0.5; // start at zero
    }

    void clockNoise(bool metal) {
        // Feedback is bit 0 XOR bit 1, or bit 6 for Metal, entering at bit 14; the output holds
        // the new bit 0 as +1 or -1.
        const std::uint32_t bit = (shift ^ (shift >> (metal ? 6 : 1))) & 1;
        shift = (shift >> 1) | (bit << 14);
        held = (shift & 1) ? 1.0 : -1.0;
    }

    double next(Wave wave, double inc, double duty) {
        const double t = phase;
        phase += inc;
        if (wave == Wave::Noise || wave == Wave::Metal) {
            // For noise, inc is the clock rate over the sample rate. Each phase wrap clocks the
            // register once, at most 16 times per sample, and any further whole cycles are
            // dropped.
            for (int i = 0; phase >= 1.0 && i < 16; ++i) {
                phase -= 1.0;
                clockNoise(wave == Wave::Metal);
            }
            phase -= std::floor(phase);
            return held;
        }
        phase -= std::floor(phase);
        switch (wave) {
        case Wave::Square: {
            // Subtracting the pulse's mean, 2*duty-1, removes its DC offset: duty 0.25 plays +1.5
            // and -0.5.
            double v = t < duty ? 1.0 : -1.0;
            v += polyBlep(t, inc);
            v -= polyBlep(std::fmod(t + 1.0 - duty, 1.0), inc);
            return v - (2.0 * duty - 1.0);
        }
        case Wave::Triangle:
            return 1.0 - 4.0 * std::abs(std::fmod(t + 0.25, 1.0) - 0.5);
        case Wave::Saw:
            return 2.0 * t - 1.0 - polyBlep(t, inc);
        default:
            return std::sin(twoPi * t);
        }
    }
};

// Topology-preserving state-variable filter: stable while its cutoff moves.
struct Svf {
    double a1 = 0, a2 = 0, a3 = 0, k = 1, s1 = 0, s2 = 0;

    void tune(double cutoff, double q, int rate) {
        // The cutoff stays between 20 Hz and 0.45 of the rate because tan grows without bound as
        // the cutoff nears half the rate.
        const double g = std::tan(std::numbers::pi * std::clamp(cutoff, 20.0, 0.45 * rate) / rate);
        k = 1.0 / std::max(q, 0.1);
        a1 = 1.0 / (1.0 + g * (g + k));
        a2 = g * a1;
        a3 = g * a2;
    }

    // With FilterKind::None the input comes back unchanged, so every sample can be run through.
    double process(double x, FilterKind kind) {
        const double v3 = x - s2;
        const double v1 = a1 * s1 + a2 * v3;
        const double v2 = s2 + a2 * s1 + a3 * v3;
        s1 = 2 * v1 - s1;
        s2 = 2 * v2 - s2;
        switch (kind) {
        case FilterKind::LowPass:
            return v2;
        case FilterKind::HighPass:
            return x - k * v1 - v2;
        case FilterKind::BandPass:
            return v1;
        default:
            return x;
        }
    }
};

double semitonesAt(const Layer& l, double t) {
    double s = 0;
    if (l.bend != 0) {
        const double x = 1.0 - std::min(1.0, t / std::max(l.bendTime, 1e-4));
        // A bend of -12 with bendTime 0.05 gives -3 semitones at t = 0.025 and 0 from 0.05 on.
        s += l.bend * x * x;
    }
    if (!l.steps.empty()) {
        const auto n = l.steps.size();
        const auto i = static_cast<size_t>(t / std::max(l.stepTime, 1e-3));
        // With steps 0,4,7 at 0.05 s, t = 0.2 gives index 4, which plays 4 when cycling and holds
        // 7 otherwise.
        s += l.steps[l.cycle ? i % n : std::min(i, n - 1)];
    }
    if (l.vibDepth != 0 && t > l.vibDelay) {
        const double fadeIn = std::min(1.0, (t - l.vibDelay) / 0.15);
        s += l.vibDepth * fadeIn * std::sin(twoPi * l.vibRate * (t - l.vibDelay));
    }
    return s;
}

double frequencyAt(const Layer& l, double t) {
    double f = l.freq;
    if (l.freqTo > 0) {
        // The slide is exponential over slide seconds, or over the gate when slide is negative,
        // then holds freqTo: 440 to 880 Hz over 0.1 s gives about 622 Hz at 0.05 s.
        const double span = l.slide > 0 ? l.slide : l.dur;
        f *= std::pow(l.freqTo / l.freq, std::min(1.0, t / std::max(span, 1e-4)));
    }
    return f * std::pow(2.0, semitonesAt(l, t) / 12.0);
}

double cutoffAt(const Layer& l, double t) {
    if (l.cutoffTo <= 0)
        return l.cutoff;
    return l.cutoff * std::pow(l.cutoffTo / l.cutoff, std::min(1.0, t / std::max(l.dur, 1e-4)));
}

Wave waveNamed(const std::string& word, const std::string& where) {
    static const std::pair<const char*, Wave> names[] = {
        {"square", Wave::Square}, {"triangle", Wave::Triangle}, {"saw", Wave::Saw},
        {"sine", Wave::Sine},     {"noise", Wave::Noise},       {"metal", Wave::Metal}};
    for (const auto& [name, wave] : names)
        if (word == name)
            return wave;
    throw Error(where + ": unknown wave \"" + word + "\"");
}

void parseFilter(Layer& l, Params& p) {
    static const std::pair<const char*, FilterKind> kinds[] = {
        {"lp", FilterKind::LowPass}, {"hp", FilterKind::HighPass}, {"bp", FilterKind::BandPass}};
    // Each of lp, hp and bp that is present overwrites the one before, so the last given in that
    // order wins; cutoffTo comes from "lpTo" and so on.
    for (const auto& [key, kind] : kinds)
        if (p.has(key)) {
            l.filter = kind;
            l.cutoff = p.number(key, l.cutoff);
            l.cutoffTo = p.number(std::string(key) + "To", -1);
        }
    l.q = p.number("q", l.q);
}

} // namespace

// Attack rises linearly to 1, then fall carries the level to sustain over decay, or straight there
// when decay is 0. After the gate, the level reached there falls to exactly 0 over release; attack
// 0.005, decay 0.1, sustain 0.7 and gate 0.1 start the release at about 0.7006.
double Envelope::level(double t, double gate) const {
    const auto held = [this](double u) {
        if (u < attack)
            return u / attack;
        return sustain + (1.0 - sustain) * fall(decay > 0 ? (u - attack) / decay : 1.0);
    };
    if (t < gate)
        return held(t);
    return held(gate) * fall((t - gate) / release);
}

// Every Params read marks its key as used, so the caller's finish() can reject the rest. The
// floors on attack and release also keep level() from dividing by zero.
Layer parseLayer(const std::string& wave, Params& p, const std::string& where) {
    Layer l;
    l.wave = waveNamed(wave, where);
    l.duty = p.number("duty", l.duty);
    l.dutyTo = p.number("dutyTo", l.dutyTo);
    l.at = p.number("at", l.at);
    l.dur = p.number("dur", l.dur);
    l.freq = p.frequency("freq", l.freq);
    l.freqTo = p.frequency("to", l.freqTo);
    l.slide = p.number("slide", l.slide);
    l.steps = p.list("steps");
    l.stepTime = p.number("step", l.stepTime);
    l.cycle = p.number("cycle", 0) != 0;
    std::tie(l.vibRate, l.vibDepth) = p.pair("vib", {0, 0});
    l.vibDelay = p.number("vibDelay", l.vibDelay);
    std::tie(l.tremRate, l.tremDepth) = p.pair("trem", {0, 0});
    std::tie(l.bend, l.bendTime) = p.pair("bend", {0, l.bendTime});
    l.detune = p.number("detune", l.detune);
    parseFilter(l, p);
    l.gain = p.number("gain", l.gain);
    l.pan = std::clamp(p.number("pan", l.pan), -1.0, 1.0);
    l.seed = static_cast<std::uint32_t>(p.number("seed", l.seed));
    // A minimum attack and release keep every note free of clicks.
    l.env.attack = std::max(0.001, p.number("attack", l.env.attack));
    l.env.decay = p.number("decay", l.env.decay);
    l.env.sustain = std::clamp(p.number("sustain", l.env.sustain), 0.0, 1.0);
    l.env.release = std::max(0.005, p.number("release", l.env.release));
    if (l.freq <= 0 || l.dur <= 0 || l.dur > 60 || l.duty <= 0 || l.duty >= 1 || l.dutyTo >= 1 ||
        l.stepTime <= 0)
        throw Error(where + ": freq, dur (up to 60 s), step and duty must be positive, duty below 1");
    return l;
}

std::vector<float> renderLayer(const Layer& l, int rate) {
    // Pitch, envelope and filter move at a control rate; the envelope is interpolated in between.
    constexpr size_t block = 8;
    // A dur of 0.1 and release of 0.05 at 44100 Hz give 6615 samples.
    const auto n = static_cast<size_t>(std::ceil((l.dur + l.env.release) * rate));
    std::vector<float> out(n);
    Oscillator osc(l.wave, l.seed), twin(l.wave, l.seed * 7 + 3);
    const double twinRatio = std::pow(2.0, l.detune / 1200.0);
    Svf svf;
    double inc = 0, duty = l.duty, from = 0, to = 0;
    for (size_t i = 0; i < n; ++i) {
        if (i % block == 0) {
            // Gain is evaluated at this block's start and the next block's start, then
            // interpolated per sample; pitch, duty and cutoff hold for the whole block.
            const double t = static_cast<double>(i) / rate, next = static_cast<double>(i + block) / rate;
            if (l.filter != FilterKind::None)
                svf.tune(cutoffAt(l, t), l.q, rate);
            inc = frequencyAt(l, t) / rate;
            if (l.dutyTo > 0)
                duty = l.duty + (l.dutyTo - l.duty) * std::min(1.0, t / l.dur);
            const auto trem = [&l](double u) {
                // Tremolo dips from full gain at u = 0 to 1 - tremDepth half a period later.
                return 1.0 - l.tremDepth * (0.5 - 0.5 * std::cos(twoPi * l.tremRate * u));
            };
            from = l.env.level(t, l.dur) * trem(t) * l.gain;
            to = l.env.level(next, l.dur) * trem(next) * l.gain;
        }
        double v = osc.next(l.wave, inc, duty);
        if (l.detune != 0)
            v = 0.5 * (v + twin.next(l.wave, inc * twinRatio, duty));
        v = svf.process(v, l.filter);
        const double k = static_cast<double>(i % block) / block;
        out[i] = static_cast<float>(v * (from + (to - from) * k));
    }
    return out;
}

} // namespace soundgen
