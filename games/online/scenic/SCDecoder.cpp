/*
 * Turns the bytes of a server message into one alternative of ServerMessage. DecodeServerMessage
 * looks the code up in kDecoders and runs the reader of that row; a code without a row gives
 * NoFields, which carries no data. Readers take fields strictly in wire order and do not report
 * errors themselves: failure is kept in the FieldReader, and a message that was not read whole is
 * not delivered.
 */
#include "games/online/scenic/SCDecoder.h"

#include <array>

#include "games/online/scenic/SCProtocolCommand.h"
#include "net/CommandTable.h"

namespace scenic {
namespace {

using C = SCProtocolCommand;
using net::FieldReader;

// One statement per field keeps the reads in wire order; moving or dropping a line would shift the
// meaning of all the fields after it.
SCRiderRecord ReadRecord(FieldReader& in) {
    SCRiderRecord record;
    record.userid = in.Int();
    record.username = in.Text();
    record.position = in.Position();
    record.rotation = in.Rotation();
    record.animationid = in.Int();
    record.model = in.Int();
    record.distance = in.Float();
    record.power = in.Float();
    record.like = in.Int();
    return record;
}

// Serves both the disconnect and the out-of-game code; the code is stored so that the two can
// still be told apart.
ServerMessage ReadLeft(std::int32_t code, FieldReader& in) {
    received::Left message;
    message.code = code;
    message.userid = in.Int();
    message.sceneid = in.Int();
    return message;
}

ServerMessage ReadOnlineCount(std::int32_t, FieldReader& in) {
    return received::OnlineCount{in.Int()};
}

ServerMessage ReadEnteredRide(std::int32_t, FieldReader&) {
    return received::EnteredRide{};
}

ServerMessage ReadRider(std::int32_t code, FieldReader& in) {
    received::Rider message;
    message.code = code;
    // The record sits in a wrapped body, which is read whole before its fields are taken from it.
    in.Wrapped(kMaxWrappedBytes, [&message](FieldReader& body) { message.record = ReadRecord(body); });
    return message;
}

ServerMessage ReadRiderList(std::int32_t, FieldReader& in) {
    received::RiderList message;
    const std::int32_t count = in.Int();
    // After a failed read the count means nothing, so it must not be checked or used.
    if (!in.ok())
        return message;
    // The count is checked before the records are read, so a wrong number cannot drive the size of
    // the list. Zero is valid and still has a wrapped body to read.
    if (count < 0 || count > FieldReader::kMaxListCount) {
        in.LoseFraming("a rider list of " + std::to_string(count) + " records");
        return message;
    }
    in.Wrapped(kMaxWrappedBytes,
               [&message, count](FieldReader& body) { message.records = body.Entries(count, &ReadRecord); });
    return message;
}

ServerMessage ReadChat(std::int32_t, FieldReader& in) {
    received::Chat message;
    in.Wrapped(kMaxWrappedBytes, [&message](FieldReader& body) {
        message.username = body.Text();
        message.message = body.Text();
    });
    return message;
}

ServerMessage ReadLike(std::int32_t, FieldReader& in) {
    received::Like message;
    message.userid = in.Int();
    message.likes = in.Int();
    return message;
}

// Several codes share a reader, so each reader is given the code.
using Decoder = net::CommandReader<ServerMessage, ServerMessage (*)(std::int32_t code, FieldReader&)>;

// A new server message needs a row here, an alternative in ServerMessage and an On overload in
// SCEffects.cpp. Without the row its code is treated as one that has no fields.
constexpr std::array kDecoders{
    Decoder{C::EPT_DISCONNECT, &ReadLeft},
    Decoder{C::EPT_OUTGAME, &ReadLeft},
    Decoder{C::EPT_ONLINEUSER, &ReadOnlineCount},
    Decoder{C::EPT_INGAME, &ReadEnteredRide},
    Decoder{C::EPT_GAMESTART, &ReadRider},
    Decoder{C::EPT_GAMEDATA, &ReadRider},
    Decoder{C::EPT_PLAYERDATA, &ReadRiderList},
    Decoder{C::EPT_MESSAGE, &ReadChat},
    Decoder{C::EPT_LIKE, &ReadLike},
};

}  // namespace

std::optional<ServerMessage> DecodeServerMessage(std::int32_t code, FieldReader& fields) {
    return net::DecodeByTable<received::NoFields>(kDecoders, code, fields);
}

// For input that begins with the code itself; the live client passes DecodeServerMessage to its
// core instead.
std::optional<ServerMessage> ReadServerMessage(FieldReader& fields) {
    return net::ReadCodeThenFields(fields, &DecodeServerMessage);
}

}  // namespace scenic
