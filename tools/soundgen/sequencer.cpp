/*
 * Renders a Score into a stereo Audio. Each note event becomes one or more layers rendered by
 * renderLayer, and drum hits use cached renders. Mix places every render into left and right with
 * constant-power panning, and also into a mono echo send. Once all events are placed, the send is
 * echoed into the pair, and master filters, levels, and joins or fades the result. A looping score
 * wraps everything that rings past the end back to its start.
 */
#include "sequencer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

namespace soundgen {

namespace {

struct Mix {
    std::vector<float> left, right, send;
    int rate;
    bool wrap;

    Mix(size_t frames, int r, bool w) : left(frames), right(frames), send(frames), rate(r), wrap(w) {}

    void place(const std::vector<float>& mono, double seconds, double gain, double pan, double echo) {
        auto start = static_cast<size_t>(std::lround(seconds * rate));
        if (wrap)
            start %= left.size();
        // Constant power, unity in the middle.
        const double angle = (std::clamp(pan, -1.0, 1.0) + 1.0) * std::numbers::pi / 4;
        // The angle runs from 0 to pi/2: pan 0 gives cos = sin = sqrt(2)/2, and times sqrt(2) that
        // is unity on each side; pan -1 gives sqrt(2) on the left and nothing on the right.
        addInto(left, mono, start, static_cast<float>(gain * std::cos(angle) * std::numbers::sqrt2), wrap);
        addInto(right, mono, start, static_cast<float>(gain * std::sin(angle) * std::numbers::sqrt2), wrap);
        if (echo > 0)
            addInto(send, mono, start, static_cast<float>(gain * echo), wrap);
    }
};

std::vector<Layer> noteLayers(const Instrument& inst, const Event& ev, const Score& score) {
    Layer base = inst.tone;
    // The written length in seconds times the gate, at least 10 ms. At 120 bpm with 4 steps per
    // beat, two steps at gate 0.5 sound 0.25 * 0.5 = 0.125 s.
    base.dur = std::max(0.01, (score.stepTime(ev.step + ev.length) - score.stepTime(ev.step)) * inst.gate);
    base.gain *= ev.velocity;
    // An arpeggio becomes one layer pitched at the first note, with each note given as its
    // semitone offset from that note, stepping every arp seconds.
    if (inst.arp > 0 && ev.notes.size() > 1) {
        base.freq = midiFrequency(ev.notes[0]);
        base.steps.clear();
        for (const int n : ev.notes)
            base.steps.push_back(n - ev.notes[0]);
        base.stepTime = inst.arp;
        base.cycle = true;
        return {base};
    }
    std::vector<Layer> out;
    for (const int n : ev.notes) {
        Layer l = base;
        l.freq = midiFrequency(n);
        // Dividing by the square root of the note count keeps a chord's power near that of one
        // note: each note of a triad gets about 0.577. A kit event has no notes and yields no
        // layers.
        l.gain /= std::sqrt(static_cast<double>(ev.notes.size()));
        out.push_back(l);
    }
    return out;
}

class Drums {
public:
    Drums(const Kit& kit, int rate) : kit_(kit), rate_(rate) {}

    void play(Mix& mix, const Instrument& inst, const Hit& hit, double seconds) {
        auto& rendered = cache_[hit.drum];
        const auto& layers = kit_.hit(hit.drum);
        // A letter's layers are rendered on its first hit and reused for every later one.
        if (rendered.empty())
            for (const Layer& l : layers)
                rendered.push_back(renderLayer(l, rate_));
        for (size_t i = 0; i < layers.size(); ++i)
            mix.place(rendered[i], seconds + layers[i].at, inst.tone.gain * hit.velocity,
                      inst.tone.pan + layers[i].pan, inst.echo);
    }

private:
    const Kit& kit_;
    int rate_;
    std::map<char, std::vector<std::vector<float>>> cache_; // every hit of a letter sounds the same
};

void master(Audio& a, const Score& score) {
    for (auto& c : a.channels) {
        // Filtered circularly when looping, so the filter state at the seam matches from end to
        // start.
        highPass(c, 25, a.rate, a.loops);
        lowPass(c, score.lowpass, a.rate, a.loops);
    }
    // Levelled after filtering, so the RMS is measured on the final tone.
    normaliseRms(a, musicRmsDb, musicCeilingDb);
    if (a.loops)
        joinAtSilence(a, 0.02, 0.0015);
    else
        fadeOut(a, 0.05);
}

} // namespace

Audio renderScore(const Score& score, const Kit& kit, int rate) {
    // 64 steps at 120 bpm and 4 steps per beat last 8 s, which is 352800 frames at 44100 Hz. A
    // one-shot gets the tail on top so that notes and echo can ring out.
    auto frames = static_cast<size_t>(std::lround(score.length() * rate));
    if (!score.loop)
        frames += static_cast<size_t>(std::lround(score.tail * rate));
    Mix mix(frames, rate, score.loop);
    Drums drums(kit, rate);
    for (const Event& ev : score.events) {
        const Instrument& inst = score.instruments[ev.instrument];
        const double at = score.stepTime(ev.step);
        for (const Hit& hit : ev.hits)
            drums.play(mix, inst, hit, at);
        for (const Layer& l : noteLayers(inst, ev, score))
            mix.place(renderLayer(l, rate), at, 1.0, l.pan, inst.echo);
    }
    // Delay in beats converted to frames: 0.75 beat at 120 bpm is 0.375 s, which lround makes
    // 16538 frames at 44100 Hz.
    const auto delay = static_cast<size_t>(std::lround(score.echoBeats * 60.0 / score.tempo * rate));
    // Runs only after every event has been placed, so the send is complete.
    addEcho(mix.send, mix.left, mix.right, delay, score.echoFeedback, score.loop);
    Audio a;
    a.rate = rate;
    a.loops = score.loop;
    a.channels.push_back(std::move(mix.left));
    a.channels.push_back(std::move(mix.right));
    master(a, score);
    return a;
}

} // namespace soundgen
