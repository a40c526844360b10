#pragma once
// pelmar-cyclingroom's server: the cycling room rules (CyclingRooms) behind a TCP server, with a
// tick thread that lets the simulated hosts start their rooms. Its clock is injected: the
// executable runs on the steady clock, a test on one that it moves itself.
//
//   CyclingServer server({.port = 0, .simulation = {.bots = 2}});
//   if (!server.Start()) ...;
//   ... server.port() ...

#include <chrono>
#include <functional>
#include <string>

#include "standins/gameservers/common/ServerLog.h"
#include "standins/gameservers/common/TickedServer.h"
#include "standins/gameservers/cycling/CyclingRooms.h"

namespace cyclingserver {

struct CyclingOptions {
    static constexpr int kDefaultPort = 25023;
    using Now = std::function<Clock::time_point()>;

    std::string host = "127.0.0.1";
    int port = kDefaultPort;  // 0: any free port
    Simulation simulation;
    gameservers::ServerLog log;
    Now now = [] { return Clock::now(); };  // read on the server's threads
};

class CyclingServer {
public:
    // A connection that sends nothing (not even its heartbeat) for this long is dropped.
    static constexpr auto kIdleLimit = std::chrono::seconds(30);

    explicit CyclingServer(CyclingOptions options);
    CyclingServer(const CyclingServer&) = delete;
    CyclingServer& operator=(const CyclingServer&) = delete;

    // False, with a log line, when the address cannot be bound.
    [[nodiscard]] bool Start();
    // Closes every connection and joins every thread.
    void Stop();
    [[nodiscard]] int port() const { return server_.port(); }

private:
    const CyclingOptions::Now now_;
    CyclingRooms rooms_;  // run under the server's lock
    // Last, so that it stops its threads before the rooms go.
    gameservers::TickedServer<ClientMessage> server_;
};

}  // namespace cyclingserver
