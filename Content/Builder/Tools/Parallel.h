#pragma once

#include <cstddef>
#include <functional>

namespace Builder {

/// Calls `work` with each index below `count`, on all cores or as many as CMAKE_BUILD_PARALLEL_LEVEL says, and returns
/// when all are done. An exception is logged as an error.
void ParallelFor(size_t count, const std::function<void(size_t index)>& work);

template <class Items, class Work>
void ParallelForEach(Items& items, Work work) {
    ParallelFor(std::size(items), [&](size_t index) { work(items[index]); });
}

}  // namespace Builder
