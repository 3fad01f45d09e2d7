/*
 * Keeps tasks sorted by key so that look-ups can search by halves; ended ones stay until the sweep
 * that closes `Tick`.
 */
#include "Scene/Task/FTaskMgr.h"

#include <algorithm>

TaskKey FTaskMgr::RegisterTask(std::unique_ptr<FTask> task) {
    if (!task) return FTask::ms_InvalidKey;
    const TaskKey key = task->GetKey();
    // Growing the vector moves the pointers but not the tasks, so a task can register another
    // during its own tick.
    m_Tasks.insert(std::ranges::upper_bound(m_Tasks, key, {}, &FTask::GetKey), std::move(task));
    return key;
}

FTask* FTaskMgr::FetchTask(TaskKey key) const {
    const auto it = std::ranges::lower_bound(m_Tasks, key, {}, &FTask::GetKey);
    return it != m_Tasks.end() && (*it)->GetKey() == key ? it->get() : nullptr;
}

void FTaskMgr::PurgeTask(TaskKey key) {
    // Only marks the task, so one that is running is not deleted under its own feet.
    if (FTask* task = FetchTask(key)) task->SetState(TASK_STATE_PURGED);
}

void FTaskMgr::Tick(float dt) {
    // By index: a task may start others, which join the end of this pass.
    for (size_t i = 0; i < m_Tasks.size(); ++i) m_Tasks[i]->Tick(dt);
    std::erase_if(m_Tasks, [](const auto& task) { return !task->IsWorkable(); });
}

void FTaskMgr::Flush() {
    m_Tasks.clear();
}
