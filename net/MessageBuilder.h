#pragma once
// Builds one whole game-server message before its single write: a 32-bit command code and then
// the command's fields back to back, in the encodings of TypeConvert.
//
//   const Bytes message = MessageBuilder(1004).Int(roomid).Take();
//
// A builder made without a code builds the inside of a wrapped body.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "net/Bytes.h"

namespace net {

class MessageBuilder {
public:
    MessageBuilder() = default;
    explicit MessageBuilder(std::int32_t code) { Int(code); }

    MessageBuilder& Int(std::int32_t value);
    MessageBuilder& Short(std::int16_t value);
    MessageBuilder& Float(float value);
    // 1 or 0 as a 32-bit integer.
    MessageBuilder& Flag(bool value) { return Int(value ? 1 : 0); }
    // The byte count (two per UTF-16 unit) and then the UTF-16LE bytes.
    MessageBuilder& Text(std::string_view utf8);
    // The same with a 16-bit byte count; the text must fit in kMaxShortTextBytes.
    static constexpr std::size_t kMaxShortTextBytes = 32766;
    MessageBuilder& ShortText(std::string_view utf8);
    MessageBuilder& Position(const engine::Vector3& value);
    MessageBuilder& Rotation(const engine::Quaternion& value);
    // A wrapped body: its byte count and then the bytes.
    MessageBuilder& Body(const Bytes& body);

    [[nodiscard]] const Bytes& bytes() const { return bytes_; }
    [[nodiscard]] Bytes Take() { return std::move(bytes_); }

private:
    Bytes bytes_;
};

}  // namespace net
