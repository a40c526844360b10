#pragma once
// Reads the fields of one message, each in full, in the wire encodings of TypeConvert. The first
// failure sticks: later reads give 0 or "" without touching the source, and the decoder checks
// ok() once at the end, so nothing of a broken message is ever applied.
//
// Lengths and counts that a peer announces are bounded: a text length that is negative, odd or
// over 64 KiB, a list count over 1,000, or a wrapped body that is too long or does not fit its
// fields loses the framing (the caller must then drop the connection, since it can no longer tell
// where the next message starts).

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "net/ByteSource.h"

namespace net {

class FieldReader {
public:
    static constexpr std::int32_t kMaxTextBytes = 64 * 1024;
    static constexpr std::int32_t kMaxListCount = 1000;
    static constexpr std::int32_t kMaxBodyBytes = kMaxTextBytes + 1024;

    explicit FieldReader(ByteSource& source) : source_(source) {}

    [[nodiscard]] std::int32_t Int();
    [[nodiscard]] std::int16_t Short();
    [[nodiscard]] float Float();
    // A byte count and then that many bytes of UTF-16LE.
    [[nodiscard]] std::string Text();
    // A 16-bit byte count and then that many bytes of UTF-16LE; a negative or odd count loses
    // the framing.
    [[nodiscard]] std::string ShortText();
    [[nodiscard]] engine::Vector3 Position();
    [[nodiscard]] engine::Quaternion Rotation();
    // The count in front of a list: 0 or less is an empty list.
    [[nodiscard]] std::int32_t Count();

    // `count` entries, each read by `readEntry`; the reading stops at the first failure.
    template <class Entry>
    [[nodiscard]] std::vector<Entry> Entries(std::int32_t count, Entry (*readEntry)(FieldReader&)) {
        std::vector<Entry> entries;
        for (std::int32_t i = 0; i < count && ok(); ++i) entries.push_back(readEntry(*this));
        return entries;
    }
    // A list: its Count(), then that many entries.
    template <class Entry>
    [[nodiscard]] std::vector<Entry> List(Entry (*readEntry)(FieldReader&)) {
        return Entries(Count(), readEntry);
    }

    // A wrapped body: its byte count, then exactly that many bytes, read whole before `fields`
    // takes them apart with a reader of its own. The fields must use up the body exactly. A body
    // over `maxBytes` loses the framing (a family whose bodies carry long lists raises the bound).
    template <class Fields>
    void Wrapped(Fields&& fields) {
        Wrapped(kMaxBodyBytes, std::forward<Fields>(fields));
    }
    template <class Fields>
    void Wrapped(std::int32_t maxBytes, Fields&& fields) {
        Bytes body;
        if (!ReadBody(body, maxBytes))
            return;
        BufferSource inside(body);
        FieldReader reader(inside);
        fields(reader);
        if (!reader.ok() || inside.remaining() != 0)
            LoseFraming("a wrapped body of " + std::to_string(body.size()) +
                        " bytes does not fit its fields");
    }

    // Marks the framing lost (a decoder that finds a field impossible).
    void LoseFraming(std::string problem);

    [[nodiscard]] bool ok() const { return status_ == ReadStatus::Ok; }
    [[nodiscard]] ReadStatus status() const { return status_; }
    // What went wrong, for the log; "" while ok.
    [[nodiscard]] const std::string& problem() const { return problem_; }

private:
    template <class T>
    T Fixed();
    bool Read(std::span<std::uint8_t> into);
    bool ReadBody(Bytes& body, std::int32_t maxBytes);
    [[nodiscard]] std::string TextOf(std::int32_t count);

    ByteSource& source_;
    ReadStatus status_ = ReadStatus::Ok;
    std::string problem_;
};

}  // namespace net
