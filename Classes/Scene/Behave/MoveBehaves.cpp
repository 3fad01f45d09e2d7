#include "Scene/Behave/MoveBehaves.h"

#include "Proxy/World/SceneProxy.h"
#include "Scene/Map/MapData.h"
#include "Scene/Unit/HangUpController.h"
#include "Scene/Unit/IUnit.h"
#include "Scene/Unit/UnitAdmin.h"
#include "VekMVC/Notify.h"

namespace {

/// Close enough to talk, in map pixels.
constexpr float kArrivalDistance = 96;

void TalkIfNpc(const UnitKEY& key) {
    if (key.type == UNIT_TYPE_NPC && UnitAdmin::Instance()->FetchUnit(key)) {
        SceneProxy::Instance()->InteractiveWithNPC(key.id);
    }
}

}  // namespace

void MoveToUnitBehave::Begin() {
    m_Unit.SetActionTask(FTask::ms_InvalidKey);
    const IUnit* selected = UnitAdmin::Instance()->GetSelectUnit();
    m_Target = selected ? selected->GetKey() : UnitKEY::s_InvalidUnitKey;
    if (!selected) {
        m_Unit.SwitchBehave(BEHAVE_IDLE);
    } else if (CheckBehave()) {
        DoBehave();
    }
}

void MoveToUnitBehave::MoveStop() {
    FBehave::MoveStop();
    if (CheckBehave()) DoBehave();
}

bool MoveToUnitBehave::CheckBehave() {
    return Approach(m_Target, kArrivalDistance);
}

void MoveToUnitBehave::DoBehave() {
    TalkIfNpc(m_Target);
    m_Unit.SwitchBehave(BEHAVE_IDLE);
}

void MoveToNPCBehave::SetDestination(int npcId, Point destination) {
    m_Npc = {npcId, UNIT_TYPE_NPC};
    m_Destination = destination;
}

void MoveToNPCBehave::Begin() {
    if (CheckBehave()) DoBehave();
}

void MoveToNPCBehave::MoveStop() {
    FBehave::MoveStop();
    if (CheckBehave()) DoBehave();
}

bool MoveToNPCBehave::CheckBehave() {
    return Approach(m_Destination, kArrivalDistance);
}

void MoveToNPCBehave::DoBehave() {
    UnitAdmin::Instance()->SelectUnit(m_Npc);
    TalkIfNpc(m_Npc);
    m_Unit.SwitchBehave(BEHAVE_IDLE);
}

void MoveCrossMapBehave::SetRoute(std::list<Point> waypoints, int tag) {
    m_Waypoints = std::move(waypoints);
    m_Tag = tag;
}

void MoveCrossMapBehave::Begin() {
    m_Unit.ResetAnimation(ANIM_RUN, true);
    DoBehave();
}

void MoveCrossMapBehave::MoveStop() {
    FBehave::MoveStop();
    Arrive();
}

void MoveCrossMapBehave::Arrive() {
    Notify(BEHAVE_MOVECROSSMAP_ARRIVE, Vek::IntToPtr(m_Tag));
    // A stop on a jump point is only a step of the way, and a talk ends auto-play.
    if (!m_Waypoints.empty() || m_Tag == ROUTE_TO_NPC || !HangUpController::Instance()->IsHangUp()) return;
    // Auto-play gave way to the walk and takes over where it ends: it looks for a target there, and does not go back
    // to the one that it left behind.
    SceneProxy::Instance()->ClearFightingUnit();
    m_Unit.SetPendingSkillId(m_Unit.GetDefaultSkillId(), UnitKEY::s_InvalidUnitKey);
    HangUpController::Instance()->refreshLeadCharBehave(false);
}

void MoveCrossMapBehave::DoBehave() {
    if (m_Waypoints.empty()) {
        m_Unit.SwitchBehave(BEHAVE_IDLE);
        return;
    }
    const Point from = m_Unit.GetMapPos();
    const Point goal = MapData::Instance()->GetTileCorner(m_Waypoints.front());
    m_Waypoints.pop_front();
    // On the way, a waypoint is a jump point and must be stepped on.
    const float stopDistance = m_Waypoints.empty() ? kArrivalDistance : 0;

    if (from.DistanceTo(goal) <= kArrivalDistance) {
        m_Unit.SwitchBehave(BEHAVE_IDLE);
        Arrive();
    } else if (UnitAdmin::Instance()->DoMove(m_Unit.GetKey(), from, goal, stopDistance)) {
        SceneProxy::Instance()->Req_CharMove(goal.x, goal.y, /*broadcast=*/true);
    } else {
        m_Unit.SetAnimationType(ANIM_IDLE, false);
    }
}
