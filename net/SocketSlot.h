#pragma once
// A shared socket reference that threads read and replace as one whole value: a reader gets the
// old or the new socket, never a torn one, and keeps it alive for as long as it holds the copy.

#include <memory>
#include <mutex>

#include "net/TcpSocket.h"

namespace net {

class SocketSlot {
public:
    [[nodiscard]] std::shared_ptr<TcpSocket> load() const {
        std::lock_guard lock(mutex_);
        return socket_;
    }
    void store(std::shared_ptr<TcpSocket> socket) {
        std::lock_guard lock(mutex_);
        socket_ = std::move(socket);
    }
    [[nodiscard]] bool holds(const TcpSocket* socket) const {
        std::lock_guard lock(mutex_);
        return socket != nullptr && socket_.get() == socket;
    }
    explicit operator bool() const { return load() != nullptr; }

private:
    mutable std::mutex mutex_;
    std::shared_ptr<TcpSocket> socket_;
};

}  // namespace net
