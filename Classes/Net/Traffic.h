#pragma once

#include <cstdint>

namespace NET {

/// What one connection carried, as one of its ends has counted it. When both ends agree, nothing is in flight.
struct Traffic {
    std::uint16_t clientPort = 0;  ///< Tells the connection from others.
    std::uint64_t toServer = 0;
    std::uint64_t toClient = 0;
    /// Every byte, so that the start of a packet whose rest is still due counts too, though it makes no packet.
    std::uint64_t bytesToClient = 0;

    bool operator==(const Traffic&) const = default;
};

}  // namespace NET
