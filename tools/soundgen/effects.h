#pragma once

// Sound effects: a few layers started at given times, mixed in mono and brought to one peak level.
//
//   rate 22050          samples per second
//   peak -3             peak level in dBFS
//   length 0.4          seconds; default: until the last layer has died away
//   layer WAVE key=value...   (see synth.h; `at` places the layer)

#include "mixing.h"
#include "synth.h"

#include <string>

namespace soundgen {

struct Effect {
    int rate = 22050;
    double peakDb = -3;
    double length = -1;
    std::vector<Layer> layers;
};

// Throws Error naming the file and line of a mistake.
Effect parseEffect(const std::string& path);
Audio renderEffect(const Effect& effect);

} // namespace soundgen
