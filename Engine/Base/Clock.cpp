/*
 * Answers from the system's clocks while `g_Frozen` is empty, and from the pair of times in it
 * otherwise. One mutex guards that pair; UnixSeconds leaves the locking to Wall, since the mutex
 * cannot be taken twice by one thread.
 */
#include "Engine/Base/Clock.h"

#include <mutex>
#include <optional>

namespace Engine::Clock {
namespace {

using std::chrono::steady_clock;
using std::chrono::system_clock;

struct FrozenTime {
    system_clock::time_point wall;
    steady_clock::time_point monotonic;
};

std::mutex g_Mutex;
std::optional<FrozenTime> g_Frozen;

}  // namespace

system_clock::time_point Wall() {
    const std::scoped_lock lock(g_Mutex);
    return g_Frozen ? g_Frozen->wall : system_clock::now();
}

int64_t UnixSeconds() {
    return system_clock::to_time_t(Wall());
}

steady_clock::time_point Monotonic() {
    const std::scoped_lock lock(g_Mutex);
    return g_Frozen ? g_Frozen->monotonic : steady_clock::now();
}

void Freeze(system_clock::time_point wall) {
    const std::scoped_lock lock(g_Mutex);
    // A second freeze sets the wall clock again but keeps the monotonic time, so intervals being
    // measured see no jump.
    g_Frozen = FrozenTime{wall, g_Frozen ? g_Frozen->monotonic : steady_clock::now()};
}

void Advance(std::chrono::nanoseconds interval) {
    const std::scoped_lock lock(g_Mutex);
    if (!g_Frozen) return;
    g_Frozen->wall += interval;
    g_Frozen->monotonic += interval;
}

void Unfreeze() {
    const std::scoped_lock lock(g_Mutex);
    g_Frozen.reset();
}

}  // namespace Engine::Clock
