#pragma once
// Whole decoded messages on their way from a receive thread to the main thread, in arrival order.
// The queue is bounded: when the main thread falls behind, the receive thread waits for room (and
// so stops reading the socket, which holds the server back) instead of growing without limit.

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <stop_token>
#include <vector>

namespace net {

template <class Message>
class HandOverQueue {
public:
    static constexpr std::size_t kDefaultLimit = 4096;

    explicit HandOverQueue(std::size_t limit = kDefaultLimit) : limit_(limit) {}

    // Receive thread: appends the message, waiting while the queue is full; false (message
    // dropped) when a stop is requested meanwhile.
    bool Push(Message message, const std::stop_token& stop) {
        std::unique_lock lock(mutex_);
        if (!room_.wait(lock, stop, [this] { return items_.size() < limit_; }))
            return false;
        items_.push_back(std::move(message));
        return true;
    }

    // Main thread: every waiting message, oldest first.
    [[nodiscard]] std::vector<Message> TakeAll() {
        std::vector<Message> taken;
        {
            std::lock_guard lock(mutex_);
            taken.swap(items_);
        }
        room_.notify_all();
        return taken;
    }

    [[nodiscard]] std::size_t size() const {
        std::lock_guard lock(mutex_);
        return items_.size();
    }

private:
    const std::size_t limit_;
    mutable std::mutex mutex_;
    std::condition_variable_any room_;
    std::vector<Message> items_;
};

}  // namespace net
