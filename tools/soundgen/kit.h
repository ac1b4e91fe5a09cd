#pragma once

// The drum kit shared by every score: each letter is a few layers struck together, read from lines
// "hit LETTER WAVE key=value..." (several lines for one letter layer up).

#include "synth.h"

#include <map>
#include <string>
#include <vector>

namespace soundgen {

class Kit {
public:
    // Throws Error naming the file and line of a mistake.
    static Kit load(const std::string& path);

    std::string letters() const;
    // The layers of a letter of letters().
    const std::vector<Layer>& hit(char letter) const { return hits_.at(letter); }

private:
    std::map<char, std::vector<Layer>> hits_;
};

} // namespace soundgen
