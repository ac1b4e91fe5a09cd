#pragma once

// Sample buffers and what is done to a whole sound: placing voices, filters, echo, levels.
// A looping sound is processed as a circle: whatever rings past its end sounds again at its start,
// and filters and echoes start in the state they end in, so the loop joins without a seam.

#include <cstddef>
#include <vector>

namespace soundgen {

struct Audio {
    int rate = 44100;
    bool loops = false;
    std::vector<std::vector<float>> channels; // equal lengths, samples in -1..1

    size_t frames() const { return channels.empty() ? 0 : channels[0].size(); }
};

// Adds `src` * gain into `dst` from `start`; past the end it wraps when `wrap`, else it is cut.
void addInto(std::vector<float>& dst, const std::vector<float>& src, size_t start, float gain, bool wrap);

// One-pole filters, cutoff in Hz.
void highPass(std::vector<float>& x, double cutoff, int rate, bool circular);
void lowPass(std::vector<float>& x, double cutoff, int rate, bool circular);

// Ping-pong echo of a mono send into a stereo pair added to `left` and `right`.
void addEcho(const std::vector<float>& send, std::vector<float>& left, std::vector<float>& right,
             size_t delay, double feedback, bool circular);

double peakOf(const Audio& a);
double rmsOf(const Audio& a);
double toDb(double level);
double fromDb(double db);

// Scales the whole sound so that its peak is `db` dBFS.
void normalisePeak(Audio& a, double db);
// Scales the whole sound to an RMS of `db` dBFS, then rounds off the peaks smoothly so that none
// reaches `ceilingDb`.
void normaliseRms(Audio& a, double db, double ceilingDb);
// Fades the last `seconds` to silence (for sounds that play once).
void fadeOut(Audio& a, double seconds);
// For a loop: turns the circle so that it starts at its quietest moment within the first
// `searchSeconds`, then eases the first and last `fadeSeconds` to zero, so that a player that
// starts the file from silence, or joins its end to its start, meets no step.
void joinAtSilence(Audio& a, double searchSeconds, double fadeSeconds);

} // namespace soundgen
