#pragma once
// The cycling room protocol as the server speaks it: the messages it reads from clients and the
// replies and broadcasts it writes (int32 codes, no length header; texts as a byte count and
// UTF-16LE), the race's among them.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "net/Bytes.h"
#include "net/FieldReader.h"
#include "standins/gameservers/cycling/CyclingState.h"

namespace cyclingserver {

namespace code {
constexpr std::int32_t kHeartPacket = 999;
constexpr std::int32_t kConnect = 1000;
constexpr std::int32_t kDisconnect = 1001;
constexpr std::int32_t kRoomList = 1002;
constexpr std::int32_t kCreateRoom = 1003;
constexpr std::int32_t kCreateRoomSuccess = 10031;
constexpr std::int32_t kCreateRoomFail = 10032;
constexpr std::int32_t kInRoom = 1004;
constexpr std::int32_t kInRoomSuccess = 10041;
constexpr std::int32_t kInRoomFail = 10042;
constexpr std::int32_t kInRoomNotExist = 100421;
constexpr std::int32_t kInRoomFull = 100422;
constexpr std::int32_t kInRoomStarted = 100423;
constexpr std::int32_t kOutRoom = 1005;
constexpr std::int32_t kOutRoomSuccess = 10051;
constexpr std::int32_t kOutRoomFail = 10052;
constexpr std::int32_t kSearchRoom = 1006;
constexpr std::int32_t kRoomPlayerList = 1007;
constexpr std::int32_t kRoomPlayerReady = 1008;
constexpr std::int32_t kRoomPlayerReadySuccess = 10081;
constexpr std::int32_t kRoomPlayerReadyFail = 10082;
constexpr std::int32_t kRoomPlayerStart = 1009;
constexpr std::int32_t kRoomPlayerStartSuccess = 10091;
constexpr std::int32_t kRoomPlayerStartFail = 10092;
constexpr std::int32_t kGameData = 1011;
constexpr std::int32_t kGameOver = 1012;
constexpr std::int32_t kGameOver2 = 10121;
constexpr std::int32_t kGetRoomPlayerData = 1015;
constexpr std::int32_t kGameTime = 1016;
}  // namespace code

namespace request {
struct HeartPacket {};
struct Connect {
    std::int32_t serverVer = 0;
    std::int32_t userid = 0;
    std::string username;
    std::int32_t roomid = 0;
};
struct Disconnect {};
struct RoomList {
    std::int32_t start = 0;
    std::int32_t count = 0;  // 0: every room
};
struct CreateRoom {
    std::string roomname;
    std::int32_t mode = 0;
    std::int32_t target = 0;
    std::int32_t sceneid = 0;
    std::int32_t maxpeople = 0;
};
struct InRoom {
    std::int32_t roomid = 0;
};
struct OutRoom {};
struct SearchRoom {
    std::string content;
};
struct RoomPlayerList {};
struct RoomReady {};
struct RoomStart {
    std::int32_t roomid = 0;
};
// A rider's report: 1011 while racing, 10121 at its finish (or when it gives up).
struct RiderReport {
    engine::Vector3 position;
    engine::Quaternion rotation;
    std::int32_t animation = 0;
    float distance = 0;  // km
    float calories = 0;
};
struct GameData : RiderReport {};
struct GameOver2 : RiderReport {};
// A time race's end as the rider's clock reached the target.
struct GameOver {
    float gametime = 0;
};
struct GetRoomPlayerData {
    std::int32_t roomid = 0;
};
struct Unknown {
    std::int32_t code = 0;
};
}  // namespace request

using ClientMessage =
    std::variant<request::HeartPacket, request::Connect, request::Disconnect, request::RoomList,
                 request::CreateRoom, request::InRoom, request::OutRoom, request::SearchRoom,
                 request::RoomPlayerList, request::RoomReady, request::RoomStart, request::GameData,
                 request::GameOver, request::GameOver2, request::GetRoomPlayerData, request::Unknown>;

// The fields of the client message whose code was just read; none when they cannot be read whole.
[[nodiscard]] std::optional<ClientMessage> ReadClientMessage(std::int32_t code, net::FieldReader& fields);
// One whole message, its code first (the fuzz target).
[[nodiscard]] std::optional<ClientMessage> ReadWholeClientMessage(net::FieldReader& fields);

namespace reply {
// Every room with its status (R1), or the rooms found by name, without it (R3).
[[nodiscard]] net::Bytes RoomList(const std::vector<const Room*>& rooms);
[[nodiscard]] net::Bytes SearchRoom(const std::vector<const Room*>& rooms);
// 10031 with the room (R2), or the refusal alone.
[[nodiscard]] net::Bytes CreateRoom(std::int32_t result, const Room* room = nullptr);
// 10041 with the member who joined, the seat and the room (R2), or a refusal alone.
[[nodiscard]] net::Bytes InRoom(std::int32_t result, const Member* member = nullptr,
                                const Room* room = nullptr);
[[nodiscard]] net::Bytes OutRoom(std::int32_t result, std::int32_t userid = 0);
[[nodiscard]] net::Bytes Disconnect(std::int32_t userid);
[[nodiscard]] net::Bytes RoomPlayerList(const std::vector<Member>& members);
[[nodiscard]] net::Bytes RoomPlayerReady(std::int32_t result, std::int32_t userid = 0);
[[nodiscard]] net::Bytes RoomPlayerStart(std::int32_t result);
// A member's report (B1, wrapped) with its status and the server's race time as its sportstime.
[[nodiscard]] net::Bytes GameData(const Member& member);
// A member's finish (F1).
[[nodiscard]] net::Bytes GameOver2(const Member& member);
// The race's end: the time and every member's result (E1).
[[nodiscard]] net::Bytes GameOver(float gametime, const std::vector<Member>& members);
// The seconds left until the race clock starts and every member's start data (B2, wrapped).
[[nodiscard]] net::Bytes GetRoomPlayerData(float waitlength, const std::vector<Member>& members);
[[nodiscard]] net::Bytes GameTime(float seconds);
}  // namespace reply

}  // namespace cyclingserver
