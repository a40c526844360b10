#pragma once
// pelmar-partner's server: the partner world's rules (PartnerWorld) behind a TCP server, with a
// tick thread that moves the simulated users ten times a second.
//
//   PartnerServer server({.port = 0, .bots = 3});
//   if (!server.Start()) ...;
//   ... server.port() ...

#include <cstdint>
#include <string>
#include <vector>

#include "standins/gameservers/common/ServerLog.h"
#include "standins/gameservers/common/TickedServer.h"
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
    explicit PartnerServer(PartnerOptions options);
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
    PartnerWorld world_;  // run under the server's lock
    // Last, so that it stops its threads before the world goes.
    gameservers::TickedServer<ClientMessage> server_;
};

}  // namespace partnerserver
