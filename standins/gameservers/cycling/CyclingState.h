#pragma once
// What the cycling room server keeps: the sessions of its connections, the rooms, and the members
// of each room in seat order (the host is the first).

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "standins/gameservers/common/Connection.h"

namespace cyclingserver {

using Clock = std::chrono::steady_clock;

// Race modes: a time race's target is in seconds, a distance race's in kilometres.
constexpr std::int32_t kTimeMode = 0;
constexpr std::int32_t kDistanceMode = 1;

// Member statuses: in the room, ready, in the race scene after the start, racing once the race
// clock runs, finished (or given up) in the race.
namespace status {
constexpr std::int32_t kInRoom = 0;
constexpr std::int32_t kReady = 1008;
constexpr std::int32_t kStarted = 1010;
constexpr std::int32_t kRacing = 1011;
constexpr std::int32_t kFinished = 10121;
}  // namespace status

struct Session {
    std::shared_ptr<gameservers::Connection> connection;
    bool loggedIn = false;
    std::int32_t userid = 0;  // as the client claims it
    std::string username;
    std::int32_t roomid = 0;  // 0: in no room
};

// What a member last reported in the race (all zero before its first report).
struct RiderState {
    engine::Vector3 position = engine::Vector3::zero();
    engine::Quaternion rotation;
    std::int32_t animation = 0;
    float distance = 0;  // km
    float calorie = 0;
    float sportstime = 0;       // the server's race time of the last report; kept from the finish on
    bool sentGameOver = false;  // a time race's end (1012) has come from this member
};

struct Member {
    int connection = 0;  // the session's connection id; 0 for a simulated rider
    std::int32_t userid = 0;
    std::string username;
    std::int32_t seat = 0;
    std::int32_t status = status::kInRoom;
    RiderState race;
    float paceKmh = 0;               // a simulated rider's pace
    Clock::time_point nextReport{};  // a simulated rider's next report in the race
};

// The race of a room, from the host's start to its end.
struct RaceClock {
    Clock::time_point startDeadline;               // the race clock starts at the latest here
    std::optional<Clock::time_point> runningFrom;  // the race clock's zero
    Clock::time_point nextGameTime{};              // the next 1016
    std::optional<Clock::time_point> firstGameOver;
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
    std::optional<RaceClock> race;  // from the start to the end of a race
    // The simulated riders of a person's room leave some time after its race ended.
    std::optional<Clock::time_point> ridersLeaveAt;
    std::vector<Member> members;  // in seat order
};

}  // namespace cyclingserver
