/*
 * Turns a tile map into what the server needs of it: blocked tiles, spawns and jump points, and
 * ways between two points. `Load` builds the layout once, and the queries after that only read it.
 * Positions are points in map units, while blocking and path finding work on tiles; `TileAt` and
 * `CenterOf` convert between the two.
 */
#include "Server/World/MapLayout.h"

#include <fmt/format.h>

#include <cstdlib>
#include <queue>

#include "Engine/Formats/TmxMap.h"

namespace Server {
namespace {

/// In tiles from the jump point. A client walks to the corner of its tile, which must be inside.
constexpr float kJumpRadius = 0.75f;

// Gives 0 for a missing property and, by way of `atoi`, for text that is no number.
int NumberOf(const Engine::TmxObject& object, std::string_view property) {
    const auto found = object.properties.find(property);
    return found == object.properties.end() ? 0 : std::atoi(found->second.c_str());
}

}  // namespace

std::optional<MapLayout> MapLayout::Load(const Store::MapInfo& row) {
    const std::string& name = row.tmxName;
    const std::optional<Engine::TmxMap> map = Engine::LoadTmxMap(fmt::format("scene/{0}/{0}.tmx", name));
    return map ? std::optional(MapLayout(row, *map)) : std::nullopt;
}

// Keeps a pointer to the row, which must therefore outlive the layout.
MapLayout::MapLayout(const Store::MapInfo& row, const Engine::TmxMap& map)
    : m_Row(&row),
      m_Columns(map.width),
      m_Rows(map.height),
      m_TileSize(map.tileWidth, map.tileHeight),
      m_Blocked(map.width * map.height) {
    for (const Engine::TmxLayer& layer : map.layers) {
        if (!layer.properties.contains("block")) continue;
        for (std::size_t index = 0; index < layer.gids.size(); ++index) {
            // A tile is blocked if any layer marked "block" has something on it.
            if (layer.gids[index] != 0) m_Blocked[index] = true;
        }
    }
    for (const Engine::TmxObjectGroup& group : map.objectGroups) {
        if (group.name != "spawns") continue;
        // A copy, because the group's offset is added to it.
        for (Engine::TmxObject object : group.objects) {
            object.rect.origin += group.offset;
            AddSpawn(object);
        }
    }
}

void MapLayout::AddSpawn(const Engine::TmxObject& object) {
    const Point position = object.rect.Center();
    if (object.type == "start") {
        m_Start = position;
    } else if (object.type == "npc") {
        m_Npcs.push_back({NumberOf(object, "id"), position});
    } else if (object.type == "monster") {
        m_Lairs.push_back({NumberOf(object, "id"), NumberOf(object, "count"), object.rect});
    } else if (object.type == "jump") {
        const Tile destination{NumberOf(object, "x"), NumberOf(object, "y")};
        // Snapped to the centre of its tile, on which the radius in `JumpAt` relies: with square
        // tiles 32 wide, a corner is 22.6 away and the radius is 24.
        m_Jumps.push_back({CenterOf(TileAt(position)), NumberOf(object, "map"), destination});
    }
}

const MapLayout::Jump* MapLayout::JumpAt(Point position) const {
    for (const Jump& jump : m_Jumps) {
        if (jump.position.DistanceTo(position) <= kJumpRadius * m_TileSize.width) return &jump;
    }
    return nullptr;
}

Tile MapLayout::TileAt(Point position) const {
    // Rounds down, not towards zero, so x = -1 falls in column -1 and not in column 0.
    return {static_cast<int>(std::floor(position.x / m_TileSize.width)),
            static_cast<int>(std::floor(position.y / m_TileSize.height))};
}

Point MapLayout::CenterOf(Tile tile) const {
    return {(tile.col + 0.5f) * m_TileSize.width, (tile.row + 0.5f) * m_TileSize.height};
}

// Searches growing squares around the tile, starting with the tile itself, and gives it back when
// nothing is walkable.
Tile MapLayout::WalkableNear(Tile tile) const {
    for (int reach = 0; reach < std::max(m_Columns, m_Rows); ++reach) {
        for (int row = tile.row - reach; row <= tile.row + reach; ++row) {
            for (int col = tile.col - reach; col <= tile.col + reach; ++col) {
                if (IsWalkable({col, row})) return {col, row};
            }
        }
    }
    return tile;
}

bool MapLayout::IsInSight(Point from, Point to) const {
    // About four samples per tile width: a distance of 100 with tiles 32 wide gives 13 steps. The
    // last falls on `to`; `from` itself is not tested.
    const int steps = 1 + static_cast<int>(4 * from.DistanceTo(to) / m_TileSize.width);
    for (int step = 1; step <= steps; ++step) {
        if (!IsWalkable(TileAt(from + (to - from) * step / steps))) return false;
    }
    return true;
}

// A breadth-first search over tiles, in which a diagonal step counts as one. The route comes back
// in reverse, with `to` first and the next point to walk to last; it is empty when there is no
// way.
std::vector<Point> MapLayout::Route(Point from, Point to) const {
    const Tile start = TileAt(from);
    const Tile goal = TileAt(to);
    if (!Contains(start) || !IsWalkable(goal)) return {};
    if (IsInSight(from, to)) return {to};

    constexpr Tile kSteps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
    std::vector<std::optional<Tile>> enteredFrom(m_Blocked.size());
    // An entry also marks its tile as visited, so the start is entered from itself.
    enteredFrom[IndexOf(start)] = start;
    for (std::queue<Tile> open({start}); !enteredFrom[IndexOf(goal)]; open.pop()) {
        // Everything within reach has been tried without meeting the goal.
        if (open.empty()) return {};
        for (const Tile step : kSteps) {
            const Tile next{open.front().col + step.col, open.front().row + step.row};
            if (!IsWalkable(next) || enteredFrom[IndexOf(next)]) continue;
            enteredFrom[IndexOf(next)] = open.front();
            open.push(next);
        }
    }
    std::vector<Point> route{to};
    // Follows the entries back from the goal. The start is left out, since the walker is already
    // there.
    for (Tile tile = *enteredFrom[IndexOf(goal)]; tile != start; tile = *enteredFrom[IndexOf(tile)]) {
        route.push_back(CenterOf(tile));
    }
    return route;
}

}  // namespace Server
