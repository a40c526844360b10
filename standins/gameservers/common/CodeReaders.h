#pragma once
// How a stand-in game server reads the client messages of its protocol: a table of readers by
// message code, each reading that message's fields. A code without a reader is a message the
// server does not know (`Unknown{code}`), which its rules answer as they see fit.
//
//   using Reader = gameservers::CodeReader<ClientMessage>;
//   constexpr std::array kReaders{Reader{code::kHeartPacket, &Reader::Bare<request::HeartPacket>},
//                                 Reader{code::kInRoom, &Reader::One<request::InRoom, &FieldReader::Int>},
//                                 ...};
//   return gameservers::ReadByCode<request::Unknown>(kReaders, code, fields);

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "net/FieldReader.h"

namespace gameservers {

template <class Message>
struct CodeReader {
    std::int32_t code;
    Message (*read)(net::FieldReader& fields);

    // The reader of a message without fields.
    template <class Request>
    static Message Bare(net::FieldReader& /*fields*/) {
        return Request{};
    }

    // The reader of a message of one field, read by `field` (&net::FieldReader::Int, say).
    template <class Request, auto field>
    static Message One(net::FieldReader& fields) {
        return Request{(fields.*field)()};
    }
};

// The fields of the message whose code was just read; none when they cannot be read whole.
template <class Unknown, class Message, std::size_t N>
[[nodiscard]] std::optional<Message> ReadByCode(const std::array<CodeReader<Message>, N>& readers,
                                                std::int32_t code, net::FieldReader& fields) {
    const auto reader = std::find_if(readers.begin(), readers.end(),
                                     [code](const CodeReader<Message>& r) { return r.code == code; });
    if (reader == readers.end())
        return Unknown{code};
    Message message = reader->read(fields);
    if (!fields.ok())
        return std::nullopt;
    return message;
}

// One whole message, its code first, read by `readMessage` (a server's reader of the fields).
template <class Message>
[[nodiscard]] std::optional<Message> ReadWholeMessage(
    net::FieldReader& fields,
    std::optional<Message> (*readMessage)(std::int32_t code, net::FieldReader& fields)) {
    const std::int32_t code = fields.Int();
    if (!fields.ok())
        return std::nullopt;
    return readMessage(code, fields);
}

}  // namespace gameservers
