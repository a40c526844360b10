/*
 * Runs the rooms and races of the server as a state machine that does no sending itself: messages
 * and ticks change the sessions and rooms, and the replies are collected in an Outbox for the
 * caller. A message passes from Handle to the On overload for its type, which finds the sender's
 * room through the session's roomid. A race moves from the owner's start, through each member's
 * rising status, to a shared clock that starts when every member races. People advance by their
 * own messages, while Tick moves the simulated rowers and checks the clock.
 */
#include "standins/gameservers/roomrace/RoomRaceRooms.h"

#include <algorithm>
#include <array>
#include <variant>

#include "standins/gameservers/common/Sessions.h"

namespace roomraceserver {
namespace {

constexpr gameservers::JoinRefusals kJoinRefusals{code::kInRoomFail, code::kInRoomNotExist,
                                                  code::kInRoomStarted, code::kInRoomFull};

// The paces of the simulated rowers, in metres per second, given out in turn.
constexpr std::array kPaces{3.2f, 2.8f, 3.6f, 3.0f, 3.4f};
constexpr float kCaloriesPerMetre = 0.06f;

// With the paces above, 2.8 gives 1, then 3.0, 3.2 and 3.4 give 2, and 3.6 gives 3; a pace equal
// to a limit falls in the faster group.
std::int32_t StrokeAnimation(float pace) {
    return pace < 3.0f ? 1 : pace < 3.5f ? 2 : 3;
}

// The pose and progress the member's client reported.
void TakePose(Member& member, const request::Pose& pose) {
    member.position = pose.position;
    member.rotation = pose.rotation;
    member.animation = pose.animation;
    member.distance = pose.distance;
    member.calorie = pose.calorie;
}

// Either end counts, whatever the room's mode; Tick uses this to stop moving a simulated rower
// once its last message is out.
bool Finished(const Member& member) {
    return member.status == status::kFinished || member.status == status::kTimeUp;
}

}  // namespace

// The clamp leaves at least one seat of a full-size room for the person who makes it.
RoomRaceRooms::RoomRaceRooms(int simulatedRowersPerRoom, gameservers::ServerLog log)
    : simulatedRowersPerRoom_(std::clamp(simulatedRowersPerRoom, 0, kMaxSeats - 1)), log_(std::move(log)) {}

void RoomRaceRooms::Log(const std::string& line) const {
    if (log_)
        log_(line);
}

void RoomRaceRooms::Open(std::shared_ptr<gameservers::Connection> connection) {
    gameservers::OpenSession(sessions_, std::move(connection));
}

Outbox RoomRaceRooms::Close(int connection) {
    Outbox out = gameservers::InSession(sessions_, connection, [this](Session& session, Outbox& sent) {
        // Leaving comes before the session is erased, because it needs the session's room and
        // connection. After a Disconnect message roomid is already 0, so this call changes
        // nothing.
        Leave(session, sent);
        if (session.loggedIn)
            Log("user " + std::to_string(session.userid) + " disconnected");
    });
    sessions_.erase(connection);
    return out;
}

Outbox RoomRaceRooms::Handle(int connection, const ClientMessage& message, Clock::time_point now) {
    return gameservers::InSession(sessions_, connection, [&](Session& session, Outbox& out) {
        Turn turn{session, out, now};
        // The variant's type selects the On overload, so a new message type in ClientMessage needs
        // an overload of its own to compile.
        std::visit([this, &turn](const auto& m) { On(turn, m); }, message);
    });
}

Outbox RoomRaceRooms::Tick(Clock::time_point now) {
    Outbox out;
    for (Room& room : rooms_) {
        if (!room.racing)
            continue;
        for (Member& rower : room.members) {
            // Simulated rowers send no GameData, so the first tick after the start raises them to
            // racing; otherwise they would hold back the clock for good.
            if (rower.simulated() && rower.status < status::kRacing) {
                rower.status = status::kRacing;
                ToPeople(room, reply::GameData(rower), out);
            }
        }
        // Checking at every tick also covers a room whose last member not yet racing has left,
        // when no further GameData may come to trigger it.
        StartClockWhenAllRace(room, now);
        // The clock's zero is set 2.5 seconds ahead, so the simulated rowers stay at the start
        // until that moment has passed.
        if (!room.clockStart || now < *room.clockStart)
            continue;
        for (Member& rower : room.members)
            if (rower.simulated() && !Finished(rower))
                RowSimulated(room, rower, now, out);
        SendResultsWhenAllDone(room, out);
    }
    return out;
}

// Client messages.

void RoomRaceRooms::On(Turn& /*turn*/, const request::HeartPacket& /*message*/) {}

void RoomRaceRooms::On(Turn& turn, const request::Connect& message) {
    // The stand-in trusts the identity the client claims.
    Session& session = turn.session;
    session.loggedIn = true;
    session.userid = message.userid;
    session.username = message.username;
    session.model = message.woman ? 1 : 0;
    Log("user " + std::to_string(message.userid) + " connected (protocol " + std::to_string(message.version) +
        ", last room " + std::to_string(message.roomid) + ")");
}

void RoomRaceRooms::On(Turn& turn, const request::Disconnect& /*message*/) {
    Leave(turn.session, turn.out);
}

void RoomRaceRooms::On(Turn& turn, const request::RoomList& /*message*/) {
    Reply(turn, reply::RoomList(rooms_));
}

void RoomRaceRooms::On(Turn& turn, const request::CreateRoom& message) {
    const bool valid = (message.mode == kDistanceMode || message.mode == kTimeMode) && message.target > 0 &&
                       message.maxpeople >= 1 && message.maxpeople <= kMaxSeats;
    // The check comes before Leave, so a refused request keeps the user in the present room.
    if (!turn.session.loggedIn || !valid) {
        Reply(turn, reply::CreateRoom(code::kCreateRoomFail));
        return;
    }
    Leave(turn.session, turn.out);
    Room room;
    room.id = nextRoomId_++;
    room.mode = message.mode;
    room.target = message.target;
    room.sceneid = message.sceneid;
    room.maxPeople = message.maxpeople;
    // The maker takes seat 0 and the simulated rowers follow from seat 1, so the maker is the
    // first owner.
    gameservers::Seat(room.members, MemberFor(turn.session, 0));
    AddSimulatedRowers(room);
    turn.session.roomid = room.id;
    Log("user " + std::to_string(turn.session.userid) + " made room " + std::to_string(room.id));
    // The room is moved into the list, so its id is read from the list afterwards. Ids only rise,
    // which keeps the list in id order.
    rooms_.push_back(std::move(room));
    Reply(turn, reply::CreateRoom(code::kCreateRoomSuccess, rooms_.back().id));
}

void RoomRaceRooms::On(Turn& turn, const request::InRoom& message) {
    Session& session = turn.session;
    if (const std::int32_t refusal =
            gameservers::JoinRefusal(session, FindRoom(message.roomid), kJoinRefusals)) {
        Reply(turn, reply::InRoom(refusal));
        return;
    }
    Leave(session, turn.out);  // may close the user's last room, which moves the rooms in the list
    Room& joined = *FindRoom(message.roomid);
    const std::int32_t seat = gameservers::FreeSeat(joined.members);
    const Member member = MemberFor(session, seat);
    // The joiner gets the reply directly and the others get the broadcast. Seating comes after
    // both, so the joiner is not yet in the list and does not receive the message twice.
    Reply(turn, reply::InRoom(code::kInRoomSuccess, &member));
    ToPeople(joined, reply::InRoom(code::kInRoomSuccess, &member), turn.out);
    gameservers::Seat(joined.members, member);
    session.roomid = joined.id;
    Log("user " + std::to_string(session.userid) + " joined room " + std::to_string(joined.id) + " in seat " +
        std::to_string(seat));
}

void RoomRaceRooms::On(Turn& turn, const request::OutRoom& /*message*/) {
    if (!RoomOf(turn.session)) {
        Reply(turn, reply::OutRoom(code::kOutRoomFail));
        return;
    }
    Leave(turn.session, turn.out);
}

void RoomRaceRooms::On(Turn& turn, const request::RoomPlayerList& /*message*/) {
    const Room* room = RoomOf(turn.session);
    Reply(turn, reply::RoomPlayerList(room ? room->members : std::vector<Member>{}));
}

void RoomRaceRooms::On(Turn& /*turn*/, const request::RoomReady& /*message*/) {}

void RoomRaceRooms::On(Turn& turn, const request::RoomStart& message) {
    Room* room = RoomOf(turn.session);
    const Member* owner = room ? Owner(*room) : nullptr;
    // Only the owner may start, must name the room they are in, and can do so once: racing is
    // never set back to false.
    if (!room || room->id != message.roomid || room->racing || !owner ||
        owner->connection != turn.session.connection->id()) {
        Reply(turn, reply::RoomPlayerStart(code::kRoomPlayerStartFail));
        return;
    }
    room->racing = true;
    // This overwrites any earlier status, so everyone has to reach the racing status again before
    // the clock starts.
    for (Member& member : room->members) member.status = status::kStarted;
    Log("room " + std::to_string(room->id) + " starts");
    ToPeople(*room, reply::RoomPlayerStart(code::kRoomPlayerStartSuccess), turn.out);
}

void RoomRaceRooms::On(Turn& turn, const request::GameData& message) {
    Room* room = RoomOf(turn.session);
    Member* member = room && room->racing ? MemberOf(*room, turn.session) : nullptr;
    if (!member)
        return;
    TakePose(*member, message.pose);
    // The maximum keeps a status from falling: late data from a member at 1012 or 10121 is still
    // relayed but does not put them back to 1011.
    member->status = std::max(member->status, status::kRacing);
    ToPeople(*room, reply::GameData(*member), turn.out);
    StartClockWhenAllRace(*room, turn.now);
}

void RoomRaceRooms::On(Turn& turn, const request::GameOver& message) {
    Room* room = RoomOf(turn.session);
    Member* member = room && room->racing ? MemberOf(*room, turn.session) : nullptr;
    if (!member)
        return;
    TakePose(*member, message.pose);
    // A time race keeps the time the client reports, whereas GameOver2 below measures by the
    // room's own clock.
    member->sportstime = message.gameTime;
    member->status = status::kTimeUp;
    member->sentGameOver = true;
    SendResultsWhenAllDone(*room, turn.out);
}

void RoomRaceRooms::On(Turn& turn, const request::GameOver2& message) {
    Room* room = RoomOf(turn.session);
    Member* member = room && room->racing ? MemberOf(*room, turn.session) : nullptr;
    if (!member)
        return;
    TakePose(*member, message.pose);
    // This is 0 if the clock has not started or its zero still lies ahead.
    member->sportstime = RaceSeconds(*room, turn.now);
    member->status = status::kFinished;
    Log("user " + std::to_string(member->userid) + " finished in room " + std::to_string(room->id));
    ToPeople(*room, reply::GameOver2(*member), turn.out);
}

void RoomRaceRooms::On(Turn& turn, const request::GetRoomPlayerData& message) {
    Room* room = RoomOf(turn.session);
    if (!room || room->id != message.roomid) {
        Reply(turn, reply::GetRoomPlayerData(kWaitSeconds, {}));
        return;
    }
    // Asking for this data counts as being in the race scene. The maximum lets a member who
    // already races ask again without dropping from 1011 to 1010.
    if (Member* member = MemberOf(*room, turn.session))
        member->status = std::max(member->status, status::kInRaceScene);
    Reply(turn, reply::GetRoomPlayerData(kWaitSeconds, room->members));
}

void RoomRaceRooms::On(Turn& turn, const request::Barrage& message) {
    if (const Room* room = RoomOf(turn.session))
        ToPeople(*room, reply::Barrage(turn.session.userid, message.comment), turn.out);
}

void RoomRaceRooms::On(Turn& turn, const request::Like& message) {
    if (const Room* room = RoomOf(turn.session))
        ToPeople(*room, reply::Like(message.userid, message.like), turn.out);
}

void RoomRaceRooms::On(Turn& /*turn*/, const request::Unknown& message) {
    Log("command " + std::to_string(message.code) + " is not one of the protocol's; no fields read");
}

// Rooms and members.

Room* RoomRaceRooms::FindRoom(std::int32_t roomid) {
    return gameservers::FindRoom(rooms_, roomid);
}

Room* RoomRaceRooms::RoomOf(const Session& session) {
    // The pointer leads into rooms_, so it must not be used after a room is added or erased.
    return session.roomid == 0 ? nullptr : FindRoom(session.roomid);
}

Member* RoomRaceRooms::MemberOf(Room& room, const Session& session) {
    // Members are matched by connection id, as user ids are only what clients claim and may
    // coincide.
    return gameservers::MemberOn(room.members, session.connection->id());
}

const Member* RoomRaceRooms::Owner(const Room& room) {
    // Members are kept in seat order, so ownership passes on by itself: when the person in seat 0
    // leaves and seat 1 is simulated, a person in seat 2 becomes the owner.
    const auto owner = std::find_if(room.members.begin(), room.members.end(),
                                    [](const Member& m) { return !m.simulated(); });
    return owner == room.members.end() ? nullptr : &*owner;
}

bool RoomRaceRooms::HasPeople(const Room& room) {
    return Owner(room) != nullptr;
}

void RoomRaceRooms::Leave(Session& session, Outbox& out) {
    Room* room = RoomOf(session);
    session.roomid = 0;
    if (!room)
        return;
    // The broadcast precedes the removal, so the leaver is still in the list it goes to; this is
    // why a successful OutRoom request has no separate reply.
    ToPeople(*room, reply::OutRoom(code::kOutRoomSuccess, session.userid), out);
    const int id = session.connection->id();
    std::erase_if(room->members, [id](const Member& m) { return m.connection == id; });
    Log("user " + std::to_string(session.userid) + " left room " + std::to_string(room->id));
    // Simulated rowers alone do not keep a room open.
    if (!HasPeople(*room)) {
        // The id is copied because erasing moves or destroys the rooms, which makes the room
        // pointer unusable.
        const std::int32_t closed = room->id;
        Log("room " + std::to_string(closed) + " closed");
        std::erase_if(rooms_, [closed](const Room& r) { return r.id == closed; });
        return;
    }
    // The leaver may have been the last person whose GameOver the results were waiting for.
    SendResultsWhenAllDone(*room, out);
}

Member RoomRaceRooms::MemberFor(const Session& session, std::int32_t seat) const {
    Member member;
    member.connection = session.connection->id();
    member.userid = session.userid;
    member.username = session.username;
    member.model = session.model;
    member.seat = seat;
    member.position = {static_cast<float>(seat) * kLaneWidth, 0, 0};
    return member;
}

void RoomRaceRooms::AddSimulatedRowers(Room& room) {
    // The room's own limit counts too: with 5 rowers configured and maxPeople 4, three are added,
    // in seats 1 to 3. The connection of each stays 0, which is what marks it as simulated.
    const int count = std::min(simulatedRowersPerRoom_, room.maxPeople - 1);
    for (int i = 0; i < count; ++i) {
        Member rower;
        // The ids count down across all rooms, so two simulated rowers do not share one.
        rower.userid = nextSimulatedId_--;
        rower.username = "陪练" + std::to_string(i + 1);
        rower.model = i % 2;
        rower.seat = i + 1;
        rower.position = {static_cast<float>(rower.seat) * kLaneWidth, 0, 0};
        rower.pace = kPaces[static_cast<std::size_t>(i) % kPaces.size()];
        gameservers::Seat(room.members, std::move(rower));
    }
}

void RoomRaceRooms::ToPeople(const Room& room, const net::Bytes& message, Outbox& out) {
    gameservers::ToMembers(room.members, sessions_, message, out);
}

void RoomRaceRooms::Reply(Turn& turn, net::Bytes message) {
    turn.out.push_back({turn.session.connection, std::move(message)});
}

// The race.

float RoomRaceRooms::RaceSeconds(const Room& room, Clock::time_point now) {
    if (!room.clockStart || now < *room.clockStart)
        return 0;
    return std::chrono::duration<float>(now - *room.clockStart).count();
}

void RoomRaceRooms::StartClockWhenAllRace(Room& room, Clock::time_point now) {
    if (room.clockStart)
        return;
    // Statuses above 1010 include the finished ones, so a member who ends early does not block the
    // others. Once set, the clock's zero stays.
    const bool allRace = std::all_of(room.members.begin(), room.members.end(),
                                     [](const Member& m) { return m.status > status::kInRaceScene; });
    if (allRace)
        room.clockStart = now + kReadyGo;
}

void RoomRaceRooms::SendResultsWhenAllDone(Room& room, Outbox& out) {
    // Distance races have no joint result; each finish is announced by its own GameOver2.
    if (room.mode != kTimeMode || room.resultsSent || !room.racing)
        return;
    float gameTime = 0;
    for (const Member& member : room.members) {
        // Simulated rowers never send a GameOver, so waiting for them would hold the results back
        // forever.
        if (member.simulated())
            continue;
        if (!member.sentGameOver)
            return;
        // The longest reported time stands for the race: 300 and 301.5 give 301.5.
        gameTime = std::max(gameTime, member.sportstime);
    }
    room.resultsSent = true;
    Log("room " + std::to_string(room.id) + ": time race over");
    ToPeople(room, reply::GameOver(gameTime, room.members), out);
}

void RoomRaceRooms::RowSimulated(Room& room, Member& rower, Clock::time_point now, Outbox& out) {
    float seconds = RaceSeconds(room, now);
    const float timeLimit = static_cast<float>(room.target) * 60.0f;
    const bool timeUp = room.mode == kTimeMode && seconds >= timeLimit;
    // A late tick must not add distance: with a target of 1 minute and pace 3.2, a tick at 60.07
    // seconds still gives 60 * 3.2 = 192 metres.
    if (timeUp)
        seconds = timeLimit;
    // Distance comes from the whole elapsed time, not from steps added up, so uneven ticks cause
    // no drift.
    rower.distance = rower.pace * seconds;
    rower.animation = StrokeAnimation(rower.pace);
    if (room.mode == kDistanceMode && rower.distance >= static_cast<float>(room.target)) {
        // Distance is cut to the target and the time worked back from it, so the result does not
        // depend on when the tick fell: 100 metres at 3.2 gives 31.25 seconds.
        rower.distance = static_cast<float>(room.target);
        rower.sportstime = rower.distance / rower.pace;
        rower.status = status::kFinished;
        rower.animation = 0;
    } else if (timeUp) {
        rower.sportstime = timeLimit;
        rower.status = status::kTimeUp;
        rower.animation = 0;
    }
    rower.position.z = rower.distance * kUnitsPerMetre;
    rower.calorie = rower.distance * kCaloriesPerMetre;
    // Tick skips finished rowers, so GameOver2 goes out once for each; a rower whose time is up
    // sends a last GameData instead.
    ToPeople(room, rower.status == status::kFinished ? reply::GameOver2(rower) : reply::GameData(rower), out);
}

}  // namespace roomraceserver
