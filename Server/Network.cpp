/*
 * Takes in loopback connections, cuts what they send into packets for the listener, and frames and
 * sends what the server answers. Accept opens a connection under a fresh id and starts its Read
 * loop, which keeps a read wait pending until the connection is dropped or closed. Outgoing bytes
 * gather in unsent, which Write empties as far as the socket takes them. The waiting handlers run
 * from Poll and look their connection up again by id.
 */
#include "Server/Network.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include "Engine/Base/Log.h"

namespace Server {
namespace {

using asio::ip::tcp;

constexpr std::size_t kReadSize = 16 * 1024;
constexpr std::size_t kCompressFrom = 512;
/// A client that lets this much pile up has stopped reading.
constexpr std::size_t kMaxUnsent = 16 * 1024 * 1024;

struct Connection {
    explicit Connection(tcp::socket accepted) : socket(std::move(accepted)) {}

    tcp::socket socket;
    NET::PacketReader reader;
    NET::PacketWriter writer;
    NET::Traffic traffic;
    // Bytes the socket has not taken yet. When some are left after a Write, a write wait is
    // pending or the connection has failed.
    std::string unsent;
};

}  // namespace

/// Completions name a connection by its id, since it may have been closed while they waited.
class Network::Sockets {
public:
    explicit Sockets(Listener& listener) : m_Listener(listener) {}

    Connection* Find(SessionId id) {
        const auto found = connections.find(id);
        return found == connections.end() ? nullptr : &found->second;
    }

    void Accept(std::uint16_t port) {
        acceptors.at(port).async_accept([this, port](std::error_code error, tcp::socket socket) {
            // StopListening erases the acceptor, which aborts this wait. An accept that had
            // already succeeded by then is caught by the second test, and its socket closes
            // unused.
            if (error == asio::error::operation_aborted || !acceptors.contains(port)) return;
            if (!error) Open(std::move(socket));
            Accept(port);
        });
    }

    // Sends what the socket takes now and waits for room for the rest. With 100 bytes unsent and
    // 60 taken, 40 stay, and the wait calls Write again.
    void Write(SessionId id, Connection& connection) {
        std::error_code error;
        connection.unsent.erase(0, connection.socket.write_some(asio::buffer(connection.unsent), error));
        // The read that is always pending reports a connection that has failed.
        if (connection.unsent.empty() || (error && error != asio::error::would_block)) return;
        connection.socket.async_wait(tcp::socket::wait_write, [this, id](std::error_code) {
            if (Connection* waiting = Find(id)) Write(id, *waiting);
        });
    }

    // Declared first so that it is destroyed last: the acceptors and sockets below need it when
    // they close.
    asio::io_context io;
    std::map<std::uint16_t, tcp::acceptor> acceptors;
    std::map<SessionId, Connection> connections;

private:
    void Open(tcp::socket socket) {
        // Ids are not handed out twice, so a completion left over from a closed connection cannot
        // reach a newer one.
        const SessionId id = ++m_LastId;
        Connection& connection = connections.emplace(id, std::move(socket)).first->second;
        std::error_code ignored;
        connection.socket.non_blocking(true, ignored);
        connection.socket.set_option(tcp::no_delay(true), ignored);
        connection.traffic.clientPort = connection.socket.remote_endpoint(ignored).port();
        Read(id);
    }

    /// Handles all that the client has sent so far, then waits for more.
    void Read(SessionId id) {
        // Looked up anew in each round, because OnPacket may have closed this very connection.
        // Whole packets already buffered are handled before the socket is read again.
        while (Connection* connection = Find(id)) {
            if (const auto packet = connection->reader.Next()) {
                ++connection->traffic.toServer;
                m_Listener.OnPacket(id, *packet);
                continue;
            }
            if (connection->reader.IsBroken()) return Drop(id);

            std::error_code error;
            const std::size_t size = connection->socket.read_some(asio::buffer(m_Buffer), error);
            if (error == asio::error::would_block) {
                return connection->socket.async_wait(tcp::socket::wait_read, [this, id](std::error_code) { Read(id); });
            }
            if (error) return Drop(id);
            connection->reader.Feed({m_Buffer.data(), size});
        }
    }

    // Erases first, so that a Send to this id from inside OnClosed finds no connection and does
    // nothing.
    void Drop(SessionId id) {
        connections.erase(id);
        m_Listener.OnClosed(id);
    }

    Listener& m_Listener;
    SessionId m_LastId = 0;
    std::array<char, kReadSize> m_Buffer;
};

Network::Network(Listener& listener) : m_Sockets(std::make_unique<Sockets>(listener)) {}

Network::~Network() = default;

// The host must be a dotted IPv4 address: a name such as localhost does not parse and is refused.
// The later steps run only while error is clear, so the first failure is the one reported. A port
// that is already open counts as success.
std::optional<std::string> Network::Listen(const std::string& host, std::uint16_t port) {
    std::error_code error;
    const auto address = asio::ip::make_address_v4(host, error);
    if (error || !address.is_loopback()) return fmt::format("\"{}\" is not a loopback address (127.x.y.z).", host);
    if (m_Sockets->acceptors.contains(port)) return std::nullopt;

    tcp::acceptor acceptor(m_Sockets->io);
    acceptor.open(tcp::v4(), error);
    if (!error) acceptor.set_option(tcp::acceptor::reuse_address(true), error);
    if (!error) acceptor.bind({address, port}, error);
    if (!error) acceptor.listen(tcp::acceptor::max_listen_connections, error);
    if (error == asio::error::address_in_use) {
        return fmt::format("Port {} on {} is already in use. Is another server still running?", port, host);
    }
    if (error) return fmt::format("Cannot listen on {}:{}: {}.", host, port, error.message());

    m_Sockets->acceptors.emplace(port, std::move(acceptor));
    m_Sockets->Accept(port);
    return std::nullopt;
}

void Network::StopListening(std::uint16_t port) {
    m_Sockets->acceptors.erase(port);
}

void Network::Poll(std::chrono::milliseconds patience) {
    asio::io_context& io = m_Sockets->io;
    // The context stops whenever it runs out of sockets to wait for.
    io.restart();
    if (patience.count() > 0) io.run_one_for(patience);
    io.poll();
}

void Network::Send(SessionId session, NET::CommandId command, std::string body) {
    Connection* connection = m_Sockets->Find(session);
    if (!connection || m_Silent) return;
    // Shutting down, unlike Close, wakes the pending read, which meets the end of the stream and
    // drops the connection, so the listener hears of it.
    if (connection->unsent.size() > kMaxUnsent) {
        std::error_code ignored;
        connection->socket.shutdown(tcp::socket::shutdown_both, ignored);
        return;
    }

    const auto compression = body.size() >= kCompressFrom ? NET::Compression::Zlib : NET::Compression::None;
    const auto packet = connection->writer.Frame(command, std::move(body), compression);
    if (!packet) return Engine::LogError("The server's message {:#06x} does not fit into a packet", command);

    ++connection->traffic.toClient;
    SendBytes(session, *packet);
}

void Network::SendBytes(SessionId session, std::string_view bytes) {
    Connection* connection = m_Sockets->Find(session);
    if (!connection) return;
    connection->traffic.bytesToClient += bytes.size();
    // Bytes already queued mean that a write wait is pending, and its handler will send the new
    // ones after them.
    const bool wasIdle = connection->unsent.empty();
    connection->unsent += bytes;
    if (wasIdle) m_Sockets->Write(session, *connection);
}

void Network::Close(SessionId session) {
    m_Sockets->connections.erase(session);
}

std::map<SessionId, NET::Traffic> Network::Connections() const {
    std::map<SessionId, NET::Traffic> traffic;
    for (const auto& [id, connection] : m_Sockets->connections) traffic[id] = connection.traffic;
    return traffic;
}

}  // namespace Server
