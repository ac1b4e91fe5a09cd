/*
 * Loads the drum kit, one hit line at a time, keyed by a capital letter.
 */
#include "kit.h"

#include <cctype>

namespace soundgen {

Kit Kit::load(const std::string& path) {
    Kit kit;
    for (const Line& line : readLines(path)) {
        const std::string where = path + ":" + std::to_string(line.number);
        const auto& w = line.words;
        if (w.size() < 3 || w[0] != "hit" || w[1].size() != 1 ||
            !std::isupper(static_cast<unsigned char>(w[1][0])))
            throw Error(where + ": expected \"hit LETTER WAVE key=value...\" with a capital letter");
        Params p(w, 3, where);
        // A letter seen again gets one more layer, so several lines build up one hit.
        kit.hits_[w[1][0]].push_back(parseLayer(w[2], p, where));
        p.finish();
    }
    if (kit.hits_.empty())
        throw Error(path + ": an empty kit");
    return kit;
}

std::string Kit::letters() const {
    std::string out;
    // The map keeps its keys sorted, so the letters come out in alphabetical order.
    for (const auto& [letter, layers] : hits_)
        out += letter;
    return out;
}

} // namespace soundgen
