#pragma once

#include <compare>
#include <cstdint>
#include <vector>

#include "Store/TableReader.h"

namespace Store {

struct CharAnimationTemplateKey {
    int animType = 0;
    int facing = 0;

    auto operator<=>(const CharAnimationTemplateKey&) const = default;
};

/// The order in which a character's parts are stacked.
struct CharAnimationTemplateInfo {
    static constexpr const char* kFile = "char_animation_template_info_c.dat";
    using DirectionLayers = uint8_t;

    uint8_t animType = 0;
    uint8_t facing = 0;                   ///< 0 up, 1 right, 2 down. Left is right, mirrored.
    std::vector<DirectionLayers> layers;  ///< Avatar parts from the bottom to the top.

    STORE_FIELDS(animType, facing, layers)

    CharAnimationTemplateKey Key() const { return {animType, facing}; }
};

using CharAnimationFrameKey = int;

/// The timing of an animation, shared by all characters.
struct CharAnimationFrameInfo {
    static constexpr const char* kFile = "char_animtion_frame_info_c.dat";
    using FrameDelay = int;

    uint8_t animType = 0;
    std::vector<FrameDelay> frameDelays;  ///< In milliseconds, one for each frame of a facing.

    STORE_FIELDS(animType, frameDelays)

    CharAnimationFrameKey Key() const { return animType; }
};

struct MonsterAnimationTemplateKey {
    int animType = 0;
    int facing = 0;

    auto operator<=>(const MonsterAnimationTemplateKey&) const = default;
};

/// As for characters.
struct MonsterAnimationTemplateInfo {
    static constexpr const char* kFile = "monster_animation_template_info_c.dat";
    using DirectionLayers = uint8_t;

    uint8_t animType = 0;
    uint8_t facing = 0;
    std::vector<DirectionLayers> layers;

    STORE_FIELDS(animType, facing, layers)

    MonsterAnimationTemplateKey Key() const { return {animType, facing}; }
};

struct MonsterAnimationFrameKey {
    int frameSet = 0;
    int animType = 0;

    auto operator<=>(const MonsterAnimationFrameKey&) const = default;
};

/// As for characters, but shared only by the looks that name the frame set.
struct MonsterAnimationFrameInfo {
    static constexpr const char* kFile = "monster_animtion_frame_info_c.dat";
    using FrameDelay = int;

    int frameSet = 0;
    uint8_t animType = 0;
    std::vector<FrameDelay> frameDelays;

    STORE_FIELDS(frameSet, animType, frameDelays)

    MonsterAnimationFrameKey Key() const { return {frameSet, animType}; }
};

}  // namespace Store

using CharAnimationTemplateReader = SharedTable<Store::CharAnimationTemplateInfo>;
using CharAnimationFrameReader = SharedTable<Store::CharAnimationFrameInfo>;
using MonsterAnimationTemplateReader = SharedTable<Store::MonsterAnimationTemplateInfo>;
using MonsterAnimationFrameReader = SharedTable<Store::MonsterAnimationFrameInfo>;
