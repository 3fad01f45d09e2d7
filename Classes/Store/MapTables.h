#pragma once

#include <array>
#include <compare>
#include <vector>

#include "Store/TableReader.h"

namespace Store {

using MapKey = int;

struct MapInfo {
    static constexpr const char* kFile = "map_info_c.dat";
    static constexpr int kMainCity = 0;     ///< `mapType`: no auto-play.
    static constexpr int kLevelledMap = 1;  ///< `mapType`: listed on the world map, with rows in `MapLevel`.
    static constexpr int kNoPk = 0;         ///< `pkMode`: no fights between characters.
    static constexpr int kFreePk = 2;       ///< `pkMode`: anyone may be attacked; in other modes, other countries.

    int id = 0;
    String name;
    int country = 0;
    int mapType = 0;
    String tmxName;  ///< "scene/<tmxName>/<tmxName>.tmx" and ".png".
    int pkMode = 0;
    std::array<int, 4> mapValues{};  ///< Unused.
    String music;                    ///< "music/<music>"; empty for none.

    STORE_FIELDS(id, name, country, mapType, tmxName, pkMode, mapValues, music)

    MapKey Key() const { return id; }
};

struct MapLevelKey {
    int mapId = 0;
    int level = 0;

    auto operator<=>(const MapLevelKey&) const = default;
};

/// One of the five difficulty levels of a levelled map.
struct MapLevel {
    static constexpr const char* kFile = "map_level_info_c.dat";
    using Wave = std::array<int, 3>;

    int mapId = 0;
    int level = 0;
    String levelName;  ///< Unused.
    int star = 0;
    int monInfo1 = 0;
    int monInfo2 = 0;
    String awards;            ///< Item ids separated by ";".
    std::vector<Wave> waves;  ///< Unused.

    STORE_FIELDS(mapId, level, levelName, star, monInfo1, monInfo2, awards, waves)

    MapLevelKey Key() const { return {mapId, level}; }
};

}  // namespace Store

using MapReader = SharedTable<Store::MapInfo>;
using MapLevelReader = SharedTable<Store::MapLevel>;
