#pragma once
// pelmar-partner's server: the partner world's rules (PartnerWorld) behind a TCP server, with a
// tick thread that moves the simulated users ten times a second.
//
//   PartnerServer server({.port = 0, .bots = 3});
//   if (!server.Start()) ...;
//   ... server.port() ...

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>

#include "standins/gameservers/common/ServerLog.h"
#include "standins/gameservers/common/TcpServer.h"
#include "standins/gameservers/partner/PartnerWorld.h"

namespace partnerserver {

struct PartnerOptions {
    static constexpr int kDefaultPort = 25012;
    static constexpr int kMaxBots = 30;

    std::string host = "127.0.0.1";
    int port = kDefaultPort;  // 0: any free port
    int bots = 0;
    std::string notice;  // sent as 1013 a while after each user joins; none when empty
    float noticeDelay = WorldOptions::kDefaultNoticeDelay;
    PacketOptions packets;
    float botGrabPeriod = WorldOptions::kBotGrabPeriod;
    float botChatPeriod = WorldOptions::kBotChatPeriod;
    gameservers::ServerLog log;
};

class PartnerServer {
public:
    static constexpr auto kTick = std::chrono::milliseconds(100);

    explicit PartnerServer(PartnerOptions options);
    ~PartnerServer();
    PartnerServer(const PartnerServer&) = delete;
    PartnerServer& operator=(const PartnerServer&) = delete;

    // False, with a log line, when the address cannot be bound.
    [[nodiscard]] bool Start();
    // Closes every connection and joins every thread.
    void Stop();
    [[nodiscard]] int port() const { return server_.port(); }

    // Drops the connection of that player abruptly (a reset, for a test of a failed connection);
    // false when no connection has that player id.
    bool Reset(std::int32_t playerId);
    // The simulated users as they stand now.
    [[nodiscard]] std::vector<Avatar> bots();

private:
    void Serve(const std::shared_ptr<gameservers::Connection>& connection);
    void TickLoop(const std::stop_token& stop);
    static void Deliver(const Outbox& out);

    gameservers::TcpServer server_;
    std::mutex worldMutex_;
    PartnerWorld world_;  // guarded by worldMutex_
    std::stop_source stop_;
    std::mutex tickMutex_;
    std::condition_variable_any tickWait_;
    std::thread ticker_;
};

}  // namespace partnerserver
