#pragma once
// What the room-race server keeps: the sessions of its connections, the rooms, and the members of
// each room with their seats, statuses and race state.

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "standins/gameservers/common/Connection.h"

namespace roomraceserver {

using Clock = std::chrono::steady_clock;

// Target kinds of a room.
constexpr std::int32_t kDistanceMode = 0;
constexpr std::int32_t kTimeMode = 1;

// Member statuses, as the protocol's codes: up to 1009 in the room, from 1010 in the race scene,
// above 1010 racing, 10121 finished a distance race (or left during the race).
namespace status {
constexpr std::int32_t kSeated = 1004;
constexpr std::int32_t kStarted = 1009;
constexpr std::int32_t kInRaceScene = 1010;
constexpr std::int32_t kRacing = 1011;
constexpr std::int32_t kTimeUp = 1012;
constexpr std::int32_t kFinished = 10121;
}  // namespace status

struct Session {
    std::shared_ptr<gameservers::Connection> connection;
    bool loggedIn = false;
    std::int32_t userid = 0;  // as the client claims it
    std::string username;
    std::int32_t model = 0;   // 0 man, 1 woman
    std::int32_t roomid = 0;  // 0: in no room
};

struct Member {
    int connection = 0;  // the session's connection id; 0 for a simulated rower
    std::int32_t userid = 0;
    std::string username;
    std::int32_t model = 0;
    std::int32_t seat = 0;
    std::int32_t status = status::kSeated;
    engine::Vector3 position;
    engine::Quaternion rotation;
    std::int32_t animation = 0;
    float distance = 0;  // metres
    float calorie = 0;
    float sportstime = 0;  // the race time at which the member finished; 0 before
    float pace = 0;        // a simulated rower's metres per second
    bool sentGameOver = false;

    [[nodiscard]] bool simulated() const { return connection == 0; }
};

struct Room {
    std::int32_t id = 0;
    std::int32_t mode = kDistanceMode;
    std::int32_t target = 0;  // metres or minutes
    std::int32_t sceneid = 0;
    std::int32_t maxPeople = 0;
    bool racing = false;
    // The race clock's zero: set once every member races, after the clients' ready and go.
    std::optional<Clock::time_point> clockStart;
    bool resultsSent = false;
    std::vector<Member> members;  // in seat order
};

}  // namespace roomraceserver
