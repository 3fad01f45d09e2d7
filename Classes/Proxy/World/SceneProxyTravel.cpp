// The ways to another map: jump points, the trip home, the dungeon and routes that the server plans.

#include "App/GameAdmin.h"
#include "Proxy/Confirm.h"
#include "Proxy/World/SceneProxy.h"
#include "Proxy/World/SceneRecords.h"
#include "Proxy/World/WorldText.h"
#include "Scene/Behave/MoveBehaves.h"
#include "Scene/Task/FrameEffectTask.h"
#include "Scene/Unit/LeadController.h"
#include "Store/MapTables.h"
#include "Store/Texts.h"
#include "UI/Core/UIAdmin.h"
#include "Vek/UtilityHelper.h"

namespace {

constexpr float kJumpLabelHeight = 150;
constexpr Rgb3 kPkMapColor{255, 0, 0};

// A point whose target map is not in the tables is not shown. The label reads like "Name(PK)", in
// red, for a map that allows fights between players.
void ShowJumpPoint(const pb::JumpPoint& point) {
    const Store::MapInfo* target = MapReader::Find(point.target_mapid());
    if (!target) return;
    const MapData* map = MapData::Instance();
    const Point position = map->FromServerPosition(point.map_x(), point.map_y());
    // Every mode other than kNoPk counts as PK.
    const bool safe = target->pkMode == Store::MapInfo::kNoPk;
    const std::string label =
        UtilityHelper::format("%s(%s)", target->name, safe ? TextOrEmpty(WorldText::SafeMap) : "PK");
    // The object's id is the index of the tile it stands on, so two points on one tile would have
    // the same key.
    SceneObjAdmin::Instance()->CreateEffectObjEx({map->TileCoordToIndex(map->GetTileAt(position)), SCENEOBJ_JUMP_POINT},
                                                 EFFECT_JUMP_POINT, position, label,
                                                 safe ? Engine::kWhite : kPkMapColor, kJumpLabelHeight);
}

}  // namespace

// The new list replaces the old one and is not added to it.
void SceneProxy::handleNotifyCreateJumpPoint(const pb::NotifyCreateJumpPoint& notice) {
    m_JumpPoints.assign(notice.point_list().begin(), notice.point_list().end());
    for (const pb::JumpPoint& point : m_JumpPoints) ShowJumpPoint(point);
}

// The position is passed on as the server sent it, without the conversion that ShowJumpPoint
// makes.
void SceneProxy::handleNotifyCharChangeMap(const pb::NotifyCharChangeMap& notice) {
    GameAdmin::Instance()->PreLoadScene(notice.map_id(), {notice.map_x(), notice.map_y()});
}

// Going home

void SceneProxy::Req_GetGoHomeMoney() {
    // Asks for the price first. The answer puts it before the player, and CB_GoHome then sends the
    // actual request.
    SendCmd(pb::RequestGetGoHomeMoney());
}

void SceneProxy::handleResponseGetGoHomeMoney(const pb::ResponseGetGoHomeMoney& response) {
    InsistOnAnswer(UtilityHelper::format(TextById(WorldText::ConfirmGoHome), response.money()),
                   Vek::MakeCallBack(this, &SceneProxy::CB_GoHome));
}

// Goes home whatever the argument is, unlike CB_DuplicateVote, which reads the answer from it.
bool SceneProxy::CB_GoHome(void*) {
    Req_GoHome();
    return true;
}

void SceneProxy::Req_GoHome() {
    SendCmd(pb::RequestGoHome());
}

// Dungeons

void SceneProxy::handleNotifyDuplicateVote(const pb::NotifyDuplicateVote& notice) {
    const Store::MapInfo* dungeon = MapReader::Find(notice.map_id());
    // For a map that is not in the tables no question is asked, and so no vote goes out from here.
    if (!dungeon) return;
    AskToAccept(UtilityHelper::format(TextById(WorldText::DungeonVote), notice.charname(), dungeon->name), this,
                &SceneProxy::CB_DuplicateVote);
}

// The pointer serves as a flag and is not dereferenced: null means no, anything else yes.
bool SceneProxy::CB_DuplicateVote(void* agree) {
    Req_DuplicateVoteResult(agree != nullptr);
    return true;
}

void SceneProxy::Req_DuplicateVoteResult(bool agree) {
    pb::RequestDuplicateVoteResult request;
    request.set_agree(agree);
    SendCmd(request);
}

void SceneProxy::Req_DuplicateExit() {
    SendCmd(pb::RequestDuplicateExit());
}

// Routes across maps

void SceneProxy::Req_CrossMapPath(int object_type, int id) {
    // Nothing moves yet; the lead sets off when handleResponseCrossMapPath receives the nodes.
    pb::RequestCrossMapPath request;
    request.set_object_type(object_type);
    request.set_id(id);
    SendCmd(request);
}

// Hands the whole route to the lead's behaviour, in the order and the coordinates of the message.
// The object type goes along because it decides what happens on arrival. Without a lead the route
// is dropped.
void SceneProxy::handleResponseCrossMapPath(const pb::ResponseCrossMapPath& response) {
    IUnit* lead = LeadController::Instance()->GetLeadChar();
    if (!lead) return;
    std::list<Point> waypoints;
    for (const auto& node : response.path_node()) waypoints.emplace_back(node.x(), node.y());
    lead->SwitchMoveCrossMapBehave(std::move(waypoints), response.object_type());
}

// The body is a number carried in a pointer, the kind of route that has ended. The conversation
// opens with the selected unit, as the notification names none, so a route to an NPC ends quietly
// if no NPC is selected at that moment.
void SceneProxy::Behave_MoveCrossMap_Arrive(const VekMVC::Notification& note) {
    const IUnit* selected = UnitAdmin::Instance()->GetSelectUnit();
    const bool toNpc = Vek::PtrToInt(note.getBody()) == MoveCrossMapBehave::ROUTE_TO_NPC;
    if (toNpc && selected && selected->GetMainType() == UNIT_TYPE_NPC) InteractiveWithNPC(selected->GetKey().id);
}
