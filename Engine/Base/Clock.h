#pragma once

#include <chrono>
#include <cstdint>

/// The game's only sources of time. They follow the system's clocks unless a test freezes them.
/// Every function may be called from any thread.
namespace Engine::Clock {

/// The date and time of day. It jumps when the system's clock is set.
std::chrono::system_clock::time_point Wall();
/// Whole seconds since 1970, as `time` gives them.
int64_t UnixSeconds();
/// For measuring intervals; its origin means nothing.
std::chrono::steady_clock::time_point Monotonic();

/// Stops both clocks and sets the wall clock. From here on only `Advance` moves them.
void Freeze(std::chrono::system_clock::time_point wall);
void Advance(std::chrono::nanoseconds interval);
void Unfreeze();

}  // namespace Engine::Clock
