/*
 * Turns a score text file into a Score of timed events. Parser reads every line first, storing
 * settings, instruments and named patterns, and collecting the song's entries. Only then are the
 * settings checked and the song entries expanded in order, so a song may name patterns defined
 * later in the file. Each pattern holds one token list per instrument. append walks those lists
 * step by step, and place turns each token into an Event; a "-" lengthens the note still open for
 * that voice.
 */
#include "score.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>

namespace soundgen {

double Score::stepTime(int step) const {
    // At 120 bpm and 4 steps per beat, a step is 0.125 s. With swing 0.1, step 3 starts at 0.375 +
    // 0.0125 = 0.3875 s.
    const double stepLength = 60.0 / tempo / stepsPerBeat;
    // The final step (step == steps) is never swung, so the score's length stays exact even when
    // it has an odd number of steps.
    const double late = (step % 2 == 1 && step < steps) ? swing * stepLength : 0.0;
    return step * stepLength + late;
}

namespace {

struct Pattern {
    std::map<int, std::vector<std::string>> voices; // by instrument
    // Lets a "like" pattern tell its inherited voices from the ones it has rewritten, so that the
    // first line for a voice replaces the inherited tokens instead of adding to them.
    std::set<int> written;                          // voices given in this pattern, not inherited
    int length = 0;
    std::string lastLine; // where a mismatch in length is reported
};

struct SongEntry {
    std::string pattern;
    int transpose = 0, repeat = 1;
    std::string where;
};

const std::map<std::string, std::vector<int>>& chords() {
    // Semitone offsets above the root, in ascending order; note() relies on that order for its
    // range check.
    static const std::map<std::string, std::vector<int>> table = {
        {"maj", {0, 4, 7}},   {"min", {0, 3, 7}},     {"dim", {0, 3, 6}},      {"aug", {0, 4, 8}},
        {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}},  {"maj7", {0, 4, 7, 11}}, {"sus2", {0, 2, 7}},
        {"sus4", {0, 5, 7}},  {"5", {0, 7}},          {"oct", {0, 12}},        {"6", {0, 4, 7, 9}},
        {"m6", {0, 3, 7, 9}}, {"add9", {0, 4, 7, 14}}};
    return table;
}

SongEntry songEntry(const std::string& word, const std::string& where) {
    // "B+2*3" splits at the star into repeat 3 and "B+2", then at the sign into transpose +2 and
    // pattern "B". Because the first '+' or '-' splits the word, a pattern named in a song cannot
    // contain either.
    SongEntry e{word, 0, 1, where};
    const auto star = word.find('*');
    if (star != std::string::npos) {
        e.repeat = static_cast<int>(number(word.substr(star + 1), where));
        e.pattern = word.substr(0, star);
    }
    const auto sign = e.pattern.find_first_of("+-");
    if (sign != std::string::npos) {
        e.transpose = static_cast<int>(number(e.pattern.substr(sign), where));
        e.pattern.erase(sign);
    }
    if (e.pattern.empty() || e.repeat < 1 || e.repeat > 64 || std::abs(e.transpose) > 24)
        throw Error(where + ": bad song entry \"" + word + "\"");
    return e;
}

bool isDirective(const std::string& word) {
    // Instrument names may not be one of these words, because read() treats them as settings or
    // commands before it looks for voice lines.
    static const std::set<std::string> words = {"tempo", "steps",   "swing",      "loop",    "tail",
                                                "echo",  "lowpass", "instrument", "pattern", "song"};
    return words.count(word) > 0;
}

// Settings that would make no music, or an echo that never dies, are mistakes.
void checkSettings(const Score& s, const std::string& path) {
    // Runs once every line has been read, so the last value written for each setting is the one
    // checked.
    if (s.tempo < 20 || s.tempo > 400 || s.stepsPerBeat < 1 || s.stepsPerBeat > 16 || s.swing < 0 ||
        s.swing >= 0.5 || s.tail < 0 || s.tail > 10 || s.echoBeats <= 0 || s.echoFeedback < 0 ||
        s.echoFeedback > 0.9 || s.lowpass < 200)
        throw Error(path + ": a setting is out of range (tempo 20-400, steps 1-16, swing 0-0.5, tail 0-10 s, "
                           "echo feedback 0-0.9, lowpass from 200 Hz)");
}

class Parser {
public:
    Parser(std::string path, std::string kitLetters) : path_(std::move(path)), kit_(std::move(kitLetters)) {}

    Score parse() {
        for (const Line& line : readLines(path_))
            read(line, path_ + ":" + std::to_string(line.number));
        // Song lines accumulate across the file; with none, there is nothing to render.
        if (song_.empty())
            throw Error(path_ + ": no song");
        checkSettings(score_, path_);
        for (const SongEntry& e : song_)
            append(e);
        return std::move(score_);
    }

private:
    void read(const Line& line, const std::string& where) {
        const std::string& word = line.words[0];
        if (word == "instrument") {
            instrument(line, where);
        } else if (word == "pattern") {
            startPattern(line, where);
        } else if (word == "song") {
            // Clearing the current pattern makes any voice line after a song line fail as
            // unreadable.
            current_.clear();
            for (size_t i = 1; i < line.words.size(); ++i)
                song_.push_back(songEntry(line.words[i], where));
        } else if (!setting(line, where) && !voiceLine(line, where)) {
            throw Error(where + ": cannot read \"" + word + "\"");
        }
    }

    bool setting(const Line& line, const std::string& where) {
        const auto& w = line.words;
        const auto value = [&](size_t i) {
            if (i >= w.size())
                throw Error(where + ": " + w[0] + " lacks a value");
            return number(w[i], where);
        };
        if (w[0] == "tempo")
            score_.tempo = value(1);
        else if (w[0] == "steps")
            score_.stepsPerBeat = value(1);
        else if (w[0] == "swing")
            score_.swing = value(1);
        else if (w[0] == "loop")
            score_.loop = w.size() == 2 && w[1] == "on";
        else if (w[0] == "tail")
            score_.tail = value(1);
        else if (w[0] == "echo")
            score_.echoBeats = value(1), score_.echoFeedback = value(2);
        else if (w[0] == "lowpass")
            score_.lowpass = value(1);
        else
            return false;
        return true;
    }

    void instrument(const Line& line, const std::string& where) {
        // The name must be new and must not collide with a directive; the wave word is required.
        if (line.words.size() < 3 || find(line.words[1]) >= 0 || isDirective(line.words[1]))
            throw Error(where + ": instrument NAME WAVE key=value..., each name once, not a setting's name");
        Instrument inst;
        inst.name = line.words[1];
        // A kit instrument takes only gain and pan from its parameters; any other wave word builds
        // a full layer through parseLayer.
        inst.kit = line.words[2] == "kit";
        Params p(line.words, 3, where);
        inst.echo = p.number("echo", 0);
        inst.arp = p.number("arp", 0);
        inst.gate = p.number("gate", 1);
        if (inst.kit) {
            inst.tone.gain = p.number("gain", 1);
            inst.tone.pan = p.number("pan", 0);
        } else {
            inst.tone = parseLayer(line.words[2], p, where);
        }
        p.finish();
        score_.instruments.push_back(std::move(inst));
    }

    // "pattern NAME" or "pattern NAME like OTHER": the second starts from OTHER's voices, and
    // each voice it writes replaces the inherited one.
    void startPattern(const Line& line, const std::string& where) {
        const auto& w = line.words;
        // Only two forms are accepted: two words, or four words with "like" as the third.
        const bool like = w.size() == 4 && w[2] == "like";
        if ((w.size() != 2 && !like) || patterns_.count(w[1]))
            throw Error(where + ": expected \"pattern NAME [like OTHER]\", each name once");
        current_ = w[1];
        Pattern& p = patterns_[current_];
        if (like) {
            // Only patterns that appear earlier in the file can be inherited from.
            const auto other = patterns_.find(w[3]);
            if (other == patterns_.end())
                throw Error(where + ": no pattern " + w[3] + " before this one");
            p.voices = other->second.voices;
            // Measures right away, so a pattern that inherits everything and rewrites nothing
            // still has a length and a line to report.
            measure(p, where);
        }
    }

    bool voiceLine(const Line& line, const std::string& where) {
        const int voice = find(line.words[0]);
        // Returns false rather than throwing, so read() reports the word as unreadable.
        if (voice < 0 || current_.empty())
            return false;
        Pattern& p = patterns_[current_];
        auto& tokens = p.voices[voice];
        // A voice's first line in this pattern clears its tokens; further lines for the same voice
        // continue it.
        if (p.written.insert(voice).second)
            tokens.clear();
        const size_t before = tokens.size();
        for (size_t i = 1; i < line.words.size(); ++i)
            expand(line.words[i], tokens, where);
        // Only the tokens this line added are checked, so an error names the line that wrote them.
        for (size_t i = before; i < tokens.size(); ++i)
            check(voice, tokens[i], where);
        measure(p, where);
        return true;
    }

    // Reads a token as the song will, so that a mistake names the line it is on.
    void check(int voice, const std::string& token, const std::string& where) const {
        if (token == "-" || token == ".")
            return;
        Event scratch;
        if (score_.instruments[voice].kit)
            hits(token, where);
        else
            note(scratch, token, 0, where);
    }

    // "|" only guides the eye; "X*N" is X written N times.
    static void expand(const std::string& word, std::vector<std::string>& tokens, const std::string& where) {
        if (word == "|")
            return;
        // "C4*3" gives C4 C4 C4, and "-*4" gives four holds. atoi yields 0 for a count that is not
        // a number, so the word is rejected like any other count outside 1-256.
        const auto star = word.rfind('*');
        if (star == std::string::npos) {
            tokens.push_back(word);
            return;
        }
        const int count = std::atoi(word.c_str() + star + 1);
        if (star == 0 || count < 1 || count > 256)
            throw Error(where + ": bad repeat \"" + word + "\"");
        tokens.insert(tokens.end(), static_cast<size_t>(count), word.substr(0, star));
    }

    // The voices of a pattern must come out the same length; that is checked when the song uses it,
    // naming the pattern's last line.
    static void measure(Pattern& p, const std::string& where) {
        int longest = 0;
        for (const auto& [voice, tokens] : p.voices)
            longest = std::max(longest, static_cast<int>(tokens.size()));
        p.length = longest;
        p.lastLine = where;
    }

    int find(const std::string& name) const {
        for (size_t i = 0; i < score_.instruments.size(); ++i)
            if (score_.instruments[i].name == name)
                return static_cast<int>(i);
        return -1;
    }

    void append(const SongEntry& e) {
        const auto it = patterns_.find(e.pattern);
        if (it == patterns_.end())
            throw Error(e.where + ": no pattern " + e.pattern);
        const Pattern& p = it->second;
        // resize keeps the entries already there, so a "-" at the start of a pattern extends the
        // note left open by the previous pattern.
        open_.resize(score_.instruments.size(), -1);
        // Voices of unequal length are reported here, at the pattern's last line, because a later
        // line may still even them out.
        for (const auto& [voice, tokens] : p.voices)
            if (static_cast<int>(tokens.size()) != p.length)
                throw Error(p.lastLine + ": in pattern " + e.pattern + ", " + score_.instruments[voice].name +
                            " has " + std::to_string(tokens.size()) + " steps, not " +
                            std::to_string(p.length));
        for (int r = 0; r < e.repeat; ++r) {
            for (size_t v = 0; v < score_.instruments.size(); ++v) {
                const auto voice = p.voices.find(static_cast<int>(v));
                for (int s = 0; s < p.length; ++s) {
                    // An instrument missing from the pattern rests for every one of its steps.
                    const std::string& token = voice == p.voices.end() ? rest_ : voice->second[s];
                    place(static_cast<int>(v), score_.steps + s, token, e.transpose, e.where);
                }
            }
            // Events are appended repeat by repeat, and within each repeat voice by voice, so they
            // are not ordered by time.
            score_.steps += p.length;
        }
    }

    void place(int voice, int step, const std::string& token, int transpose, const std::string& where) {
        int& open = open_[voice];
        if (token == "-") {
            // A hold after a rest, after a drum hit or at the very start has no open note and is
            // dropped. For example, "C4 - - ." gives one event three steps long.
            if (open >= 0)
                ++score_.events[open].length;
            return;
        }
        open = -1;
        if (token == ".")
            return;
        Event ev;
        ev.instrument = voice;
        ev.step = step;
        if (score_.instruments[voice].kit) {
            ev.hits = hits(token, where);
        } else {
            note(ev, token, transpose, where);
            // The new event's index is the current size, because it is pushed just below. Kit
            // events are never opened, so "-" cannot lengthen them.
            open = static_cast<int>(score_.events.size());
        }
        score_.events.push_back(std::move(ev));
    }

    static void note(Event& ev, std::string token, int transpose, const std::string& where) {
        if (token.back() == '!' || token.back() == '?') {
            ev.velocity = token.back() == '!' ? 1.35 : 0.55;
            token.pop_back();
        }
        std::vector<int> shape = {0};
        if (const auto colon = token.find(':'); colon != std::string::npos) {
            const auto chord = chords().find(token.substr(colon + 1));
            if (chord == chords().end())
                throw Error(where + ": unknown chord in \"" + token + "\"");
            shape = chord->second;
            token.erase(colon);
        }
        const int root = noteNumber(token);
        if (root < 0)
            throw Error(where + ": not a note: \"" + token + "\"");
        for (const int offset : shape)
            ev.notes.push_back(root + transpose + offset);
        // The shape is ascending, so front and back are the lowest and highest notes. With a +2
        // transposition, C4:maj sounds the root + 2, + 6 and + 9.
        if (ev.notes.front() < 12 || ev.notes.back() > 120)
            throw Error(where + ": \"" + token + "\" transposed leaves the range C0-C9");
    }

    std::vector<Hit> hits(const std::string& token, const std::string& where) const {
        std::vector<Hit> out;
        for (const char c : token) {
            // "Kh!" gives K at 1.0 and H at 0.5 * 1.35 = 0.675. A "!" or "?" with no hit before it
            // is looked up as a drum letter.
            if ((c == '!' || c == '?') && !out.empty()) {
                out.back().velocity *= c == '!' ? 1.35 : 0.55;
                continue;
            }
            const char drum = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            // Letters are upper-cased before the lookup, so the kit letters are matched in upper
            // case.
            if (kit_.find(drum) == std::string::npos)
                throw Error(where + ": no drum \"" + std::string(1, c) + "\" in the kit");
            out.push_back({drum, std::isupper(static_cast<unsigned char>(c)) ? 1.0 : 0.5});
        }
        return out;
    }

    std::string path_, kit_, current_;
    const std::string rest_ = ".";
    Score score_;
    std::map<std::string, Pattern> patterns_;
    std::vector<SongEntry> song_;
    // Kept across song entries, so a note can be held over a pattern boundary.
    std::vector<int> open_; // the event a "-" extends, by voice; -1 none
};

} // namespace

Score parseScore(const std::string& path, const std::string& kitLetters) {
    return Parser(path, kitLetters).parse();
}

} // namespace soundgen
