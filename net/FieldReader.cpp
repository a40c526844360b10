/*
 * Turns bytes from the source into typed values through one chain: the fixed-size reads go through
 * Fixed, and Fixed, Text and ReadBody go through Read, which asks the source. All of them share
 * status_, so the composite reads need no check between their fields.
 */
#include "net/FieldReader.h"

#include <array>

#include "net/LittleEndian.h"
#include "net/TypeConvert.h"

namespace net {

template <class T>
T FieldReader::Fixed() {
    std::array<std::uint8_t, sizeof(T)> bytes{};
    // A read that breaks off may have filled part of the array, so the result is T{} and not a mix
    // of received bytes and zeros.
    if (!Read(bytes))
        return T{};
    return le::Load<T>(bytes.data());
}

bool FieldReader::Read(std::span<std::uint8_t> into) {
    if (!ok())
        return false;
    status_ = source_.ReadExact(into);
    if (status_ == ReadStatus::Closed)
        problem_ = "the data ended inside a field";
    else if (status_ == ReadStatus::Failed)
        problem_ = "the receive failed inside a field";
    return ok();
}

std::int32_t FieldReader::Int() {
    return Fixed<std::int32_t>();
}

std::int16_t FieldReader::Short() {
    return Fixed<std::int16_t>();
}

float FieldReader::Float() {
    return Fixed<float>();
}

std::string FieldReader::Text() {
    const std::int32_t count = Int();
    if (!ok())
        return {};
    // Checked before the buffer is allocated, so the peer's number cannot size it freely. 6 passes
    // and holds three UTF-16 units; 7 is odd and 65538 is over 65536, so both lose the framing.
    if (count < 0 || count % 2 != 0 || count > kMaxTextBytes) {
        LoseFraming("a text of " + std::to_string(count) + " bytes");
        return {};
    }
    Bytes bytes(static_cast<std::size_t>(count));
    if (!Read(bytes))
        return {};
    return TypeConvert::GetString(bytes);
}

engine::Vector3 FieldReader::Position() {
    const float x = Float();
    const float y = Float();
    const float z = Float();
    return {x, y, z};
}

engine::Quaternion FieldReader::Rotation() {
    // The wire carries w first but the result takes it last; the locals keep the reads in wire
    // order.
    const float w = Float();
    const float x = Float();
    const float y = Float();
    const float z = Float();
    return {x, y, z, w};
}

std::int32_t FieldReader::Count() {
    const std::int32_t count = Int();
    // 1000 passes and 1001 loses the framing, while -1 gives 0 with the reader still ok.
    if (count > kMaxListCount) {
        LoseFraming("a list of " + std::to_string(count) + " entries");
        return 0;
    }
    return count > 0 ? count : 0;
}

bool FieldReader::ReadBody(Bytes& body, std::int32_t maxBytes) {
    const std::int32_t length = Int();
    if (!ok())
        return false;
    if (length < 0 || length > maxBytes) {
        LoseFraming("a wrapped body of " + std::to_string(length) + " bytes");
        return false;
    }
    body.resize(static_cast<std::size_t>(length));
    return Read(body);
}

void FieldReader::LoseFraming(std::string problem) {
    // A status already set by Read stays, so problem_ names the first cause and not a consequence
    // of it.
    if (!ok())
        return;
    status_ = ReadStatus::FramingLost;
    problem_ = std::move(problem);
}

}  // namespace net
