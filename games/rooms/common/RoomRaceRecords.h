#pragma once
// The records that room-race messages carry: a room of the hall's list, a member of the user's
// room with that member's race state, and a user record that no message carries.

#include <cstdint>
#include <string>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace rooms {

struct RoomData {
    std::int32_t roomid = 0;
    std::int32_t mode = 0;         // TargetMode: 0 distance, 1 time
    std::int32_t targetvalue = 0;  // metres or minutes
    std::int32_t sceneid = 0;      // always 0 in the rowing families
    std::int32_t roomPeoples = 0;
    std::int32_t roomMaxPeoples = 0;
    std::int32_t status = 0;  // 0 or less: waiting for its start; above 0: racing
};

struct RoomPlayer {
    RoomPlayer() = default;
    RoomPlayer(std::int32_t userId, std::string name, std::int32_t modelId, std::int32_t statusCode)
        : userid(userId), username(std::move(name)), model(modelId), status(statusCode) {}

    std::int32_t userid = 0;  // the key by which records are merged
    std::string username;
    std::int32_t model = 0;   // boat figure: 0 man, 1 woman
    std::int32_t index = 0;   // seat order in the room, from 0
    std::int32_t status = 0;  // a protocol code: up to 1009 in the room, from 1010 in the race scene
    engine::Vector3 position;
    engine::Quaternion rotation;
    std::int32_t animation = 0;  // 0 resting; higher ids row faster
    float calorie = 0;
    float distance = 0;    // metres
    float sportstime = 0;  // the race time at which the member finished; 0 before
    std::int32_t rank =
        0;                // seat + 1 when a join or member list adds the record, else 0; then the live place
    std::string barrage;  // a bullet comment's text while it is read; not kept in the list
};

struct UserData {
    std::int32_t playerid = 0;
    std::int32_t userid = 0;
    std::string username;
    std::int32_t model = 0;
    std::int64_t heartpacketTime = 0;
    std::int32_t roomid = 0;
};

}  // namespace rooms
