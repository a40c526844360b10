#pragma once
// The records of the partner-world protocol as the client keeps them: a user's avatar record
// (1003, 1004), a pose (1005), a red packet (1007), a winner line and a chat line.

#include <cstdint>
#include <string>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace partner {

// The avatar record of 1003: the fields of that user's 1004 with its player id in front.
struct AvatarRecord {
    std::int32_t playerId = 0;
    std::string username;
    engine::Vector3 position;
    engine::Quaternion rotation = engine::Quaternion::identity();
    std::int16_t animation = 0;
    std::int16_t model = 0;
    std::int32_t userid = 0;
};

// The pose record of 1005: the fields of that user's 1005, its player id in front, its model
// code behind.
struct PoseRecord {
    std::int32_t playerId = 0;
    engine::Vector3 position;
    engine::Quaternion rotation = engine::Quaternion::identity();
    std::int16_t animation = 0;
    std::int16_t model = 0;
};

// `TamsuGlobal.RedPacket`: 22 bytes on the wire; money is kept in yuan (the wire's cents / 100).
struct RedPacket {
    std::int32_t id = 0;
    std::int32_t index = 0;
    float money = 0;
    std::int32_t position = 0;
    std::int16_t isgrab = 0;
    std::int32_t type = 0;
};

// `TamsuGlobal.HongBaoHuoDe`: a winner line.
struct HongBaoHuoDe {
    std::string username;
    float hongbaojine = 0;  // yuan
};

// `TamsuGlobal.UserMessage`: a chat line.
struct UserMessage {
    std::string username;
    std::string message;
};

}  // namespace partner
