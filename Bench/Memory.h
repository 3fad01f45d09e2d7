#pragma once

#include <cstddef>

namespace Bench {

/// Bytes of this process in memory now, and at most so far.
std::size_t ResidentBytes();
std::size_t PeakResidentBytes();

}  // namespace Bench
