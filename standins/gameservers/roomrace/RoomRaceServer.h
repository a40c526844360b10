#pragma once
// pelmar-roomrace's server: the room-race rules (RoomRaceRooms) behind a TCP server, with a tick
// thread that rows the simulated rowers ten times a second.
//
//   RoomRaceServer server({.port = 0, .simulatedRowers = 2});
//   if (!server.Start()) ...;
//   ... server.port() ...

#include <condition_variable>
#include <memory>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>

#include "standins/gameservers/common/ServerLog.h"
#include "standins/gameservers/common/TcpServer.h"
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
    static constexpr auto kTick = std::chrono::milliseconds(100);

    explicit RoomRaceServer(RoomRaceOptions options);
    ~RoomRaceServer();
    RoomRaceServer(const RoomRaceServer&) = delete;
    RoomRaceServer& operator=(const RoomRaceServer&) = delete;

    // False, with a log line, when the address cannot be bound.
    [[nodiscard]] bool Start();
    // Closes every connection and joins every thread.
    void Stop();
    [[nodiscard]] int port() const { return server_.port(); }

private:
    void Serve(const std::shared_ptr<gameservers::Connection>& connection);
    void TickLoop(const std::stop_token& stop);
    static void Deliver(const Outbox& out);

    gameservers::TcpServer server_;
    std::mutex roomsMutex_;
    RoomRaceRooms rooms_;  // guarded by roomsMutex_
    std::stop_source stop_;
    std::mutex tickMutex_;
    std::condition_variable_any tickWait_;
    std::thread ticker_;
};

}  // namespace roomraceserver
