#include "standins/gameservers/common/Connection.h"

#include <sys/socket.h>
#include <sys/time.h>

#include "net/ByteSource.h"

namespace gameservers {
namespace {

// How long a send waits for room before the connection counts as failed.
constexpr auto kSendTimeout = std::chrono::milliseconds(2000);

}  // namespace

Connection::Connection(int id, std::unique_ptr<net::TcpSocket> socket, std::chrono::milliseconds idleLimit)
    : id_(id), socket_(std::move(socket)) {
    timeval idle{};
    idle.tv_sec = static_cast<time_t>(idleLimit.count() / 1000);
    idle.tv_usec = static_cast<suseconds_t>((idleLimit.count() % 1000) * 1000);
    setsockopt(socket_->handle(), SOL_SOCKET, SO_RCVTIMEO, &idle, sizeof(idle));
    socket_->SetSendTimeout(kSendTimeout);
}

bool Connection::Send(std::span<const std::uint8_t> message) {
    std::lock_guard lock(sendMutex_);
    std::string error;
    if (socket_->SendAll(message, error))
        return true;
    socket_->Shutdown();
    return false;
}

void Connection::Close() {
    socket_->Shutdown();
}

void Connection::Reset() {
    // With a zero linger, dissolving the association sends a reset at once (and wakes the reading
    // thread), where a shutdown would send an orderly end.
    const linger abort{1, 0};
    setsockopt(socket_->handle(), SOL_SOCKET, SO_LINGER, &abort, sizeof(abort));
    sockaddr none{};
    none.sa_family = AF_UNSPEC;
    connect(socket_->handle(), &none, sizeof(none));
}

std::string Connection::ReadMessages(const MessageReader& readMessage) {
    net::SocketSource source(*socket_);
    while (true) {
        net::FieldReader fields(source);
        const std::int32_t code = fields.Int();
        if (fields.status() == net::ReadStatus::Closed)
            return "closed";
        if (!fields.ok())
            return "no message within the idle limit, or the connection failed";
        readMessage(code, fields);
        if (!fields.ok())
            return "message " + std::to_string(code) + " could not be read (" + fields.problem() + ")";
    }
}

}  // namespace gameservers
