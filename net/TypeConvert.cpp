/*
 * Both directions rest on two templates: AppendValue writes a number at the end of a buffer, and
 * ValueAt reads one at an offset after checking that it fits. The GetBytes overloads append to an
 * empty buffer, so they give the same bytes as Append. Texts, vectors and rotations are sequences
 * of such numbers.
 */
#include "net/TypeConvert.h"

#include "engine/text/Utf.h"
#include "net/LittleEndian.h"
#include "net/NetLog.h"

namespace net {
namespace {

constexpr const char* kTag = "net";

template <class T>
void AppendValue(Bytes& out, T value) {
    // The old size is where the value starts: a 32-bit value added to 3 bytes fills 3 to 6 of a
    // buffer grown to 7.
    const std::size_t at = out.size();
    out.resize(at + sizeof(T));
    le::Store(out.data() + at, value);
}

template <class T>
Bytes BytesOf(T value) {
    Bytes out;
    AppendValue(out, value);
    return out;
}

// The value at the start of the bytes, or 0 with a log line when they are too few.
template <class T>
T ValueAt(TypeConvert::View bytes, std::size_t offset = 0) {
    // The whole value must fit: a float at offset 8 needs 12 bytes, so 11 are refused and nothing
    // is read past the end.
    if (bytes.size() < offset + sizeof(T)) {
        NetLog::Error(kTag, "error: " + std::to_string(sizeof(T)) + " bytes needed at offset " +
                                std::to_string(offset) + ", " + std::to_string(bytes.size()) + " given");
        return T{};
    }
    return le::Load<T>(bytes.data() + offset);
}

}  // namespace

Bytes TypeConvert::GetBytes(std::int16_t data) {
    return BytesOf(data);
}
Bytes TypeConvert::GetBytes(std::int32_t data) {
    return BytesOf(data);
}
Bytes TypeConvert::GetBytes(std::int64_t data) {
    return BytesOf(data);
}
Bytes TypeConvert::GetBytes(float data) {
    return BytesOf(data);
}

Bytes TypeConvert::GetBytes(std::string_view data) {
    Bytes out;
    Append(out, data);
    return out;
}

Bytes TypeConvert::GetBytes(const engine::Vector3& s, bool /*asc*/) {
    Bytes out;
    Append(out, s);
    return out;
}

Bytes TypeConvert::GetBytes(const engine::Quaternion& s, bool /*asc*/) {
    Bytes out;
    Append(out, s);
    return out;
}

std::int16_t TypeConvert::GetShort(View bytes) {
    return ValueAt<std::int16_t>(bytes);
}
std::int32_t TypeConvert::GetInt(View bytes) {
    return ValueAt<std::int32_t>(bytes);
}
std::int64_t TypeConvert::GetLong(View bytes) {
    return ValueAt<std::int64_t>(bytes);
}
float TypeConvert::GetFloat(View bytes) {
    return ValueAt<float>(bytes);
}

std::string TypeConvert::GetString(View bytes) {
    // Division drops an odd last byte, which is handled after the loop: 5 bytes give two units and
    // one U+FFFD.
    std::u16string units(bytes.size() / 2, u'\0');
    for (std::size_t i = 0; i < units.size(); ++i) units[i] = le::Load<char16_t>(bytes.data() + 2 * i);
    if (bytes.size() % 2 != 0)
        units.push_back(u'\uFFFD');
    return engine::text::ToUtf8(units);
}

engine::Vector3 TypeConvert::GetVector3(View buf) {
    return {ValueAt<float>(buf, 0), ValueAt<float>(buf, 4), ValueAt<float>(buf, 8)};
}

engine::Quaternion TypeConvert::GetQuaternion(View buf) {
    // On the wire w comes first, but the quaternion is initialised with w last, so it is read
    // ahead and the other parts start at offset 4.
    const float w = ValueAt<float>(buf, 0);
    return {ValueAt<float>(buf, 4), ValueAt<float>(buf, 8), ValueAt<float>(buf, 12), w};
}

void TypeConvert::Append(Bytes& out, std::int16_t data) {
    AppendValue(out, data);
}
void TypeConvert::Append(Bytes& out, std::int32_t data) {
    AppendValue(out, data);
}
void TypeConvert::Append(Bytes& out, std::int64_t data) {
    AppendValue(out, data);
}
void TypeConvert::Append(Bytes& out, float data) {
    AppendValue(out, data);
}

void TypeConvert::Append(Bytes& out, std::string_view data) {
    // Two bytes per code unit, not per character: "A" gives 41 00, while a character outside the
    // basic plane is a surrogate pair and gives four bytes.
    for (char16_t unit : engine::text::ToUtf16(data)) AppendValue(out, unit);
}

void TypeConvert::Append(Bytes& out, const engine::Vector3& s) {
    AppendValue(out, s.x);
    AppendValue(out, s.y);
    AppendValue(out, s.z);
}

void TypeConvert::Append(Bytes& out, const engine::Quaternion& s) {
    // The order must match GetQuaternion, which takes w from offset 0.
    AppendValue(out, s.w);
    AppendValue(out, s.x);
    AppendValue(out, s.y);
    AppendValue(out, s.z);
}

}  // namespace net
