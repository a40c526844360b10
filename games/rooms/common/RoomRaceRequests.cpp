/*
 * Turns each request into a finished byte buffer: a MessageBuilder is started with the command
 * code, the chained calls append the fields, and Take yields the bytes to send. The order of the
 * calls in a chain is the order of the fields in the message, so moving one changes what the
 * server reads. Requests without fields go through Bare, and those that report the boat go through
 * BoatState. Nothing is kept between calls, and arguments are passed on without a range check.
 */
#include "games/rooms/common/RoomRaceRequests.h"

#include "games/rooms/common/ProtocolCommand.h"
#include "net/MessageBuilder.h"

namespace rooms {
namespace {

using C = ProtocolCommand;
using net::MessageBuilder;

net::Bytes Bare(std::int32_t code) {
    return MessageBuilder(code).Take();
}

// The boat's pose and figures, as GAMEDATA and both race ends carry them.
MessageBuilder& BoatState(MessageBuilder& message, const engine::Vector3& position,
                          const engine::Quaternion& rotation, std::int32_t animation, float distance,
                          float calorie) {
    // Appends to the caller's builder and returns that same builder, so a caller can put its own
    // fields first and chain Take afterwards. A change here alters GameData, GameOver and
    // GameOver2 together.
    return message.Position(position).Rotation(rotation).Int(animation).Float(distance).Float(calorie);
}

}  // namespace

net::Bytes RoomRaceRequests::HeartPacket() {
    return Bare(C::EPT_HEARTPACKET);
}

net::Bytes RoomRaceRequests::Connect(std::int32_t userid, std::string_view username, bool woman,
                                     std::int32_t roomid) {
    // Room id 0 is written like any other number, so the message has the same five fields whether
    // or not the user has a room to name.
    return MessageBuilder(C::EPT_CONNECT)
        .Int(kProtocolVersion)
        .Int(userid)
        .Text(username)
        .Flag(woman)
        .Int(roomid)
        .Take();
}

net::Bytes RoomRaceRequests::Disconnect() {
    return Bare(C::EPT_DISCONNECT);
}

net::Bytes RoomRaceRequests::RoomList() {
    return Bare(C::EPT_ROOMLIST);
}

// Uses the same command code as the overload without arguments; only the two integers after it
// tell the messages apart.
net::Bytes RoomRaceRequests::RoomList(std::int32_t start, std::int32_t count) {
    return MessageBuilder(C::EPT_ROOMLIST).Int(start).Int(count).Take();
}

// The unit of the target depends on the mode: CreateRoom(1, 10, 0, 6) asks for a ten-minute race
// in scene 0 for up to six people, while mode 0 would make the same 10 metres.
net::Bytes RoomRaceRequests::CreateRoom(std::int32_t mode, std::int32_t target, std::int32_t sceneid,
                                        std::int32_t maxpeople) {
    return MessageBuilder(C::EPT_CREATEROOM).Int(mode).Int(target).Int(sceneid).Int(maxpeople).Take();
}

net::Bytes RoomRaceRequests::InRoom(std::int32_t roomid) {
    return MessageBuilder(C::EPT_INROOM).Int(roomid).Take();
}

net::Bytes RoomRaceRequests::OutRoom() {
    return Bare(C::EPT_OUTROOM);
}

net::Bytes RoomRaceRequests::RoomPlayerList() {
    return Bare(C::EPT_ROOMPLAYERLIST);
}

net::Bytes RoomRaceRequests::RoomReady() {
    return Bare(C::EPT_ROOMPLAYERREADY);
}

net::Bytes RoomRaceRequests::RoomStart(std::int32_t roomid) {
    return MessageBuilder(C::EPT_ROOMPLAYERSTART).Int(roomid).Take();
}

net::Bytes RoomRaceRequests::GameData(const engine::Vector3& position, const engine::Quaternion& rotation,
                                      std::int32_t animation, float distance, float calorie) {
    // The builder is a named local because BoatState takes a non-const reference, to which a
    // temporary cannot bind.
    MessageBuilder message(C::EPT_GAMEDATA);
    return BoatState(message, position, rotation, animation, distance, calorie).Take();
}

net::Bytes RoomRaceRequests::GameOver(float gametime, const engine::Vector3& position,
                                      const engine::Quaternion& rotation, std::int32_t animation,
                                      float distance, float calorie) {
    MessageBuilder message(C::EPT_GAMEOVER);
    // The race time has to be appended before BoatState, as it is the first field of this message.
    message.Float(gametime);
    return BoatState(message, position, rotation, animation, distance, calorie).Take();
}

// Carries the same fields in the same order as GameData and no race time, so only the command code
// marks it as an end of race.
net::Bytes RoomRaceRequests::GameOver2(const engine::Vector3& position, const engine::Quaternion& rotation,
                                       std::int32_t animation, float distance, float calorie) {
    MessageBuilder message(C::EPT_GAMEOVER2);
    return BoatState(message, position, rotation, animation, distance, calorie).Take();
}

net::Bytes RoomRaceRequests::GetRoomPlayerData(std::int32_t roomid) {
    return MessageBuilder(C::EPT_GETROOMPLAYERDATA).Int(roomid).Take();
}

net::Bytes RoomRaceRequests::Barrage(std::string_view comment) {
    return MessageBuilder(C::EPT_BARRAGE).Text(comment).Take();
}

net::Bytes RoomRaceRequests::Like(std::int32_t likeId, bool like) {
    return MessageBuilder(C::EPT_LIKE).Int(likeId).Flag(like).Take();
}

}  // namespace rooms
