#pragma once

#include <algorithm>
#include <string>

#include "Vek/Format.h"

/// How full a bar is, from 0 to 100. `whole` is not 0.
inline int PercentOf(double part, double whole) {
    return static_cast<int>(std::clamp(100 * part / whole, 0.0, 100.0));
}

/// "5.25%"
inline std::string PercentText(double percent) {
    return UtilityHelper::format("%.2f%%", percent);
}
