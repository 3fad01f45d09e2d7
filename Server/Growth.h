#pragma once

#include <cstdint>

#include "Server/Character.h"

namespace Server {

inline constexpr int kPointsPerLevel = 5;

/// The experience that completes a level.
std::int64_t ExpToLeave(int level);

/// A character's values from its level and attributes alone.
Stats BaseStats(const Character& character);

}  // namespace Server
