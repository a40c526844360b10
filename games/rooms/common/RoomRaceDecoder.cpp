/*
 * Decodes one server message into the ServerMessage variant that the client's handlers take. The
 * command code selects a reader from kDecoders, and that reader takes the fields one after another
 * from a FieldReader. The order of the reads is thus the message layout itself: swapping two of
 * them, or leaving one out, shifts every later field. Fields that a message does not carry keep
 * the record's initial values, so the client's merges copy just the fields that were read.
 */
#include "games/rooms/common/RoomRaceDecoder.h"

#include <array>

#include "games/rooms/common/ProtocolCommand.h"
#include "net/CommandTable.h"

namespace rooms {
namespace {

using C = ProtocolCommand;
using net::FieldReader;

// Race seconds below 0 are taken as 0.
float RaceSeconds(float seconds) {
    return seconds < 0 ? 0 : seconds;
}

// Each read is a statement of its own, which fixes the order; as arguments of one function call
// the reads could run in any order.
RoomData ReadRoom(FieldReader& in) {
    RoomData room;
    room.roomid = in.Int();
    room.status = in.Int();
    room.mode = in.Int();
    room.targetvalue = in.Int();
    room.sceneid = in.Int();
    room.roomPeoples = in.Int();
    room.roomMaxPeoples = in.Int();
    return room;
}

// The member list's layout has the name second. A join notice has the same fields without the
// name, so ReadInRoom cannot share this reader.
RoomPlayer ReadListedMember(FieldReader& in) {
    RoomPlayer member;
    member.userid = in.Int();
    member.username = in.Text();
    member.model = in.Int();
    member.index = in.Int();
    member.status = in.Int();
    return member;
}

// A result has no time of its own; the client fills sportstime from the race time at the head of
// the same message.
RoomPlayer ReadResult(FieldReader& in) {
    RoomPlayer result;
    result.userid = in.Int();
    result.username = in.Text();
    result.distance = in.Float();
    result.calorie = in.Float();
    return result;
}

RoomPlayer ReadStartState(FieldReader& in) {
    RoomPlayer member;
    // The fields lie inside a wrapped body, so they must be read through body and not through in.
    // The first five match ReadListedMember, then position, rotation and animation follow.
    in.Wrapped([&member](FieldReader& body) {
        member.userid = body.Int();
        member.username = body.Text();
        member.model = body.Int();
        member.index = body.Int();
        member.status = body.Int();
        member.position = body.Position();
        member.rotation = body.Rotation();
        member.animation = body.Int();
    });
    return member;
}

ServerMessage ReadDisconnect(FieldReader& in) {
    received::Disconnect message;
    message.userid = in.Int();
    return message;
}

ServerMessage ReadRoomList(FieldReader& in) {
    return received::RoomList{in.List(&ReadRoom)};
}

ServerMessage ReadCreateRoom(FieldReader& in) {
    received::CreateRoom message;
    message.result = in.Int();
    // The room id follows only a success; on a failure there is none to read, and roomid keeps its
    // initial value.
    if (message.result == C::EPT_CREATEROOM_SUCCESS)
        message.roomid = in.Int();
    return message;
}

ServerMessage ReadInRoom(FieldReader& in) {
    received::InRoom message;
    message.result = in.Int();
    // A refusal consists of the result alone. The username stays unread here, which is why the
    // client later fills in missing names from race data.
    if (message.result == C::EPT_INROOM_SUCCESS) {
        message.member.userid = in.Int();
        message.member.model = in.Int();
        message.member.index = in.Int();
        message.member.status = in.Int();
    }
    return message;
}

ServerMessage ReadOutRoom(FieldReader& in) {
    received::OutRoom message;
    message.result = in.Int();
    // The id tells who left, the user or another member, and is present only on success.
    if (message.result == C::EPT_OUTROOM_SUCCESS)
        message.userid = in.Int();
    return message;
}

ServerMessage ReadRoomPlayerList(FieldReader& in) {
    return received::RoomPlayerList{in.List(&ReadListedMember)};
}

ServerMessage ReadRoomPlayerStart(FieldReader& in) {
    received::RoomPlayerStart message;
    message.result = in.Int();
    return message;
}

ServerMessage ReadGameData(FieldReader& in) {
    received::GameData message;
    RoomPlayer& member = message.member;
    // Wrapped like a start state but laid out differently: status comes straight after the name,
    // and there is no model or seat.
    in.Wrapped([&member](FieldReader& body) {
        member.userid = body.Int();
        member.username = body.Text();
        member.status = body.Int();
        member.position = body.Position();
        member.rotation = body.Rotation();
        member.animation = body.Int();
        member.distance = body.Float();
        member.sportstime = RaceSeconds(body.Float());
    });
    return message;
}

ServerMessage ReadGameOver(FieldReader& in) {
    received::GameOver message;
    // The race time stands before the list and applies to all results in it.
    message.gameTime = in.Float();
    message.results = in.List(&ReadResult);
    return message;
}

// Not wrapped, unlike ReadGameData, and the status comes last instead of third, so the two readers
// cannot be merged.
ServerMessage ReadGameOver2(FieldReader& in) {
    received::GameOver2 message;
    RoomPlayer& member = message.member;
    member.userid = in.Int();
    member.username = in.Text();
    member.position = in.Position();
    member.rotation = in.Rotation();
    member.animation = in.Int();
    member.distance = in.Float();
    member.calorie = in.Float();
    member.sportstime = RaceSeconds(in.Float());
    member.status = in.Int();
    return message;
}

ServerMessage ReadGetRoomPlayerData(FieldReader& in) {
    received::GetRoomPlayerData message;
    message.waitLength = in.Float();
    // Each list element is a wrapped body of its own, opened by ReadStartState.
    message.members = in.List(&ReadStartState);
    return message;
}

ServerMessage ReadGameTime(FieldReader& in) {
    received::GameTime message;
    message.gameTime = in.Float();
    return message;
}

ServerMessage ReadBarrage(FieldReader& in) {
    received::Barrage message;
    message.writer.userid = in.Int();
    message.writer.barrage = in.Text();
    return message;
}

ServerMessage ReadLike(FieldReader& in) {
    received::Like message;
    message.likeid = in.Int();
    // Kept as the integer received; the client logs it and queues it unchanged.
    message.like = in.Int();
    return message;
}

using Decoder = net::CommandReader<ServerMessage>;

// Adding a server message takes an entry here, a type in the variant and an On overload in the
// client. A command without an entry ends up as NoFields.
constexpr std::array kDecoders{
    Decoder{C::EPT_DISCONNECT, &ReadDisconnect},
    Decoder{C::EPT_ROOMLIST, &ReadRoomList},
    Decoder{C::EPT_CREATEROOM, &ReadCreateRoom},
    Decoder{C::EPT_INROOM, &ReadInRoom},
    Decoder{C::EPT_OUTROOM, &ReadOutRoom},
    Decoder{C::EPT_ROOMPLAYERLIST, &ReadRoomPlayerList},
    Decoder{C::EPT_ROOMPLAYERSTART, &ReadRoomPlayerStart},
    Decoder{C::EPT_GAMEDATA, &ReadGameData},
    Decoder{C::EPT_GAMEOVER, &ReadGameOver},
    Decoder{C::EPT_GAMEOVER2, &ReadGameOver2},
    Decoder{C::EPT_GETROOMPLAYERDATA, &ReadGetRoomPlayerData},
    Decoder{C::EPT_GAMETIME, &ReadGameTime},
    Decoder{C::EPT_BARRAGE, &ReadBarrage},
    Decoder{C::EPT_LIKE, &ReadLike},
};

}  // namespace

// Expects the command code to have been taken from the input already, with fields standing at the
// first field after it.
std::optional<ServerMessage> DecodeServerMessage(std::int32_t code, FieldReader& fields) {
    return net::DecodeByTable<received::NoFields>(kDecoders, code, fields);
}

// For input that still begins with the command code: the code is read first and then passed to
// DecodeServerMessage with the remaining fields.
std::optional<ServerMessage> ReadServerMessage(FieldReader& fields) {
    return net::ReadCodeThenFields(fields, &DecodeServerMessage);
}

}  // namespace rooms
