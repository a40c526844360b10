/*
 * Connects a test to a server on loopback and decodes what it sends one message at a time, on the
 * calling thread; Connect has to succeed before Next can return a message.
 */
#include "tests/support/gameserver/ScenicPeer.h"

#include <sys/socket.h>
#include <sys/time.h>

#include "games/online/scenic/SCDecoder.h"
#include "net/FieldReader.h"

namespace engine::testing {

bool ScenicPeer::Connect(int port) {
    socket_ = std::make_unique<net::TcpSocket>();
    std::string error;
    if (!socket_->Connect("127.0.0.1", port, std::chrono::seconds(5), {}, error))
        return false;
    source_ = std::make_unique<net::SocketSource>(*socket_);
    return true;
}

bool ScenicPeer::Send(const net::Bytes& message) {
    std::string error;
    return socket_ && socket_->SendAll(message, error);
}

std::optional<scenic::ServerMessage> ScenicPeer::Next(std::chrono::milliseconds timeout) {
    if (!source_)
        return std::nullopt;
    timeval wait{};
    wait.tv_sec = static_cast<time_t>(timeout.count() / 1000);
    // The extra microsecond keeps the value above zero, because a zero SO_RCVTIMEO means waiting
    // forever: 1500 ms becomes 1 s and 500001 us, and 0 ms becomes 1 us.
    wait.tv_usec = static_cast<suseconds_t>((timeout.count() % 1000) * 1000 + 1);
    setsockopt(socket_->handle(), SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof(wait));
    net::FieldReader fields(*source_);
    return scenic::ReadServerMessage(fields);
}

void ScenicPeer::Close() {
    // The source was built from the socket, so it goes first.
    source_.reset();
    socket_.reset();
}

}  // namespace engine::testing
