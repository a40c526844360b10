#pragma once
// The rules of the cycling room server: logins, rooms made with a name, a mode, a target, a scene
// and their seats, joins with their refusals, leaving (the seats close up, so the host passes to
// the next seat; a room without people closes), the member list, the ready mark, the host's start
// and the race (CyclingRace).
// Simulated riders give one person rivals: `bots` of them join every room a person makes, and `rooms` rooms
// of simulated hosts stay on the list (the first full, the next two racing); a simulated host starts its room
// some time after a person joined it; the riders of a person's room leave it some time after its
// race. A member whose connection ends leaves its room.
//
// Not thread-safe: the server calls it under one lock, and sends what it returns.

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "standins/gameservers/common/Connection.h"
#include "standins/gameservers/common/RoomModel.h"
#include "standins/gameservers/common/ServerLog.h"
#include "standins/gameservers/cycling/CyclingRace.h"
#include "standins/gameservers/cycling/CyclingState.h"
#include "standins/gameservers/cycling/CyclingWire.h"

namespace cyclingserver {

using gameservers::Outbox;

struct Simulation {
    int bots = 0;            // simulated riders joining every room a person makes (at most 7)
    int rooms = 0;           // rooms of simulated hosts kept on the list
    float botSpeedKmh = 20;  // the simulated riders' pace, each a little apart from it
};

class CyclingRooms {
public:
    static constexpr std::int32_t kMaxSeats = 8;
    static constexpr std::int32_t kMaxNameUnits = 32;  // UTF-16 units of a room name
    static constexpr std::int32_t kScenes = 3;
    static constexpr std::int32_t kFirstSimulatedId = 900001;
    static constexpr auto kHostStartDelay = std::chrono::seconds(10);
    static constexpr float kSlowestBotKmh = 1;

    CyclingRooms(Simulation simulation, gameservers::ServerLog log);

    void Open(std::shared_ptr<gameservers::Connection> connection);
    // The connection is over: its user leaves its room.
    [[nodiscard]] Outbox Close(int connection, Clock::time_point now);
    [[nodiscard]] Outbox Handle(int connection, const ClientMessage& message, Clock::time_point now);
    // Simulated hosts start their rooms when it is time, and the races run on.
    [[nodiscard]] Outbox Tick(Clock::time_point now);

private:
    struct Turn {
        Session& session;
        Outbox& out;
        Clock::time_point now;
    };

    void On(Turn& turn, const request::HeartPacket& message);
    void On(Turn& turn, const request::Connect& message);
    void On(Turn& turn, const request::Disconnect& message);
    void On(Turn& turn, const request::RoomList& message);
    void On(Turn& turn, const request::CreateRoom& message);
    void On(Turn& turn, const request::InRoom& message);
    void On(Turn& turn, const request::OutRoom& message);
    void On(Turn& turn, const request::SearchRoom& message);
    void On(Turn& turn, const request::RoomPlayerList& message);
    void On(Turn& turn, const request::RoomReady& message);
    void On(Turn& turn, const request::RoomStart& message);
    void On(Turn& turn, const request::GameData& message);
    void On(Turn& turn, const request::GameOver& message);
    void On(Turn& turn, const request::GameOver2& message);
    void On(Turn& turn, const request::GetRoomPlayerData& message);
    void On(Turn& turn, const request::Unknown& message);

    [[nodiscard]] static bool Valid(const request::CreateRoom& message);
    [[nodiscard]] Room* RoomOf(const Session& session);
    // The session's member in a room that races, or none.
    [[nodiscard]] Member* RacerOf(const Session& session);
    // The session leaves its room; `notice` tells the members (10051 or 1001 with the user's id).
    void Leave(Session& session, const net::Bytes& notice, Clock::time_point now, Outbox& out);
    static void CloseUpSeats(Room& room);
    void SimulatedRidersLeave(Room& room, Outbox& out);
    void Start(Room& room, Clock::time_point now, Outbox& out);
    [[nodiscard]] static bool HasPeople(const Room& room);
    [[nodiscard]] static Member PersonIn(const Session& session, std::int32_t seat);
    // The `order`-th simulated rider of a room, in that seat.
    [[nodiscard]] Member SimulatedRider(std::int32_t seat, int order);
    void AddSimulatedRooms(int count);
    void ToMembers(const Room& room, const net::Bytes& message, Outbox& out) const;
    static void Reply(Turn& turn, net::Bytes message);
    void Log(const std::string& line) const;

    const Simulation simulation_;
    const gameservers::ServerLog log_;
    std::map<int, Session> sessions_;  // by connection id
    std::vector<Room> rooms_;          // in order of their ids
    const CyclingRace race_{sessions_, log_};
    std::int32_t nextRoomId_ = 1;
    std::int32_t nextSimulatedId_ = kFirstSimulatedId;
    std::size_t nextName_ = 0;
};

}  // namespace cyclingserver
