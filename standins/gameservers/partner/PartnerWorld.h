#pragma once
// The rules of the stand-in partner-world server, apart from its sockets: every connection gets
// its player id at once; 1001 is answered with a start point taken in turn (modulo the smallest
// start group); 1004 records the user, announces it to the others with 1003 and answers with a
// 1003 for every user present; 1005 is relayed with the model code; 1002 and a dropped connection
// are broadcast as 1002 (a 1002 also to its sender); a second 1004 with the same user id sends
// 1012 to the earlier connection; 999 is answered with 999. The simulated users are present for
// everyone and report their poses at every tick.
//
// A chat line (1006) goes to every joined user, its sender included. The notice, when there is
// one, reaches each user as 1013 a while after its 1004, after the back end's notice. The red
// packets come in batches (1007 to everyone, to a user who joins during one, and to a 1007
// request); the first valid grab (1008)
// of a packet wins it (1009 to everyone), later grabs get 1010; a batch's end is 1011. Now and
// then a simulated user takes a packet or says a chat line.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/Bytes.h"
#include "standins/gameservers/common/Connection.h"
#include "standins/gameservers/common/Outbox.h"
#include "standins/gameservers/common/ServerLog.h"
#include "standins/gameservers/partner/PartnerBots.h"
#include "standins/gameservers/partner/PartnerPackets.h"
#include "standins/gameservers/partner/PartnerWire.h"

namespace partnerserver {

using gameservers::Outbox;
using gameservers::Outgoing;

struct WorldOptions {
    static constexpr float kDefaultNoticeDelay = 10;
    static constexpr float kBotGrabPeriod = 15;
    static constexpr float kBotChatPeriod = 20;

    int bots = 0;
    std::string notice;  // none when empty
    float noticeDelay = kDefaultNoticeDelay;
    PacketOptions packets;
    float botGrabPeriod = kBotGrabPeriod;  // seconds between the simulated users' grabs
    float botChatPeriod = kBotChatPeriod;  // and between their chat lines
    std::uint32_t seed = 1;
};

class PartnerWorld {
public:
    PartnerWorld(WorldOptions options, gameservers::ServerLog log);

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
        std::optional<float> noticeAt;  // world seconds; none once sent (or without a notice)
    };

    void Join(Member& member, const Avatar& record, Outbox& out);
    void Relay(Member& member, const request::Position& pose, Outbox& out);
    void Leave(int connectionId, bool echo, Outbox& out);
    void Grab(std::int32_t id, std::int32_t index, const Avatar& by,
              const std::shared_ptr<gameservers::Connection>& to, Outbox& out);
    void AdvancePackets(float seconds, Outbox& out);
    void SendNotices(Outbox& out);
    void BotsAct(Outbox& out);
    // To every joined member but `except`.
    void Broadcast(const net::Bytes& message, int except, Outbox& out) const;
    void Log(const std::string& line) const;

    WorldOptions options_;
    gameservers::ServerLog log_;
    std::int32_t nextPlayerId_ = 1;
    std::int32_t nextStart_ = 0;
    std::map<int, Member> members_;  // by connection id
    PartnerBots bots_;
    PartnerPackets packets_;
    float now_ = 0;  // world seconds, by the ticks
    float nextBotGrab_ = 0;
    float nextBotChat_ = 0;
    std::size_t botTurn_ = 0;
};

}  // namespace partnerserver
