/*
 * Collects lines under a mutex and hands them in batches to the sink on one thread, which keeps
 * their order. `Push` and `Flush` count lines in `pushed_`, the thread counts them in `done_`, and
 * comparing the two tells a flush when its lines are through.
 */
#include "standins/backend/LogQueue.h"

#include <unicode/utf8.h>

namespace standins::backend {

LogQueue::LogQueue(std::function<void(const std::string&)> sink)
    : sink_(std::move(sink)), thread_([this] { Deliver(); }) {}

LogQueue::~LogQueue() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void LogQueue::Push(std::string line) {
    bool first = false;
    {
        std::lock_guard lock(mutex_);
        // The thread sleeps only while the list is empty, so later lines of a batch need no
        // wake-up.
        first = lines_.empty();
        lines_.push_back(std::move(line));
        ++pushed_;
    }
    if (first)
        wake_.notify_one();
}

void LogQueue::Flush() {
    std::unique_lock lock(mutex_);
    // Fixed at the start, so lines pushed meanwhile do not prolong the wait. The sink must not
    // call this: its own batch is counted only after it returns.
    const std::uint64_t target = pushed_;
    delivered_.wait(lock, [&] { return done_ >= target; });
}

void LogQueue::Deliver() {
    std::vector<std::string> batch;
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !lines_.empty(); });
        // Empty here means stopping; lines still queued at the stop are delivered first.
        if (lines_.empty())
            return;
        batch.swap(lines_);
        // The sink runs without the lock, so `Push` can go on filling the emptied list.
        lock.unlock();
        for (const std::string& line : batch) sink_(line);
        lock.lock();
        done_ += batch.size();
        batch.clear();
        delivered_.notify_all();
    }
}

std::string LogQueue::Escaped(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    const auto escape = [&](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i) {
            const auto byte = static_cast<unsigned char>(text[i]);
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        }
    };
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(text.size());
    std::int32_t offset = 0;
    while (offset < length) {
        const std::int32_t start = offset;
        UChar32 c = 0;
        // Moves `offset` past one character, or past an ill-formed sequence with `c` negative.
        U8_NEXT(bytes, offset, length, c);
        const auto from = static_cast<std::size_t>(start);
        const auto to = static_cast<std::size_t>(offset);
        if (c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F) || c == '\\') {
            escape(from, to);  // also every byte of an ill-formed sequence (c < 0)
        } else {
            out.append(text.substr(from, to - from));
        }
    }
    return out;
}

}  // namespace standins::backend
