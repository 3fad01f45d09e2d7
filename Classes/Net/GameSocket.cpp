#include "Net/GameSocket.h"

#include <google/protobuf/message_lite.h>

#include "Net/CommandRegistry.h"

namespace NET {
namespace {

constexpr int kReadSize = 16 * 1024;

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
    const bool connected = m_Socket.Open(host, port);
    {
        const std::lock_guard lock(m_InputLock);
        QueueEvent({connected ? SOCKET_EVENT_CONNECTED : SOCKET_EVENT_CONNECT_FAILED});
    }
    m_Writer = PacketWriter();
    m_Traffic = {};
    if (!connected) return false;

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
        m_SendRunning = false;
    }
    m_SendWanted.notify_one();
    closeSocket(/*lost=*/false);
    if (m_SendThread.joinable()) m_SendThread.join();
    if (m_ReceiveThread.joinable()) m_ReceiveThread.join();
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
    auto packet = m_Writer.Frame(command, message.SerializeAsString());
    if (!packet) return false;

    {
        const std::lock_guard lock(m_SendLock);
        m_SendQueue.push_back(std::move(*packet));
    }
    m_SendWanted.notify_one();
    ++m_Traffic.toServer;
    return true;
}

std::unique_ptr<stNetPacket> GameSocket::popPacket() {
    const std::unique_lock lock(m_InputLock, std::try_to_lock);
    if (!lock || m_ReceiveQueue.empty()) return nullptr;

    auto packet = std::move(m_ReceiveQueue.front());
    m_ReceiveQueue.pop_front();
    ++m_Traffic.toClient;
    return packet;
}

void GameSocket::update() {
    SocketEventHandler* handler = m_Handler;
    std::unique_lock lock(m_InputLock);
    if (!handler || m_Events.empty()) return;
    const stEvent event = m_Events.front();
    m_Events.pop_front();
    lock.unlock();

    switch (event.type) {
        case SOCKET_EVENT_CONNECTED: return handler->onConnected();
        case SOCKET_EVENT_CONNECT_FAILED: return handler->onConnectFailed();
        case SOCKET_EVENT_DISCONNECTED: return handler->onDisconnect(event.lost);
    }
}

bool GameSocket::hasInput(std::chrono::milliseconds patience) {
    std::unique_lock lock(m_InputLock);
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
            if (sent > 0) packet.erase(0, sent);
            return;
        }
    }
}

void GameSocket::ReceiveLoop() {
    PacketReader reader;
    char buffer[kReadSize];
    while (m_Connected && !reader.IsBroken()) {
        m_Socket.Wait(StreamSocket::Direction::Read);
        const int size = m_Socket.Recv(buffer, kReadSize);
        if (StreamSocket::checkSocketError(size)) break;
        if (size < 0) continue;
        reader.Feed(std::string_view(buffer, size));
        QueuePackets(reader);
    }
    closeSocket(/*lost=*/true);
}

void GameSocket::QueuePackets(PacketReader& reader) {
    while (auto packet = reader.Next()) {
        auto owned = std::make_unique<stNetPacket>(std::move(*packet));
        const std::lock_guard lock(m_InputLock);
        m_ReceiveQueue.push_back(std::move(owned));
    }
    m_InputArrived.notify_one();
}

void GameSocket::closeSocket(bool lost) {
    // Under the lock, whoever finds the connection gone also finds its event.
    const std::lock_guard lock(m_InputLock);
    if (!m_Connected.exchange(false)) return;
    m_Socket.Shutdown();
    QueueEvent({SOCKET_EVENT_DISCONNECTED, lost});
}

void GameSocket::QueueEvent(stEvent event) {
    if (!m_Handler) return;
    m_Events.push_back(event);
    m_InputArrived.notify_one();
}

}  // namespace NET
