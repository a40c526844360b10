/*
 * Turns the fields of a server message into a typed CCServerMessage. ReadCCServerMessage takes the
 * code first, and the table kDecoders then leads to the reader for that code. The readers share
 * small record readers, which take fields strictly in the order they arrive; swapping two reads
 * would shift the values that follow. Messages with floating-point fields are checked before they
 * are passed on, and one with a NaN or an infinity becomes NonFinite with its code.
 */
#include "games/rooms/cycling/CCDecoder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "games/rooms/cycling/CCProtocolCommand.h"
#include "net/CommandTable.h"

namespace cyclingrooms {
namespace {

using C = CCProtocolCommand;
using net::FieldReader;
using received::Member;
using received::Room;

// A received time below the offset gives 0, never a negative race time.
float CorrectedSportstime(float received) {
    return std::max(received - kServerTimeOffset, 0.0f);
}

bool Finite(const engine::Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool Finite(const engine::Quaternion& q) {
    return std::isfinite(q.w) && std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z);
}

// Covers every floating-point field the readers here fill in, so a new one must be added to this
// check too.
bool Finite(const Member& m) {
    return Finite(m.position) && Finite(m.rotation) && std::isfinite(m.distance) &&
           std::isfinite(m.calorie) && std::isfinite(m.sportstime);
}

// A time and the members sent with it.
bool Finite(float time, const std::vector<Member>& members) {
    return std::isfinite(time) &&
           std::all_of(members.begin(), members.end(), [](const Member& m) { return Finite(m); });
}

// A member's race record (1011, 10121): refused when not finite, else with its race time corrected.
template <class Message>
CCServerMessage RaceRecord(Member member, std::int32_t code) {
    // Checked before the correction, because the clamp to 0 would turn a negative infinity into an
    // ordinary 0 and hide the bad value.
    if (!Finite(member))
        return received::NonFinite{code};
    member.sportstime = CorrectedSportstime(member.sportstime);
    return Message{member};
}

// The race a room is set up for, in every room record.
void ReadSetup(FieldReader& in, Room& room) {
    room.mode = in.Int();
    room.targetvalue = in.Int();
    room.sceneid = in.Int();
}

// Who is in a room, in the records of room lists.
void ReadOccupancy(FieldReader& in, Room& room) {
    room.roomPeoples = in.Int();
    room.roomMaxPeoples = in.Int();
    room.roomplaynames = in.Text();
}

// The status comes between the name and the setup here; the R2 record has none, so the two cannot
// share one reader.
Room ReadListedRoom(FieldReader& in) {  // R1
    Room room;
    room.roomid = in.Int();
    room.roomname = in.Text();
    room.status = in.Int();
    ReadSetup(in, room);
    ReadOccupancy(in, room);
    return room;
}

Room ReadOwnRoom(FieldReader& in) {  // R2
    Room room;
    room.roomid = in.Int();
    room.roomname = in.Text();
    ReadSetup(in, room);
    return room;
}

Room ReadFoundRoom(FieldReader& in) {  // R3: R2 and who is in it; no status, so the room shows as waiting
    // Reads R2 first and carries on from where it stopped, as the occupancy fields follow
    // directly.
    Room room = ReadOwnRoom(in);
    ReadOccupancy(in, room);
    return room;
}

Member ReadListedMember(FieldReader& in) {  // M1
    Member member;
    member.userid = in.Int();
    member.username = in.Text();
    member.index = in.Int();
    member.status = in.Int();
    return member;
}

Member ReadResult(FieldReader& in) {  // E1
    Member result;
    result.userid = in.Int();
    result.username = in.Text();
    result.distance = in.Float();
    result.calorie = in.Float();
    return result;
}

Member ReadStartState(FieldReader& in) {  // B2, wrapped
    Member member;
    // The fields must come from `body`, the reader that Wrapped passes in, not from `in`. The
    // lambda fills `member` by reference.
    in.Wrapped([&member](FieldReader& body) {
        member.userid = body.Int();
        member.username = body.Text();
        member.index = body.Int();
        member.status = body.Int();
        member.position = body.Position();
        member.rotation = body.Rotation();
        member.animation = body.Int();
    });
    return member;
}

CCServerMessage ReadDisconnect(FieldReader& in) {
    return received::Disconnect{in.Int()};
}

CCServerMessage ReadRoomList(FieldReader& in) {
    return received::RoomList{in.List(&ReadListedRoom)};
}

CCServerMessage ReadSearchRoom(FieldReader& in) {
    // Search results become the same message type as the room list, so the receiver handles both
    // alike; only the record layout differs.
    return received::RoomList{in.List(&ReadFoundRoom)};
}

CCServerMessage ReadCreateRoom(FieldReader& in) {
    received::CreateRoom message;
    message.result = in.Int();
    // The room is read on success only. With any other result no further field is taken and `room`
    // keeps its default.
    if (message.result == C::EPT_CREATEROOM_SUCCESS)
        message.room = ReadOwnRoom(in);
    return message;
}

CCServerMessage ReadInRoom(FieldReader& in) {
    received::InRoom message;
    message.result = in.Int();
    if (message.result == C::EPT_INROOM_SUCCESS) {
        // The order here is user, index, room, and all three depend on success, as in
        // ReadCreateRoom.
        message.userid = in.Int();
        message.index = in.Int();
        message.room = ReadOwnRoom(in);
    }
    return message;
}

CCServerMessage ReadOutRoom(FieldReader& in) {
    received::OutRoom message;
    message.result = in.Int();
    if (message.result == C::EPT_OUTROOM_SUCCESS)
        message.userid = in.Int();
    return message;
}

CCServerMessage ReadRoomPlayerList(FieldReader& in) {
    return received::RoomPlayerList{in.List(&ReadListedMember)};
}

CCServerMessage ReadRoomPlayerReady(FieldReader& in) {
    received::RoomPlayerReady message;
    message.result = in.Int();
    if (message.result == C::EPT_ROOMPLAYERREADY_SUCCESS)
        message.userid = in.Int();
    return message;
}

CCServerMessage ReadRoomPlayerStart(FieldReader& in) {
    return received::RoomPlayerStart{in.Int()};
}

// Carries no calorie, and the race time follows the distance directly. RaceRecord then checks and
// corrects the finished member.
CCServerMessage ReadGameData(FieldReader& in) {  // B1, wrapped
    Member member;
    in.Wrapped([&member](FieldReader& body) {
        member.userid = body.Int();
        member.username = body.Text();
        member.position = body.Position();
        member.rotation = body.Rotation();
        member.animation = body.Int();
        member.distance = body.Float();
        member.sportstime = body.Float();
        member.status = body.Int();
    });
    return RaceRecord<received::GameData>(member, C::EPT_GAMEDATA);
}

CCServerMessage ReadGameOver(FieldReader& in) {
    received::GameOver message;
    message.gametime = in.Float();
    message.results = in.List(&ReadResult);
    // The check covers the whole message: one non-finite distance or calorie among the results
    // refuses them all, so no partial result list is passed on.
    if (!Finite(message.gametime, message.results))
        return received::NonFinite{C::EPT_GAMEOVER};
    return message;
}

// Unlike B1 these fields are not wrapped and have the calorie between distance and race time. The
// ending is the same, so both go through RaceRecord.
CCServerMessage ReadGameOver2(FieldReader& in) {  // F1
    Member member;
    member.userid = in.Int();
    member.username = in.Text();
    member.position = in.Position();
    member.rotation = in.Rotation();
    member.animation = in.Int();
    member.distance = in.Float();
    member.calorie = in.Float();
    member.sportstime = in.Float();
    member.status = in.Int();
    return RaceRecord<received::GameOver2>(member, C::EPT_GAMEOVER2);
}

CCServerMessage ReadGetRoomPlayerData(FieldReader& in) {
    received::GetRoomPlayerData message;
    message.waitlength = in.Float();
    message.members = in.List(&ReadStartState);
    // The wait length and every member's position and rotation must be finite, or the whole start
    // state is refused.
    if (!Finite(message.waitlength, message.members))
        return received::NonFinite{C::EPT_GETROOMPLAYERDATA};
    return message;
}

CCServerMessage ReadGameTime(FieldReader& in) {
    const float time = in.Float();
    if (!std::isfinite(time))
        return received::NonFinite{C::EPT_GAMETIME};
    return received::GameTime{time};
}

using Decoder = net::CommandReader<CCServerMessage>;

// The array takes its size from its rows, so a new message needs a reader and one row here. A
// reader without a row is not reached through the table.
constexpr std::array kDecoders{
    Decoder{C::EPT_DISCONNECT, &ReadDisconnect},
    Decoder{C::EPT_ROOMLIST, &ReadRoomList},
    Decoder{C::EPT_CREATEROOM, &ReadCreateRoom},
    Decoder{C::EPT_INROOM, &ReadInRoom},
    Decoder{C::EPT_OUTROOM, &ReadOutRoom},
    Decoder{C::EPT_SEARCHROOM, &ReadSearchRoom},
    Decoder{C::EPT_ROOMPLAYERLIST, &ReadRoomPlayerList},
    Decoder{C::EPT_ROOMPLAYERREADY, &ReadRoomPlayerReady},
    Decoder{C::EPT_ROOMPLAYERSTART, &ReadRoomPlayerStart},
    Decoder{C::EPT_GAMEDATA, &ReadGameData},
    Decoder{C::EPT_GAMEOVER, &ReadGameOver},
    Decoder{C::EPT_GAMEOVER2, &ReadGameOver2},
    Decoder{C::EPT_GETROOMPLAYERDATA, &ReadGetRoomPlayerData},
    Decoder{C::EPT_GAMETIME, &ReadGameTime},
};

}  // namespace

// Kept apart from ReadCCServerMessage for callers that already have the code; `fields` must then
// stand at the first field after it.
std::optional<CCServerMessage> DecodeCCServerMessage(std::int32_t code, FieldReader& fields) {
    return net::DecodeByTable<received::NoFields>(kDecoders, code, fields);
}

std::optional<CCServerMessage> ReadCCServerMessage(FieldReader& fields) {
    return net::ReadCodeThenFields(fields, &DecodeCCServerMessage);
}

}  // namespace cyclingrooms
