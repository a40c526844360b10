#pragma once
// A participant that speaks the scenic-ride protocol to a server over loopback with the client's
// own messages and decoder, on the test's thread (no engine loop, not the process's one game
// socket): a second rider of a test. Every wait is bounded.

#include <chrono>
#include <memory>
#include <optional>
#include <variant>

#include "games/online/scenic/SCMessages.h"
#include "net/ByteSource.h"
#include "net/Bytes.h"
#include "net/TcpSocket.h"

namespace engine::testing {

class ScenicPeer {
public:
    // Connects to 127.0.0.1:port.
    bool Connect(int port);
    bool Send(const net::Bytes& message);
    // The next message within the time-out, or none (time-out, end of the connection, a message
    // that cannot be read).
    [[nodiscard]] std::optional<scenic::ServerMessage> Next(
        std::chrono::milliseconds timeout = std::chrono::seconds(5));
    // The next message of that kind within the time-out; others before it are skipped.
    template <class Message>
    [[nodiscard]] std::optional<Message> NextOf(std::chrono::milliseconds timeout = std::chrono::seconds(5)) {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (true) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0)
                return std::nullopt;
            auto message = Next(left);
            if (!message)
                return std::nullopt;
            if (auto* wanted = std::get_if<Message>(&*message))
                return std::move(*wanted);
        }
    }
    void Close();

private:
    std::unique_ptr<net::TcpSocket> socket_;
    std::unique_ptr<net::SocketSource> source_;
};

}  // namespace engine::testing
