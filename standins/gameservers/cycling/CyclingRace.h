#pragma once
// The race of a cycling room, from the host's start (10091) to its end (1012):
// - the race clock starts when every member has reported a position, or at the latest 15 s after
//   the start; from then the members race (status 1011), and 1016 tells the race time every 5 s;
// - 1015 is answered with the seconds left until the clock starts and every member's start data;
// - every report (1011) goes to every member, the sender too, with the server's race time as its
//   sportstime; a finish (10121) goes out as F1 with the finish time kept;
// - a time race ends once every racer has sent its end (1012), and at the latest 3 s after the
//   first one or 3 s after the riders' clocks passed the target; a distance race ends once every
//   member has finished or left; then the room waits again.
// Simulated riders take their grid places, report every 0.1 s along their course's centre line at
// their paces from the end of the riders' 3-2-1, finish (10121 at a distance target, 1012 at a
// time target) and leave a person's room 10 s after the end.
// The riders' clocks run 4 s behind the server's race time: they take it off every race time they
// receive, as their 3-2-1 starts with the server's clock.
//
// Not thread-safe: called by CyclingRooms under the server's one lock.

#include <chrono>
#include <map>

#include "standins/gameservers/common/RoomModel.h"
#include "standins/gameservers/common/ServerLog.h"
#include "standins/gameservers/cycling/CyclingCourses.h"
#include "standins/gameservers/cycling/CyclingState.h"
#include "standins/gameservers/cycling/CyclingWire.h"

namespace cyclingserver {

class CyclingRace {
public:
    static constexpr auto kStartDeadline = std::chrono::seconds(15);
    static constexpr auto kCountdown = std::chrono::seconds(4);
    static constexpr auto kGameTimeEvery = std::chrono::seconds(5);
    static constexpr auto kTimeRaceGrace = std::chrono::seconds(3);
    static constexpr auto kReportEvery = std::chrono::milliseconds(100);
    static constexpr auto kRidersLeaveAfter = std::chrono::seconds(10);

    CyclingRace(const std::map<int, Session>& sessions, gameservers::ServerLog log);

    // The host's start: every member is in the race scene (1010) until the clock starts.
    void Start(Room& room, Clock::time_point now) const;
    void Report(Room& room, Member& member, const request::GameData& message, Clock::time_point now,
                gameservers::Outbox& out) const;
    void Finish(Room& room, Member& member, const request::GameOver2& message, Clock::time_point now,
                gameservers::Outbox& out) const;
    void GameOver(Room& room, Member& member, const request::GameOver& message, Clock::time_point now,
                  gameservers::Outbox& out) const;
    [[nodiscard]] net::Bytes StartData(const Room& room, Clock::time_point now) const;
    // After a member left: the race may be over.
    void Left(Room& room, Clock::time_point now, gameservers::Outbox& out) const;
    // The start deadline, the simulated riders, the race time every 5 s and the time race's
    // latest end.
    void Tick(Room& room, Clock::time_point now, gameservers::Outbox& out) const;

    // The server's race time (0 before the clock runs) and the riders' (never below 0).
    [[nodiscard]] static float RaceSeconds(const Room& room, Clock::time_point now);
    [[nodiscard]] static float RiddenSeconds(const Room& room, Clock::time_point now);

private:
    void Relay(Room& room, Member& member, const request::RiderReport& report, float raceSeconds,
               Clock::time_point now, gameservers::Outbox& out) const;
    void FinishAt(Room& room, Member& member, const request::RiderReport& report, float raceSeconds,
                  Clock::time_point now, gameservers::Outbox& out) const;
    void Take(Member& member, const request::RiderReport& report, float raceSeconds) const;
    void RideSimulated(Room& room, Clock::time_point now, gameservers::Outbox& out) const;
    void Ride(Room& room, Member& rider, Clock::time_point now, gameservers::Outbox& out) const;
    void StartClock(Room& room, Clock::time_point now) const;
    [[nodiscard]] static bool AllPlaced(const Room& room);
    [[nodiscard]] static bool Over(const Room& room, Clock::time_point now);
    void EndWhenOver(Room& room, Clock::time_point now, gameservers::Outbox& out) const;
    void ToMembers(const Room& room, const net::Bytes& message, gameservers::Outbox& out) const;
    void Log(const std::string& line) const;

    const std::map<int, Session>& sessions_;
    const gameservers::ServerLog log_;
    const CyclingCourses courses_;
};

}  // namespace cyclingserver
