#pragma once

// Reading the sound sources: lines of blank-separated words, a word starting with "#" starts a
// comment, key=value parameters that must all be understood (a misspelt key is an error, never a
// silent default).

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace soundgen {

// A source or render failure; the message names the file and line.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Line {
    int number = 0;
    std::vector<std::string> words;
};

// The non-empty lines of a text file, comments removed. Throws Error when the file is unreadable.
std::vector<Line> readLines(const std::string& path);

// MIDI note number of a name such as "A4" (69), "C#5" or "Bb2"; -1 when the word is not a note.
int noteNumber(const std::string& name);
// A finite number, or an Error naming `where`.
double number(const std::string& text, const std::string& where);
double midiFrequency(double note); // Hz, A4 = 440

// The key=value words of a line from `first` on.
class Params {
public:
    Params(const std::vector<std::string>& words, size_t first, std::string where);

    bool has(const std::string& key) const { return values_.count(key) > 0; }
    double number(const std::string& key, double fallback);
    // Hz, or a note name ("C6").
    double frequency(const std::string& key, double fallback);
    // "a:b"
    std::pair<double, double> pair(const std::string& key, std::pair<double, double> fallback);
    // "a,b,c"
    std::vector<double> list(const std::string& key);
    // Throws Error naming every key nobody asked for.
    void finish() const;

private:
    std::map<std::string, std::string> values_;
    std::set<std::string> used_;
    std::string where_;
};

} // namespace soundgen
