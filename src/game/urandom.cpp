#include "game/urandom.h"

#include <QRandomGenerator>
#include <random>

namespace urandom {
namespace {

// The standard fixes mt19937_64's output for a seed; the distribution below is our own, so a seed gives
// the same draws on every machine and library.
std::mt19937_64& engine() {
    static std::mt19937_64 e(5489u);
    return e;
}

} // namespace

void seed(std::uint64_t value) {
    engine().seed(value);
}

void seedOnce() {
    seed(QRandomGenerator::system()->generate64());
}

int below(int n) {
    if (n <= 0)
        return 0;
    const std::uint64_t range = static_cast<std::uint64_t>(n);
    // Rejects the top partial block so that every value is equally likely.
    const std::uint64_t limit = UINT64_MAX - (UINT64_MAX % range);
    std::uint64_t draw = engine()();
    while (draw >= limit)
        draw = engine()();
    return static_cast<int>(draw % range);
}

} // namespace urandom
