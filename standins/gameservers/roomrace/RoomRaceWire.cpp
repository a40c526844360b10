/*
 * Translates between the room-race byte stream and typed values. Incoming fields pass through
 * ReadClientMessage, which finds a reader in kReaders by code and yields one ClientMessage;
 * outgoing values pass through the reply functions, which return finished bytes. No state is kept
 * between calls. Fields carry no names on the wire, so the order of reads and writes is the
 * contract with the client, and it differs between messages that hold similar data.
 */
#include "standins/gameservers/roomrace/RoomRaceWire.h"

#include <array>

#include "net/MessageBuilder.h"
#include "standins/gameservers/common/CodeReaders.h"
#include "standins/gameservers/common/ResultReply.h"

namespace roomraceserver {
namespace {

using net::FieldReader;
using net::MessageBuilder;

// Each read advances the same reader, so the statements must stay in wire order. The pose is ten
// four-byte fields, 40 bytes: three floats of position, four of rotation, the animation number,
// distance and calorie.
request::Pose ReadPose(FieldReader& in) {
    request::Pose pose;
    pose.position = in.Position();
    pose.rotation = in.Rotation();
    pose.animation = in.Int();
    pose.distance = in.Float();
    pose.calorie = in.Float();
    return pose;
}

ClientMessage ReadConnect(FieldReader& in) {
    request::Connect message;
    message.version = in.Int();
    message.userid = in.Int();
    message.username = in.Text();
    // Just 1 counts as true here, so a 2 gives false, whereas the flag in ReadLike takes any
    // non-zero value as true.
    message.woman = in.Int() == 1;
    message.roomid = in.Int();
    return message;
}

ClientMessage ReadCreateRoom(FieldReader& in) {
    request::CreateRoom message;
    message.mode = in.Int();
    message.target = in.Int();
    message.sceneid = in.Int();
    message.maxpeople = in.Int();
    return message;
}

ClientMessage ReadGameData(FieldReader& in) {
    return request::GameData{ReadPose(in)};
}

ClientMessage ReadGameOver(FieldReader& in) {
    request::GameOver message;
    // The time precedes the pose on the wire, so it has to be read before ReadPose moves the
    // reader on.
    message.gameTime = in.Float();
    message.pose = ReadPose(in);
    return message;
}

ClientMessage ReadGameOver2(FieldReader& in) {
    return request::GameOver2{ReadPose(in)};
}

ClientMessage ReadLike(FieldReader& in) {
    request::Like message;
    message.userid = in.Int();
    message.like = in.Int() != 0;
    return message;
}

using Reader = gameservers::CodeReader<ClientMessage>;

// Bare serves requests without fields, One those with a single field read by the given FieldReader
// method, and the functions above serve the rest. A new request needs an entry here as well as a
// place in ClientMessage; the array size follows from the entries.
constexpr std::array kReaders{
    Reader{code::kHeartPacket, &Reader::Bare<request::HeartPacket>},
    Reader{code::kConnect, &ReadConnect},
    Reader{code::kDisconnect, &Reader::Bare<request::Disconnect>},
    Reader{code::kRoomList, &Reader::Bare<request::RoomList>},
    Reader{code::kCreateRoom, &ReadCreateRoom},
    Reader{code::kInRoom, &Reader::One<request::InRoom, &FieldReader::Int>},
    Reader{code::kOutRoom, &Reader::Bare<request::OutRoom>},
    Reader{code::kRoomPlayerList, &Reader::Bare<request::RoomPlayerList>},
    Reader{code::kRoomPlayerReady, &Reader::Bare<request::RoomReady>},
    Reader{code::kRoomPlayerStart, &Reader::One<request::RoomStart, &FieldReader::Int>},
    Reader{code::kGameData, &ReadGameData},
    Reader{code::kGameOver, &ReadGameOver},
    Reader{code::kGameOver2, &ReadGameOver2},
    Reader{code::kGetRoomPlayerData, &Reader::One<request::GetRoomPlayerData, &FieldReader::Int>},
    Reader{code::kBarrage, &Reader::One<request::Barrage, &FieldReader::Text>},
    Reader{code::kLike, &ReadLike},
};

MessageBuilder& Pose(MessageBuilder& out, const Member& member) {
    return out.Position(member.position).Rotation(member.rotation);
}

}  // namespace

std::optional<ClientMessage> ReadClientMessage(std::int32_t code, FieldReader& fields) {
    return gameservers::ReadByCode<request::Unknown>(kReaders, code, fields);
}

namespace reply {

net::Bytes RoomList(const std::vector<Room>& rooms) {
    MessageBuilder out(code::kRoomList);
    // The count tells the client how many records of seven int32s follow. With two rooms the
    // message is the code, the count and 14 values, 64 bytes in all.
    out.Int(static_cast<std::int32_t>(rooms.size()));
    for (const Room& room : rooms) {
        out.Int(room.id).Int(room.racing ? 1 : 0).Int(room.mode).Int(room.target).Int(room.sceneid);
        out.Int(static_cast<std::int32_t>(room.members.size())).Int(room.maxPeople);
    }
    return out.Take();
}

net::Bytes CreateRoom(std::int32_t result, std::int32_t roomid) {
    return gameservers::ResultReply(code::kCreateRoom, result, code::kCreateRoomSuccess, roomid);
}

net::Bytes InRoom(std::int32_t result, const Member* member) {
    MessageBuilder out(code::kInRoom);
    out.Int(result);
    // A success without a member ends after the result, as a refusal does, so a null pointer is
    // not followed.
    if (result == code::kInRoomSuccess && member)
        out.Int(member->userid).Int(member->model).Int(member->seat).Int(member->status);
    return out.Take();
}

net::Bytes OutRoom(std::int32_t result, std::int32_t userid) {
    return gameservers::ResultReply(code::kOutRoom, result, code::kOutRoomSuccess, userid);
}

net::Bytes RoomPlayerList(const std::vector<Member>& members) {
    MessageBuilder out(code::kRoomPlayerList);
    out.Int(static_cast<std::int32_t>(members.size()));
    for (const Member& member : members)
        out.Int(member.userid).Text(member.username).Int(member.model).Int(member.seat).Int(member.status);
    return out.Take();
}

net::Bytes RoomPlayerStart(std::int32_t result) {
    return MessageBuilder(code::kRoomPlayerStart).Int(result).Take();
}

net::Bytes GameData(const Member& member) {
    // This builder gets no code because its bytes become the wrapped body of the outer message.
    // Its last float is sportstime; GameOver2 sends calorie before that and moves status to the
    // end.
    MessageBuilder body;
    body.Int(member.userid).Text(member.username).Int(member.status);
    Pose(body, member).Int(member.animation).Float(member.distance).Float(member.sportstime);
    return MessageBuilder(code::kGameData).Body(body.bytes()).Take();
}

net::Bytes GameOver(float gameTime, const std::vector<Member>& members) {
    MessageBuilder out(code::kGameOver);
    out.Float(gameTime).Int(static_cast<std::int32_t>(members.size()));
    for (const Member& member : members)
        out.Int(member.userid).Text(member.username).Float(member.distance).Float(member.calorie);
    return out.Take();
}

net::Bytes GameOver2(const Member& member) {
    MessageBuilder out(code::kGameOver2);
    out.Int(member.userid).Text(member.username);
    Pose(out, member).Int(member.animation).Float(member.distance).Float(member.calorie);
    return out.Float(member.sportstime).Int(member.status).Take();
}

net::Bytes GetRoomPlayerData(float waitLength, const std::vector<Member>& members) {
    MessageBuilder out(code::kGetRoomPlayerData);
    out.Float(waitLength).Int(static_cast<std::int32_t>(members.size()));
    for (const Member& member : members) {
        // A fresh builder per member gives each record its own body. GameOver and RoomPlayerList
        // instead write their records straight into the message.
        MessageBuilder body;
        body.Int(member.userid).Text(member.username).Int(member.model).Int(member.seat).Int(member.status);
        Pose(body, member).Int(member.animation);
        out.Body(body.bytes());
    }
    return out.Take();
}

net::Bytes Barrage(std::int32_t userid, const std::string& comment) {
    return MessageBuilder(code::kBarrage).Int(userid).Text(comment).Take();
}

net::Bytes Like(std::int32_t userid, bool like) {
    return MessageBuilder(code::kLike).Int(userid).Flag(like).Take();
}

}  // namespace reply
}  // namespace roomraceserver
