#pragma once

// Measuring instead of listening: length, peak and RMS levels, and how a loop joins, with the
// limits every sound of the game must keep; and a picture of the waveform to look at.

#include "mixing.h"

#include <string>
#include <vector>

namespace soundgen {

enum class Kind { Effect, Loop, Once };

struct Measures {
    double seconds = 0;
    double peakDb = -200, rmsDb = -200; // dBFS
    double seamJump = 0;                // loops: step from the last sample to the first, full scale 1
    double seamAround = 0;              // loops: largest step within 10 ms either side of the seam
};

// Measured on the 16-bit samples the WAV file holds.
Measures measure(const Audio& a);
// What breaks the limits of the kind: effects 0.1-1.5 s with a peak from -12 to -1 dBFS; loops
// 30-90 s; every sound peaks below -1 dBFS; a loop's seam steps no further than its neighbourhood.
std::vector<std::string> problems(const Measures& m, Kind kind);

// Peaks (dim) and RMS (bright) over time, one strip per channel, with lines at -1 and -12 dBFS.
void plotWaveform(const Audio& a, const std::string& path);

} // namespace soundgen
