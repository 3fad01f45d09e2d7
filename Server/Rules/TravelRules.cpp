/*
 * Answers the world map's questions about places, routes and the fare, and sends travellers home.
 * Places are read from the layouts that WorldRules provides and go out as tiles. The route search
 * and the map's markers share HeartOf, so a path to a monster ends where its marker stands. The
 * quoted fare and the one charged both come from FareOf.
 */
#include "Server/Rules/TravelRules.h"

#include <queue>
#include <set>

#include "Server/Rules/WorldRules.h"

namespace Server {
namespace {

constexpr int kFarePerLevel = 10;
/// `RequestCrossMapPath::object_type`. The other kinds are monsters.
constexpr int kNpcTarget = 3;

/// The world map's home button asks no price, and is used in the city.
int FareOf(const Character& traveller) {
    // A traveller of level 7 pays 70 anywhere but on the home map.
    return traveller.base.mapid() == kHomeMap ? 0 : kFarePerLevel * traveller.Level();
}

Tile HeartOf(const MapLayout& map, const MapLayout::Lair& lair) {
    return map.WalkableNear(map.TileAt(lair.area.Center()));
}

std::optional<Tile> FindTarget(const MapLayout& map, const pb::RequestCrossMapPath& wanted) {
    if (wanted.object_type() == kNpcTarget) {
        for (const MapLayout::Npc& npc : map.Npcs()) {
            if (npc.id == wanted.id()) return map.TileAt(npc.position);
        }
    } else {
        for (const MapLayout::Lair& lair : map.Lairs()) {
            // When a monster has several lairs on a map, the first one listed is the target.
            if (lair.monsterId == wanted.id()) return HeartOf(map, lair);
        }
    }
    return std::nullopt;
}

/// A jump point on each map of the way, then the target; through as few maps as can be. Empty when there is no way.
std::vector<Tile> FindRoute(WorldRules& world, int fromMap, const pb::RequestCrossMapPath& wanted) {
    struct Way {
        int mapId;
        std::vector<Tile> waypoints;
    };
    // The starting map counts as seen, so no way leads back through it.
    std::set<int> seen{fromMap};
    // The queue makes this a breadth-first search, so the first map found to hold the target is
    // the fewest jumps away. The pop is in the loop's header so that it also happens after a
    // continue.
    for (std::queue<Way> open({{fromMap, {}}}); !open.empty(); open.pop()) {
        // The reference survives the pushes below, because adding at the end of the queue's deque
        // does not invalidate references to its elements.
        Way& way = open.front();
        const MapLayout* map = world.Layout(way.mapId);
        if (!map) continue;
        if (const std::optional<Tile> target = FindTarget(*map, wanted)) {
            way.waypoints.push_back(*target);
            return way.waypoints;
        }
        for (const MapLayout::Jump& jump : map->Jumps()) {
            // Each map is queued once at most, so maps that lead to one another cannot keep the
            // search going.
            if (!seen.insert(jump.mapId).second) continue;
            open.push({jump.mapId, way.waypoints});
            // The tile is on the map being left. From map 1 through 2 to 3 the waypoints are the
            // jump on 1, the jump on 2 and the target on 3.
            open.back().waypoints.push_back(map->TileAt(jump.position));
        }
    }
    return {};
}

// Columns become x and rows y. Returning the entry lets the caller fill in the rest in the same
// statement.
template <class Entry>
Entry& At(Entry* entry, Tile tile) {
    entry->set_x(tile.col);
    entry->set_y(tile.row);
    return *entry;
}

}  // namespace

TravelRules::TravelRules(Game& game) : Feature(game), m_World(game.Get<WorldRules>()) {
    Handle(pb::MSG_GAMEDATA, pb::OP_GET_BIGMAP_INFO, &TravelRules::OnMapInfo);
    Handle(pb::MSG_GAMEDATA, pb::OP_CROSSMAP_PATH, &TravelRules::OnPath);
    Handle(pb::MSG_GAMEDATA, pb::OP_SCENE_GET_GOHOME_MONEY, &TravelRules::OnFare);
    Handle(pb::MSG_GAMEDATA, pb::OP_SCENE_GO_HOME, &TravelRules::OnGoHome);
}

pb::ResponseGetBigMapInfo TravelRules::OnMapInfo(Character&, const pb::RequestGetBigMapInfo& request) {
    pb::ResponseGetBigMapInfo answer;
    const MapLayout* map = m_World.Layout(request.map_id());
    if (!map) return answer;

    for (const MapLayout::Npc& npc : map->Npcs()) {
        pb::BigMapNpcInfo& info = At(answer.add_npc_list(), map->TileAt(npc.position));
        info.set_id(npc.id);
        info.set_npcid(npc.id);
        info.set_func(FunctionOfNpc(npc.id));
    }
    std::set<int> kinds;
    for (const MapLayout::Lair& lair : map->Lairs()) {
        // One marker for each monster, at its first lair, which is also the one FindTarget
        // chooses.
        if (!kinds.insert(lair.monsterId).second) continue;
        At(answer.add_monster_list(), HeartOf(*map, lair)).set_monid(lair.monsterId);
    }
    for (const MapLayout::Jump& jump : map->Jumps()) {
        At(answer.add_jumppoint_list(), map->TileAt(jump.position)).set_map_id(jump.mapId);
    }
    return answer;
}

pb::ResponseCrossMapPath TravelRules::OnPath(Character& asker, const pb::RequestCrossMapPath& request) {
    pb::ResponseCrossMapPath answer;
    answer.set_object_type(request.object_type());
    answer.set_id(request.id());
    for (const Tile tile : FindRoute(m_World, asker.base.mapid(), request)) At(answer.add_path_node(), tile);
    // The empty path is still returned, along with the message.
    if (answer.path_node().empty()) m_Game.ShowMessage(asker, "No road leads there from here.");
    return answer;
}

pb::ResponseGetGoHomeMoney TravelRules::OnFare(Character& asker, const pb::RequestGetGoHomeMoney&) {
    pb::ResponseGetGoHomeMoney answer;
    answer.set_money(FareOf(asker));
    return answer;
}

void TravelRules::OnGoHome(Character& traveller, const pb::RequestGoHome&) {
    if (!traveller.onMap || IsDead(traveller)) return;
    // The fare is worked out afresh, so a level gained since the quote counts. It is taken before
    // the journey, and a failure leaves the traveller in place.
    if (!m_Game.Take(traveller, pb::EMoney, FareOf(traveller))) {
        return m_Game.ShowMessage(traveller, "You cannot pay the fare.");
    }
    m_World.SendHome(traveller);
}

}  // namespace Server
