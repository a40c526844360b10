/*
 * Connects a test peer to a server on this machine, sends its messages and hands out a source to
 * read the answers from, with the receive timeout set anew for each wait.
 */
#include <sys/socket.h>
#include <sys/time.h>

#include "tests/support/gameserver/ProtocolPeer.h"

namespace engine::testing {

bool PeerSocket::Connect(int port) {
    socket_ = std::make_unique<net::TcpSocket>();
    std::string error;
    if (!socket_->Connect("127.0.0.1", port, std::chrono::seconds(5), {}, error))
        return false;
    source_ = std::make_unique<net::SocketSource>(*socket_);
    return true;
}

bool PeerSocket::Send(const net::Bytes& message) {
    std::string error;
    return socket_ && socket_->SendAll(message, error);
}

net::SocketSource* PeerSocket::Waiting(std::chrono::milliseconds timeout) {
    if (!source_)
        return nullptr;
    timeval wait{};
    wait.tv_sec = static_cast<time_t>(timeout.count() / 1000);
    // A zero timeout would mean waiting forever, so 1 µs is added: 0 ms becomes 1 µs.
    wait.tv_usec = static_cast<suseconds_t>((timeout.count() % 1000) * 1000 + 1);
    setsockopt(socket_->handle(), SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof(wait));
    return source_.get();
}

void PeerSocket::Close() {
    // The source was built on the socket, so it goes first.
    source_.reset();
    socket_.reset();
}

}  // namespace engine::testing
