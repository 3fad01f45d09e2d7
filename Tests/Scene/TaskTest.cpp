/*
 * Drives the task manager by hand and compares the calls that a spy task wrote down with the
 * expected ones. A tick moves the clock on, runs the manager, then hands over the log and empties
 * it. Each expectation therefore sees just the calls made since the last tick.
 */
#include <gmock/gmock.h>

#include "Scene/Task/FTaskMgr.h"
#include "Scene/Task/GameClock.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down its calls, and runs `onUpdate` in each update.
class SpyTask : public FTask {
public:
    SpyTask(
        std::vector<std::string>& calls, float delay, float lifetime, std::function<void()> onUpdate = [] {})
        : FTask(delay, lifetime), m_Calls(calls), m_OnUpdate(std::move(onUpdate)) {}
    ~SpyTask() override { m_Calls.emplace_back("deleted"); }

private:
    void Init() override { m_Calls.emplace_back("init"); }
    void Update(float dt) override {
        m_Calls.push_back(fmt::format("update {}", dt));
        m_OnUpdate();
    }

    std::vector<std::string>& m_Calls;
    std::function<void()> m_OnUpdate;
};

class Tasks : public testing::Test {
protected:
    // Destroys the manager while m_Calls still exists, because tasks left in it write "deleted"
    // there as they go.
    ~Tasks() override { FTaskMgr::Destroy(); }

    std::vector<std::string> Tick(float dt) {
        GameClock::Advance(dt);
        m_Manager->Tick(dt);
        return std::exchange(m_Calls, {});
    }

    FTaskMgr* m_Manager = FTaskMgr::Instance();
    std::vector<std::string> m_Calls;
};

// Quarter seconds are exact in a float, so the limits are met exactly. The task starts at 0.75,
// and its lifetime counts from there: at 1.25 it has run for 0.5 and still updates, at 1.5 it is
// deleted.
TEST_F(Tasks, StartStrictlyAfterTheirDelayAndRunForTheirLifetime) {
    StartTask<SpyTask>(m_Calls, 0.5f, 0.5f);
    EXPECT_THAT(Tick(0.5f), IsEmpty());
    EXPECT_THAT(Tick(0.25f), ElementsAre("init", "update 0"));
    EXPECT_THAT(Tick(0.25f), ElementsAre("update 0.25"));
    EXPECT_THAT(Tick(0.25f), ElementsAre("update 0.25"));
    EXPECT_THAT(Tick(0.25f), ElementsAre("deleted"));
}

TEST_F(Tasks, KeepTimeAfterWeeksOfPlay) {
    // A float near 3,000,000 moves in steps of 0.25, so a clock kept in one would lose each 0.016
    // s frame.
    GameClock::Advance(3e6);
    StartTask<SpyTask>(m_Calls, 0.02f, 0);
    EXPECT_THAT(Tick(0.016f), IsEmpty());
    EXPECT_THAT(Tick(0.016f), ElementsAre("init", "update 0"));
}

TEST_F(Tasks, MayPurgeThemselvesAndStartOthersWhileRunning) {
    TaskKey key = FTask::ms_InvalidKey;
    // The lambda takes key by reference, since its value is known only once StartTask returns, and
    // the update that reads it comes later, in Tick.
    key = StartTask<SpyTask>(m_Calls, 0, FTask::kForever, [&] {
        m_Manager->PurgeTask(key);
        EXPECT_NE(m_Manager->FetchTask(key), nullptr);
        for (int i = 0; i < 50; ++i) StartTask<SpyTask>(m_Calls, 0, 0);
    });
    EXPECT_THAT(Tick(1), ElementsAre("init", "update 0", "deleted")) << "the new tasks wait for the next frame";
    EXPECT_EQ(m_Manager->FetchTask(key), nullptr);
    EXPECT_EQ(std::ranges::count(Tick(1), "init"), 50);
}

TEST_F(Tasks, NeverRunOncePurgedOrFlushed) {
    m_Manager->PurgeTask(StartTask<SpyTask>(m_Calls, 0, 0));
    m_Manager->PurgeTask(FTask::ms_InvalidKey);
    EXPECT_THAT(Tick(1), ElementsAre("deleted"));

    m_Manager->PurgeTask(StartTask<SpyTask>(m_Calls, 0, 0));
    StartTask<SpyTask>(m_Calls, 0, 0);
    m_Manager->Flush();
    EXPECT_THAT(Tick(1), ElementsAre("deleted", "deleted"));
}

}  // namespace
