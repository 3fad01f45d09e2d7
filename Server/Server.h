#pragma once

#include "Server/Game.h"
#include "Server/Network.h"

namespace Server {

/// The game behind its two ports. It has no thread and no clock of its own: its owner calls `Poll` and `Advance`.
class LocalServer : private Network::Listener {
public:
    explicit LocalServer(const Options& options) : m_Network(*this), m_Game(options, m_Network) {}
    virtual ~LocalServer() = default;

    /// Opens the login port and the zone port. Gives a sentence for the user when it cannot.
    [[nodiscard]] std::optional<std::string> Listen();

    /// Serves every request that has arrived, after waiting up to `patience` for one.
    void Poll(std::chrono::milliseconds patience = {}) { m_Network.Poll(patience); }
    void Advance(double seconds) { m_Game.Advance(seconds); }

    Game& GetGame() { return m_Game; }

protected:
    void OnPacket(SessionId session, const NET::stNetPacket& packet) override { m_Game.Receive(session, packet); }
    void OnClosed(SessionId session) override { m_Game.Disconnect(session); }

    Network m_Network;
    Game m_Game;
};

}  // namespace Server
