#pragma once

#include <climits>
#include <cmath>

// Rounds to the nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
// Play code uses this wherever it turns a float into an integer; qRound rounds halves away from zero.
// Values outside the int range are clamped; NaN gives 0.
inline int arrondir(double v) {
    if (std::isnan(v))
        return 0;
    double r = std::floor(v);
    const double frac = v - r;
    if (frac > 0.5 || (frac == 0.5 && std::fmod(r, 2.0) != 0.0))
        r += 1.0;
    if (r >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (r <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(r);
}
