/*
 * Runs the lead's attacks, for a single fight in AutoAttackBehave and continuously in
 * HangUpBehave. Begin takes skill and target from the unit through TakeOrders. After that, Update
 * calls DoBehave whenever no lock, cool-down or walk is in the way. If DoBehave returns false, the
 * target is too far off and CheckBehave walks towards it, so that a later Update can strike.
 * Attack sends the request first and starts the swing and the waiting times only if something was
 * sent.
 */
#include "Scene/Behave/FightBehaves.h"

#include "Proxy/Character/CharInfoProxy.h"
#include "Proxy/Hud/MainProxy.h"
#include "Proxy/Skill/SkillProxy.h"
#include "Proxy/World/SceneProxy.h"
#include "Scene/Unit/HangUpController.h"
#include "Scene/Unit/IUnit.h"
#include "Scene/Unit/LeadController.h"
#include "Scene/Unit/UnitAdmin.h"
#include "VekMVC/Notify.h"

namespace {

/// A target that has stepped this far out of range, in map pixels, is still attacked without walking.
constexpr float kRangeSlack = 32;

// Null both for a dead unit and for one that does not exist.
const IUnit* LivingUnit(const UnitKEY& key) {
    return SceneProxy::Instance()->IsUnitAlive(key) ? UnitAdmin::Instance()->FetchUnit(key) : nullptr;
}

/// No skill finds another target while an NPC is selected, and during auto-play no touch can select one.
void DeselectNpc() {
    UnitAdmin* units = UnitAdmin::Instance();
    const IUnit* selected = units->GetSelectUnit();
    if (selected && selected->GetMainType() == UNIT_TYPE_NPC) units->SelectUnit(UnitKEY::s_InvalidUnitKey);
}

}  // namespace

void FightBehave::Update(float dt) {
    m_Lock = std::max(m_Lock - dt, 0.0f);
    m_SinceAttack += dt;
    // All three have to be over. With a lock of 0.5 and a cool-down of 1.0, nothing happens at
    // 0.6, and the next attempt comes once the time has passed 1.0.
    if (m_Lock > 0 || m_SinceAttack <= m_CoolDown || m_Moving) return;
    if (!DoBehave()) CheckBehave();
}

void FightBehave::MoveStop() {
    FBehave::MoveStop();
    // The next swing may be a while off, or have nobody left to hit.
    m_Unit.SetAnimationType(ANIM_IDLE, false);
}

// A new target for the same skill leaves the running wait alone; a different skill starts its own.
void FightBehave::SetPendingSkill(SkillMainKey skill, UnitKEY target) {
    m_Target = target;
    if (skill == m_Skill) return;
    m_Skill = skill;
    WaitForSkill();
}

void FightBehave::TakeOrders() {
    // A joystick held at the start means that the player wants to walk on, so BreakOffAfter ends
    // the fight after one swing.
    m_Break = LeadController::Instance()->GetJoystickVector() != Point{};
    m_Unit.SetActionTask(FTask::ms_InvalidKey);
    m_Unit.SetAnimationType(ANIM_IDLE, false);
    // The object is used again for later fights. A flag left over from an interrupted walk would
    // make Update wait for a MoveStop that may not come.
    m_Moving = false;
    m_Skill = m_Unit.GetPendingSkillId();
    m_Target = m_Unit.GetPendingSkillTarget();
    WaitForSkill();
}

void FightBehave::WaitForSkill() {
    m_CoolDown = SkillProxy::Instance()->GetSkillCoolDown(m_Skill.id);
    m_SinceAttack = 0;
}

bool FightBehave::CheckBehave() {
    return Approach(m_Target, IUnit::GetFightDistance(m_Skill));
}

// Changes m_Target when the old one is gone. The replacement is tested as well, since it may be
// invalid or dead.
const IUnit* FightBehave::FindLivingTarget() {
    if (!LivingUnit(m_Target)) m_Target = SceneProxy::Instance()->GetFightingUnit();
    return LivingUnit(m_Target);
}

SkillMainKey FightBehave::SkillOrDefault() const {
    return m_Skill.IsValid() ? m_Skill : m_Unit.GetDefaultSkillId();
}

// The slack keeps the lead from following each small step. With a fight distance of 100 it strikes
// up to 132, but a walk from CheckBehave aims for 100.
bool FightBehave::CanReach(const IUnit& target) const {
    return m_Unit.GetMapPos().DistanceTo(target.GetMapPos()) <= IUnit::GetFightDistance(SkillOrDefault()) + kRangeSlack;
}

bool FightBehave::Attack(const IUnit& target) {
    UnitAdmin* units = UnitAdmin::Instance();
    const SkillMainKey cast = SkillOrDefault();
    const std::vector<UnitKEY> targets = units->GetSkillTargets(m_Target, cast, UnitAdmin::GetUnitTargetType(&target));
    // A refused attack leaves the cool-downs, the pending skill and the animation as they were.
    if (!SceneProxy::Instance()->Req_CharAttackUnits(targets, cast)) return false;

    SkillProxy::Instance()->ResetSkillCoolDown(cast.id);
    // The skill just cast is not repeated by itself: the default skill becomes the pending one,
    // and the waits below are measured for it. The lock is the longer of its two times, so 0.8 and
    // 1.0 give 1.0.
    const SkillMainKey next = m_Unit.GetDefaultSkillId();
    m_Unit.SetPendingSkillId(next, m_Target);
    m_Lock = std::max(IUnit::GetSkillAnimationTime(next), IUnit::GetCommonSkillCoolDown());
    m_CoolDown = IUnit::GetSkillCoolDown(next);
    m_SinceAttack = 0;
    units->DoFightAttackerResult(m_Unit.GetKey(), targets, cast);
    return true;
}

// Keeps the present target while the skill can be used on it, else turns to the fighting unit with
// the default skill. False means that nobody is left to fight.
bool FightBehave::KeepOrResumeTarget() {
    if (UnitAdmin::Instance()->IsTargetSkillable(m_Target, m_Skill)) return true;
    if (!SceneProxy::Instance()->HasFightingUnit()) return false;
    m_Skill = m_Unit.GetDefaultSkillId();
    m_Target = SceneProxy::Instance()->GetFightingUnit();
    return true;
}

bool FightBehave::BreakOffAfter(AnimType anim) {
    if (!IsAttackAnimation(anim) || !m_Break) return false;
    m_Unit.SwitchBehave(BEHAVE_IDLE);
    return true;
}

void AutoAttackBehave::Begin() {
    TakeOrders();
    if (UnitAdmin::Instance()->IsTargetSkillable(m_Target, m_Skill)) {
        CheckBehave();
    } else {
        EndAttacks();
    }
}

bool AutoAttackBehave::DoBehave() {
    const IUnit* target = FindLivingTarget();
    // Returning false here makes Update walk closer instead of ending the fight.
    if (target && !CanReach(*target)) return false;
    // The tests run from left to right and stop at the first failure, so the next target is looked
    // for only after an attack that went out.
    if (!target || !Attack(*target) || !KeepOrResumeTarget()) EndAttacks();
    return true;
}

// The attack button and the skills take over from auto-play for one fight only.
void AutoAttackBehave::EndAttacks() {
    // Idle comes first, so that it cannot replace a behaviour that the controller may set.
    m_Unit.SwitchBehave(BEHAVE_IDLE);
    HangUpController::Instance()->refreshLeadCharBehave(false);
}

void AutoAttackBehave::AnimationRoundOver(AnimType anim) {
    // Stands first: the notification may resume a joystick walk, which must keep its running animation.
    FBehave::AnimationRoundOver(anim);
    if (BreakOffAfter(anim)) Notify(BEHAVE_BREAK_AUTO_ATTACK);
}

void HangUpBehave::Begin() {
    TakeOrders();
    CheckBehave();
}

// The first castable skill in shortcut order that finds a target wins. If none does, the present
// skill and target stay.
void HangUpBehave::PickShortcutSkill() {
    const CharInfoProxy* lead = CharInfoProxy::Instance();
    for (const stSkillData* skill : MainProxy::Instance()->getShortcutSkills()) {
        if (!SkillProxy::Instance()->IsSkillCanCastByHangUp(skill, lead->charData, lead->tempProperty, false)) continue;
        // The choice comes back through SetPendingSkill.
        if (LeadController::Instance()->SelectFightTarget({skill->data.skill_id(), skill->data.level()})) return;
    }
}

bool HangUpBehave::DoBehave() {
    DeselectNpc();
    PickShortcutSkill();
    const IUnit* target = FindLivingTarget();
    if (!target || !UnitAdmin::Instance()->IsTargetSkillable(m_Target, SkillOrDefault())) {
        // Only looks for a target. Returning true keeps Update from walking towards the old one,
        // and the attack waits for a later round.
        LeadController::Instance()->SelectFightTarget(SkillOrDefault());
        return true;
    }
    if (!CanReach(*target)) return false;
    // The results are ignored on purpose of continuity: auto-play goes on after a failed attack,
    // where AutoAttackBehave would end.
    Attack(*target);
    KeepOrResumeTarget();
    return true;
}

void HangUpBehave::AnimationRoundOver(AnimType anim) {
    FBehave::AnimationRoundOver(anim);
    BreakOffAfter(anim);
}
