#pragma once

#include <cstdint>

namespace NET {

/// The packets of one connection, as one of its ends has counted them. When both ends agree, nothing is in flight.
struct Traffic {
    std::uint16_t clientPort = 0;  ///< Tells the connection from others.
    std::uint64_t toServer = 0;
    std::uint64_t toClient = 0;

    bool operator==(const Traffic&) const = default;
};

}  // namespace NET
