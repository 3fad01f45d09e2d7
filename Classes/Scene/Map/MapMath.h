#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

/// Truncates towards zero. Positions come from the server and from files, so they may be far beyond an int.
inline int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}
