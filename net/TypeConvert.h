#pragma once
// The conversions between values and the bytes of game-server packets. Every multi-byte value is
// little-endian whatever the platform; a text is its UTF-16LE code units (no byte-order mark, no
// length, no terminator; the clients put the byte count in front); a position is x, y, z and a
// rotation w, x, y, z, as floats.
//
// The readers take the value from the start of the bytes they are given. Too few bytes give 0 (a
// vector or rotation: 0 in each component that does not fit) and an "error:" line in the log.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "net/Bytes.h"

namespace net {

class TypeConvert {
public:
    using View = std::span<const std::uint8_t>;

    [[nodiscard]] static Bytes GetBytes(std::int16_t data);
    [[nodiscard]] static Bytes GetBytes(std::int32_t data);
    [[nodiscard]] static Bytes GetBytes(std::int64_t data);
    [[nodiscard]] static Bytes GetBytes(float data);
    // The UTF-16LE bytes of a UTF-8 text.
    [[nodiscard]] static Bytes GetBytes(std::string_view data);
    [[nodiscard]] static Bytes GetBytes(const char* data) { return GetBytes(std::string_view(data)); }
    // `asc` has no effect: the order is always the one above.
    [[nodiscard]] static Bytes GetBytes(const engine::Vector3& s, bool asc);
    [[nodiscard]] static Bytes GetBytes(const engine::Quaternion& s, bool asc);

    [[nodiscard]] static std::int16_t GetShort(View bytes);
    [[nodiscard]] static std::int32_t GetInt(View bytes);
    [[nodiscard]] static std::int64_t GetLong(View bytes);
    [[nodiscard]] static float GetFloat(View bytes);
    // The UTF-8 text of all the bytes read as UTF-16LE; an unpaired surrogate or an odd last byte
    // reads as U+FFFD.
    [[nodiscard]] static std::string GetString(View bytes);
    [[nodiscard]] static engine::Vector3 GetVector3(View buf);
    [[nodiscard]] static engine::Quaternion GetQuaternion(View buf);

    // The same encodings appended to a message under construction.
    static void Append(Bytes& out, std::int16_t data);
    static void Append(Bytes& out, std::int32_t data);
    static void Append(Bytes& out, std::int64_t data);
    static void Append(Bytes& out, float data);
    static void Append(Bytes& out, std::string_view data);
    static void Append(Bytes& out, const engine::Vector3& s);
    static void Append(Bytes& out, const engine::Quaternion& s);

    TypeConvert() = delete;
};

}  // namespace net
