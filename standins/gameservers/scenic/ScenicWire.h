#pragma once
// The scenic-ride protocol as the server speaks it: the messages it reads from clients and the
// replies and broadcasts it writes (int32 codes, no length header; texts as a byte count and
// UTF-16LE; poses as x, y, z and w, x, y, z floats; rider records and chat lines in wrapped bodies).

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "net/Bytes.h"
#include "net/FieldReader.h"

namespace scenicserver {

namespace code {
constexpr std::int32_t kHeartPacket = 999;
constexpr std::int32_t kConnect = 1000;
constexpr std::int32_t kDisconnect = 1001;
constexpr std::int32_t kOnlineUser = 1002;
constexpr std::int32_t kInGame = 1003;
constexpr std::int32_t kOutGame = 1004;
constexpr std::int32_t kGameStart = 1005;
constexpr std::int32_t kGameData = 1006;
constexpr std::int32_t kPlayerData = 1007;
constexpr std::int32_t kMessage = 1008;
constexpr std::int32_t kLike = 1009;
}  // namespace code

// A rider of a scene as the server relays it.
struct Rider {
    std::int32_t userid = 0;
    std::string username;
    engine::Vector3 position;
    engine::Quaternion rotation = engine::Quaternion::identity();
    std::int32_t animationid = 0;
    std::int32_t model = 0;
    float distance = 0;
    float power = 0;
    std::int32_t like = 0;
};

namespace request {
struct Pose {
    engine::Vector3 position;
    engine::Quaternion rotation;
    std::int32_t animationid = 0;
    float distance = 0;
    float power = 0;
};
struct HeartPacket {};
struct Connect {
    std::int32_t userid = 0;
    std::string username;
    std::int32_t sceneid = -1;
};
struct Disconnect {};
struct OnlineUser {
    std::int32_t sceneid = 0;
};
struct InGame {
    std::int32_t sceneid = 0;
};
struct OutGame {};
struct GameStart {
    Pose pose;
    std::int32_t model = 0;
};
struct GameData {
    Pose pose;
};
struct PlayerData {};
struct Message {
    std::string username;
    std::string message;
};
struct Like {
    std::int32_t userid = 0;
};
struct Unknown {
    std::int32_t code = 0;
};
}  // namespace request

using ClientMessage =
    std::variant<request::HeartPacket, request::Connect, request::Disconnect, request::OnlineUser,
                 request::InGame, request::OutGame, request::GameStart, request::GameData,
                 request::PlayerData, request::Message, request::Like, request::Unknown>;

// The fields of the client message whose code was just read; none when they cannot be read whole.
[[nodiscard]] std::optional<ClientMessage> ReadClientMessage(std::int32_t code, net::FieldReader& fields);
// One whole message, its code first (the fuzz target).
[[nodiscard]] std::optional<ClientMessage> ReadWholeClientMessage(net::FieldReader& fields);

namespace reply {
// 1001 or 1004: a rider has left a scene.
[[nodiscard]] net::Bytes Left(std::int32_t code, std::int32_t userid, std::int32_t sceneid);
[[nodiscard]] net::Bytes OnlineCount(std::int32_t count);
[[nodiscard]] net::Bytes InGame();
// 1005 or 1006 with one record.
[[nodiscard]] net::Bytes OneRider(std::int32_t code, const Rider& rider);
[[nodiscard]] net::Bytes Riders(const std::vector<Rider>& riders);
[[nodiscard]] net::Bytes Chat(const std::string& username, const std::string& message);
[[nodiscard]] net::Bytes Like(std::int32_t userid, std::int32_t likes);
}  // namespace reply

}  // namespace scenicserver
