/*
 * Counts the distinct threads that run a batch of slow jobs and checks that the count stays within
 * the level the environment sets.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <mutex>
#include <set>
#include <thread>

#include "Content/Builder/Tools/Parallel.h"

namespace Builder {
namespace {

/// The threads that took part in doing `count` slow pieces of work.
size_t ThreadsFor(size_t count) {
    std::mutex lock;
    std::set<std::thread::id> threads;
    size_t done = 0;
    ParallelFor(count, [&](size_t) {
        // Without the pause one thread could finish the whole batch before another starts, and the
        // bound would not be put to the test.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        const std::lock_guard guard(lock);
        threads.insert(std::this_thread::get_id());
        ++done;
    });
    EXPECT_EQ(done, count);
    return threads.size();
}

TEST(ParallelFor, KeepsToTheBuildsBoundOnItsJobs) {
    ASSERT_EQ(setenv("CMAKE_BUILD_PARALLEL_LEVEL", "2", 1), 0);
    EXPECT_LE(ThreadsFor(64), 2u);
    ASSERT_EQ(setenv("CMAKE_BUILD_PARALLEL_LEVEL", "1", 1), 0);
    EXPECT_EQ(ThreadsFor(8), 1u);
    unsetenv("CMAKE_BUILD_PARALLEL_LEVEL");
}

}  // namespace
}  // namespace Builder
