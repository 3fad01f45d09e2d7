#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "Engine/Base/Log.h"
#include "Net/Packet.h"
#include "Net/SocketEventHandler.h"
#include "Net/StreamSocket.h"
#include "Net/Traffic.h"

namespace google::protobuf {
class MessageLite;
}

namespace NET {

/// How often the game asks the server for a ping while the character is in the world.
inline constexpr std::chrono::seconds kPingInterval{5};
/// A connection that owes the client an answer, or the rest of a packet, and brings nothing for this long is lost. In
/// the world an answer is due at least every ping interval, so this leaves room for two more pings to go unanswered.
inline constexpr std::chrono::seconds kSilenceLimit = 3 * kPingInterval;

enum SocketEventType { SOCKET_EVENT_CONNECTED, SOCKET_EVENT_CONNECT_FAILED, SOCKET_EVENT_DISCONNECTED };

/// Why the last connection could not begin, or ended without the client ending it.
enum class LinkFault { None, Unreachable, Lost, Silent };

struct stEvent {
    SocketEventType type;
    bool lost = false;
};

/// The client's one TCP connection: to the login endpoint first, then to the zone. A thread sends and a thread
/// receives, both asleep while there is nothing to do. Every public operation belongs to the game thread.
class GameSocket {
public:
    static GameSocket* getInstance();
    static void deleteInstance();

    ~GameSocket();

    /// Events are queued only while a handler is set.
    void setEventHandler(SocketEventHandler* handler) { m_Handler = handler; }

    /// Closes the previous connection first. Blocks for the name lookup and the TCP handshake.
    bool connect(const char* host, std::uint16_t port);
    /// Hands the socket what it takes without waiting, and drops all other packets. Queued events stay.
    bool close();

    /// As `connect` and `close`, on a thread of their own that the caller waits for.
    void connectWithThread(const char* host, std::uint16_t port);
    void closeWithThread();

    bool isConnected() const { return m_Connected; }
    /// What befell the last connection, once: a fault is forgotten when it is taken, and also by the next `connect`.
    LinkFault takeFault() { return m_Fault.exchange(LinkFault::None); }
    /// Whether the client waits for an answer or the rest of a packet; after the end, whether it waited at the end.
    bool isAnswerDue();

    /// False when there is no connection, the message's type is not registered, its body is too long, or a string in it
    /// is not UTF-8.
    bool sendCmd(const google::protobuf::MessageLite& message);

    /// The oldest received packet; null when there is none, or while the receive thread holds the queue.
    std::unique_ptr<stNetPacket> popPacket();

    /// Delivers at most one event, after ending the connection if it has been silent for too long (`kSilenceLimit`).
    void update();

    /// The packets queued by `sendCmd` and taken by `popPacket` since the last `connect`, and the bytes received.
    Traffic getTraffic();

    /// Whether `popPacket` or `update` has something to deliver, waiting up to `patience` for it to arrive.
    bool hasInput(std::chrono::milliseconds patience = {});

private:
    void SendLoop();
    /// Writes queued packets until the socket is full. The caller holds the send lock.
    void Flush();
    void ReceiveLoop();
    /// `sent` is what `sendCmd` had queued when the `size` bytes just fed to the reader were found.
    void QueuePackets(PacketReader& reader, std::uint64_t sent, int size);
    void WatchSilence();
    /// How the connection ended, when the client did not end it.
    struct Loss {
        Engine::LogLevel level;
        std::string reason;
        LinkFault fault = LinkFault::Lost;
    };
    /// Ends the connection, if it has not ended yet, with its one disconnect event. A loss is logged before the event
    /// is queued, so whoever hears of it finds the reason in the log.
    void closeSocket(std::optional<Loss> loss);
    /// The caller holds the input lock.
    void QueueEvent(stEvent event);

    static std::unique_ptr<GameSocket> sInstance;

    StreamSocket m_Socket;
    std::string m_Host;
    std::uint16_t m_Port = 0;
    std::atomic<bool> m_Connected = false;
    std::atomic<SocketEventHandler*> m_Handler = nullptr;
    PacketWriter m_Writer;
    Traffic m_Traffic;
    std::thread m_SendThread;
    std::thread m_ReceiveThread;

    // No code holds both locks.
    std::mutex m_SendLock;
    std::condition_variable m_SendWanted;
    bool m_SendRunning = false;
    std::deque<std::string> m_SendQueue;  ///< Framed; the first may be the rest of a packet.

    std::mutex m_InputLock;
    std::condition_variable m_InputArrived;
    std::deque<std::unique_ptr<stNetPacket>> m_ReceiveQueue;
    std::deque<stEvent> m_Events;

    /// What the receive thread last heard, under the input lock. An answer is due while the server is in the middle of
    /// a packet, or the client has sent something since it last heard from the server.
    struct Hearing {
        std::uint64_t reads = 0;       ///< Those that brought bytes.
        std::uint64_t bytes = 0;       ///< What they brought.
        std::uint64_t sentBefore = 0;  ///< The latest read takes as answered the packets that were sent by then.
        bool midPacket = false;
    };
    Hearing m_Heard;
    std::atomic<std::uint64_t> m_Sent = 0;  ///< Packets queued by `sendCmd` since the connect.
    bool IsDue(const Hearing& heard) const { return heard.midPacket || m_Sent > heard.sentBefore; }
    /// Set by the thread that ends the connection, taken by the game thread.
    std::atomic<LinkFault> m_Fault = LinkFault::None;

    // The game thread's watch.
    std::uint64_t m_ReadsSeen = 0;
    std::chrono::steady_clock::time_point m_QuietSince;  ///< Since then an answer has been due and nothing has come.
};

}  // namespace NET
