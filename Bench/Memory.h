#pragma once

#include <cstddef>

namespace Bench {

/// Bytes of this process in memory now, and at most so far.
std::size_t ResidentBytes();
std::size_t PeakResidentBytes();
/// In memory now once the allocator has handed back what is free. The threads that decode textures keep arenas of
/// their own, which make the plain figure swing by tens of megabytes from one moment to the next.
std::size_t HeldBytes();

}  // namespace Bench
