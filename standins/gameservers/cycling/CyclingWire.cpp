/*
 * Turns client messages into typed requests and room state into reply bytes. On the way in, a
 * message's code picks a reader from kReaders, which takes the fields in wire order and returns
 * one alternative of ClientMessage. On the way out, the functions in reply write a code and then
 * fields through MessageBuilder. They keep no state, and the order of the calls is the wire
 * layout, so moving a line changes the protocol.
 */
#include "standins/gameservers/cycling/CyclingWire.h"

#include <array>

#include "net/MessageBuilder.h"
#include "standins/gameservers/common/CodeReaders.h"
#include "standins/gameservers/common/ResultReply.h"

namespace cyclingserver {
namespace {

using net::FieldReader;
using net::MessageBuilder;

// Joins the names in seat order: Ann and Bo give "Ann,Bo", and a room without members gives an
// empty text.
std::string PlayerNames(const Room& room) {
    std::string names;
    for (const Member& member : room.members) {
        if (!names.empty())
            names += ",";
        names += member.username;
    }
    return names;
}

// The rooms' records: the list's with whether each races, the search's without.
net::Bytes RoomRecords(std::int32_t code, const std::vector<const Room*>& rooms, bool withRacing) {
    // The record count goes before the records, so a list without rooms is the code and a 0.
    MessageBuilder message(code);
    message.Int(static_cast<std::int32_t>(rooms.size()));
    for (const Room* room : rooms) {
        message.Int(room->id).Text(room->name);
        // The flag sits between name and mode, so list records have nine fields and search records
        // eight. A reader that mixes them up would take the flag for the mode.
        if (withRacing)
            message.Int(room->racing ? 1 : 0);
        message.Int(room->mode)
            .Int(room->target)
            .Int(room->sceneid)
            .Int(static_cast<std::int32_t>(room->members.size()))
            .Int(room->maxPeople)
            .Text(PlayerNames(*room));
    }
    return message.Take();
}

// One reader serves 1011 and 10121, whose fields are the same. The Report type keeps them apart in
// the variant, so each reaches its own On overload in CyclingRooms.
template <class Report>
ClientMessage ReadRiderReport(FieldReader& in) {
    Report report;
    report.position = in.Position();
    report.rotation = in.Rotation();
    report.animation = in.Int();
    report.distance = in.Float();
    report.calories = in.Float();
    return report;
}

ClientMessage ReadConnect(FieldReader& in) {
    request::Connect message;
    message.serverVer = in.Int();
    message.userid = in.Int();
    message.username = in.Text();
    message.roomid = in.Int();
    return message;
}

ClientMessage ReadRoomList(FieldReader& in) {
    request::RoomList message;
    message.start = in.Int();
    message.count = in.Int();
    return message;
}

// The numbers are taken as sent. Their ranges are a matter for the room rules, which have Valid
// for this request.
ClientMessage ReadCreateRoom(FieldReader& in) {
    request::CreateRoom message;
    message.roomname = in.Text();
    message.mode = in.Int();
    message.target = in.Int();
    message.sceneid = in.Int();
    message.maxpeople = in.Int();
    return message;
}

using Reader = gameservers::CodeReader<ClientMessage>;

// Bare serves messages without fields and One those with a single field; the others have a
// function above. A new request needs a row here as well as its place in ClientMessage. Codes that
// only the server sends, such as 1016, have no row.
constexpr std::array kReaders{
    Reader{code::kHeartPacket, &Reader::Bare<request::HeartPacket>},
    Reader{code::kConnect, &ReadConnect},
    Reader{code::kDisconnect, &Reader::Bare<request::Disconnect>},
    Reader{code::kRoomList, &ReadRoomList},
    Reader{code::kCreateRoom, &ReadCreateRoom},
    Reader{code::kInRoom, &Reader::One<request::InRoom, &FieldReader::Int>},
    Reader{code::kOutRoom, &Reader::Bare<request::OutRoom>},
    Reader{code::kSearchRoom, &Reader::One<request::SearchRoom, &FieldReader::Text>},
    Reader{code::kRoomPlayerList, &Reader::Bare<request::RoomPlayerList>},
    Reader{code::kRoomPlayerReady, &Reader::Bare<request::RoomReady>},
    Reader{code::kRoomPlayerStart, &Reader::One<request::RoomStart, &FieldReader::Int>},
    Reader{code::kGameData, &ReadRiderReport<request::GameData>},
    Reader{code::kGameOver2, &ReadRiderReport<request::GameOver2>},
    Reader{code::kGameOver, &Reader::One<request::GameOver, &FieldReader::Float>},
    Reader{code::kGetRoomPlayerData, &Reader::One<request::GetRoomPlayerData, &FieldReader::Int>},
};

}  // namespace

std::optional<ClientMessage> ReadClientMessage(std::int32_t code, FieldReader& fields) {
    return gameservers::ReadByCode<request::Unknown>(kReaders, code, fields);
}

std::optional<ClientMessage> ReadWholeClientMessage(FieldReader& fields) {
    return gameservers::ReadWholeMessage(fields, &ReadClientMessage);
}

namespace reply {

net::Bytes RoomList(const std::vector<const Room*>& rooms) {
    return RoomRecords(code::kRoomList, rooms, true);
}

net::Bytes SearchRoom(const std::vector<const Room*>& rooms) {
    return RoomRecords(code::kSearchRoom, rooms, false);
}

namespace {

// The part that the create and join replies share. It appends to the caller's builder and returns
// it, so whatever must come first has to be written before the call.
MessageBuilder& OwnRoom(MessageBuilder& message, const Room& room) {
    return message.Int(room.id).Text(room.name).Int(room.mode).Int(room.target).Int(room.sceneid);
}

}  // namespace

// The pointer, not the result, decides whether the room follows: 10032 without a room gives just
// 1003 and 10032. Callers must therefore pass a room only with a success.
net::Bytes CreateRoom(std::int32_t result, const Room* room) {
    MessageBuilder message(code::kCreateRoom);
    message.Int(result);
    if (room)
        OwnRoom(message, *room);
    return message.Take();
}

net::Bytes InRoom(std::int32_t result, const Member* member, const Room* room) {
    MessageBuilder message(code::kInRoom);
    message.Int(result);
    // Both pointers are needed for the long form; with either one null, only the result is sent.
    // The inner calls run first, so the user id and seat precede the room's fields.
    if (member && room)
        OwnRoom(message.Int(member->userid).Int(member->seat), *room);
    return message.Take();
}

// The success code goes along so that the result can be compared with it; a refusal can leave the
// user id at its default of 0.
net::Bytes OutRoom(std::int32_t result, std::int32_t userid) {
    return gameservers::ResultReply(code::kOutRoom, result, code::kOutRoomSuccess, userid);
}

net::Bytes Disconnect(std::int32_t userid) {
    return MessageBuilder(code::kDisconnect).Int(userid).Take();
}

// Status goes out as the stored number, for example 0 for a member in the room and 1008 for a
// ready one.
net::Bytes RoomPlayerList(const std::vector<Member>& members) {
    MessageBuilder message(code::kRoomPlayerList);
    message.Int(static_cast<std::int32_t>(members.size()));
    for (const Member& member : members)
        message.Int(member.userid).Text(member.username).Int(member.seat).Int(member.status);
    return message.Take();
}

net::Bytes RoomPlayerReady(std::int32_t result, std::int32_t userid) {
    return gameservers::ResultReply(code::kRoomPlayerReady, result, code::kRoomPlayerReadySuccess, userid);
}

net::Bytes RoomPlayerStart(std::int32_t result) {
    return MessageBuilder(code::kRoomPlayerStart).Int(result).Take();
}

net::Bytes GameData(const Member& member) {
    // The body has its own builder without a code, because Body wraps finished bytes as one unit
    // inside the 1011 message. Calories are not part of this report.
    MessageBuilder body;
    body.Int(member.userid)
        .Text(member.username)
        .Position(member.race.position)
        .Rotation(member.race.rotation)
        .Int(member.race.animation)
        .Float(member.race.distance)
        .Float(member.race.sportstime)
        .Int(member.status);
    return MessageBuilder(code::kGameData).Body(body.bytes()).Take();
}

// Unlike GameData, the fields stand directly in the message without a wrapped body, and calories
// come between distance and race time.
net::Bytes GameOver2(const Member& member) {
    return MessageBuilder(code::kGameOver2)
        .Int(member.userid)
        .Text(member.username)
        .Position(member.race.position)
        .Rotation(member.race.rotation)
        .Int(member.race.animation)
        .Float(member.race.distance)
        .Float(member.race.calorie)
        .Float(member.race.sportstime)
        .Int(member.status)
        .Take();
}

// Members are written in the order given, which is seat order for a room's list, not a ranking by
// distance.
net::Bytes GameOver(float gametime, const std::vector<Member>& members) {
    MessageBuilder message(code::kGameOver);
    message.Float(gametime).Int(static_cast<std::int32_t>(members.size()));
    for (const Member& member : members)
        message.Int(member.userid)
            .Text(member.username)
            .Float(member.race.distance)
            .Float(member.race.calorie);
    return message.Take();
}

net::Bytes GetRoomPlayerData(float waitlength, const std::vector<Member>& members) {
    MessageBuilder message(code::kGetRoomPlayerData);
    message.Float(waitlength).Int(static_cast<std::int32_t>(members.size()));
    for (const Member& member : members) {
        // A fresh builder for each member gives each its own wrapped body; one shared across the
        // loop would repeat the earlier members' bytes. The wait and the count stay outside the
        // bodies.
        MessageBuilder body;
        body.Int(member.userid)
            .Text(member.username)
            .Int(member.seat)
            .Int(member.status)
            .Position(member.race.position)
            .Rotation(member.race.rotation)
            .Int(member.race.animation);
        message.Body(body.bytes());
    }
    return message.Take();
}

net::Bytes GameTime(float seconds) {
    return MessageBuilder(code::kGameTime).Float(seconds).Take();
}

}  // namespace reply

}  // namespace cyclingserver
