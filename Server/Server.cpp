/*
 * Opens the login port, then the zone port, on the same host, stopping at the first problem.
 */
#include "Server/Server.h"

namespace Server {

std::optional<std::string> LocalServer::Listen() {
    const Options& options = m_Game.GetOptions();
    if (auto problem = m_Network.Listen(options.host, options.loginPort)) return problem;
    return m_Network.Listen(options.host, options.zonePort);
}

}  // namespace Server
