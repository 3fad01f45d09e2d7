/*
 * Wraps the system's socket calls around one descriptor, where -1 means none. `Open` runs the
 * client's whole path: resolve, create, connect, switch off the send delay. The socket is
 * non-blocking from then on, so callers pair `Wait` with `Send` or `Recv` and let
 * `checkSocketError` judge the result. Failures are reported through errno, which has to be read
 * before another system call replaces it. `Bind`, `Listen` and `Accept` form the listening side.
 */
#include "Net/StreamSocket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <system_error>

namespace {

std::optional<sockaddr_in> ToAddress(const char* dottedIp, std::uint16_t port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    if (inet_pton(AF_INET, dottedIp, &address.sin_addr) != 1) return std::nullopt;
    return address;
}

std::string ToDotted(const sockaddr_in& address) {
    char text[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &address.sin_addr, text, sizeof text);
    return text;
}

sockaddr* AsGeneric(sockaddr_in& address) {
    return reinterpret_cast<sockaddr*>(&address);
}

}  // namespace

bool StreamSocket::Create(int domain, int type, int protocol) {
    Close();
    m_Descriptor = socket(domain, type | SOCK_CLOEXEC, protocol);
    return m_Descriptor != -1;
}

bool StreamSocket::Connect(const char* dottedIp, std::uint16_t port) {
    auto address = ToAddress(dottedIp, port);
    // Non-blocking before the connect, so that the wait is bounded by the poll below and not by
    // the system's own, longer timeout.
    if (!address || !SetBlock(false)) return false;
    if (connect(m_Descriptor, AsGeneric(*address), sizeof *address) == 0) return true;
    if (errno != EINPROGRESS) return false;

    const auto deadline = std::chrono::steady_clock::now() + kConnectPatience;
    pollfd request{m_Descriptor, POLLOUT, 0};
    int ready = 0;
    do {
        // Worked out anew after each interruption, so signals cannot stretch the deadline.
        // Rounding up turns 0.4 ms left into 1 instead of an early 0, and the floor of 0 matters
        // because a negative timeout makes `poll` wait forever.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        ready = poll(&request, 1, static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0)));
    } while (ready < 0 && errno == EINTR);
    if (ready == 0) {
        // `poll` sets no errno when time runs out, and `Open` takes its message from there.
        errno = ETIMEDOUT;
        return false;
    }
    int error = 0;
    socklen_t size = sizeof error;
    // A writable socket only shows that the attempt is over. SO_ERROR tells how it ended: 0 for
    // connected, otherwise the error that is passed on in errno.
    if (ready < 0 || getsockopt(m_Descriptor, SOL_SOCKET, SO_ERROR, &error, &size) != 0) return false;
    errno = error;
    return error == 0;
}

bool StreamSocket::Open(const char* host, std::uint16_t port, std::string* problem) {
    const auto ip = DnsParse(host, problem);
    if (ip && Create(AF_INET, SOCK_STREAM, 0) && Connect(ip->c_str(), port) && setNoDelay()) {
        return true;
    }
    // Read before `Close`, which may overwrite errno. Without an address, `DnsParse` has already
    // given the reason.
    if (ip && problem) *problem = std::generic_category().message(errno);
    Close();
    return false;
}

void StreamSocket::Shutdown() {
    if (m_Descriptor != -1) shutdown(m_Descriptor, SHUT_RDWR);
}

void StreamSocket::Close() {
    if (m_Descriptor != -1) close(m_Descriptor);
    m_Descriptor = -1;
}

int StreamSocket::Send(const char* data, int size, int flags) {
    // Without MSG_NOSIGNAL, writing to a connection that the peer has closed raises SIGPIPE, which
    // by default ends the process.
    return static_cast<int>(send(m_Descriptor, data, size, flags | MSG_NOSIGNAL));
}

int StreamSocket::Recv(char* data, int size, int flags) {
    return static_cast<int>(recv(m_Descriptor, data, size, flags));
}

void StreamSocket::Wait(Direction direction) {
    pollfd request{m_Descriptor, static_cast<short>(direction == Direction::Read ? POLLIN : POLLOUT), 0};
    // `poll` reports errors and hang-ups unasked, so a shutdown wakes both directions. The result
    // is ignored: after an early wake the next `Send` or `Recv` simply says "try again".
    poll(&request, 1, /*timeout=*/-1);
}

bool StreamSocket::checkSocketError(int result) {
    // errno counts only for a negative result and must still be that of the call being judged. So
    // -1 with EAGAIN is no error, while -1 with ECONNRESET is one.
    return result == 0 || (result < 0 && GetError() != EINTR && GetError() != EAGAIN);
}

int StreamSocket::GetError() {
    return errno;
}

bool StreamSocket::SetBlock(bool blocking) {
    const int flags = fcntl(m_Descriptor, F_GETFL);
    return flags != -1 && fcntl(m_Descriptor, F_SETFL, blocking ? flags & ~O_NONBLOCK : flags | O_NONBLOCK) == 0;
}

bool StreamSocket::setNoDelay() {
    // Turns off Nagle's algorithm, which would hold back small packets until earlier data is
    // acknowledged.
    return Enable(IPPROTO_TCP, TCP_NODELAY);
}

std::uint16_t StreamSocket::GetLocalPort() const {
    // Zeroed, so the port reads as 0 if `getsockname` fails.
    sockaddr_in address{};
    socklen_t size = sizeof address;
    getsockname(m_Descriptor, AsGeneric(address), &size);
    return ntohs(address.sin_port);
}

std::optional<std::string> StreamSocket::DnsParse(const char* host, std::string* problem) {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    // `getaddrinfo` returns codes of its own, which `gai_strerror` explains and `strerror` does
    // not.
    if (const int failure = getaddrinfo(host, nullptr, &hints, &found)) {
        if (problem) *problem = std::string("the name does not resolve (") + gai_strerror(failure) + ")";
        return std::nullopt;
    }

    const std::unique_ptr<addrinfo, void (*)(addrinfo*)> owner(found, freeaddrinfo);
    // The cast holds because the hints admit only AF_INET results. The text is copied out before
    // `owner` frees the list.
    return ToDotted(*reinterpret_cast<const sockaddr_in*>(found->ai_addr));
}

bool StreamSocket::Bind(std::uint16_t port, const char* dottedIp) {
    auto address = ToAddress(dottedIp, port);
    // The option has to be set before `bind`; it lets a restarted listener take a port whose old
    // connections still linger in TIME_WAIT.
    return address && Enable(SOL_SOCKET, SO_REUSEADDR) && bind(m_Descriptor, AsGeneric(*address), sizeof *address) == 0;
}

bool StreamSocket::Listen(int backlog) {
    return listen(m_Descriptor, backlog) == 0;
}

bool StreamSocket::Accept(StreamSocket& connection, std::string* peerIp) {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    connection.Close();
    // The close-on-exec flag is not inherited from the listening socket, so it is asked for again.
    connection.m_Descriptor = accept4(m_Descriptor, AsGeneric(address), &size, SOCK_CLOEXEC);
    if (connection.m_Descriptor == -1) return false;
    if (peerIp) *peerIp = ToDotted(address);
    return true;
}

bool StreamSocket::Enable(int level, int option) {
    const int on = 1;
    return setsockopt(m_Descriptor, level, option, &on, sizeof on) == 0;
}
