/*
 * Turns source text into words and checked numbers. readLines splits a file into numbered,
 * non-empty word lists with comments cut, while noteNumber and midiFrequency map note names to Hz.
 * Params holds one line's key=value words. Each Params reader records the key it consumed, so
 * finish(), called after all reads, can reject any key no reader asked for. All failures throw
 * Error carrying the location text the caller passed in.
 */
#include "text.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace soundgen {

std::vector<Line> readLines(const std::string& path) {
    std::ifstream in(path);
    if (!in)
        throw Error(path + ": cannot be read");
    std::vector<Line> lines;
    std::string text;
    // Blank and comment-only lines still advance number, so messages name the real file line.
    for (int number = 1; std::getline(in, text); ++number) {
        // "#" opens a comment only at the start of a word: "F#5" is a note.
        for (size_t i = 0; i < text.size(); ++i)
            if (text[i] == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(text[i - 1])))) {
                text.erase(i);
                break;
            }
        std::istringstream words(text);
        Line line{number, {}};
        for (std::string w; words >> w;)
            line.words.push_back(w);
        if (!line.words.empty())
            lines.push_back(std::move(line));
    }
    return lines;
}

int noteNumber(const std::string& name) {
    // The table is indexed by letter minus 'A', the octave must be one digit 0..8 ending the word,
    // and the result is 12 * (octave + 1) + semitone: C4 is 60, Bb2 is 36 + 11 - 1 = 46.
    static const int semitones[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G')
        return -1;
    int semitone = semitones[name[0] - 'A'];
    size_t i = 1;
    if (name[i] == '#' || name[i] == 'b') {
        semitone += name[i] == '#' ? 1 : -1;
        ++i;
    }
    if (i + 1 != name.size() || name[i] < '0' || name[i] > '8')
        return -1;
    return 12 * (name[i] - '0' + 1) + semitone;
}

double midiFrequency(double note) {
    // Each 12 steps double the frequency: note 81 gives 880 Hz.
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

double number(const std::string& text, const std::string& where) {
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    // strtod must consume the whole word, so "3x" and "" fail, and infinities and NaN are refused.
    if (text.empty() || *end != '\0' || !std::isfinite(v))
        throw Error(where + ": expected a number, got \"" + text + "\"");
    return v;
}

Params::Params(const std::vector<std::string>& words, size_t first, std::string where)
    : where_(std::move(where)) {
    for (size_t i = first; i < words.size(); ++i) {
        const auto eq = words[i].find('=');
        if (eq == std::string::npos || eq == 0)
            throw Error(where_ + ": expected key=value, got \"" + words[i] + "\"");
        // A repeated key keeps its last value; an empty value is stored but fails when read as a
        // number.
        values_[words[i].substr(0, eq)] = words[i].substr(eq + 1);
    }
}

double Params::number(const std::string& key, double fallback) {
    const auto it = values_.find(key);
    if (it == values_.end())
        return fallback;
    used_.insert(key);
    return soundgen::number(it->second, where_ + ": " + key);
}

double Params::frequency(const std::string& key, double fallback) {
    const auto it = values_.find(key);
    if (it == values_.end())
        return fallback;
    used_.insert(key);
    const int note = noteNumber(it->second);
    // A note name is tried before a number, so "C6" reads as note 84, about 1046.5 Hz.
    return note >= 0 ? midiFrequency(note) : soundgen::number(it->second, where_ + ": " + key);
}

std::pair<double, double> Params::pair(const std::string& key, std::pair<double, double> fallback) {
    const auto it = values_.find(key);
    if (it == values_.end())
        return fallback;
    used_.insert(key);
    // Splits at the first colon: "5:0.3" gives (5, 0.3).
    const auto colon = it->second.find(':');
    if (colon == std::string::npos)
        throw Error(where_ + ": " + key + " wants a:b, got \"" + it->second + "\"");
    return {soundgen::number(it->second.substr(0, colon), where_ + ": " + key),
            soundgen::number(it->second.substr(colon + 1), where_ + ": " + key)};
}

std::vector<double> Params::list(const std::string& key) {
    const auto it = values_.find(key);
    if (it == values_.end())
        return {};
    used_.insert(key);
    std::vector<double> out;
    std::istringstream items(it->second);
    // Items split at commas and each must parse, so an empty item as in "1,,2" throws.
    for (std::string item; std::getline(items, item, ',');)
        out.push_back(soundgen::number(item, where_ + ": " + key));
    return out;
}

void Params::finish() const {
    std::string unknown;
    // Unread keys are listed in the map's sorted order.
    for (const auto& [key, value] : values_)
        if (!used_.count(key))
            unknown += " " + key;
    if (!unknown.empty())
        throw Error(where_ + ": unknown parameter(s):" + unknown);
}

} // namespace soundgen
