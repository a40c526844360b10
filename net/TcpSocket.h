#pragma once
// One IPv4 TCP connection on a POSIX socket, closed when the object goes. Sends (under the
// owner's lock), receives (on one thread) and Shutdown (from any thread, to end a blocked receive
// or connect) may run on different threads.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <span>
#include <stop_token>
#include <string>

namespace net {

class TcpSocket {
public:
    // A new, unconnected stream socket.
    TcpSocket();
    // Takes over a connection a listener has accepted.
    explicit TcpSocket(int acceptedHandle);
    ~TcpSocket();
    TcpSocket(const TcpSocket&) = delete;
    TcpSocket& operator=(const TcpSocket&) = delete;

    // Connects to a dotted IPv4 address within the time-out. False, with the reason in `error`,
    // for a malformed address or port, a refused or unreachable peer, the time-out, or a stop
    // request (which ends the wait early).
    bool Connect(const std::string& address, int port, std::chrono::milliseconds timeout,
                 const std::stop_token& stop, std::string& error);
    [[nodiscard]] bool connected() const { return connected_.load(); }

    // Writes every byte (waiting at most the send time-out for room). False, with the reason,
    // when the connection fails; the caller must then give the connection up, since the peer may
    // have seen part of the message.
    bool SendAll(std::span<const std::uint8_t> bytes, std::string& error);
    // Receives up to `into.size()` bytes: the count, 0 when the peer has closed the connection,
    // -1 on a failure (a reset, the receive time-out) with errno kept.
    [[nodiscard]] long Receive(std::span<std::uint8_t> into);
    // Ends the connection both ways; a receive or connect blocked in another thread returns.
    void Shutdown();

    void SetSendTimeout(std::chrono::milliseconds timeout);
    [[nodiscard]] int handle() const { return handle_; }

private:
    const int handle_;
    std::atomic<bool> connected_{false};
};

}  // namespace net
