/*
 * Builds each message in one chain: the command code first, then the fields in the order of the
 * calls, and Take gives the finished bytes. Nothing is sent or remembered here, and values go in
 * unchecked, so ranges and units are the caller's business. The order of a chain is part of the
 * protocol and must not change on its own.
 */
#include "games/rooms/cycling/CCRequests.h"

#include "games/rooms/cycling/CCProtocolCommand.h"
#include "net/MessageBuilder.h"

namespace cyclingrooms {
namespace {

using C = CCProtocolCommand;
using net::MessageBuilder;

// For commands whose code says it all, such as leaving a room, which carries no room id.
net::Bytes Bare(std::int32_t code) {
    return MessageBuilder(code).Take();
}

net::Bytes WithRoom(std::int32_t code, std::int32_t roomid) {
    return MessageBuilder(code).Int(roomid).Take();
}

// The rider's pose and figures, as GAMEDATA and GAMEOVER2 carry them.
net::Bytes RiderState(std::int32_t code, const engine::Vector3& position, const engine::Quaternion& rotation,
                      std::int32_t animation, float distance, float calorie) {
    // One layout for both messages, so a field added here changes GAMEDATA and GAMEOVER2 together;
    // only the code tells them apart.
    return MessageBuilder(code)
        .Position(position)
        .Rotation(rotation)
        .Int(animation)
        .Float(distance)
        .Float(calorie)
        .Take();
}

}  // namespace

net::Bytes CCRequests::HeartPacket() {
    return Bare(C::EPT_HEARTPACKET);
}

net::Bytes CCRequests::Connect(std::int32_t serverVer, std::int32_t userid, std::string_view username,
                               std::int32_t roomid) {
    // The two numbers before the name have the same type, so swapping them would still compile and
    // send a wrong message.
    return MessageBuilder(C::EPT_CONNECT).Int(serverVer).Int(userid).Text(username).Int(roomid).Take();
}

net::Bytes CCRequests::Disconnect() {
    return Bare(C::EPT_DISCONNECT);
}

net::Bytes CCRequests::RoomList(std::int32_t start, std::int32_t count) {
    return MessageBuilder(C::EPT_ROOMLIST).Int(start).Int(count).Take();
}

net::Bytes CCRequests::CreateRoom(std::string_view roomname, std::int32_t mode, std::int32_t target,
                                  std::int32_t sceneid, std::int32_t maxpeople) {
    // After the name come four numbers of one type; callers must keep to mode, target, scene,
    // people.
    return MessageBuilder(C::EPT_CREATEROOM)
        .Text(roomname)
        .Int(mode)
        .Int(target)
        .Int(sceneid)
        .Int(maxpeople)
        .Take();
}

net::Bytes CCRequests::InRoom(std::int32_t roomid) {
    return WithRoom(C::EPT_INROOM, roomid);
}

net::Bytes CCRequests::OutRoom() {
    return Bare(C::EPT_OUTROOM);
}

net::Bytes CCRequests::SearchRoom(std::string_view content) {
    return MessageBuilder(C::EPT_SEARCHROOM).Text(content).Take();
}

net::Bytes CCRequests::RoomPlayerList() {
    return Bare(C::EPT_ROOMPLAYERLIST);
}

net::Bytes CCRequests::RoomReady() {
    return Bare(C::EPT_ROOMPLAYERREADY);
}

net::Bytes CCRequests::RoomStart(std::int32_t roomid) {
    // Names the room, unlike RoomReady, which sends its code alone.
    return WithRoom(C::EPT_ROOMPLAYERSTART, roomid);
}

net::Bytes CCRequests::GameData(const engine::Vector3& position, const engine::Quaternion& rotation,
                                std::int32_t animation, float distance, float calorie) {
    // The distance is written as given, so metres must be turned into kilometres before the call.
    return RiderState(C::EPT_GAMEDATA, position, rotation, animation, distance, calorie);
}

net::Bytes CCRequests::GameOver(float gametime) {
    // Carries the time alone; the final pose, distance and calories travel in GameOver2.
    return MessageBuilder(C::EPT_GAMEOVER).Float(gametime).Take();
}

net::Bytes CCRequests::GameOver2(const engine::Vector3& position, const engine::Quaternion& rotation,
                                 std::int32_t animation, float distance, float calorie) {
    return RiderState(C::EPT_GAMEOVER2, position, rotation, animation, distance, calorie);
}

net::Bytes CCRequests::GetRoomPlayerData(std::int32_t roomid) {
    return WithRoom(C::EPT_GETROOMPLAYERDATA, roomid);
}

}  // namespace cyclingrooms
