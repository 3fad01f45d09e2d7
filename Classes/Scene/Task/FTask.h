#pragma once

#include <cstdint>
#include <limits>

using TaskKey = uint32_t;

enum Task_State {
    TASK_STATE_WAIT,
    TASK_STATE_RUN,
    TASK_STATE_PURGED,  ///< Cancelled by its owner.
    TASK_STATE_FAILED,
    TASK_STATE_DONE,
    TASK_STATE_LOST,  ///< The unit or node it works on is gone.
};

/// Work that waits for a delay, runs for a lifetime and is then deleted. Start one with `StartTask` and keep only its
/// key. Even without a delay, a task does not start in the frame that made it.
class FTask {
public:
    static constexpr TaskKey ms_InvalidKey = 0;
    /// The lifetime of a task that runs until it ends itself or is purged. With lifetime 0 a task acts once.
    static constexpr float kForever = std::numeric_limits<float>::max();

    FTask(const FTask&) = delete;
    FTask& operator=(const FTask&) = delete;
    virtual ~FTask() = default;

    void Tick(float dt);
    virtual void SetState(Task_State state) { m_State = state; }

    bool IsWorkable() const { return m_State == TASK_STATE_WAIT || m_State == TASK_STATE_RUN; }
    TaskKey GetKey() const { return m_Key; }

protected:
    /// Both in seconds of game time.
    FTask(float delay, float lifetime);

    /// Asked before `Init` and before every later `Update`; false skips the call.
    virtual bool CheckValidate() { return IsWorkable(); }
    virtual void Init() {}
    virtual void Update(float /*dt*/) {}

    /// Seconds run before the current tick.
    double Elapsed() const { return m_Elapsed; }

private:
    static TaskKey ms_KeyIndex;

    Task_State m_State = TASK_STATE_WAIT;
    TaskKey m_Key;
    double m_StartTime;
    double m_Lifetime;
    double m_Elapsed = 0;
};
