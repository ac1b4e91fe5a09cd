// Makes the game's sounds: effects from sources/effects/NAME.sfx, music from sources/music/NAME.score
// with the drum kit sources/drums.kit, each written as out/NAME.wav. Same sources, same bytes:
// nothing here reads the clock or an unseeded random source.
//
//   soundgen --sources DIR --out DIR [--only NAME]... [--report] [--plots DIR]
//
// --report prints each sound's measures and fails when one breaks the limits (report.h);
// --plots draws each waveform to DIR/NAME.png.

#include "effects.h"
#include "kit.h"
#include "report.h"
#include "score.h"
#include "sequencer.h"
#include "wav.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>
#include <thread>

namespace fs = std::filesystem;
using namespace soundgen;

namespace {

// Filled by parseArgs. An empty plots means no plots, and an empty only means every sound.
struct Options {
    std::string sources, out, plots;
    std::set<std::string> only;
    bool report = false;
};

struct Source {
    std::string name, path;
    bool music = false;
};

// Each flag with a value takes the next argument. A flag given last without its value, or any
// other word, fails the whole parse. A repeated flag keeps its last value.
bool parseArgs(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string key = argv[i];
        const bool hasValue = i + 1 < argc;
        if (key == "--report")
            o.report = true;
        else if (key == "--sources" && hasValue)
            o.sources = argv[++i];
        else if (key == "--out" && hasValue)
            o.out = argv[++i];
        else if (key == "--plots" && hasValue)
            o.plots = argv[++i];
        else if (key == "--only" && hasValue)
            o.only.insert(argv[++i]);
        else
            return false;
    }
    return !o.sources.empty() && !o.out.empty();
}

std::vector<Source> findSources(const Options& o) {
    std::vector<Source> out;
    // Both folders are looked up under the sources folder, each by its own extension. A missing
    // folder stops the run even when --only asks just for sounds from the other.
    for (const auto& [folder, extension, music] :
         {std::tuple{"effects", ".sfx", false}, std::tuple{"music", ".score", true}}) {
        const fs::path dir = fs::path(o.sources) / folder;
        if (!fs::is_directory(dir))
            throw Error(dir.string() + ": no such folder");
        for (const auto& entry : fs::directory_iterator(dir))
            if (entry.path().extension() == extension)
                out.push_back({entry.path().stem().string(), entry.path().string(), music});
    }
    // Sorted by name, so the order of making and printing does not depend on how the directory
    // lists its entries.
    std::sort(out.begin(), out.end(), [](const Source& a, const Source& b) { return a.name < b.name; });
    // Checked before run filters the list, so a misspelt name is an error instead of a run that
    // makes nothing.
    for (const std::string& name : o.only)
        if (std::none_of(out.begin(), out.end(), [&](const Source& s) { return s.name == name; }))
            throw Error("no source for the sound " + name);
    return out;
}

// What one worker hands back. fine is cleared by an error or by any broken limit.
struct Outcome {
    std::string line; // measures, when asked for
    std::string error;
    bool fine = true;
};

std::string reportLine(const Source& s, const Audio& a, Kind kind, bool& fine) {
    const Measures m = measure(a);
    char text[160];
    std::snprintf(text, sizeof text, "%-24s %6.2f s  peak %6.1f dBFS  rms %6.1f dBFS", s.name.c_str(),
                  m.seconds, m.peakDb, m.rmsDb);
    std::string line = text;
    if (kind == Kind::Loop) {
        std::snprintf(text, sizeof text, "  seam %.4f (around %.4f)", m.seamJump, m.seamAround);
        line += text;
    }
    // One "! ..." per broken limit for this kind. fine is only ever cleared here, never set back.
    for (const std::string& f : problems(m, kind)) {
        line += "  ! " + f;
        fine = false;
    }
    return line;
}

// Never throws. An error from reading, rendering or writing becomes the outcome's error, so one
// bad source does not stop the others.
Outcome make(const Source& s, const Options& o, const Kit* kit) {
    Outcome out;
    try {
        Audio audio;
        Kind kind = Kind::Effect;
        if (s.music) {
            // kit is non-null here, because run loads it whenever any source is music. Scores
            // render at 44100 Hz; effects use the rate in their file.
            audio = renderScore(parseScore(s.path, kit->letters()), *kit, 44100);
            // Whether a score loops decides which limits it is held to and whether the seam
            // figures are printed.
            kind = audio.loops ? Kind::Loop : Kind::Once;
        } else {
            audio = renderEffect(parseEffect(s.path));
        }
        writeWav((fs::path(o.out) / (s.name + ".wav")).string(), audio);
        if (!o.plots.empty())
            plotWaveform(audio, (fs::path(o.plots) / (s.name + ".png")).string());
        if (o.report)
            out.line = reportLine(s, audio, kind, out.fine);
    } catch (const std::exception& e) {
        out.error = e.what();
        out.fine = false;
    }
    return out;
}

// Sounds are independent, so they are made side by side; each one's bytes do not depend on that.
std::vector<Outcome> makeAll(const std::vector<Source>& sources, const Options& o, const Kit* kit) {
    // One slot per source, written only by the worker that took that index. Results therefore stay
    // in source order without a lock.
    std::vector<Outcome> outcomes(sources.size());
    std::atomic<size_t> next{0};
    const auto work = [&] {
        // next++ hands each index to exactly one worker; a worker stops at the first index past
        // the end.
        for (size_t i; (i = next++) < sources.size();)
            outcomes[i] = make(sources[i], o, kit);
    };
    // hardware_concurrency may report 0; the clamp gives at least 1 worker and at most 4.
    const size_t workers = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, 4);
    std::vector<std::thread> threads;
    // Starts at 1 because the calling thread is a worker too: 3 sources with 4 allowed start 2
    // extra threads.
    for (size_t t = 1; t < std::min(workers, sources.size()); ++t)
        threads.emplace_back(work);
    work();
    for (std::thread& t : threads)
        t.join();
    return outcomes;
}

// The kit is loaded only when a music source is left after filtering, so an effects-only run needs
// no drums.kit.
int run(const Options& o) {
    std::vector<Source> sources = findSources(o);
    // Filtered only after findSources has checked that every asked-for name exists.
    if (!o.only.empty())
        std::erase_if(sources, [&](const Source& s) { return !o.only.count(s.name); });
    fs::create_directories(o.out);
    if (!o.plots.empty())
        fs::create_directories(o.plots);
    std::unique_ptr<Kit> kit;
    if (std::any_of(sources.begin(), sources.end(), [](const Source& s) { return s.music; }))
        kit = std::make_unique<Kit>(Kit::load((fs::path(o.sources) / "drums.kit").string()));
    bool fine = true;
    // Printed after all the work ends and in source order, so lines from different threads never
    // interleave. Every outcome is printed, even after a failure.
    for (const Outcome& out : makeAll(sources, o, kit.get())) {
        if (!out.line.empty())
            std::printf("%s\n", out.line.c_str());
        if (!out.error.empty())
            std::fprintf(stderr, "soundgen: %s\n", out.error.c_str());
        fine = fine && out.fine;
    }
    return fine ? 0 : 1;
}

} // namespace

// Exit code 2 for bad arguments; 1 for a failed sound or a run-level error such as a missing
// folder or kit; 0 otherwise.
int main(int argc, char** argv) {
    Options o;
    if (!parseArgs(argc, argv, o)) {
        std::fprintf(stderr,
                     "usage: soundgen --sources DIR --out DIR [--only NAME]... [--report] [--plots DIR]\n");
        return 2;
    }
    try {
        return run(o);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "soundgen: %s\n", e.what());
        return 1;
    }
}
