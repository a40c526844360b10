#pragma once
// The room-race protocol as the server speaks it: the messages it reads from clients and the
// replies and broadcasts it writes (int32 codes, no length header; texts as a byte count and
// UTF-16LE; poses as x, y, z and w, x, y, z floats; records in wrapped bodies where the protocol
// wraps them).

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "net/Bytes.h"
#include "net/FieldReader.h"
#include "standins/gameservers/roomrace/RoomRaceState.h"

namespace roomraceserver {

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
constexpr std::int32_t kRoomPlayerList = 1007;
constexpr std::int32_t kRoomPlayerReady = 1008;
constexpr std::int32_t kRoomPlayerStart = 1009;
constexpr std::int32_t kRoomPlayerStartSuccess = 10091;
constexpr std::int32_t kRoomPlayerStartFail = 10092;
constexpr std::int32_t kGameData = 1011;
constexpr std::int32_t kGameOver = 1012;
constexpr std::int32_t kGameOver2 = 10121;
constexpr std::int32_t kGetRoomPlayerData = 1015;
constexpr std::int32_t kBarrage = 1017;
constexpr std::int32_t kLike = 1018;
}  // namespace code

// What the client messages carry.
namespace request {
struct Pose {
    engine::Vector3 position;
    engine::Quaternion rotation;
    std::int32_t animation = 0;
    float distance = 0;
    float calorie = 0;
};
struct HeartPacket {};
struct Connect {
    std::int32_t version = 0;
    std::int32_t userid = 0;
    std::string username;
    bool woman = false;
    std::int32_t roomid = 0;
};
struct Disconnect {};
struct RoomList {};
struct CreateRoom {
    std::int32_t mode = 0;
    std::int32_t target = 0;
    std::int32_t sceneid = 0;
    std::int32_t maxpeople = 0;
};
struct InRoom {
    std::int32_t roomid = 0;
};
struct OutRoom {};
struct RoomPlayerList {};
struct RoomReady {};
struct RoomStart {
    std::int32_t roomid = 0;
};
struct GameData {
    Pose pose;
};
struct GameOver {
    float gameTime = 0;
    Pose pose;
};
struct GameOver2 {
    Pose pose;
};
struct GetRoomPlayerData {
    std::int32_t roomid = 0;
};
struct Barrage {
    std::string comment;
};
struct Like {
    std::int32_t userid = 0;
    bool like = false;
};
struct Unknown {
    std::int32_t code = 0;
};
}  // namespace request

using ClientMessage =
    std::variant<request::HeartPacket, request::Connect, request::Disconnect, request::RoomList,
                 request::CreateRoom, request::InRoom, request::OutRoom, request::RoomPlayerList,
                 request::RoomReady, request::RoomStart, request::GameData, request::GameOver,
                 request::GameOver2, request::GetRoomPlayerData, request::Barrage, request::Like,
                 request::Unknown>;

// The fields of the client message whose code was just read; none when they cannot be read whole.
[[nodiscard]] std::optional<ClientMessage> ReadClientMessage(std::int32_t code, net::FieldReader& fields);

// The server's messages.
namespace reply {
[[nodiscard]] net::Bytes RoomList(const std::vector<Room>& rooms);
[[nodiscard]] net::Bytes CreateRoom(std::int32_t result, std::int32_t roomid = 0);
// 10041 with the member's record, or a refusal alone.
[[nodiscard]] net::Bytes InRoom(std::int32_t result, const Member* member = nullptr);
[[nodiscard]] net::Bytes OutRoom(std::int32_t result, std::int32_t userid = 0);
[[nodiscard]] net::Bytes RoomPlayerList(const std::vector<Member>& members);
[[nodiscard]] net::Bytes RoomPlayerStart(std::int32_t result);
[[nodiscard]] net::Bytes GameData(const Member& member);
[[nodiscard]] net::Bytes GameOver(float gameTime, const std::vector<Member>& members);
[[nodiscard]] net::Bytes GameOver2(const Member& member);
[[nodiscard]] net::Bytes GetRoomPlayerData(float waitLength, const std::vector<Member>& members);
[[nodiscard]] net::Bytes Barrage(std::int32_t userid, const std::string& comment);
[[nodiscard]] net::Bytes Like(std::int32_t userid, bool like);
}  // namespace reply

}  // namespace roomraceserver
