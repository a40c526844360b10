/*
 * Holds the sessions and rooms and turns each client message into replies. Handle bundles the
 * session, the outbox and the time into a Turn and passes it to the On overload for the message;
 * race messages go on to race_. Nothing is sent here: replies gather in an Outbox which the caller
 * gets back. Tick does what no client asks for: the starts of standing rooms, the running races
 * and the leaving of simulated riders. Leave may close a room and so move others, so a Room
 * pointer taken before it must not be used after it.
 */
#include "standins/gameservers/cycling/CyclingRooms.h"

#include <algorithm>
#include <array>
#include <variant>

#include "engine/text/Utf.h"
#include "standins/gameservers/common/Sessions.h"

namespace cyclingserver {
namespace {

constexpr gameservers::JoinRefusals kJoinRefusals{code::kInRoomFail, code::kInRoomNotExist,
                                                  code::kInRoomStarted, code::kInRoomFull};

// The names of the simulated riders, given out in turn.
constexpr std::array<const char*, 12> kRiderNames{"骑行侠", "风之子", "追光者", "山地虎", "铁腿",   "飞轮",
                                                  "晨骑",   "逐日",   "踏歌",   "长坡王", "青山客", "破风手"};
// The simulated hosts' rooms, in turn: name, mode, target, scene.
struct StandingRoom {
    const char* name;
    std::int32_t mode;
    // Seconds in a time race and kilometres in a distance race: 1200 is 20 minutes, 5 is 5 km.
    std::int32_t target;
    std::int32_t sceneid;
};
constexpr std::array<StandingRoom, 6> kStandingRooms{{
    {"周末骑行", kTimeMode, 1200, 0},
    {"海边冲刺", kDistanceMode, 5, 1},
    {"乡间小路", kTimeMode, 600, 2},
    {"晨练车队", kDistanceMode, 10, 0},
    {"十公里挑战", kDistanceMode, 10, 1},
    {"半小时耐力", kTimeMode, 1800, 2},
}};
// The simulated riders' paces apart from the set one, in km/h, given out in a room's seat order.
constexpr std::array<float, 8> kPaceSteps{0, 1, -1, 2, -2, 3, -3, 4};
// The first standing room is full, the next two race.
constexpr int kFullRooms = 1;
constexpr int kRacingRooms = 2;
// Seats a waiting standing room fills with simulated riders (its host among them).
constexpr int kWaitingRoomRiders = 2;

}  // namespace

// The limits are applied here as well, whatever the caller passes: the bots leave a seat for the
// person who makes a room, and the pace has a lower bound. The standing rooms come last, since
// their riders take their pace from simulation_.
CyclingRooms::CyclingRooms(Simulation simulation, gameservers::ServerLog log)
    : simulation_{std::clamp(simulation.bots, 0, kMaxSeats - 1), std::max(simulation.rooms, 0),
                  std::max(simulation.botSpeedKmh, kSlowestBotKmh)},
      log_(std::move(log)) {
    AddSimulatedRooms(simulation_.rooms);
}

void CyclingRooms::Log(const std::string& line) const {
    if (log_)
        log_(line);
}

void CyclingRooms::Open(std::shared_ptr<gameservers::Connection> connection) {
    gameservers::OpenSession(sessions_, std::move(connection));
}

Outbox CyclingRooms::Close(int connection, Clock::time_point now) {
    Outbox out = gameservers::InSession(sessions_, connection, [&](Session& session, Outbox& sent) {
        // Leave still needs the session for its room, its user id and its connection, so the
        // session is erased only afterwards.
        Leave(session, reply::Disconnect(session.userid), now, sent);
        if (session.loggedIn)
            Log("user " + std::to_string(session.userid) + " disconnected");
    });
    sessions_.erase(connection);
    return out;
}

Outbox CyclingRooms::Handle(int connection, const ClientMessage& message, Clock::time_point now) {
    return gameservers::InSession(sessions_, connection, [&](Session& session, Outbox& out) {
        Turn turn{session, out, now};
        // Overload resolution picks the handler, so each type the variant can hold needs an On
        // that accepts it, or this does not compile.
        std::visit([this, &turn](const auto& m) { On(turn, m); }, message);
    });
}

Outbox CyclingRooms::Tick(Clock::time_point now) {
    Outbox out;
    // None of the calls in this loop adds or removes a room, which keeps the iteration valid;
    // closing rooms is left to Leave.
    for (Room& room : rooms_) {
        // Comes before the race's tick, so that simulated riders take their grid places in the
        // very tick that starts the race.
        if (!room.racing && room.hostStartsAt && now >= *room.hostStartsAt)
            Start(room, now, out);
        race_.Tick(room, now, out);
        if (room.ridersLeaveAt && now >= *room.ridersLeaveAt)
            SimulatedRidersLeave(room, out);
    }
    return out;
}

// Client messages.

void CyclingRooms::On(Turn& /*turn*/, const request::HeartPacket& /*message*/) {}

void CyclingRooms::On(Turn& turn, const request::Connect& message) {
    // The stand-in trusts the identity the client claims. A CONNECT's room is not rejoined: a
    // connection that ended has left its room.
    Session& session = turn.session;
    session.loggedIn = true;
    session.userid = message.userid;
    session.username = message.username;
    Log("user " + std::to_string(message.userid) + " connected (serverVer " +
        std::to_string(message.serverVer) + ", last room " + std::to_string(message.roomid) + ")");
}

// Gives up the room only. The session stays logged in until the connection closes.
void CyclingRooms::On(Turn& turn, const request::Disconnect& /*message*/) {
    Leave(turn.session, reply::Disconnect(turn.session.userid), turn.now, turn.out);
}

void CyclingRooms::On(Turn& turn, const request::RoomList& message) {
    std::vector<const Room*> listed;
    const auto total = static_cast<std::int32_t>(rooms_.size());
    // With 6 rooms, start 4 and count 5, the end is held at 6 and rooms 4 and 5 are listed. A
    // start outside the list is pulled to its edge and gives a shorter or empty page.
    const std::int32_t start = std::clamp(message.start, 0, total);
    const std::int32_t end = message.count <= 0 ? total : std::min(total, start + message.count);
    // A count of 0 or less asks for the whole list, and the start is then ignored.
    for (std::int32_t i = message.count <= 0 ? 0 : start; i < end; ++i)
        listed.push_back(&rooms_[static_cast<std::size_t>(i)]);
    Reply(turn, reply::RoomList(listed));
}

void CyclingRooms::On(Turn& turn, const request::SearchRoom& message) {
    std::vector<const Room*> found;
    for (const Room& room : rooms_)
        if (room.name.find(message.content) != std::string::npos)
            found.push_back(&room);
    Reply(turn, reply::SearchRoom(found));
}

bool CyclingRooms::Valid(const request::CreateRoom& message) {
    // The name's length counts in UTF-16 units, not bytes: four Chinese characters are usually 4
    // units but 12 bytes of UTF-8.
    const std::size_t units = engine::text::Utf16Length(message.roomname);
    return units >= 1 && units <= static_cast<std::size_t>(kMaxNameUnits) &&
           (message.mode == kTimeMode || message.mode == kDistanceMode) && message.sceneid >= 0 &&
           message.sceneid < kScenes && message.target > 0 && message.maxpeople >= 1 &&
           message.maxpeople <= kMaxSeats;
}

void CyclingRooms::On(Turn& turn, const request::CreateRoom& message) {
    // Tested before Leave, so a refused request does not cost the user the room it is in.
    if (!turn.session.loggedIn || !Valid(message)) {
        Reply(turn, reply::CreateRoom(code::kCreateRoomFail));
        return;
    }
    Leave(turn.session, reply::OutRoom(code::kOutRoomSuccess, turn.session.userid), turn.now, turn.out);
    Room room;
    room.id = nextRoomId_++;
    room.name = message.roomname;
    room.mode = message.mode;
    room.target = message.target;
    room.sceneid = message.sceneid;
    room.maxPeople = message.maxpeople;
    // The maker is seated first, because the member at the front of the list is the host.
    gameservers::Seat(room.members, PersonIn(turn.session, 0));
    // The maker's seat is taken off the limit: with 7 bots set, a room for 4 people gets 3 of
    // them, and a room for 1 gets none.
    const int bots = std::min(simulation_.bots, room.maxPeople - 1);
    for (int i = 0; i < bots; ++i) gameservers::Seat(room.members, SimulatedRider(i + 1, i));
    // Read before the push_back below, which moves the local room away; from then on the room is
    // the one at the back of the list.
    turn.session.roomid = room.id;
    Log("user " + std::to_string(turn.session.userid) + " made room " + std::to_string(room.id));
    rooms_.push_back(std::move(room));
    Reply(turn, reply::CreateRoom(code::kCreateRoomSuccess, &rooms_.back()));
}

void CyclingRooms::On(Turn& turn, const request::InRoom& message) {
    Session& session = turn.session;
    const Room* room = gameservers::FindRoom(rooms_, message.roomid);
    // A refusal is the code to send back, and 0 lets the user in. The room pointer is null if no
    // room has that id.
    if (const std::int32_t refusal = gameservers::JoinRefusal(session, room, kJoinRefusals)) {
        Reply(turn, reply::InRoom(refusal));
        return;
    }
    // Leaving may close the user's last room, which moves the rooms in the list.
    Leave(session, reply::OutRoom(code::kOutRoomSuccess, session.userid), turn.now, turn.out);
    Room& joined = *gameservers::FindRoom(rooms_, message.roomid);
    // Kept as a copy because the message below needs the newcomer beside the room's whole member
    // list.
    const Member member = PersonIn(session, gameservers::FreeSeat(joined.members));
    gameservers::Seat(joined.members, member);
    session.roomid = joined.id;
    // Sent after the newcomer is seated, so that it goes to the newcomer as well as to those
    // already there.
    ToMembers(joined, reply::InRoom(code::kInRoomSuccess, &member, &joined), turn.out);
    // The first person to join sets the host's start; those who join later do not push it back.
    if (joined.standing && !joined.hostStartsAt)
        joined.hostStartsAt = turn.now + kHostStartDelay;
    Log("user " + std::to_string(session.userid) + " joined room " + std::to_string(joined.id) + " in seat " +
        std::to_string(member.seat));
}

void CyclingRooms::On(Turn& turn, const request::OutRoom& /*message*/) {
    // Leave sends nothing for a user without a room, so the failure has to be answered here.
    if (!RoomOf(turn.session)) {
        Reply(turn, reply::OutRoom(code::kOutRoomFail));
        return;
    }
    Leave(turn.session, reply::OutRoom(code::kOutRoomSuccess, turn.session.userid), turn.now, turn.out);
}

void CyclingRooms::On(Turn& turn, const request::RoomPlayerList& /*message*/) {
    const Room* room = RoomOf(turn.session);
    // A user in no room gets an empty list rather than no answer.
    Reply(turn, reply::RoomPlayerList(room ? room->members : std::vector<Member>{}));
}

void CyclingRooms::On(Turn& turn, const request::RoomReady& /*message*/) {
    Room* room = RoomOf(turn.session);
    Member* member = room ? gameservers::MemberOn(room->members, turn.session.connection->id()) : nullptr;
    // Refused during a race, since being ready would overwrite the status that the race keeps in
    // the member.
    if (!member || room->racing) {
        Reply(turn, reply::RoomPlayerReady(code::kRoomPlayerReadyFail));
        return;
    }
    member->status = status::kReady;
    ToMembers(*room, reply::RoomPlayerReady(code::kRoomPlayerReadySuccess, member->userid), turn.out);
}

void CyclingRooms::On(Turn& turn, const request::RoomStart& message) {
    Room* room = RoomOf(turn.session);
    // The host is whoever stands first in the list. In a standing room that is a simulated rider
    // with connection 0, so a person's request fails there and the start comes from Tick.
    const bool host =
        room && !room->members.empty() && room->members.front().connection == turn.session.connection->id();
    // The room id must match as well, so a request meant for another room cannot start this one.
    if (!host || room->id != message.roomid || room->racing) {
        Reply(turn, reply::RoomPlayerStart(code::kRoomPlayerStartFail));
        return;
    }
    Start(*room, turn.now, turn.out);
}

// Race messages count only from a member of a room whose race runs. A report that comes after the
// end (a rider still on its end panel) is dropped without a word.

void CyclingRooms::On(Turn& turn, const request::GameData& message) {
    // A racer found here means that its room exists and its race is set, which is why RoomOf can
    // be dereferenced and race_ can rely on room.race.
    if (Member* member = RacerOf(turn.session))
        race_.Report(*RoomOf(turn.session), *member, message, turn.now, turn.out);
}

void CyclingRooms::On(Turn& turn, const request::GameOver2& message) {
    if (Member* member = RacerOf(turn.session))
        race_.Finish(*RoomOf(turn.session), *member, message, turn.now, turn.out);
    else
        Log("user " + std::to_string(turn.session.userid) + " finished outside a race; ignored");
}

void CyclingRooms::On(Turn& turn, const request::GameOver& message) {
    if (Member* member = RacerOf(turn.session))
        race_.GameOver(*RoomOf(turn.session), *member, message, turn.now, turn.out);
    else
        Log("user " + std::to_string(turn.session.userid) + " ended a race outside one; ignored");
}

void CyclingRooms::On(Turn& turn, const request::GetRoomPlayerData& message) {
    const Room* room = RoomOf(turn.session);
    if (!room || room->id != message.roomid) {
        // A member learns its own room's riders only.
        Log("user " + std::to_string(turn.session.userid) + " asked for the riders of room " +
            std::to_string(message.roomid) + ", not its own; no answer");
        return;
    }
    Reply(turn, race_.StartData(*room, turn.now));
}

void CyclingRooms::On(Turn& /*turn*/, const request::Unknown& message) {
    Log("command " + std::to_string(message.code) + " is not one of the protocol's; no fields read");
}

// Rooms and members.

Room* CyclingRooms::RoomOf(const Session& session) {
    // A roomid of 0 stands for being in no room.
    return session.roomid == 0 ? nullptr : gameservers::FindRoom(rooms_, session.roomid);
}

Member* CyclingRooms::RacerOf(const Session& session) {
    Room* room = RoomOf(session);
    // Asks for race, not for the racing flag: a standing room set up as racing has the flag but no
    // race to report to.
    return room && room->race ? gameservers::MemberOn(room->members, session.connection->id()) : nullptr;
}

bool CyclingRooms::HasPeople(const Room& room) {
    // Connection 0 marks a simulated rider, so a room where only those are left counts as having
    // no people.
    return std::any_of(room.members.begin(), room.members.end(),
                       [](const Member& m) { return m.connection != 0; });
}

// Takes the user out of its room, with the given notice to the members, and does nothing for a
// user without one. What follows depends on who is left: with people the race goes on, a standing
// room goes back to waiting, and any other room closes, simulated riders and all.
void CyclingRooms::Leave(Session& session, const net::Bytes& notice, Clock::time_point now, Outbox& out) {
    Room* room = RoomOf(session);
    session.roomid = 0;
    if (!room)
        return;
    // Sent before the member is removed, so the one who leaves is still among the receivers.
    ToMembers(*room, notice, out);
    const int id = session.connection->id();
    std::erase_if(room->members, [id](const Member& m) { return m.connection == id; });
    CloseUpSeats(*room);
    Log("user " + std::to_string(session.userid) + " left room " + std::to_string(room->id));
    if (HasPeople(*room)) {
        // Only after the removal, because the race now asks whether all remaining members are
        // placed or done.
        race_.Left(*room, now, out);
        return;
    }
    if (room->standing) {
        // Its simulated riders wait for the next person again.
        room->racing = false;
        room->race.reset();
        room->hostStartsAt.reset();
        for (Member& member : room->members) member.status = status::kInRoom;
        return;
    }
    // Copied because room points into the list, whose elements move while erase_if runs.
    const std::int32_t closed = room->id;
    Log("room " + std::to_string(closed) + " closed");
    std::erase_if(rooms_, [closed](const Room& r) { return r.id == closed; });
}

void CyclingRooms::CloseUpSeats(Room& room) {
    // The next member becomes the host, and a newcomer sits after everyone.
    for (std::size_t seat = 0; seat < room.members.size(); ++seat)
        room.members[seat].seat = static_cast<std::int32_t>(seat);
}

void CyclingRooms::SimulatedRidersLeave(Room& room, Outbox& out) {
    // Cleared even if the riders stay for another race, whose end sets a new time.
    room.ridersLeaveAt.reset();
    if (room.race)
        return;  // they race again
    // All the notices are made before anyone is removed, as ToMembers walks the same list that the
    // erase below changes.
    for (const Member& member : room.members)
        if (member.connection == 0)
            ToMembers(room, reply::OutRoom(code::kOutRoomSuccess, member.userid), out);
    std::erase_if(room.members, [](const Member& m) { return m.connection == 0; });
    // If a simulated rider had moved up to the front, the first person left now becomes the host.
    CloseUpSeats(room);
    Log("the simulated riders left room " + std::to_string(room.id));
}

void CyclingRooms::Start(Room& room, Clock::time_point now, Outbox& out) {
    // Set together with the race: racing bars a second start, a ready message and the host's timer
    // until the race ends.
    room.racing = true;
    room.hostStartsAt.reset();
    race_.Start(room, now);
    Log("room " + std::to_string(room.id) + " starts");
    ToMembers(room, reply::RoomPlayerStart(code::kRoomPlayerStartSuccess), out);
}

Member CyclingRooms::PersonIn(const Session& session, std::int32_t seat) {
    Member person;
    person.connection = session.connection->id();
    person.userid = session.userid;
    person.username = session.username;
    person.seat = seat;
    return person;
}

// Builds a rider without a connection, which is how the rest of the code tells it from a person.
// The order picks the pace step, the seat only the place in the room.
Member CyclingRooms::SimulatedRider(std::int32_t seat, int order) {
    Member rider;
    rider.paceKmh =
        std::max(kSlowestBotKmh,
                 simulation_.botSpeedKmh + kPaceSteps[static_cast<std::size_t>(order) % kPaceSteps.size()]);
    rider.userid = nextSimulatedId_++;
    // The counter runs on across rooms, so names repeat after twelve riders while the user ids go
    // on counting.
    rider.username = kRiderNames[nextName_++ % kRiderNames.size()];
    rider.seat = seat;
    return rider;
}

void CyclingRooms::AddSimulatedRooms(int count) {
    for (int i = 0; i < count; ++i) {
        // The kinds repeat after the sixth, so room 7 has the name and target of room 1 but an id
        // of its own.
        const StandingRoom& kind = kStandingRooms[static_cast<std::size_t>(i) % kStandingRooms.size()];
        Room room;
        room.id = nextRoomId_++;
        room.name = kind.name;
        room.mode = kind.mode;
        room.target = kind.target;
        room.sceneid = kind.sceneid;
        room.maxPeople = kMaxSeats;
        room.standing = true;
        // Only the flag is set and no race is made, so the race's Tick passes the room by and it
        // stays listed as racing.
        room.racing = i >= kFullRooms && i < kFullRooms + kRacingRooms;
        const int riders = i < kFullRooms ? kMaxSeats : kWaitingRoomRiders;
        // The order starts at 0 with the host, who rides at the set pace; in a person's room the
        // first bot does, in seat 1.
        for (int seat = 0; seat < riders; ++seat) gameservers::Seat(room.members, SimulatedRider(seat, seat));
        if (room.racing)
            for (Member& member : room.members) member.status = status::kStarted;
        rooms_.push_back(std::move(room));
    }
}

void CyclingRooms::ToMembers(const Room& room, const net::Bytes& message, Outbox& out) const {
    gameservers::ToMembers(room.members, sessions_, message, out);
}

void CyclingRooms::Reply(Turn& turn, net::Bytes message) {
    // Goes to the asking client only, behind whatever this turn has queued already, such as the
    // notice of leaving its old room.
    turn.out.push_back({turn.session.connection, std::move(message)});
}

}  // namespace cyclingserver
