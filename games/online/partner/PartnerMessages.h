#pragma once
// The messages the partner-world server sends, as the client's receive thread decodes them: one
// type per row of the server's table. Logged carries the rows that are only logged (999, 1004,
// 1010); Unknown every other code, 1008 included, which has no fields.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "games/online/partner/PartnerRecords.h"

namespace partner::received {

struct Logged {  // 999, 1004, 1010
    std::int32_t code = 0;
};
struct PlayerId {  // 1000: the own player id
    std::int32_t playerid = 0;
};
struct StartPoint {  // 1001: the own start point
    std::int32_t startPoint = 0;
};
struct QuitGame {  // 1002: that player has left
    std::int32_t playerId = 0;
};
struct AddUser {  // 1003
    AvatarRecord user;
};
struct Position {  // 1005
    PoseRecord pose;
};
struct Message {  // 1006: a chat line
    UserMessage line;
};
struct RedPacketsInfo {  // 1007: the countdown and the whole batch
    std::int32_t countdown = 0;
    std::vector<RedPacket> packets;
};
struct GrabSuccess {  // 1009: who took the packet at that index
    std::int32_t index = 0;
    std::int32_t playerId = 0;
    std::string username;
};
struct TimeUp {};      // 1011: the batch is over
struct OtherLogin {};  // 1012: the account has logged in elsewhere
struct Notice {        // 1013
    std::string text;
};
struct Unknown {
    std::int32_t code = 0;
};

}  // namespace partner::received

namespace partner {

using ServerMessage =
    std::variant<received::Logged, received::PlayerId, received::StartPoint, received::QuitGame,
                 received::AddUser, received::Position, received::Message, received::RedPacketsInfo,
                 received::GrabSuccess, received::TimeUp, received::OtherLogin, received::Notice,
                 received::Unknown>;

}  // namespace partner
