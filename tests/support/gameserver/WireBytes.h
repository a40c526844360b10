#pragma once
// Expected wire bytes, written field by field as the protocol tables give them: little-endian
// int32 and float32, texts as a byte count and UTF-16LE units.

#include <bit>
#include <cstdint>
#include <string_view>

#include "net/Bytes.h"

class WireBytes {
public:
    WireBytes& I32(std::int32_t value) {
        const auto bits = static_cast<std::uint32_t>(value);
        for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
        return *this;
    }
    WireBytes& I16(std::int16_t value) {
        const auto bits = static_cast<std::uint16_t>(value);
        bytes_.push_back(static_cast<std::uint8_t>(bits & 0xFF));
        bytes_.push_back(static_cast<std::uint8_t>(bits >> 8));
        return *this;
    }
    WireBytes& F32(float value) { return I32(std::bit_cast<std::int32_t>(value)); }
    // The byte count and the units of a UTF-16 text.
    WireBytes& Text(std::u16string_view units) {
        I32(static_cast<std::int32_t>(units.size() * 2));
        for (char16_t unit : units) {
            bytes_.push_back(static_cast<std::uint8_t>(unit & 0xFF));
            bytes_.push_back(static_cast<std::uint8_t>(unit >> 8));
        }
        return *this;
    }
    WireBytes& Pose(float x, float y, float z, float w, float qx, float qy, float qz) {
        return F32(x).F32(y).F32(z).F32(w).F32(qx).F32(qy).F32(qz);
    }
    // A wrapped body: its byte count and its bytes.
    WireBytes& Body(const WireBytes& body) {
        I32(static_cast<std::int32_t>(body.bytes_.size()));
        bytes_.insert(bytes_.end(), body.bytes_.begin(), body.bytes_.end());
        return *this;
    }
    WireBytes& Then(const WireBytes& more) {
        bytes_.insert(bytes_.end(), more.bytes_.begin(), more.bytes_.end());
        return *this;
    }

    [[nodiscard]] const net::Bytes& bytes() const { return bytes_; }
    operator const net::Bytes&() const { return bytes_; }

private:
    net::Bytes bytes_;
};
