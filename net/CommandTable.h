#pragma once
// A decoder's table of commands: each code the client reads with the reader of that command's
// fields, and the one dispatch over it. A code the table does not list has no fields (the
// protocol's `NoFields` message); a message that cannot be read whole gives none, and the
// FieldReader tells why.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <type_traits>

#include "net/FieldReader.h"

namespace net {

// One row of the table. A reader that serves several codes takes the code before the fields.
template <class Message, class Read = Message (*)(FieldReader&)>
struct CommandReader {
    std::int32_t code;
    Read read;
};

// The fields of the message whose code was just read.
template <class NoFields, class Message, class Read, std::size_t N>
[[nodiscard]] std::optional<Message> DecodeByTable(const std::array<CommandReader<Message, Read>, N>& table,
                                                   std::int32_t code, FieldReader& fields) {
    const auto row =
        std::find_if(table.begin(), table.end(), [code](const auto& r) { return r.code == code; });
    if (row == table.end())
        return NoFields{code};
    Message message = [&] {
        if constexpr (std::is_invocable_v<Read, std::int32_t, FieldReader&>)
            return row->read(code, fields);
        else
            return row->read(fields);
    }();
    if (!fields.ok())
        return std::nullopt;
    return message;
}

// One whole message, its code first, then its fields by `decode` (the protocol's decoder).
template <class Decode>
[[nodiscard]] auto ReadCodeThenFields(FieldReader& fields, Decode decode) -> decltype(decode(0, fields)) {
    const std::int32_t code = fields.Int();
    if (!fields.ok())
        return std::nullopt;
    return decode(code, fields);
}

}  // namespace net
