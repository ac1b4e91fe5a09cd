/*
 * Reads an effect description line by line and renders it to one mono channel. parseEffect fills
 * an Effect and checks it as a whole only at the end. renderEffect mixes the layers at their start
 * times, then filters, fades and normalises, in that order.
 */
#include "effects.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

Effect parseEffect(const std::string& path) {
    Effect e;
    for (const Line& line : readLines(path)) {
        const std::string where = path + ":" + std::to_string(line.number);
        const std::string& word = line.words[0];
        const bool oneValue = line.words.size() == 2;
        if (word == "layer" && line.words.size() >= 2) {
            Params p(line.words, 2, where);
            e.layers.push_back(parseLayer(line.words[1], p, where));
            p.finish();
        } else if (word == "rate" && oneValue) {
            e.rate = static_cast<int>(number(line.words[1], where));
        } else if (word == "peak" && oneValue) {
            e.peakDb = number(line.words[1], where);
        } else if (word == "length" && oneValue) {
            e.length = number(line.words[1], where);
        } else {
            throw Error(where + ": cannot read \"" + word + "\"");
        }
    }
    // Checked after all lines, so line order does not matter. Length is bounded only from above;
    // zero or less keeps the automatic length.
    if (e.layers.empty() || e.rate < 8000 || e.rate > 96000 || e.peakDb > -1 || e.length > 10)
        throw Error(path + ": an effect needs layers, a rate of 8000-96000, a peak below -1 dBFS and "
                           "at most 10 s");
    return e;
}

Audio renderEffect(const Effect& e) {
    double seconds = e.length;
    // Without a positive length the sound lasts to the latest layer end plus its release: at 0.1
    // s, 0.2 s long with 0.3 s release gives 0.6 s.
    if (seconds <= 0)
        for (const Layer& l : e.layers)
            seconds = std::max(seconds, l.at + l.dur + l.env.release);
    Audio a;
    a.rate = e.rate;
    a.channels.assign(1, std::vector<float>(static_cast<size_t>(std::ceil(seconds * e.rate))));
    for (const Layer& l : e.layers)
        addInto(a.channels[0], renderLayer(l, e.rate), static_cast<size_t>(std::lround(l.at * e.rate)), 1.0f,
                false);
    // The filter and the 5 ms fade come before the gain, so the peak set is that of the finished
    // sound.
    highPass(a.channels[0], 20, e.rate, false);
    fadeOut(a, 0.005);
    normalisePeak(a, e.peakDb);
    return a;
}

} // namespace soundgen
