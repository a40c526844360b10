#pragma once
// pelmar-cyclingroom's server: the cycling room rules (CyclingRooms) behind a TCP server, with a
// tick thread that lets the simulated hosts start their rooms. Its clock is injected: the
// executable runs on the steady clock, a test on one that it moves itself.
//
//   CyclingServer server({.port = 0, .simulation = {.bots = 2}});
//   if (!server.Start()) ...;
//   ... server.port() ...

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>

#include "standins/gameservers/common/ServerLog.h"
#include "standins/gameservers/common/TcpServer.h"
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
    static constexpr auto kTick = std::chrono::milliseconds(100);
    // A connection that sends nothing (not even its heartbeat) for this long is dropped.
    static constexpr auto kIdleLimit = std::chrono::seconds(30);

    explicit CyclingServer(CyclingOptions options);
    ~CyclingServer();
    CyclingServer(const CyclingServer&) = delete;
    CyclingServer& operator=(const CyclingServer&) = delete;

    // False, with a log line, when the address cannot be bound.
    [[nodiscard]] bool Start();
    // Closes every connection and joins every thread.
    void Stop();
    [[nodiscard]] int port() const { return server_.port(); }

private:
    void Serve(const std::shared_ptr<gameservers::Connection>& connection);
    void TickLoop(const std::stop_token& stop);
    static void Deliver(const Outbox& out);

    const CyclingOptions::Now now_;
    gameservers::TcpServer server_;
    std::mutex roomsMutex_;
    CyclingRooms rooms_;  // guarded by roomsMutex_
    std::stop_source stop_;
    std::mutex tickMutex_;
    std::condition_variable_any tickWait_;
    std::thread ticker_;
};

}  // namespace cyclingserver
