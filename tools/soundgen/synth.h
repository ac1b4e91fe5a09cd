#pragma once

// The voice of every sound: one oscillator (plus an optional detuned twin) through an envelope and
// a filter, with pitch slides, arpeggio steps, vibrato and tremolo. Same layer, same samples.

#include "text.h"

#include <cstdint>
#include <vector>

namespace soundgen {

enum class Wave { Square, Triangle, Saw, Sine, Noise, Metal };
enum class FilterKind { None, LowPass, HighPass, BandPass };

// Times in seconds, sustain 0..1. Every segment ends exactly where the next begins, and the release
// ends at exactly zero, so no envelope clicks.
struct Envelope {
    double attack = 0.005, decay = 0.1, sustain = 0.7, release = 0.05;
    double level(double t, double gate) const;
};

struct Layer {
    Wave wave = Wave::Square;
    double duty = 0.5, dutyTo = -1;     // pulse width 0..1; dutyTo < 0: fixed
    double at = 0, dur = 0.1;           // start and gate, seconds
    double freq = 440, freqTo = -1;     // Hz (noise: clock rate); freqTo < 0: no slide
    double slide = -1;                  // seconds of the exponential slide; < 0: the gate
    std::vector<double> steps;          // semitone offsets played in turn (arpeggio)
    double stepTime = 0.05;             // seconds per step
    bool cycle = false;                 // steps repeat; otherwise the last one holds
    double vibRate = 0, vibDepth = 0;   // Hz, semitones
    double vibDelay = 0;                // seconds before vibrato fades in
    double tremRate = 0, tremDepth = 0; // Hz, 0..1
    double bend = 0, bendTime = 0.05;   // starts `bend` semitones off, settles in bendTime
    double detune = 0;                  // cents of a twin oscillator; 0: none
    FilterKind filter = FilterKind::None;
    double cutoff = 1000, cutoffTo = -1, q = 0.7;
    double gain = 1, pan = 0; // linear; -1 left .. 1 right
    std::uint32_t seed = 1;   // noise register start
    Envelope env;
};

// Reads the wave word and the key=value words shared by effect layers and instruments.
Layer parseLayer(const std::string& wave, Params& params, const std::string& where);

// Mono samples of the layer from its own start (its `at` is the caller's business):
// (dur + release) seconds at `rate`.
std::vector<float> renderLayer(const Layer& layer, int rate);

} // namespace soundgen
