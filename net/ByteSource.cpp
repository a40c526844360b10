/*
 * Serves reads of an exact length from memory or from a socket, where surplus received bytes wait
 * in a buffer for the next call.
 */
#include "net/ByteSource.h"

#include <algorithm>
#include <cstring>

namespace net {

ReadStatus BufferSource::ReadExact(std::span<std::uint8_t> into) {
    if (into.empty())
        return ReadStatus::Ok;
    if (remaining() < into.size())
        return ReadStatus::Closed;
    std::memcpy(into.data(), bytes_.data() + position_, into.size());
    position_ += into.size();
    return ReadStatus::Ok;
}

ReadStatus SocketSource::ReadExact(std::span<std::uint8_t> into) {
    if (into.empty())
        return ReadStatus::Ok;
    while (end_ - begin_ < into.size()) {
        if (begin_ > 0) {
            std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
            end_ -= begin_;
            begin_ = 0;
        }
        // The unread bytes are at the front now and fewer than asked for, so this size leaves room
        // for at least one more; with no room, a 0 result could not be told from a closed stream.
        buffer_.resize(std::max({buffer_.size(), into.size(), kChunk}));
        const long received = socket_.Receive({buffer_.data() + end_, buffer_.size() - end_});
        if (received == 0)
            return ReadStatus::Closed;
        if (received < 0)
            return ReadStatus::Failed;
        end_ += static_cast<std::size_t>(received);
    }
    std::memcpy(into.data(), buffer_.data() + begin_, into.size());
    begin_ += into.size();
    return ReadStatus::Ok;
}

}  // namespace net
