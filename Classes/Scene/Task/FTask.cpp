/*
 * Carries a task from waiting through running to its end, at most one change of phase per tick.
 */
#include "Scene/Task/FTask.h"

#include "Scene/Task/GameClock.h"

TaskKey FTask::ms_KeyIndex = 1;

FTask::FTask(float delay, float lifetime)
    : m_Key(ms_KeyIndex++), m_StartTime(GameClock::Now() + delay), m_Lifetime(lifetime) {}

void FTask::Tick(float dt) {
    if (m_State == TASK_STATE_WAIT) {
        if (GameClock::Now() - m_StartTime <= std::numeric_limits<float>::epsilon()) return;
        m_State = TASK_STATE_RUN;
        if (!CheckValidate()) return;
        Init();
        if (IsWorkable()) Update(0);
    } else if (m_State == TASK_STATE_RUN) {
        // With lifetime 0, `Init` and `Update(0)` run in the starting tick, and the next tick ends
        // the task here.
        if (m_Elapsed >= m_Lifetime) {
            m_State = TASK_STATE_DONE;
        } else if (CheckValidate()) {
            Update(dt);
        }
        m_Elapsed += dt;
    }
}
