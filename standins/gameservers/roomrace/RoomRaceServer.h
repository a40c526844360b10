#pragma once
// pelmar-roomrace's server: the room-race rules (RoomRaceRooms) behind a TCP server, with a tick
// thread that rows the simulated rowers ten times a second.
//
//   RoomRaceServer server({.port = 0, .simulatedRowers = 2});
//   if (!server.Start()) ...;
//   ... server.port() ...

#include <string>

#include "standins/gameservers/common/ServerLog.h"
#include "standins/gameservers/common/TickedServer.h"
#include "standins/gameservers/roomrace/RoomRaceRooms.h"

namespace roomraceserver {

struct RoomRaceOptions {
    static constexpr int kDefaultPort = 25005;

    std::string host = "127.0.0.1";
    int port = kDefaultPort;  // 0: any free port
    int simulatedRowers = 0;  // added to every room that is made
    gameservers::ServerLog log;
};

class RoomRaceServer {
public:
    explicit RoomRaceServer(RoomRaceOptions options);
    RoomRaceServer(const RoomRaceServer&) = delete;
    RoomRaceServer& operator=(const RoomRaceServer&) = delete;

    // False, with a log line, when the address cannot be bound.
    [[nodiscard]] bool Start();
    // Closes every connection and joins every thread.
    void Stop();
    [[nodiscard]] int port() const { return server_.port(); }

private:
    RoomRaceRooms rooms_;  // run under the server's lock
    // Last, so that it stops its threads before the rooms go.
    gameservers::TickedServer<ClientMessage> server_;
};

}  // namespace roomraceserver
