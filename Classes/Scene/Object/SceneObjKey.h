#pragma once

#include <compare>
#include <concepts>
#include <cstdint>

enum SceneObjType : int {
    SCENEOBJ_LOOT = 1,           ///< The id is the tile index.
    SCENEOBJ_GRAVE = 2,          ///< The id is the dead character's.
    SCENEOBJ_MONSTER_GRAVE = 3,  ///< The id is the dead monster's.
    SCENEOBJ_NPC_GRAVE = 4,      ///< Only the grave effect plays; no object is made.
    SCENEOBJ_JUMP_POINT = 5,     ///< The id is the tile index.
    SCENEOBJ_PLAIN = 6,
};

/// Names an object that lies on the map.
struct SceneObjKey {
    uint32_t id;
    int type;

    constexpr SceneObjKey(std::integral auto objectId, int objectType)
        : id(static_cast<uint32_t>(objectId)), type(objectType) {}

    constexpr bool operator==(const SceneObjKey&) const = default;
    constexpr std::strong_ordering operator<=>(const SceneObjKey& other) const {
        return type != other.type ? type <=> other.type : id <=> other.id;
    }
};
