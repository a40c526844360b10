#pragma once
// One client connection of a stand-in game server. Its own thread reads the messages; any thread
// may send (whole messages, serialised) or close it.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>

#include "net/FieldReader.h"
#include "net/TcpSocket.h"

namespace gameservers {

class Connection {
public:
    // Reads the fields of the message whose code was just read.
    using MessageReader = std::function<void(std::int32_t code, net::FieldReader& fields)>;

    // The connection counts as dead when it sends nothing for `idleLimit` (clients send a
    // heartbeat every 10 s).
    Connection(int id, std::unique_ptr<net::TcpSocket> socket, std::chrono::milliseconds idleLimit);

    [[nodiscard]] int id() const { return id_; }

    // Writes one whole message; false when the connection has failed (it is then closed).
    bool Send(std::span<const std::uint8_t> message);
    // Ends the connection; the reading thread's ReadMessages returns.
    void Close();
    // Ends the connection abruptly: the client's next read fails with a reset instead of seeing
    // the end of the stream (a test of a failed connection asks for it).
    void Reset();

    // Reads one message after another until the connection ends: the peer closes it, it stays
    // idle too long, it is closed here, or a message cannot be read whole (its framing is lost).
    // Returns why it ended, for the log.
    std::string ReadMessages(const MessageReader& readMessage);

private:
    const int id_;
    const std::unique_ptr<net::TcpSocket> socket_;
    std::mutex sendMutex_;
};

}  // namespace gameservers
