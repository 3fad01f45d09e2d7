/*
 * Runs one connection with two worker threads around a non-blocking socket. `sendCmd` frames a
 * message and queues it for the send thread, while the receive thread cuts incoming bytes into
 * packets for `popPacket`. Connection events take a second queue, which `update` empties one at a
 * time. `m_SendLock` guards the outgoing queue and its run flag; `m_InputLock` guards both
 * incoming queues and `m_Heard`. Either the game thread or the receive thread may end the
 * connection through `closeSocket`, but only `close` joins the threads and releases the
 * descriptor, so `connect` starts with it.
 */
#include "Net/GameSocket.h"

#include <google/protobuf/message_lite.h>

#include <memory>
#include <system_error>

#include "Engine/Base/Clock.h"
#include "Net/CommandRegistry.h"

namespace NET {
namespace {

// The largest packet, 5 + 65530 bytes, takes at least four reads of this size, so a read often
// ends inside a packet.
constexpr int kReadSize = 16 * 1024;

std::string Describe(PacketReader::Fault fault) {
    if (fault == PacketReader::Fault::OversizedBody) {
        return fmt::format("a packet announced a body of more than {} bytes", kMaxBodySize);
    }
    return fmt::format("a compressed body did not inflate to at most {} bytes", kMaxBodySize);
}

}  // namespace

std::unique_ptr<GameSocket> GameSocket::sInstance;

GameSocket* GameSocket::getInstance() {
    if (!sInstance) sInstance = std::make_unique<GameSocket>();
    return sInstance.get();
}

void GameSocket::deleteInstance() {
    sInstance.reset();
}

GameSocket::~GameSocket() {
    close();
}

bool GameSocket::connect(const char* host, std::uint16_t port) {
    close();
    std::string problem;
    const bool connected = m_Socket.Open(host, port, &problem);
    // Logged before the event is queued, as a loss is.
    if (!connected) Engine::LogWarning("Could not connect to {}:{}: {}", host, port, problem);
    m_Fault = connected ? LinkFault::None : LinkFault::Unreachable;
    m_Sent = 0;
    {
        const std::lock_guard lock(m_InputLock);
        m_Heard = {};
        QueueEvent({connected ? SOCKET_EVENT_CONNECTED : SOCKET_EVENT_CONNECT_FAILED});
    }
    // The cipher's position belongs to one byte stream, so each connection starts with a fresh
    // writer, just as `ReceiveLoop` starts with a fresh reader.
    m_Writer = PacketWriter();
    m_Traffic = {};
    if (!connected) return false;

    // Set before the threads start, because `closeSocket` reads both on the receive thread when it
    // logs a loss.
    m_Host = host;
    m_Port = port;
    m_ReadsSeen = 0;
    m_QuietSince = Engine::Clock::Monotonic();

    m_Traffic.clientPort = m_Socket.GetLocalPort();
    // Set here, not by the threads, which might start only after a `close` has cleared the flags.
    m_Connected = true;
    m_SendRunning = true;
    m_SendThread = std::thread(&GameSocket::SendLoop, this);
    m_ReceiveThread = std::thread(&GameSocket::ReceiveLoop, this);
    return true;
}

bool GameSocket::close() {
    {
        // Logging out saves the settings and closes in the same breath: that request must still leave.
        const std::lock_guard lock(m_SendLock);
        Flush();
        m_SendQueue.clear();
        // Cleared under the lock: `SendLoop` tests the flag and falls asleep without releasing it
        // in between, so it cannot miss the notification below.
        m_SendRunning = false;
    }
    m_SendWanted.notify_one();
    // Must come before the joins, since the shutdown inside is what wakes a thread that sleeps in
    // `Wait`. If the connection has already ended, that shutdown has been done.
    closeSocket(std::nullopt);
    if (m_SendThread.joinable()) m_SendThread.join();
    if (m_ReceiveThread.joinable()) m_ReceiveThread.join();
    // Only after both joins: the system may give a closed descriptor's number to another file
    // while a thread still polls it.
    m_Socket.Close();

    const std::lock_guard lock(m_InputLock);
    m_ReceiveQueue.clear();
    return true;
}

void GameSocket::connectWithThread(const char* host, std::uint16_t port) {
    std::thread(&GameSocket::connect, this, host, port).join();
}

void GameSocket::closeWithThread() {
    std::thread(&GameSocket::close, this).join();
}

bool GameSocket::sendCmd(const google::protobuf::MessageLite& message) {
    if (!m_Connected) return false;
    const CommandId command = findCmdByMsgName(message.GetTypeName()).command;
    if (command == 0) return false;
    std::string body = message.SerializeAsString();
    // The server parses it as this does, and drops the connection over a string that is not UTF-8.
    if (!std::unique_ptr<google::protobuf::MessageLite>(message.New())->ParseFromString(body)) {
        Engine::LogWarning("A {} was not sent: a string in it is not UTF-8", message.GetTypeName());
        return false;
    }
    auto packet = m_Writer.Frame(command, std::move(body));
    if (!packet) return false;

    // Counted before it can leave, so that an answer quicker than this thread can never be taken for one still due.
    ++m_Sent;
    {
        const std::lock_guard lock(m_SendLock);
        m_SendQueue.push_back(std::move(*packet));
    }
    m_SendWanted.notify_one();
    ++m_Traffic.toServer;
    return true;
}

std::unique_ptr<stNetPacket> GameSocket::popPacket() {
    // Never makes a frame wait for the receive thread. A null result can therefore mean a busy
    // queue, and the packet is found on a later call.
    const std::unique_lock lock(m_InputLock, std::try_to_lock);
    if (!lock || m_ReceiveQueue.empty()) return nullptr;

    auto packet = std::move(m_ReceiveQueue.front());
    m_ReceiveQueue.pop_front();
    ++m_Traffic.toClient;
    return packet;
}

void GameSocket::update() {
    WatchSilence();
    SocketEventHandler* handler = m_Handler;
    std::unique_lock lock(m_InputLock);
    if (!handler || m_Events.empty()) return;
    const stEvent event = m_Events.front();
    m_Events.pop_front();
    // The handler may call `connect` or `close`, which take this same non-recursive mutex, so it
    // must be free by then. The event was copied out for the same reason: the queue may change
    // during the call.
    lock.unlock();

    switch (event.type) {
        case SOCKET_EVENT_CONNECTED: return handler->onConnected();
        case SOCKET_EVENT_CONNECT_FAILED: return handler->onConnectFailed();
        case SOCKET_EVENT_DISCONNECTED: return handler->onDisconnect(event.lost);
    }
}

Traffic GameSocket::getTraffic() {
    Traffic traffic = m_Traffic;
    const std::lock_guard lock(m_InputLock);
    traffic.bytesToClient = m_Heard.bytes;
    return traffic;
}

bool GameSocket::isAnswerDue() {
    const std::lock_guard lock(m_InputLock);
    return IsDue(m_Heard);
}

bool GameSocket::hasInput(std::chrono::milliseconds patience) {
    std::unique_lock lock(m_InputLock);
    // Events count only while a handler is set, because `update` delivers none without one. With
    // the default patience of zero this is a plain check.
    return m_InputArrived.wait_for(lock, patience,
                                   [this] { return !m_ReceiveQueue.empty() || (m_Handler && !m_Events.empty()); });
}

void GameSocket::SendLoop() {
    std::unique_lock lock(m_SendLock);
    while (m_SendRunning) {
        Flush();
        if (m_SendQueue.empty()) {
            m_SendWanted.wait(lock);
        } else {
            // The queue is not empty after `Flush`, so the socket is full. Waiting without the
            // lock lets `sendCmd` go on queueing and lets `close` get in.
            lock.unlock();
            m_Socket.Wait(StreamSocket::Direction::Write);
            lock.lock();
        }
    }
}

void GameSocket::Flush() {
    while (!m_SendQueue.empty()) {
        std::string& packet = m_SendQueue.front();
        const int size = static_cast<int>(packet.size());
        const int sent = m_Socket.Send(packet.data(), size);
        // A failed write only drops the packet: it is the receive thread that reports a lost connection.
        if (sent == size || StreamSocket::checkSocketError(sent)) {
            m_SendQueue.pop_front();
        } else {
            // Keeps the unsent tail at the front: if 400 of 1000 bytes went out, the other 600 go
            // first next time. A result of -1 with "try again" leaves the packet whole.
            if (sent > 0) packet.erase(0, sent);
            return;
        }
    }
}

void GameSocket::ReceiveLoop() {
    using Engine::LogLevel;
    PacketReader reader;
    char buffer[kReadSize];
    while (m_Connected) {
        m_Socket.Wait(StreamSocket::Direction::Read);
        // Sampled before the read, so that a command queued meanwhile still counts as unanswered.
        // With 3 sampled and a fourth sent during `Recv`, 4 > 3 keeps an answer due.
        const std::uint64_t sent = m_Sent;
        const int size = m_Socket.Recv(buffer, kReadSize);
        const int error = StreamSocket::GetError();
        // Tested before `checkSocketError`, which also takes 0 as the end but would leave a
        // meaningless errno for the reason. After the client's own shutdown this call finds the
        // connection already ended and does nothing.
        if (size == 0) return closeSocket(Loss{LogLevel::Warning, "the server closed it"});
        if (StreamSocket::checkSocketError(size)) {
            return closeSocket(Loss{LogLevel::Warning, std::generic_category().message(error)});
        }
        if (size < 0) continue;

        reader.Feed(std::string_view(buffer, size));
        // Complete packets that precede a broken one are queued before the connection ends, so the
        // game can still take them.
        QueuePackets(reader, sent, size);
        if (reader.IsBroken()) return closeSocket(Loss{LogLevel::Error, Describe(reader.GetFault())});
    }
}

void GameSocket::QueuePackets(PacketReader& reader, std::uint64_t sent, int size) {
    // Packets are cut and inflated before the lock is taken, which keeps it short and `popPacket`
    // rarely turned away.
    std::deque<std::unique_ptr<stNetPacket>> packets;
    while (auto packet = reader.Next()) packets.push_back(std::make_unique<stNetPacket>(std::move(*packet)));
    {
        const std::lock_guard lock(m_InputLock);
        m_Heard = {m_Heard.reads + 1, m_Heard.bytes + size, sent, reader.IsMidPacket()};
        for (auto& packet : packets) m_ReceiveQueue.push_back(std::move(packet));
    }
    m_InputArrived.notify_one();
}

void GameSocket::WatchSilence() {
    if (!m_Connected) return;
    Hearing heard;
    {
        // Copied in a scope of its own, because `closeSocket` below takes the same lock.
        const std::lock_guard lock(m_InputLock);
        heard = m_Heard;
    }
    const auto now = Engine::Clock::Monotonic();
    // The clock restarts on each update that finds no answer due or a new read. With a limit of 15
    // s, an answer due since second 0 ends the connection on the first update after second 15,
    // unless bytes arrive.
    if (!IsDue(heard) || heard.reads != m_ReadsSeen) m_QuietSince = now;
    m_ReadsSeen = heard.reads;
    if (now - m_QuietSince > kSilenceLimit) {
        closeSocket(Loss{Engine::LogLevel::Warning,
                         fmt::format("nothing came for {} s while an answer was due", kSilenceLimit.count()),
                         LinkFault::Silent});
    }
}

void GameSocket::closeSocket(std::optional<Loss> loss) {
    // Under the lock, whoever finds the connection gone also finds its event.
    const std::lock_guard lock(m_InputLock);
    // The exchange lets one caller through, whether that is the receive thread, the silence watch
    // or `close`. Later callers change neither the fault nor the events.
    if (!m_Connected.exchange(false)) return;
    m_Fault = loss ? loss->fault : LinkFault::None;
    if (loss) {
        Engine::Log(loss->level, fmt::format("The connection to {}:{} was lost: {}", m_Host, m_Port, loss->reason));
    }
    m_Socket.Shutdown();
    QueueEvent({SOCKET_EVENT_DISCONNECTED, loss.has_value()});
}

void GameSocket::QueueEvent(stEvent event) {
    if (!m_Handler) return;
    m_Events.push_back(event);
    m_InputArrived.notify_one();
}

}  // namespace NET
