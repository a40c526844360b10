/*
 * Wraps one socket handle from creation to close. Connect switches the handle to non-blocking for
 * the attempt, so that the wait can be bounded and stopped, and back to blocking for the sends and
 * receives that follow. Connect and SendAll report a failure as text, while Receive leaves it in
 * errno.
 */
#include "net/TcpSocket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace net {
namespace {

// The longest single poll. A stop request does not wake poll, so this bounds how late it is
// noticed.
constexpr auto kStopCheck = std::chrono::milliseconds(50);

std::string ErrnoText(int error) {
    return std::strerror(error);
}

bool SetBlocking(int handle, bool blocking) {
    const int flags = fcntl(handle, F_GETFL, 0);
    if (flags < 0)
        return false;
    return fcntl(handle, F_SETFL, blocking ? (flags & ~O_NONBLOCK) : (flags | O_NONBLOCK)) == 0;
}

// Waits for a non-blocking connect to finish; "" on success, else the reason.
std::string AwaitConnect(int handle, std::chrono::milliseconds timeout, const std::stop_token& stop) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (true) {
        if (stop.stop_requested())
            return "stopped";
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return "timed out after " + std::to_string(timeout.count()) + " ms";
        pollfd entry{handle, POLLOUT, 0};
        // With 5000 ms left this waits 50 ms, with 30 ms left only 30, so the last round does not
        // overrun the deadline.
        const int ready = poll(&entry, 1, static_cast<int>(std::min(left, kStopCheck).count()));
        // A signal only interrupts the wait: the loop goes round and checks the stop request and
        // the deadline again.
        if (ready < 0 && errno != EINTR)
            return ErrnoText(errno);
        if (ready > 0)
            break;
    }
    // Writable means the attempt has ended, not that it succeeded; SO_ERROR holds 0 or the reason
    // it failed.
    int error = 0;
    socklen_t length = sizeof(error);
    if (getsockopt(handle, SOL_SOCKET, SO_ERROR, &error, &length) != 0)
        return ErrnoText(errno);
    return error == 0 ? "" : ErrnoText(error);
}

}  // namespace

TcpSocket::TcpSocket() : handle_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {}

TcpSocket::TcpSocket(int acceptedHandle) : handle_(acceptedHandle) {
    connected_ = handle_ >= 0;
}

TcpSocket::~TcpSocket() {
    if (handle_ >= 0)
        close(handle_);
}

bool TcpSocket::Connect(const std::string& address, int port, std::chrono::milliseconds timeout,
                        const std::stop_token& stop, std::string& error) {
    sockaddr_in peer{};
    peer.sin_family = AF_INET;
    if (inet_pton(AF_INET, address.c_str(), &peer.sin_addr) != 1) {
        error = "\"" + address + "\" is not a dotted IPv4 address";
        return false;
    }
    // Checked before the cast to 16 bits, which would turn 65536 into 0.
    if (port <= 0 || port > 65535) {
        error = "port " + std::to_string(port) + " is out of range";
        return false;
    }
    if (handle_ < 0) {
        error = "no socket: " + ErrnoText(errno);
        return false;
    }
    peer.sin_port = htons(static_cast<std::uint16_t>(port));
    if (!SetBlocking(handle_, false)) {
        error = ErrnoText(errno);
        return false;
    }
    if (connect(handle_, reinterpret_cast<const sockaddr*>(&peer), sizeof(peer)) != 0) {
        // EINPROGRESS is the normal answer of a non-blocking connect that has started; other
        // errors are final.
        if (errno != EINPROGRESS) {
            error = ErrnoText(errno);
            return false;
        }
        error = AwaitConnect(handle_, timeout, stop);
        if (!error.empty())
            return false;
    }
    if (!SetBlocking(handle_, true)) {
        error = ErrnoText(errno);
        return false;
    }
    // Lets small messages leave at once instead of waiting to be merged with later ones. The
    // result is ignored because the connection works without it.
    const int noDelay = 1;
    setsockopt(handle_, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof(noDelay));
    connected_ = true;
    return true;
}

bool TcpSocket::SendAll(std::span<const std::uint8_t> bytes, std::string& error) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        // One call may take only part: if 60 of 100 bytes go, the next call starts at byte 60 with
        // 40 left. MSG_NOSIGNAL makes a closed peer an error here instead of a SIGPIPE, which by
        // default ends the process.
        const ssize_t n = send(handle_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            error = n < 0 ? ErrnoText(errno) : "nothing sent";
            return false;
        }
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

long TcpSocket::Receive(std::span<std::uint8_t> into) {
    while (true) {
        const ssize_t n = recv(handle_, into.data(), into.size(), 0);
        if (n < 0 && errno == EINTR)
            continue;
        return static_cast<long>(n);
    }
}

// The handle stays open until the destructor. Closing it here could let the system give its number
// to another descriptor while a thread still uses it.
void TcpSocket::Shutdown() {
    connected_ = false;
    if (handle_ >= 0)
        shutdown(handle_, SHUT_RDWR);
}

void TcpSocket::SetSendTimeout(std::chrono::milliseconds timeout) {
    timeval value{};
    // Whole seconds and the rest in microseconds: 2500 ms becomes 2 s and 500000 us.
    value.tv_sec = static_cast<time_t>(timeout.count() / 1000);
    value.tv_usec = static_cast<suseconds_t>((timeout.count() % 1000) * 1000);
    setsockopt(handle_, SOL_SOCKET, SO_SNDTIMEO, &value, sizeof(value));
}

}  // namespace net
