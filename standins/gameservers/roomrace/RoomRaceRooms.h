#pragma once
// The rules of the room-race server: logins, rooms made with a mode, a target and a scene, joins
// with their refusals, seats, the owner's start, the relay of race poses and data, the ends of
// distance and time races, likes and bullet comments, and simulated rowers that row at set paces
// so that one person can race. A member whose connection ends leaves its room.
//
// Not thread-safe: the server calls it under one lock, and sends what it returns.

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "net/Bytes.h"
#include "standins/gameservers/common/Connection.h"
#include "standins/gameservers/common/RoomModel.h"
#include "standins/gameservers/common/ServerLog.h"
#include "standins/gameservers/roomrace/RoomRaceState.h"
#include "standins/gameservers/roomrace/RoomRaceWire.h"

namespace roomraceserver {

using gameservers::Outbox;

class RoomRaceRooms {
public:
    static constexpr std::int32_t kMaxSeats = 6;
    // The wait before the start that GETROOMPLAYERDATA announces.
    static constexpr float kWaitSeconds = 3.0f;
    // The clients run their ready and go once every member races; the race clock starts after it.
    static constexpr auto kReadyGo = std::chrono::milliseconds(2500);
    // Start positions: lane by seat, across the course's x axis; the course runs along +z, where
    // the race scene's boats move two scene units per metre rowed.
    static constexpr float kLaneWidth = 3.0f;
    static constexpr float kUnitsPerMetre = 2.0f;

    RoomRaceRooms(int simulatedRowersPerRoom, gameservers::ServerLog log);

    void Open(std::shared_ptr<gameservers::Connection> connection);
    // The connection is over: its user leaves its room.
    [[nodiscard]] Outbox Close(int connection);
    [[nodiscard]] Outbox Handle(int connection, const ClientMessage& message, Clock::time_point now);
    // The simulated rowers row on, and the race clocks start once every member races.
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
    void On(Turn& turn, const request::RoomPlayerList& message);
    void On(Turn& turn, const request::RoomReady& message);
    void On(Turn& turn, const request::RoomStart& message);
    void On(Turn& turn, const request::GameData& message);
    void On(Turn& turn, const request::GameOver& message);
    void On(Turn& turn, const request::GameOver2& message);
    void On(Turn& turn, const request::GetRoomPlayerData& message);
    void On(Turn& turn, const request::Barrage& message);
    void On(Turn& turn, const request::Like& message);
    void On(Turn& turn, const request::Unknown& message);

    [[nodiscard]] Room* FindRoom(std::int32_t roomid);
    [[nodiscard]] Room* RoomOf(const Session& session);
    [[nodiscard]] static Member* MemberOf(Room& room, const Session& session);
    // The member who may start the race: the first person in seat order.
    [[nodiscard]] static const Member* Owner(const Room& room);
    [[nodiscard]] static bool HasPeople(const Room& room);
    void Leave(Session& session, Outbox& out);
    [[nodiscard]] Member MemberFor(const Session& session, std::int32_t seat) const;
    void AddSimulatedRowers(Room& room);
    void ToPeople(const Room& room, const net::Bytes& message, Outbox& out);
    static void Reply(Turn& turn, net::Bytes message);
    [[nodiscard]] static float RaceSeconds(const Room& room, Clock::time_point now);
    static void StartClockWhenAllRace(Room& room, Clock::time_point now);
    void SendResultsWhenAllDone(Room& room, Outbox& out);
    void RowSimulated(Room& room, Member& rower, Clock::time_point now, Outbox& out);
    void Log(const std::string& line) const;

    const int simulatedRowersPerRoom_;
    const gameservers::ServerLog log_;
    std::map<int, Session> sessions_;  // by connection id
    std::vector<Room> rooms_;          // in order of their ids
    std::int32_t nextRoomId_ = 1;
    std::int32_t nextSimulatedId_ = -1;  // simulated rowers have negative user ids
};

}  // namespace roomraceserver
