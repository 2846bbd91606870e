// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace heartpost {

// The largest whole number not above `x`.
inline double Int(double x)
{
    return std::floor(x);
}

// The nearest whole number, an exact half going to the even neighbour, whatever rounding mode
// the floating-point unit is in.
inline double RoundHalfEven(double x)
{
    const double below = std::floor(x);
    const double fraction = x - below;
    if (fraction > 0.5)
        return below + 1;
    if (fraction < 0.5)
        return below;
    return std::fmod(below, 2.0) == 0 ? below : below + 1;
}

// A whole number held in a 16-bit field; values beyond its range stop at its ends instead of
// being undefined.
inline int16_t ToInt16(double wholeNumber)
{
    constexpr double lowest = std::numeric_limits<int16_t>::min();
    constexpr double highest = std::numeric_limits<int16_t>::max();
    return static_cast<int16_t>(std::clamp(wholeNumber, lowest, highest));
}

inline int32_t ToInt32(double wholeNumber)
{
    constexpr double lowest = std::numeric_limits<int32_t>::min();
    constexpr double highest = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(std::clamp(wholeNumber, lowest, highest));
}

// A draw of a whole number from 1 to `count`, computed by the caller's own formula from r. A
// random source may return exactly 1.0 through rounding; the result still stays a position of
// the deck it picks from.
inline int16_t KeepDrawInRange(double drawn, int count)
{
    return static_cast<int16_t>(std::clamp(drawn, 1.0, static_cast<double>(std::max(count, 1))));
}

} // namespace heartpost
