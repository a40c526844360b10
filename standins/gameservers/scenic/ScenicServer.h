#pragma once
// pelmar-scenic's server: the scenic-ride rules (ScenicRides) behind a TCP server, with a tick
// thread that moves the simulated riders ten times a second.
//
//   ScenicServer server({.port = 0, .simulatedRiders = 2});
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
    static constexpr auto kTick = std::chrono::milliseconds(100);

    explicit ScenicServer(ScenicOptions options);
    ~ScenicServer();
    ScenicServer(const ScenicServer&) = delete;
    ScenicServer& operator=(const ScenicServer&) = delete;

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
    std::mutex ridesMutex_;
    ScenicRides rides_;  // guarded by ridesMutex_
    std::stop_source stop_;
    std::mutex tickMutex_;
    std::condition_variable_any tickWait_;
    std::thread ticker_;
};

}  // namespace scenicserver
