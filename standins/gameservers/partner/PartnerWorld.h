#pragma once
// The rules of the stand-in partner-world server, apart from its sockets: every connection gets
// its player id at once; 1001 is answered with a start point taken in turn (modulo the smallest
// start group); 1004 records the user, announces it to the others with 1003 and answers with a
// 1003 for every user present; 1005 is relayed with the model code; 1002 and a dropped connection
// are broadcast as 1002 (a 1002 also to its sender); a second 1004 with the same user id sends
// 1012 to the earlier connection; 999 is answered with 999. The simulated users are present for
// everyone and report their poses at every tick.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "net/Bytes.h"
#include "standins/gameservers/common/Connection.h"
#include "standins/gameservers/common/ServerLog.h"
#include "standins/gameservers/partner/PartnerBots.h"
#include "standins/gameservers/partner/PartnerWire.h"

namespace partnerserver {

struct Outgoing {
    std::shared_ptr<gameservers::Connection> to;
    net::Bytes message;
};
using Outbox = std::vector<Outgoing>;

class PartnerWorld {
public:
    PartnerWorld(int bots, gameservers::ServerLog log);

    [[nodiscard]] Outbox Open(const std::shared_ptr<gameservers::Connection>& connection);
    [[nodiscard]] Outbox Handle(int connectionId, const ClientMessage& message);
    [[nodiscard]] Outbox Close(int connectionId);
    [[nodiscard]] Outbox Tick(float seconds);

    // The connection of a player id (a test drops it abruptly); none for an unknown id.
    [[nodiscard]] std::shared_ptr<gameservers::Connection> ConnectionOf(std::int32_t playerId) const;
    [[nodiscard]] std::vector<Avatar> bots() const { return bots_.avatars(); }

private:
    struct Member {
        std::shared_ptr<gameservers::Connection> connection;
        Avatar avatar;
        bool joined = false;
    };

    void Join(Member& member, const Avatar& record, Outbox& out);
    void Relay(Member& member, const request::Position& pose, Outbox& out);
    void Leave(int connectionId, bool echo, Outbox& out);
    // To every joined member but `except`.
    void Broadcast(const net::Bytes& message, int except, Outbox& out) const;
    void Log(const std::string& line) const;

    gameservers::ServerLog log_;
    std::int32_t nextPlayerId_ = 1;
    std::int32_t nextStart_ = 0;
    std::map<int, Member> members_;  // by connection id
    PartnerBots bots_;
};

}  // namespace partnerserver
