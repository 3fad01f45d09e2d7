#pragma once

#include <cstdint>
#include <ctime>
#include <string>

namespace Server {

struct Options {
    std::string host = "127.0.0.1";  ///< A loopback address, 127.x.y.z.
    std::uint16_t loginPort = 7102;
    std::uint16_t zonePort = 7103;
    std::int64_t startTime = std::time(nullptr);  ///< Seconds since 1970.
    unsigned seed = 1;
    bool welcomesPlayers = true;  ///< With a rolling notice.
};

}  // namespace Server
