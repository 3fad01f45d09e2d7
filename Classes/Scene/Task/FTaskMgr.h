#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Scene/Task/FTask.h"
#include "Vek/Singleton.h"

/// Owns every task and ticks them, oldest first.
class FTaskMgr : public Vek::Singleton<FTaskMgr> {
public:
    /// The manager needs no set-up before or after it is made: both do nothing and give 0.
    virtual int PrevInit() { return 0; }
    virtual int Init() { return 0; }

    TaskKey RegisterTask(std::unique_ptr<FTask> task);
    /// Null for an unknown key. A task that has ended is still found until the end of the next tick.
    FTask* FetchTask(TaskKey key) const;
    /// Cancels the task; an unknown key does nothing.
    void PurgeTask(TaskKey key);

    void Tick(float dt);
    /// Deletes every task at once. Not to be called by a task.
    void Flush();

private:
    /// Sorted by key.
    std::vector<std::unique_ptr<FTask>> m_Tasks;
};

/// Makes a task of kind `Task` and hands it to the manager.
template <class Task, class... Args>
TaskKey StartTask(Args&&... args) {
    return FTaskMgr::Instance()->RegisterTask(std::make_unique<Task>(std::forward<Args>(args)...));
}
