#pragma once
// pelmar-scenic's server: the scenic-ride rules (ScenicRides) behind a TCP server, with a tick
// thread that moves the simulated riders ten times a second.
//
//   ScenicServer server({.port = 0, .simulatedRiders = 2});
//   if (!server.Start()) ...;
//   ... server.port() ...

#include <string>

#include "standins/gameservers/common/ServerLog.h"
#include "standins/gameservers/common/TickedServer.h"
#include "standins/gameservers/scenic/ScenicRides.h"

namespace scenicserver {

struct ScenicOptions {
    static constexpr int kDefaultPort = 25024;

    std::string host = "127.0.0.1";
    int port = kDefaultPort;  // 0: any free port
    int simulatedRiders = 0;  // riding the mountain road
    gameservers::ServerLog log;
};

class ScenicServer {
public:
    explicit ScenicServer(ScenicOptions options);
    ScenicServer(const ScenicServer&) = delete;
    ScenicServer& operator=(const ScenicServer&) = delete;

    // False, with a log line, when the address cannot be bound.
    [[nodiscard]] bool Start();
    // Closes every connection and joins every thread.
    void Stop();
    [[nodiscard]] int port() const { return server_.port(); }

private:
    ScenicRides rides_;  // run under the server's lock
    // Last, so that it stops its threads before the rides go.
    gameservers::TickedServer<ClientMessage> server_;
};

}  // namespace scenicserver
