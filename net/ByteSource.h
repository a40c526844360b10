#pragma once
// Where a message's fields come from: the stream of a connection, or the bytes of a wrapped body
// (and of a recorded stream, in tests, benchmarks and the fuzz targets).

#include <cstddef>
#include <cstdint>
#include <span>

#include "net/Bytes.h"
#include "net/TcpSocket.h"

namespace net {

enum class ReadStatus {
    Ok,
    Closed,       // the stream (or the body) ended before the bytes were all there
    Failed,       // the receive failed (a reset, a time-out)
    FramingLost,  // a field announced a length or count that cannot be right
};

class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Fills `into` completely, or reports why it could not; bytes are taken only on success.
    virtual ReadStatus ReadExact(std::span<std::uint8_t> into) = 0;
};

class BufferSource final : public ByteSource {
public:
    explicit BufferSource(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    ReadStatus ReadExact(std::span<std::uint8_t> into) override;
    [[nodiscard]] std::size_t remaining() const { return bytes_.size() - position_; }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t position_ = 0;
};

// Reads a connection in chunks; a read that fails leaves what was received for the next read.
class SocketSource final : public ByteSource {
public:
    explicit SocketSource(TcpSocket& socket) : socket_(socket) {}
    ReadStatus ReadExact(std::span<std::uint8_t> into) override;

private:
    static constexpr std::size_t kChunk = 4096;

    TcpSocket& socket_;
    Bytes buffer_;
    std::size_t begin_ = 0;  // the unread bytes are [begin_, end_)
    std::size_t end_ = 0;
};

}  // namespace net
