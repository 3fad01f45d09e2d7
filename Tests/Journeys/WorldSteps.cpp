/*
 * Carries out the map steps of a journey on the client and the server together. Positions come in
 * on the server's axes, are flipped for the client and, for a tap, turned into a point on the
 * scene. A step that changes something waits until the other side has caught up, so that the next
 * one starts from a settled state. Larger steps build on smaller ones: talking selects, selecting
 * stands beside the unit, and standing there moves the lead on both sides.
 */
#include "Tests/Journeys/WorldSteps.h"

#include "App/GameAdmin.h"
#include "Engine/Text/Label.h"
#include "Proxy/World/SceneProxy.h"
#include "Scene/Map/MapData.h"
#include "Scene/Unit/IUnit.h"
#include "Scene/Unit/LeadController.h"
#include "Scene/Unit/UnitAdmin.h"
#include "Server/Rules/MonsterRules.h"
#include "Server/Rules/WorldRules.h"

namespace {

// Looks at the node itself and then, depth first, at its children. A hidden label is passed over,
// but the search still goes on below it.
const Label* FindLabel(const Node& node, std::string_view text) {
    if (const auto* label = dynamic_cast<const Label*>(&node); label && label->GetText() == text && label->IsShown())
        return label;
    for (const Ref<Node>& child : node.Children()) {
        if (const Label* found = FindLabel(*child, text)) return found;
    }
    return nullptr;
}

/// Between the client's axes and the server's, either way.
Point Flip(Point position) {
    // The flip is its own inverse, which is why one function serves both ways: on a map 1000 high,
    // y 300 becomes 700 and 700 becomes 300.
    return MapData::Instance()->FromServerPosition(position.x, position.y);
}

}  // namespace

void WorldJourney::StartOn(int mapId, Server::Character& character) {
    const Point start = GetGame().Get<Server::WorldRules>().Layout(mapId)->Start();
    character.base.set_mapid(mapId);
    character.base.set_x(static_cast<int>(start.x));
    character.base.set_y(static_cast<int>(start.y));
}

void WorldJourney::GoTo(int mapId) {
    GetGame().Get<Server::WorldRules>().Teleport(Hero(), mapId);
    WaitForMap(mapId);
}

void WorldJourney::WaitForMap(int mapId) {
    // Both sides must agree: the server has the hero on a map, and the client shows the one asked
    // for.
    WaitUntil([&] { return Hero().onMap && GameAdmin::Instance()->GetCurrentMapId() == mapId; });
    Settle();
}

bool WorldJourney::IsOnMap(const UnitKEY& key) {
    return UnitAdmin::Instance()->FetchUnit(key) != nullptr;
}

IUnit& WorldJourney::Unit(const UnitKEY& key) {
    if (!IsOnMap(key)) WaitUntil([&] { return IsOnMap(key); });
    // Fetched after the wait. The reference is good only while the unit stays on the map.
    return *UnitAdmin::Instance()->FetchUnit(key);
}

Point WorldJourney::PositionOf(const UnitKEY& key) {
    return Flip(Unit(key).GetMapPos());
}

const Label* WorldJourney::MapLabel(std::string_view text) {
    const Node* map = MapData::Instance()->GetOrderParent();
    return map ? FindLabel(*map, text) : nullptr;
}

void WorldJourney::StandAt(Point position) {
    // The running task ends first, or the lead would walk on from its new place towards the old
    // goal.
    Lead().SetActionTask(FTask::ms_InvalidKey);
    LeadController::Instance()->SetLeadMapPosition(Flip(position), /*sync=*/true);
    // The request takes the client's axes, hence the flip here too.
    SceneProxy::Instance()->Req_StopMove(Hero().id, Flip(position).x, Flip(position).y);
    Settle();
}

void WorldJourney::StandNextTo(const UnitKEY& key) {
    const Server::MapLayout& map = Here().map;
    const Point position = PositionOf(key);
    // The first walkable side wins: left, right, below, then above, as y grows downwards on the
    // server.
    for (const Point offset : {Point{-80, 0}, Point{80, 0}, Point{0, 80}, Point{0, -80}}) {
        if (map.IsWalkable(map.TileAt(position + offset))) return StandAt(position + offset);
    }
    ADD_FAILURE() << "there is no room beside unit " << key.id;
}

void WorldJourney::TapGround(Point position) {
    TapAt(MapData::Instance()->GetOrderParent()->ToScene(Flip(position)));
}

void WorldJourney::TapUnit(const UnitKEY& key) {
    // A unit's position is at its feet; 30 pixels up, negative on these axes, hits the body.
    constexpr Point kFeetToBody{0, -30};
    TapGround(PositionOf(key) + kFeetToBody);
}

void WorldJourney::WalkTo(Point position) {
    TapGround(position);
    WaitUntil([&] { return Lead().GetActionTask() == FTask::ms_InvalidKey; });
    Settle();
}

void WorldJourney::Select(const UnitKEY& key) {
    StandNextTo(key);
    // A unit already selected is not tapped, since a second tap would act on it, as `TalkTo` does
    // on purpose.
    if (UnitAdmin::Instance()->GetSelectUnit() != &Unit(key)) TapUnit(key);
    EXPECT_EQ(UnitAdmin::Instance()->GetSelectUnit(), &Unit(key)) << "something covers unit " << key.id;
}

void WorldJourney::TalkTo(int npcId) {
    Select(Npc(npcId));
    TapUnit(Npc(npcId));
}

Server::Instance& WorldJourney::Here() {
    // The hero must be on a map, because the result is dereferenced unchecked.
    return *GetGame().Get<Server::WorldRules>().InstanceOf(Hero());
}

void WorldJourney::ClearMonsters() {
    pb::NotifyRemoveMonster removal;
    // The ids are gathered before the list is cleared, as the client needs them to remove its own
    // units.
    for (const Server::Monster& monster : Here().monsters) removal.add_id_list(monster.id);
    Here().monsters.clear();
    Push(pb::MSG_GAMEDATA, pb::OP_SCENE_REMOVE_MONSTER, removal);
}

Server::Monster& WorldJourney::Summon(int kind, Point offset) {
    const Point position = PositionOf(KeyOf(Hero())) + offset;
    Server::Monster& monster = *GetGame().Get<Server::MonsterRules>().Summon(Here(), kind, position);
    // Called for its wait: on return the client shows the monster too.
    Unit(KeyOf(monster));
    return monster;
}
