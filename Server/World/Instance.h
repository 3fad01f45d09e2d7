#pragma once

#include <deque>
#include <vector>

#include "ProtoCommon/ProtoItem.pb.h"
#include "Server/World/MapLayout.h"
#include "Server/World/Monster.h"

namespace Server {

inline constexpr int kDungeonMap = 2001;

/// Which map, and on a levelled one how hard.
struct Challenge {
    int mapId = 0;
    int level = 1;       ///< 1 to 5.
    int difficulty = 0;  ///< 0 or 1.
};

/// An item on the ground.
struct Drop {
    pb::DropItemInfo info;
    double age = 0;  ///< Seconds.
};

/// A map in play. Everyone shares one instance of an ordinary map; a dungeon or a levelled map has one for each party,
/// which lasts until the last of them has gone elsewhere. Time passes in it only while somebody is there.
struct Instance {
    const MapLayout& map;
    Challenge challenge;
    std::deque<Monster> monsters = {};  ///< Made when the first player arrives; they keep their addresses.
    std::vector<Drop> drops = {};
    std::size_t kills = 0;

    bool IsDungeon() const { return map.Id() == kDungeonMap; }
    bool IsPrivate() const { return IsDungeon() || map.Row().mapType == Store::MapInfo::kLevelledMap; }
};

}  // namespace Server
