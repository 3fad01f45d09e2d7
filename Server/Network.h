#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Net/Packet.h"
#include "Net/Traffic.h"
#include "Server/Session.h"

namespace Server {

/// The server's sockets. It has no thread: everything it reports, it reports from inside `Poll`.
class Network {
public:
    class Listener {
    public:
        virtual void OnPacket(SessionId session, const NET::stNetPacket& packet) = 0;
        /// The client has gone, or has broken the framing. Not called for a connection ended by `Close`.
        virtual void OnClosed(SessionId session) = 0;

    protected:
        ~Listener() = default;
    };

    explicit Network(Listener& listener);
    ~Network();

    /// Gives a sentence for the user when it cannot, or when `host` is no loopback address.
    [[nodiscard]] std::optional<std::string> Listen(const std::string& host, std::uint16_t port);
    void StopListening(std::uint16_t port);

    /// Handles everything that is ready, after waiting up to `patience` for the first of it.
    void Poll(std::chrono::milliseconds patience);

    /// These ignore a connection that has ended.
    void Send(SessionId session, NET::CommandId command, std::string body);
    void Close(SessionId session);
    /// Any bytes, which the connection counts as bytes but as no packet.
    void SendBytes(SessionId session, std::string_view bytes);

    /// A silent network sends nothing at all, but goes on receiving.
    void SetSilent(bool silent) { m_Silent = silent; }

    /// The open connections, with the packets handled and sent on each.
    std::map<SessionId, NET::Traffic> Connections() const;

private:
    class Sockets;
    std::unique_ptr<Sockets> m_Sockets;
    bool m_Silent = false;
};

}  // namespace Server
