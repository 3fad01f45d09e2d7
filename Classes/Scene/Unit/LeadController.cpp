/*
 * Steers the player's unit, of which it holds only the key: the unit is looked up in UnitAdmin
 * when needed, and a missing one makes most calls do nothing. A map change runs in two steps, the
 * first detaching the unit and storing its destination, the second attaching and placing it once
 * the new map exists. Touches and the stick are ignored during auto-play and held back by a swing
 * of the auto attack; otherwise they move the unit locally and report to the server. The stick's
 * vector outlives the swing, whose end replays it.
 */
#include "Scene/Unit/LeadController.h"

#include <climits>

#include "App/GameAdmin.h"
#include "Engine/Scene/Director.h"
#include "Proxy/System/SystemProxy.h"
#include "Proxy/World/SceneProxy.h"
#include "Scene/Behave/FightBehaves.h"
#include "Scene/Map/MapData.h"
#include "Scene/Map/TMXTiledMapEx.h"
#include "Scene/Task/FTaskMgr.h"
#include "Scene/Task/FrameEffectTask.h"
#include "Scene/Unit/HangUpController.h"
#include "Scene/Unit/IUnit.h"
#include "Scene/Unit/UnitAdmin.h"
#include "VekMVC/Notify.h"

namespace {

constexpr int kDegreesPerOctant = 45;

/// Where the map starts on one axis, so that the lead is centred but nothing beyond the map's edge shows.
float CameraOffset(float lead, float map, float view) {
    // With a view of 800 and a map of 3000, a lead at 1000 gives -600 and stands in the middle; at
    // 100 it gives 0, and at 2900 it gives -2200, the far edge. The lower bound is applied last,
    // so a map smaller than the view gets the positive view - map.
    return std::max(std::min(view / 2 - lead, 0.0f), view - map);
}

/// A swing of the auto attack plays to its end; input during it only makes it the last one.
bool BreakOffAfterSwing(IUnit& lead) {
    // True tells the caller to drop its input for now. A touch is then lost, but the stick's
    // vector is taken up again by Behave_BreakAutoAttack.
    if (lead.IsBehaveBreakable()) return false;
    lead.SetBreakAutoAttack(true);
    return true;
}

}  // namespace

LeadController::LeadController() {
    m_Subscriptions.Observe(AutoAttackBehave::BEHAVE_BREAK_AUTO_ATTACK, &LeadController::Behave_BreakAutoAttack, this);
}

IUnit* LeadController::GetLeadChar() const {
    return UnitAdmin::Instance()->FetchUnit(m_SelfKey);
}

Point LeadController::GetLeadPos() const {
    const IUnit* lead = GetLeadChar();
    return lead ? lead->GetMapPos() : Point{};
}

SkillMainKey LeadController::GetLeadDefaultSkill() const {
    const IUnit* lead = GetLeadChar();
    return lead ? lead->GetDefaultSkillId() : SkillMainKey::s_InvalidSkillMainKey;
}

void LeadController::OnReset() {
    // The purge needs the key, so it comes before the key is invalidated.
    UnitAdmin::Instance()->PurgeUnit(m_SelfKey);
    m_SelfKey = UnitKEY::s_InvalidUnitKey;
    m_JoystickDegrees.reset();
    m_JoystickVector = {};
}

void LeadController::BeginLoadScene(Point position) {
    // Only the node leaves the scene. The unit stays registered under its key, so AfterLoadScene
    // can find it again.
    if (const IUnit* lead = GetLeadChar()) lead->GetHost()->RemoveFromParent();
    // Kept unconverted, because the conversion in ArriveAt has to use the data of the new map.
    m_PendingPosition = position;
}

void LeadController::AfterLoadScene() {
    IUnit* lead = GetLeadChar();
    const MapData* map = MapData::Instance();
    if (!lead || !map->GetOrderParent()) return;

    // The host must be on the map before ArriveAt, since placing the unit also sorts it among its
    // neighbours, which has no effect off the map.
    if (!lead->GetHost()->Parent()) map->GetOrderParent()->AddChild(lead->GetHost());
    ArriveAt(*lead, m_PendingPosition);
    // Walks on to the next waypoint, or stands when there is none; auto-play takes over at the end of the walk.
    lead->SwitchBehave(BEHAVE_MOVE_CROSS_MAP);
    if (lead->GetBehaveType() != BEHAVE_MOVE_CROSS_MAP) HangUpController::Instance()->refreshLeadCharBehave(false);
}

void LeadController::AfterRejoin(Point position) {
    IUnit* lead = GetLeadChar();
    if (!lead) return;
    ArriveAt(*lead, position);
    // Shown only after it has been placed, so it does not appear at its old position.
    lead->SetVisible(true);
    HangUpController::Instance()->refreshLeadCharBehave(true);
}

// Emptying the world has dropped the lead's sheets, and ended any joystick walk.
void LeadController::ArriveAt(IUnit& lead, Point serverPosition) {
    lead.LoadAnimationFiles();
    // Without this, a stick still held in the same direction would count as already sent and the
    // walk would not resume.
    m_JoystickDegrees.reset();
    SetLeadMapPosition(MapData::Instance()->FromServerPosition(serverPosition.x, serverPosition.y), true);
}

void LeadController::SetLeadMapPosition(Point position, bool sync) {
    IUnit* lead = GetLeadChar();
    if (!lead) return;
    // The camera and the refresh work from the lead's position, so it is set first.
    lead->SetMapPosition(position);
    CameraFollow();
    GameAdmin::Instance()->RefreshMapAroundLeader(sync);
}

void LeadController::CameraFollow() {
    const IUnit* lead = GetLeadChar();
    TMXTiledMapEx* map = MapData::Instance()->GetTileMap();
    if (!lead || !map) return;
    const Size view = Director::Instance().VisibleSize();
    map->SetPosition({CameraOffset(lead->GetMapPos().x, map->ContentSize().width, view.width),
                      CameraOffset(lead->GetMapPos().y, map->ContentSize().height, view.height)});
}

void LeadController::TouchTileMap(Point tile, Point mapPoint) {
    UnitAdmin* units = UnitAdmin::Instance();
    const MapData* map = MapData::Instance();
    // The old map stays on screen for a frame after a map change has begun.
    if (!map->GetOrderParent() || HangUpController::Instance()->IsHangUp()) return;
    // A touch that selects a unit ends here and does not also walk the lead.
    if (units->CheckSelectUnitByTouch(mapPoint)) return;
    IUnit* lead = GetLeadChar();
    if (!lead || !SystemProxy::Instance()->Settings().touch_map_move() || !map->IsTileReachable(tile)) return;
    if (BreakOffAfterSwing(*lead)) return;

    Notify(LEAD_TOUCHTILEMAP);
    // Removes the previous marker, so quick touches do not leave several on the ground.
    FTaskMgr::Instance()->PurgeTask(m_ClickMarker);
    m_ClickMarker = StartTask<FrameEffectTask>(EFFECT_CLICK, map->GetOrderParent(), mapPoint, FrameEffectTask::Once,
                                               FrameEffectTask::kTopZ);
    // The marker and the notification come even when no move is possible, but the behaviour and
    // the server follow only a move that has begun.
    if (!units->DoMove(m_SelfKey, lead->GetMapPos(), mapPoint)) return;
    lead->SwitchBehave(BEHAVE_RUN);
    SceneProxy::Instance()->Req_CharMove(mapPoint.x, mapPoint.y, /*broadcast=*/true);
}

void LeadController::JoySticksMove(Point vector) {
    const bool released = vector == Point{};
    if (released) ForgetStick();
    IUnit* lead = GetLeadChar();
    if (!lead || HangUpController::Instance()->IsHangUp()) return;
    // Stored before the swing is checked, because the replay after the swing reads it from here.
    m_JoystickVector = vector;
    if (BreakOffAfterSwing(*lead)) return;

    if (released) {
        lead->DirectionMove(Point{});
        // Forced, so that the server learns where the lead has stopped.
        UnitAdmin::Instance()->SetUnitMapPostion_NotifyServer(lead, lead->GetMapPos(), /*force=*/true,
                                                              /*stopped=*/true);
        return;
    }
    // The stick is reduced to eight directions; index 3 gives 135 degrees. Wobbling within one
    // octant repeats the same value and sends nothing, while an empty m_JoystickDegrees equals no
    // direction and always lets the next one through.
    const float octant = UtilityHelper::DegreeToOctantIndex(UtilityHelper::DirectionToValue(vector));
    const int degrees = static_cast<int>(octant) * kDegreesPerOctant;
    if (degrees == m_JoystickDegrees) return;
    m_JoystickDegrees = degrees;
    lead->DirectionMove(degrees);
    SceneProxy::Instance()->Req_CharMove(lead->GetMapPos().x, lead->GetMapPos().y, degrees, /*broadcast=*/true);
}

// Also while the stick is ignored: a stale vector would later break off attacks and walk the lead away.
void LeadController::ForgetStick() {
    // Reads and clears the vector in one step, so a repeated release does nothing further.
    const bool wasHeld = std::exchange(m_JoystickVector, {}) != Point{};
    m_JoystickDegrees.reset();
    IUnit* lead = GetLeadChar();
    if (!wasHeld || !lead) return;

    // Auto-play that began under a held stick, as after steering onto a jump point, stops after one swing.
    if (lead->GetBehaveType() == BEHAVE_HANG_UP) lead->SetBreakAutoAttack(false);
    if (lead->GetBehaveType() == BEHAVE_IDLE) HangUpController::Instance()->refreshLeadCharBehave(false);
}

void LeadController::Behave_BreakAutoAttack() {
    // The direction may be the one sent before the attack; forgetting it lets the replay pass the
    // check for repeats. If the stick was released meanwhile, the stored zero vector stops the
    // lead and reports its position.
    m_JoystickDegrees.reset();
    JoySticksMove(m_JoystickVector);
}

// A selected unit other than the lead comes first. Without one, the nearest monster is sought, but
// only for a skill that cannot be used on the lead itself. If the candidate does not suit the
// skill, no other is sought: the lead is the fallback when the skill works on it.
const IUnit* LeadController::ChooseFightTarget(const IUnit& lead, const SkillMainKey& skill) const {
    const UnitAdmin* units = UnitAdmin::Instance();
    const bool worksOnSelf = units->IsTargetSkillable(m_SelfKey, skill);
    const IUnit* other = units->GetSelectUnit();
    if (!other || other == &lead) {
        other = worksOnSelf ? nullptr : units->GetNearestUnit(lead.GetTileCoord(), UNIT_TYPE_MONSTER, nullptr, INT_MAX);
    }
    if (other && units->IsTargetSkillable(other->GetKey(), skill)) return other;
    return worksOnSelf ? &lead : nullptr;
}

bool LeadController::SelectFightTarget(SkillMainKey skill) {
    IUnit* lead = GetLeadChar();
    const IUnit* target = lead ? ChooseFightTarget(*lead, skill) : nullptr;
    if (!target) return false;

    const UnitKEY key = target->GetKey();
    // A skill on the lead itself leaves the player's selection and the fighting unit as they are.
    if (target != lead) {
        SceneProxy::Instance()->SetFightingUnit(key);
        UnitAdmin::Instance()->SelectUnit(key);
    }
    // Cancels the task that drives the lead and any pending one, so that an earlier walk does not
    // go on under the new skill.
    lead->SetActionTask(FTask::ms_InvalidKey);
    lead->SetPendingSkillId(skill, key);
    return true;
}

bool LeadController::PrepareFightUnit(SkillMainKey skill) {
    if (!SelectFightTarget(skill)) return false;
    // The lead exists here, as SelectFightTarget fails without one. The skill and target are
    // already pending when the attack behaviour begins.
    GetLeadChar()->SwitchBehave(BEHAVE_AUTO_ATTACK);
    return true;
}
