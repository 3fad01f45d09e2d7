#pragma once

#include <optional>
#include <vector>

#include "Engine/Base/Geometry.h"
#include "Store/MapTables.h"

namespace Engine {
struct TmxMap;
struct TmxObject;
}  // namespace Engine

namespace Server {

/// On the server, map pixels with y counted down from the top.
using Engine::Point;

struct Tile {
    int col = 0;
    int row = 0;

    bool operator==(const Tile&) const = default;
};

/// What never changes about a map: its walls, and the objects of the group "spawns" in its TMX file.
class MapLayout {
public:
    struct Npc {
        int id;  ///< Of its row in the NPC table, and of its unit.
        Point position;
    };
    struct Lair {
        int monsterId;
        int count;
        Engine::Rect area;
    };
    struct Jump {
        Point position;
        int mapId;
        Tile destination;
    };

    /// Logs the reason of a failure.
    static std::optional<MapLayout> Load(const Store::MapInfo& row);

    const Store::MapInfo& Row() const { return *m_Row; }
    int Id() const { return m_Row->id; }
    /// Where one arrives or revives.
    Point Start() const { return m_Start; }
    const std::vector<Npc>& Npcs() const { return m_Npcs; }
    const std::vector<Lair>& Lairs() const { return m_Lairs; }
    const std::vector<Jump>& Jumps() const { return m_Jumps; }
    /// The jump point that takes away whoever stands there, or null.
    const Jump* JumpAt(Point position) const;

    Tile TileAt(Point position) const;
    Point CenterOf(Tile tile) const;
    bool Contains(Point position) const { return Contains(TileAt(position)); }
    bool IsWalkable(Tile tile) const { return Contains(tile) && !m_Blocked[IndexOf(tile)]; }
    /// The tile itself when it is walkable.
    Tile WalkableNear(Tile tile) const;
    /// The points to walk through, the last one first. Empty when there is no way.
    std::vector<Point> Route(Point from, Point to) const;

private:
    MapLayout(const Store::MapInfo& row, const Engine::TmxMap& map);
    void AddSpawn(const Engine::TmxObject& object);

    bool Contains(Tile tile) const {
        return tile.col >= 0 && tile.col < m_Columns && tile.row >= 0 && tile.row < m_Rows;
    }
    int IndexOf(Tile tile) const { return tile.row * m_Columns + tile.col; }
    bool IsInSight(Point from, Point to) const;

    const Store::MapInfo* m_Row;
    int m_Columns;
    int m_Rows;
    Engine::Size m_TileSize;
    std::vector<bool> m_Blocked;
    Point m_Start;
    std::vector<Npc> m_Npcs;
    std::vector<Lair> m_Lairs;
    std::vector<Jump> m_Jumps;
};

}  // namespace Server
