#include "Content/Builder/Tools/Parallel.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "Engine/Base/Log.h"

namespace Builder {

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
    const size_t workers = std::min<size_t>(count, std::thread::hardware_concurrency());
    std::vector<std::jthread> others;
    for (size_t i = 1; i < workers; ++i) others.emplace_back(drain);
    drain();
}

}  // namespace Builder
