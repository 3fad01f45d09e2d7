#pragma once

#include "Store/TableReader.h"

namespace Store {

using MonsterKey = int;

struct MonsterInfo {
    static constexpr const char* kFile = "monster_info_c.dat";

    int id = 0;
    String name;
    int viewId = 0;
    int monsterValue = 0;  ///< Unused.
    int level = 0;

    STORE_FIELDS(id, name, viewId, monsterValue, level)

    MonsterKey Key() const { return id; }
};

using MonsterViewKey = int;

/// A monster's look.
struct MonsterView {
    static constexpr const char* kFile = "monster_view_c.dat";

    int id = 0;
    int bodyLook = 0;    ///< Of avatar part 2.
    int secondLook = 0;  ///< Of avatar part 4; 0 for none.
    float scale = 0;
    int viewValue = 0;  ///< Unused.
    int frameSet = 0;
    int hue = 0;  ///< This and the next two shift the sprites' colours.
    int saturation = 0;
    int lightness = 0;

    STORE_FIELDS(id, bodyLook, secondLook, scale, viewValue, frameSet, hue, saturation, lightness)

    MonsterViewKey Key() const { return id; }
};

using NpcKey = int;

struct NpcInfo {
    static constexpr const char* kFile = "npc_info_c.dat";

    int id = 0;
    String name;
    int look = 0;  ///< Of avatar part 2.
    int frameCount = 0;
    int frameMs = 0;
    int npcValue = 0;  ///< Unused.

    STORE_FIELDS(id, name, look, frameCount, frameMs, npcValue)

    NpcKey Key() const { return id; }
};

}  // namespace Store

using MonsterReader = SharedTable<Store::MonsterInfo>;
using MonsterViewReader = SharedTable<Store::MonsterView>;
using NpcReader = SharedTable<Store::NpcInfo>;
