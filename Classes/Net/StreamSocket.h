#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

/// Owns one IPv4 stream socket of the operating system.
class StreamSocket {
public:
    enum class Direction { Read, Write };

    StreamSocket() = default;
    StreamSocket(const StreamSocket&) = delete;
    StreamSocket& operator=(const StreamSocket&) = delete;
    ~StreamSocket() { Close(); }

    /// How long a connect waits for a host that does not answer: a few lost handshakes, but no frozen game.
    static constexpr std::chrono::seconds kConnectPatience{5};

    bool Create(int domain, int type, int protocol);
    /// Leaves the socket non-blocking. False once `kConnectPatience` has passed without an answer; errno says why.
    bool Connect(const char* dottedIp, std::uint16_t port);

    /// Resolves `host` and connects to it, leaving the socket non-blocking and without send delay. Blocks meanwhile,
    /// for `kConnectPatience` at most. A failure leaves no descriptor open, and says why in `problem` if there is one.
    bool Open(const char* host, std::uint16_t port, std::string* problem = nullptr);

    /// Ends the connection and wakes every thread in Wait, but keeps the descriptor, which they may still be using.
    void Shutdown();
    void Close();

    /// These return what the system calls return, and raise no signal.
    int Send(const char* data, int size, int flags = 0);
    int Recv(char* data, int size, int flags = 0);

    /// Sleeps until Recv or Send has something to report.
    void Wait(Direction direction);

    /// Whether a result of Send or Recv means that the connection is over, rather than "try again".
    static bool checkSocketError(int result);
    static int GetError();

    bool SetBlock(bool blocking);
    bool setNoDelay();
    std::uint16_t GetLocalPort() const;

    /// The host's first IPv4 address, dotted. Null when there is none, with the reason in `problem` if there is one.
    static std::optional<std::string> DnsParse(const char* host, std::string* problem = nullptr);

    bool Bind(std::uint16_t port, const char* dottedIp = "0.0.0.0");
    bool Listen(int backlog);
    bool Accept(StreamSocket& connection, std::string* peerIp = nullptr);

private:
    bool Enable(int level, int option);

    int m_Descriptor = -1;
};
