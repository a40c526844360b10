#pragma once
// The records of the cycling room races: the race mode, a room of the hall's list, a member of
// the user's room and race, and a user record that nothing uses.

#include <array>
#include <cstdint>
#include <string>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace cyclingrooms {

// A time race's target is in seconds, a distance race's in whole kilometres.
enum class CCMode : std::int32_t { Time = 0, Distance = 1 };

struct ClientData {
    struct CCRoomData {
        std::int32_t roomid = 0;
        std::string roomname;
        std::int32_t mode = 0;  // CCMode
        std::int32_t targetvalue = 0;
        std::int32_t sceneid = 0;  // 0 racetrack, 1 sea, 2 countryside
        std::int32_t roomPeoples = 0;
        std::int32_t roomMaxPeoples = 0;
        std::int32_t status = 0;    // 0 waiting for players; any other value: racing
        std::string roomplaynames;  // the members' names as the server joins them
    };

    struct CCRoomPlayer {
        std::int32_t userid = 0;
        std::string username;
        std::int32_t index = 0;   // seat in the room
        std::int32_t status = 0;  // below 1010 in the room, from 1010 in the race, 10121 finished
        engine::Vector3 position;
        engine::Quaternion rotation;
        std::int32_t animation = 0;
        float calorie = 0;
        float distance = 0;    // kilometres
        float sportstime = 0;  // the rider's race time in seconds, as corrected on receipt
    };

    ClientData() = delete;
};

struct CCClientData {
    // Declared with its byte buffers as the server's user record; nothing fills or reads it.
    struct UserData {
        std::int32_t playerid = 0;
        std::int32_t userid = 0;
        std::string username;
        std::int64_t heartpacketTime = 0;
        std::int32_t roomid = 0;
        std::array<std::uint8_t, 4> playeridBytes{};
        std::array<std::uint8_t, 4> useridBytes{};
        std::array<std::uint8_t, 4> roomidBytes{};
    };

    CCClientData() = delete;
};

}  // namespace cyclingrooms
