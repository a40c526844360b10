#pragma once
// A participant that speaks a game server's protocol over loopback with a client's own messages
// and decoder, on the test's thread (no engine loop, not the process's one game socket): the
// second rider or rower of a test. Every wait is bounded.

#include <chrono>
#include <memory>
#include <optional>
#include <variant>

#include "net/ByteSource.h"
#include "net/Bytes.h"
#include "net/FieldReader.h"
#include "net/TcpSocket.h"

namespace engine::testing {

// The connection of a peer.
class PeerSocket {
public:
    // Connects to 127.0.0.1:port.
    bool Connect(int port);
    bool Send(const net::Bytes& message);
    void Close();

protected:
    // The source of the next message, read with that time-out; none before Connect.
    [[nodiscard]] net::SocketSource* Waiting(std::chrono::milliseconds timeout);

private:
    std::unique_ptr<net::TcpSocket> socket_;
    std::unique_ptr<net::SocketSource> source_;
};

template <class Message, std::optional<Message> (*Read)(net::FieldReader&)>
class ProtocolPeer : public PeerSocket {
public:
    // The next message within the time-out, or none (time-out, end of the connection, a message
    // that cannot be read).
    [[nodiscard]] std::optional<Message> Next(std::chrono::milliseconds timeout = std::chrono::seconds(5)) {
        net::SocketSource* source = Waiting(timeout);
        if (!source)
            return std::nullopt;
        net::FieldReader fields(*source);
        return Read(fields);
    }
    // The next message of that kind within the time-out; others before it are skipped.
    template <class Wanted>
    [[nodiscard]] std::optional<Wanted> NextOf(std::chrono::milliseconds timeout = std::chrono::seconds(5)) {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (true) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0)
                return std::nullopt;
            auto message = Next(left);
            if (!message)
                return std::nullopt;
            if (auto* wanted = std::get_if<Wanted>(&*message))
                return std::move(*wanted);
        }
    }
};

}  // namespace engine::testing
