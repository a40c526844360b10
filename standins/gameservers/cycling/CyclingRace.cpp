/*
 * Runs a room's race: Start sets it up, riders' reports are stored in their member and sent on to
 * the room, and EndWhenOver sends the result and clears the race. What changes during a race lives
 * in the Room and its members, not in this object, so the methods are const and one object can
 * serve many rooms. Simulated riders pass through the same Relay, FinishAt and GameOver as people
 * do. A call that reaches EndWhenOver may reset room.race, so it must be tested again before the
 * next use.
 */
#include "standins/gameservers/cycling/CyclingRace.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace cyclingserver {
namespace {

using Seconds = std::chrono::duration<float>;

// Asked before anything is stored, so a NaN or an infinity neither stays in the member nor goes
// out to the room.
bool Finite(const request::RiderReport& report) {
    const float values[] = {report.position.x, report.position.y, report.position.z,
                            report.rotation.w, report.rotation.x, report.rotation.y,
                            report.rotation.z, report.distance,   report.calories};
    return std::all_of(std::begin(values), std::end(values), [](float v) { return std::isfinite(v); });
}

// The zero position stands for no report yet.
bool Placed(const Member& member) {
    return member.race.position != engine::Vector3::zero();
}

bool Simulated(const Member& member) {
    return member.connection == 0;
}

// A rider can be done in two ways: by a finish, which sets the status, or by the end of a time
// race, which sets only the flag.
bool Done(const Member& member) {
    return member.status == status::kFinished || member.race.sentGameOver;
}

constexpr float kKmhPerMetrePerSecond = 3.6f;
// A simulated rider leaves its grid place for the centre line over its first metres.
constexpr float kGridBlendMetres = 20;
constexpr float kCaloriesPerKm = 25;
// The riders' animation ids 1 to 6 step every 6 km/h.
constexpr float kKmhPerAnimation = 6;
constexpr std::int32_t kFastestAnimation = 6;

// Rounds up to the next step: 20 km/h gives 3.33 and so 4, while 45 km/h gives 8 and is held at 6.
std::int32_t RidingAnimation(float kmh) {
    return std::min(kFastestAnimation, static_cast<std::int32_t>(std::ceil(kmh / kKmhPerAnimation)));
}

// Where a simulated rider is `metres` from the start: off its grid place onto the centre line.
request::RiderReport RiderAt(const Course& course, const Member& rider, float metres) {
    const CoursePose& grid = course.GridPlace(rider.seat);
    const CoursePose onLine = course.At(metres);
    // The share of the grid offset still left: 1 at the start, 0.75 after 5 m and 0 from 20 m on.
    const float offGrid = std::max(0.0f, 1 - metres / kGridBlendMetres);
    request::RiderReport report;
    // At 0 metres the two course positions cancel out, which puts the rider exactly on its grid
    // place.
    report.position = onLine.position + (grid.position - course.At(0).position) * offGrid;
    report.rotation = metres > 0 ? onLine.rotation : grid.rotation;
    report.distance = metres / 1000;
    report.calories = report.distance * kCaloriesPerKm;
    return report;
}

}  // namespace

// The sessions are held by reference, so their owner must outlive this object. log_ has to stay
// declared before courses_, which already logs through it while being built.
CyclingRace::CyclingRace(const std::map<int, Session>& sessions, gameservers::ServerLog log)
    : sessions_(sessions), log_(std::move(log)), courses_(CyclingCourses::Compiled(log_)) {}

void CyclingRace::Log(const std::string& line) const {
    if (log_)
        log_(line);
}

float CyclingRace::RaceSeconds(const Room& room, Clock::time_point now) {
    if (!room.race || !room.race->runningFrom)
        return 0;
    return std::max(0.0f, Seconds(now - *room.race->runningFrom).count());
}

float CyclingRace::RiddenSeconds(const Room& room, Clock::time_point now) {
    // The countdown is taken off the race time: 10 s after the clock started the riders have
    // ridden 6 s, and during the first 4 s they have ridden 0.
    return std::max(0.0f, RaceSeconds(room, now) - Seconds(kCountdown).count());
}

void CyclingRace::Start(Room& room, Clock::time_point now) const {
    // emplace throws away whatever an earlier race left behind, the running clock and the first
    // end included.
    room.race.emplace();
    room.race->startDeadline = now + kStartDeadline;
    for (Member& member : room.members) {
        member.status = status::kStarted;
        member.race = RiderState{};
        member.nextReport = now;
    }
}

void CyclingRace::Take(Member& member, const request::RiderReport& report, float raceSeconds) const {
    member.race.position = report.position;
    member.race.rotation = report.rotation;
    member.race.animation = report.animation;
    member.race.distance = report.distance;
    member.race.calorie = report.calories;
    // A finished rider keeps its finish time even if later reports still move it.
    if (member.status != status::kFinished)
        member.race.sportstime = raceSeconds;
}

// The room must have a race, as Relay reads its clock without asking; CyclingRooms makes sure
// through RacerOf.
void CyclingRace::Report(Room& room, Member& member, const request::GameData& message, Clock::time_point now,
                         gameservers::Outbox& out) const {
    if (!Finite(message)) {
        Log("user " + std::to_string(member.userid) + " reported a number that is not finite; ignored");
        return;
    }
    Relay(room, member, message, RaceSeconds(room, now), now, out);
}

void CyclingRace::Relay(Room& room, Member& member, const request::RiderReport& report, float raceSeconds,
                        Clock::time_point now, gameservers::Outbox& out) const {
    Take(member, report, raceSeconds);
    // The last missing position starts the clock. The race time was taken before that, so this
    // report still carries 0.
    if (!room.race->runningFrom && AllPlaced(room))
        StartClock(room, now);
    ToMembers(room, reply::GameData(member), out);
}

void CyclingRace::Finish(Room& room, Member& member, const request::GameOver2& message, Clock::time_point now,
                         gameservers::Outbox& out) const {
    if (!Finite(message)) {
        Log("user " + std::to_string(member.userid) + " finished with a number that is not finite; ignored");
        return;
    }
    FinishAt(room, member, message, RaceSeconds(room, now), now, out);
}

void CyclingRace::FinishAt(Room& room, Member& member, const request::RiderReport& report, float raceSeconds,
                           Clock::time_point now, gameservers::Outbox& out) const {
    // Take must come before the status is set, or it would leave out the finish time.
    Take(member, report, raceSeconds);
    member.status = status::kFinished;
    Log("user " + std::to_string(member.userid) + " finished in room " + std::to_string(room.id));
    ToMembers(room, reply::GameOver2(member), out);
    // Checked after the finish has gone out, so the room hears of the last finish before the end
    // of the race.
    EndWhenOver(room, now, out);
}

void CyclingRace::GameOver(Room& room, Member& member, const request::GameOver& /*message*/,
                           Clock::time_point now, gameservers::Outbox& out) const {
    // Over looks at this flag in a time race only; in a distance race it does not bring the end
    // any closer.
    member.race.sentGameOver = true;
    // Only the first end sets the time, so later ones cannot stretch the grace period.
    if (!room.race->firstGameOver)
        room.race->firstGameOver = now;
    EndWhenOver(room, now, out);
}

net::Bytes CyclingRace::StartData(const Room& room, Clock::time_point now) const {
    float waitlength = 0;
    // The longest wait, since the clock starts sooner if everyone is placed: asked 5 s after the
    // start, it is 10 s. Once the clock runs, or without a race, it stays 0.
    if (room.race && !room.race->runningFrom)
        waitlength = std::max(0.0f, Seconds(room.race->startDeadline - now).count());
    return reply::GetRoomPlayerData(waitlength, room.members);
}

void CyclingRace::Left(Room& room, Clock::time_point now, gameservers::Outbox& out) const {
    // The one who left may have been the only member without a position, and the others would
    // otherwise wait for the deadline.
    if (room.race && !room.race->runningFrom && AllPlaced(room))
        StartClock(room, now);
    EndWhenOver(room, now, out);
}

void CyclingRace::Tick(Room& room, Clock::time_point now, gameservers::Outbox& out) const {
    if (!room.race)
        return;
    RaceClock& race = *room.race;
    // Done before the simulated riders move, so that they already ride in the tick that starts the
    // clock.
    if (!race.runningFrom && now >= race.startDeadline)
        StartClock(room, now);
    RideSimulated(room, now, out);
    if (!room.race)
        return;  // a simulated rider's end ended the race
    // A late tick sends one race time, not several: if 5 s was due and the tick comes at 12 s, the
    // next is due at 15 s.
    if (race.runningFrom && now >= race.nextGameTime) {
        ToMembers(room, reply::GameTime(RaceSeconds(room, now)), out);
        while (race.nextGameTime <= now) race.nextGameTime += kGameTimeEvery;
    }
    // The time race's limits can pass without any message coming in, so they are tested on each
    // tick.
    EndWhenOver(room, now, out);
}

void CyclingRace::RideSimulated(Room& room, Clock::time_point now, gameservers::Outbox& out) const {
    // The end of a race leaves the member list as it is, so walking through it here stays valid
    // even when a rider's finish ends the race.
    for (Member& rider : room.members) {
        if (!Simulated(rider) || Done(rider) || now < rider.nextReport)
            continue;
        if (room.race->runningFrom) {
            // Counted from now, not from the time that was due, so a late tick does not set off a
            // burst of reports.
            rider.nextReport = now + kReportEvery;
            Ride(room, rider, now, out);
        } else if (!Placed(rider)) {
            Relay(room, rider, RiderAt(courses_.Of(room.sceneid), rider, 0), 0, now, out);
        }
        // The next rider would read room.race, which this one's finish may just have reset.
        if (!room.race)
            return;
    }
}

void CyclingRace::Ride(Room& room, Member& rider, Clock::time_point now, gameservers::Outbox& out) const {
    const float pace = rider.paceKmh / kKmhPerMetrePerSecond;  // metres a second
    float ridden = RiddenSeconds(room, now);
    // A rider's end comes at the moment its pace takes it to the target, whenever the tick runs.
    const float end = room.mode == kTimeMode ? static_cast<float>(room.target) : room.target * 1000.0f / pace;
    // At 20 km/h, 5.56 m/s, a 5 km target ends after 900 s. A tick at 900.07 s reports 900 s and
    // exactly 5 km, not the overshoot.
    const bool ends = ridden >= end;
    if (ends)
        ridden = end;
    // The countdown is added back because the clients take it off every race time: 900 s ridden
    // goes out as 904.
    const float raceSeconds = ridden + Seconds(kCountdown).count();
    request::RiderReport report = RiderAt(courses_.Of(room.sceneid), rider, pace * ridden);
    // Standing on the grid and at the end, the rider keeps the report's default animation.
    if (ridden > 0 && !ends)
        report.animation = RidingAnimation(rider.paceKmh);
    if (!ends) {
        Relay(room, rider, report, raceSeconds, now, out);
    } else if (room.mode == kTimeMode) {
        // The last position goes out first, as GameOver may end the race and Relay needs it
        // running.
        Relay(room, rider, report, raceSeconds, now, out);
        GameOver(room, rider, request::GameOver{ridden}, now, out);
    } else {
        FinishAt(room, rider, report, raceSeconds, now, out);
    }
}

void CyclingRace::StartClock(Room& room, Clock::time_point now) const {
    room.race->runningFrom = now;
    room.race->nextGameTime = now + kGameTimeEvery;
    // A finish is accepted before the clock runs too, and that rider must not be put back to
    // racing.
    for (Member& member : room.members)
        if (member.status != status::kFinished)
            member.status = status::kRacing;
    Log("room " + std::to_string(room.id) + ": the race clock runs");
}

bool CyclingRace::AllPlaced(const Room& room) {
    return std::all_of(room.members.begin(), room.members.end(), Placed);
}

bool CyclingRace::Over(const Room& room, Clock::time_point now) {
    const auto done = [&room](const Member& m) {
        return m.status == status::kFinished || (room.mode == kTimeMode && m.race.sentGameOver);
    };
    // Everyone being done ends either kind of race. A distance race has no time limit, so it goes
    // on until the last member finishes or leaves.
    if (std::all_of(room.members.begin(), room.members.end(), done))
        return true;
    if (room.mode != kTimeMode)
        return false;
    const RaceClock& race = *room.race;
    if (race.firstGameOver && now >= *race.firstGameOver + kTimeRaceGrace)
        return true;
    // The limit if nobody sends an end: a 600 s target closes 4 + 600 + 3 = 607 s after the clock
    // started.
    return race.runningFrom &&
           now >= *race.runningFrom + kCountdown + std::chrono::seconds(room.target) + kTimeRaceGrace;
}

void CyclingRace::EndWhenOver(Room& room, Clock::time_point now, gameservers::Outbox& out) const {
    if (!room.race || !Over(room, now))
        return;
    // The ridden time and the riders' results have to be read before the reset below, since
    // without a race the time would be 0.
    const float gametime =
        room.mode == kTimeMode ? static_cast<float>(room.target) : RiddenSeconds(room, now);
    ToMembers(room, reply::GameOver(gametime, room.members), out);
    Log("room " + std::to_string(room.id) + ": the race is over");
    room.race.reset();
    room.racing = false;
    for (Member& member : room.members) member.status = status::kInRoom;
    // The riders of a standing room belong to it and stay; only those in a person's room are given
    // a time to leave.
    if (!room.standing && std::any_of(room.members.begin(), room.members.end(), Simulated))
        room.ridersLeaveAt = now + kRidersLeaveAfter;
}

void CyclingRace::ToMembers(const Room& room, const net::Bytes& message, gameservers::Outbox& out) const {
    gameservers::ToMembers(room.members, sessions_, message, out);
}

}  // namespace cyclingserver
