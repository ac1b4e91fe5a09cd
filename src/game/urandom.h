#pragma once

#include <cstdint>

// The game's one random generator. The program seeds it once at start; tests seed it with a fixed value
// so that random columns and delays repeat. Not thread-safe: play runs on the UI thread only.
namespace urandom {

// Restarts the sequence from the given seed.
void seed(std::uint64_t value);

// Seeds from the system's entropy source; called once when the program starts.
void seedOnce();

// A uniform integer from 0 to n - 1; 0 when n <= 0.
int below(int n);

} // namespace urandom
