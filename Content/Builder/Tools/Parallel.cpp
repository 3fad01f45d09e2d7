/*
 * Spreads a loop over threads that draw indices from one shared atomic counter, so a slow item
 * holds up only the thread that has it. The calling thread drains the counter as well.
 */
#include "Content/Builder/Tools/Parallel.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <thread>
#include <vector>

#include "Engine/Base/Log.h"

namespace Builder {
namespace {

/// The build's bound on its jobs, which a step of the build keeps to as well.
size_t Cores() {
    const char* bound = std::getenv("CMAKE_BUILD_PARALLEL_LEVEL");
    const long jobs = bound ? std::strtol(bound, nullptr, 10) : 0;
    return jobs > 0 ? static_cast<size_t>(jobs) : std::max(1u, std::thread::hardware_concurrency());
}

}  // namespace

void ParallelFor(size_t count, const std::function<void(size_t index)>& work) {
    std::atomic<size_t> next = 0;
    const auto drain = [&] {
        for (size_t index; (index = next++) < count;) {
            try {
                work(index);
            } catch (const std::exception& error) {
                Engine::LogError("{}", error.what());
            }
        }
    };
    const size_t workers = std::min(count, Cores());
    // Declared after `next`, so it is destroyed first: its threads are joined before the counter
    // they share goes.
    std::vector<std::jthread> others;
    for (size_t i = 1; i < workers; ++i) others.emplace_back(drain);
    drain();
}

}  // namespace Builder
