#pragma once
// What the cycling room server keeps: the sessions of its connections, the rooms, and the members
// of each room in seat order (the host is the first).

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "standins/gameservers/common/Connection.h"

namespace cyclingserver {

using Clock = std::chrono::steady_clock;

// Race modes: a time race's target is in seconds, a distance race's in kilometres.
constexpr std::int32_t kTimeMode = 0;
constexpr std::int32_t kDistanceMode = 1;

// Member statuses: in the room, ready, in the race after the start (racing and finished come
// with the race).
namespace status {
constexpr std::int32_t kInRoom = 0;
constexpr std::int32_t kReady = 1008;
constexpr std::int32_t kStarted = 1010;
}  // namespace status

struct Session {
    std::shared_ptr<gameservers::Connection> connection;
    bool loggedIn = false;
    std::int32_t userid = 0;  // as the client claims it
    std::string username;
    std::int32_t roomid = 0;  // 0: in no room
};

struct Member {
    int connection = 0;  // the session's connection id; 0 for a simulated rider
    std::int32_t userid = 0;
    std::string username;
    std::int32_t seat = 0;
    std::int32_t status = status::kInRoom;
};

struct Room {
    std::int32_t id = 0;
    std::string name;
    std::int32_t mode = kTimeMode;
    std::int32_t target = 0;
    std::int32_t sceneid = 0;
    std::int32_t maxPeople = 0;
    bool racing = false;
    // A room of simulated riders that stays on the list; its host starts it some time after a
    // person joined.
    bool standing = false;
    std::optional<Clock::time_point> hostStartsAt;
    std::vector<Member> members;  // in seat order
};

}  // namespace cyclingserver
