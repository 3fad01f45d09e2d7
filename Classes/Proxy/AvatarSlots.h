#pragma once

#include <array>
#include <optional>

#include "Scene/Unit/UnitInfo.h"

/// The part of a figure that a `slot` of the equipment table dresses. Most slots are not drawn.
inline std::optional<AvatarType> AvatarTypeOfSlot(int slot) {
    constexpr std::array kTypes{AVATAR_BODY, AVATAR_SLOT_3, AVATAR_SLOT_4, AVATAR_SLOT_1};
    if (slot < 0 || slot >= std::ssize(kTypes)) return std::nullopt;
    return kTypes[slot];
}
