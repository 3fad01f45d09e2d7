// The lead's moves going out, and everybody else's coming in.

#include "Proxy/World/SceneProxy.h"
#include "Proxy/World/SceneRecords.h"
#include "Scene/Task/FTaskMgr.h"
#include "Scene/Task/UnitTask.h"
#include "Scene/Unit/LeadController.h"

namespace {

/// A unit that is told to stop within this many map pixels of where it is does not walk the rest.
constexpr float kStopTolerance = 32;
/// Seconds. A character that sets off again within this time is never seen standing.
constexpr float kStandDelay = 0.4f;

/// The server counts y from the top of the map.
template <class Message>
Message MessageAt(float x, float y) {
    Message message;
    message.set_x(TruncateToInt(x));
    message.set_y(TruncateToInt(MapData::Instance()->GetMapContentSize().height - y));
    return message;
}

void WalkTo(const IUnit& unit, Point goal) {
    UnitAdmin::Instance()->DoMove(unit.GetKey(), unit.GetMapPos(), goal);
}

bool IsCloseTo(const IUnit& unit, Point position) {
    return unit.GetMapPos().DistanceTo(position) <= kStopTolerance;
}

void MoveUnit(const UnitKEY& key, Point goal) {
    if (const IUnit* unit = UnitAdmin::Instance()->FetchUnit(key)) WalkTo(*unit, goal);
}

void StopUnit(const UnitKEY& key, Point position) {
    IUnit* unit = UnitAdmin::Instance()->FetchUnit(key);
    if (!unit) return;
    if (IsCloseTo(*unit, position)) {
        unit->SwitchBehave(BEHAVE_IDLE);
    } else {
        WalkTo(*unit, position);
    }
}

}  // namespace

void SceneProxy::Req_CharMove(float x, float y, int direction, bool broadcast) {
    m_AttackedMonsters.clear();
    auto request = MessageAt<pb::MsgCharMove>(x, y);
    request.set_move_type(pb::MOVE_TYPE_JOYSTICK);
    request.set_direction(direction);
    request.set_broadcast(broadcast);
    SendCmd(request);
}

void SceneProxy::Req_CharMove(float x, float y, bool broadcast) {
    m_AttackedMonsters.clear();
    auto request = MessageAt<pb::MsgCharMove>(x, y);
    request.set_move_type(pb::MOVE_TYPE_CLICK);
    request.set_broadcast(broadcast);
    SendCmd(request);
}

// The server knows the sender, so the id is not sent.
void SceneProxy::Req_StopMove(int /*id*/, float x, float y) {
    SendCmd(MessageAt<pb::MsgCharStopMove>(x, y));
}

void SceneProxy::handleMsgCharMove(const pb::MsgCharMove& move) {
    const UnitKEY key{move.id(), UNIT_TYPE_CHAR};
    if (LeadController::Instance()->IsLead(key)) return;
    const bool steered = move.move_type() == pb::MOVE_TYPE_JOYSTICK;

    if (IUnit* unit = UnitAdmin::Instance()->FetchUnit(key)) {
        steered ? unit->DirectionMove(move.direction()) : WalkTo(*unit, MapPositionOf(move));
        unit->SwitchBehave(BEHAVE_RUN);
    } else if (pb::MapCharInfo* record = FindRecord(m_Characters, key.id)) {
        // The unit takes up this move when it is created.
        record->set_tx(steered ? 0 : move.x());
        record->set_ty(steered ? 0 : move.y());
        record->set_direction(steered ? move.direction() : 0);
    }
}

void SceneProxy::handleMsgCharStopMove(const pb::MsgCharStopMove& stop) {
    const UnitKEY key{stop.id(), UNIT_TYPE_CHAR};
    IUnit* unit = UnitAdmin::Instance()->FetchUnit(key);
    if (!unit || LeadController::Instance()->IsLead(key)) return;

    if (IsCloseTo(*unit, MapPositionOf(stop))) {
        unit->SetActionTask(FTask::ms_InvalidKey);
        unit->SetPendingActionTask(StartTask<ChangeBehaveTask>(key, BEHAVE_IDLE, kStandDelay));
    } else {
        WalkTo(*unit, MapPositionOf(stop));
        unit->SwitchBehave(BEHAVE_RUN);
    }
}

void SceneProxy::handleNotifyMonsterMove(const pb::NotifyMonsterMove& move) {
    MoveUnit({move.id(), UNIT_TYPE_MONSTER}, MapPositionOf(move));
}

void SceneProxy::handleNotifyMonsterStopMove(const pb::NotifyMonsterStopMove& stop) {
    StopUnit({stop.id(), UNIT_TYPE_MONSTER}, MapPositionOf(stop));
}

void SceneProxy::handleNotifyNpcMove(const pb::NotifyNpcMove& move) {
    MoveUnit({move.id(), UNIT_TYPE_NPC}, MapPositionOf(move));
}

void SceneProxy::handleNotifyNpcStopMove(const pb::NotifyNpcStopMove& stop) {
    StopUnit({stop.id(), UNIT_TYPE_NPC}, MapPositionOf(stop));
}
