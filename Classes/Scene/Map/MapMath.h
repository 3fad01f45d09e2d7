#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

/// Truncates towards zero. Positions come from the server and from files, so they may be far beyond an int.
inline int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

/// A file's opacity, from 0 to 1, as a node's.
inline uint8_t OpacityOf(float opacity) {
    return static_cast<uint8_t>(std::clamp(opacity, 0.0f, 1.0f) * 255);
}
