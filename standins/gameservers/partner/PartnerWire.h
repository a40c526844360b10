#pragma once
// The partner-world protocol as the stand-in server speaks it: the client messages it reads and
// the server messages it builds, each whole for one write.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "net/Bytes.h"
#include "net/FieldReader.h"

namespace partnerserver {

enum class Command : std::int32_t {
    HeartPacket = 999,
    PlayerId = 1000,
    InGame = 1001,
    QuitGame = 1002,
    AddUser = 1003,
    UserList = 1004,
    Position = 1005,
    Message = 1006,
    RedPacketsInfo = 1007,
    GrabRedPacket = 1008,
    GrabRedPacketSuccess = 1009,
    GrabRedPacketFail = 1010,
    RedPacketsTimeUp = 1011,
    OtherLogin = 1012,
    Notice = 1013,
};

// A red packet of the current batch: 22 bytes on the wire, the money in cents.
struct RedPacket {
    std::int32_t id = 0;  // the batch's id
    std::int32_t index = 0;
    std::int32_t cents = 0;
    std::int32_t position = 0;  // the point within its group
    std::int16_t isgrab = 0;
    std::int32_t type = 0;  // its group, 1 to 3
};

// A user as the world knows it: the fields of its 1004 and its latest pose.
struct Avatar {
    std::int32_t playerId = 0;
    std::string username;
    engine::Vector3 position;
    engine::Quaternion rotation = engine::Quaternion::identity();
    std::int16_t animation = 0;
    std::int16_t model = 0;
    std::int32_t userid = 0;
};

namespace request {
struct HeartPacket {};
struct InGame {};
struct QuitGame {};
struct UserList {  // 1004: the client's own record
    Avatar avatar;
};
struct Position {  // 1005
    engine::Vector3 position;
    engine::Quaternion rotation;
    std::int16_t animation = 0;
};
struct Message {  // 1006
    std::string username;
    std::string text;
};
struct RedPacketsInfo {};
struct GrabRedPacket {
    std::int32_t id = 0;
    std::int32_t index = 0;
};
struct Unknown {
    std::int32_t code = 0;
};
}  // namespace request

using ClientMessage = std::variant<request::HeartPacket, request::InGame, request::QuitGame,
                                   request::UserList, request::Position, request::Message,
                                   request::RedPacketsInfo, request::GrabRedPacket, request::Unknown>;

// The fields of the client message whose code was just read; none when they cannot be read whole.
// A code the client does not send has no fields.
[[nodiscard]] std::optional<ClientMessage> ReadClientMessage(std::int32_t code, net::FieldReader& fields);

class PartnerWire {
public:
    [[nodiscard]] static net::Bytes HeartPacket();
    [[nodiscard]] static net::Bytes PlayerId(std::int32_t playerId);
    [[nodiscard]] static net::Bytes StartPoint(std::int32_t startPoint);
    [[nodiscard]] static net::Bytes QuitGame(std::int32_t playerId);
    // 1003: the avatar record (44 + n bytes) in a wrapped body.
    [[nodiscard]] static net::Bytes AddUser(const Avatar& avatar);
    // 1005: the pose record (36 bytes) in a wrapped body, the model code behind.
    [[nodiscard]] static net::Bytes Position(const Avatar& avatar);
    [[nodiscard]] static net::Bytes OtherLogin();
    // 1006: the name and the text in a wrapped body.
    [[nodiscard]] static net::Bytes Message(const std::string& username, const std::string& text);
    // 1007: the countdown in seconds, the count and the records in a wrapped body.
    [[nodiscard]] static net::Bytes RedPacketsInfo(std::int32_t countdown,
                                                   const std::vector<RedPacket>& packets);
    [[nodiscard]] static net::Bytes GrabSuccess(std::int32_t index, std::int32_t playerId,
                                                const std::string& username);
    [[nodiscard]] static net::Bytes GrabFail();
    [[nodiscard]] static net::Bytes TimeUp();
    // 1013: the text with a 16-bit byte count (at most MessageBuilder::kMaxShortTextBytes).
    [[nodiscard]] static net::Bytes Notice(const std::string& text);

    PartnerWire() = delete;
};

}  // namespace partnerserver
