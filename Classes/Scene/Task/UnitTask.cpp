/*
 * Binds tasks to units by key and looks the unit up again at every check, so a task does not work
 * on through a pointer to a deleted unit.
 */
#include "Scene/Task/UnitTask.h"

#include "Scene/Unit/IUnit.h"
#include "Scene/Unit/UnitAdmin.h"

bool UnitTask::CheckValidate() {
    if (!IsWorkable()) return false;
    m_Unit = UnitAdmin::Instance()->FetchUnit(m_UnitKey);
    if (!m_Unit) SetState(TASK_STATE_LOST);
    return m_Unit != nullptr;
}

void WalkTask::SetState(Task_State state) {
    UnitTask::SetState(state);
    if (state != TASK_STATE_DONE) return;
    // Looked up by key instead of Unit(), since SetState is also called from outside an update, as
    // by Character::DirectionMove, when the stored pointer may be stale.
    if (IUnit* unit = UnitAdmin::Instance()->FetchUnit(GetUnitKey())) unit->SetAnimationType(ANIM_IDLE, false);
}

void WalkTask::UpdateAnimation(Point direction) {
    Unit().SetAnimationType(ANIM_RUN, false);
    Unit().SetAnimationDirection(UtilityHelper::ConvertToAnimDirection(direction));
}

void WalkTask::StepTo(Point position) {
    UnitAdmin::Instance()->SetUnitMapPostion_NotifyServer(&Unit(), position, /*force=*/false, /*stopped=*/false);
}

void ChangeBehaveTask::Init() {
    Unit().SwitchBehave(m_Behave);
}
