#pragma once

#include <functional>
#include <vector>

#include "Content/Builder/Effects/Light.h"

namespace Builder::Effects {

/// Where blows land and missiles fly. The client moves a missile from feet to feet, so its height is in the picture.
inline constexpr Point kChest{0, -44};

/// The `type` of a row of the effect table.
enum class Aim {
    None = 0,
    Facing = 4,   ///< Up, right and down.
    Flight = 16,  ///< Nine directions, from up through right to down.
};

/// A sheet "effect/<name>.plist" whose frame names begin with "<name>_".
struct Effect {
    const char* name;
    int frames;  ///< As in the effect's row.
    /// Draws with the ground at the origin; but an aimed effect has chest height there, and points to +x.
    std::function<void(Pen&, double time)> draw;
    Aim aim = Aim::None;
};

/// Markers, jump points, revival and the like.
std::vector<Effect> WorldEffects();
std::vector<Effect> SkillEffects();

}  // namespace Builder::Effects
