/*
 * Each method appends its field to one growing buffer and returns the builder, so the order of the
 * calls is the order on the wire. Texts and wrapped bodies carry their byte count in front.
 */
#include "net/MessageBuilder.h"

#include "net/LittleEndian.h"
#include "net/TypeConvert.h"

namespace net {

MessageBuilder& MessageBuilder::Int(std::int32_t value) {
    TypeConvert::Append(bytes_, value);
    return *this;
}

MessageBuilder& MessageBuilder::Short(std::int16_t value) {
    TypeConvert::Append(bytes_, value);
    return *this;
}

MessageBuilder& MessageBuilder::Float(float value) {
    TypeConvert::Append(bytes_, value);
    return *this;
}

MessageBuilder& MessageBuilder::Text(std::string_view utf8) {
    const std::size_t countAt = bytes_.size();
    // The count is known only after the conversion, so a zero holds its place. With 10 bytes
    // already built, "ab" puts the zero at 10 to 13 and its 4 bytes after it, and the zero is then
    // overwritten with 4.
    Int(0);
    TypeConvert::Append(bytes_, utf8);
    const auto count = static_cast<std::int32_t>(bytes_.size() - countAt - sizeof(std::int32_t));
    le::Store(bytes_.data() + countAt, count);
    return *this;
}

MessageBuilder& MessageBuilder::ShortText(std::string_view utf8) {
    const std::size_t countAt = bytes_.size();
    Short(0);
    TypeConvert::Append(bytes_, utf8);
    // UTF-16 byte counts are even, and 32766 is the largest even value a signed 16-bit count
    // holds.
    const auto count = static_cast<std::int16_t>(bytes_.size() - countAt - sizeof(std::int16_t));
    le::Store(bytes_.data() + countAt, count);
    return *this;
}

MessageBuilder& MessageBuilder::Position(const engine::Vector3& value) {
    TypeConvert::Append(bytes_, value);
    return *this;
}

MessageBuilder& MessageBuilder::Rotation(const engine::Quaternion& value) {
    TypeConvert::Append(bytes_, value);
    return *this;
}

MessageBuilder& MessageBuilder::Body(const Bytes& body) {
    Int(static_cast<std::int32_t>(body.size()));
    bytes_.insert(bytes_.end(), body.begin(), body.end());
    return *this;
}

}  // namespace net
