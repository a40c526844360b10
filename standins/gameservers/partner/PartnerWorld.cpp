/*
 * Holds the rules of the shared world: who is in it, what each message causes, and what happens as
 * time passes. Open, Handle, Close and Tick send nothing themselves but return an Outbox of
 * messages with their connections, in sending order. A connection becomes a member in Open, yet
 * receives broadcasts only after its user list has passed through Join. Members, simulated users
 * and red packets share one clock, now_, which Tick alone moves. Nothing here locks, so the caller
 * must run one call at a time.
 */
#include "standins/gameservers/partner/PartnerWorld.h"

#include <array>

#include "games/online/partner/PartnerWorldTables.h"

namespace partnerserver {

namespace {

constexpr std::array<const char*, 4> kBotLines{"大家好！", "今天天气不错，一起运动吧", "红包来了，冲呀！",
                                               "加油，再坚持一下"};

}  // namespace

// The simulated users draw their ids from nextPlayerId_ first, and connections continue the same
// sequence. options_ and nextPlayerId_ must therefore be declared before bots_. The later
// initializers read options_ because the parameter has been moved from.
PartnerWorld::PartnerWorld(WorldOptions options, gameservers::ServerLog log)
    : options_(std::move(options)),
      log_(std::move(log)),
      bots_(options_.bots, nextPlayerId_),
      packets_(options_.packets, options_.seed),
      nextBotGrab_(options_.botGrabPeriod),
      nextBotChat_(options_.botChatPeriod) {}

void PartnerWorld::Log(const std::string& line) const {
    if (log_)
        log_(line);
}

Outbox PartnerWorld::Open(const std::shared_ptr<gameservers::Connection>& connection) {
    Member& member = members_[connection->id()];
    member.connection = connection;
    member.avatar.playerId = nextPlayerId_++;
    // At once: a user placed while offline sends no 1001 and must still learn its id.
    return {{connection, PartnerWire::PlayerId(member.avatar.playerId)}};
}

Outbox PartnerWorld::Handle(int connectionId, const ClientMessage& message) {
    Outbox out;
    const auto found = members_.find(connectionId);
    // A connection that has quit is no longer a member, so whatever it still sends has no effect.
    if (found == members_.end())
        return out;
    Member& member = found->second;
    std::visit(
        [&](const auto& request) {
            using R = std::decay_t<decltype(request)>;
            if constexpr (std::is_same_v<R, request::HeartPacket>) {
                out.push_back({member.connection, PartnerWire::HeartPacket()});
            } else if constexpr (std::is_same_v<R, request::InGame>) {
                // Start points are handed out in turn from 0 and wrap at kSmallestStartGroup, so
                // the number stays below that size.
                const auto start = static_cast<std::int32_t>(static_cast<std::size_t>(nextStart_++) %
                                                             partner::world::kSmallestStartGroup);
                out.push_back({member.connection, PartnerWire::StartPoint(start)});
            } else if constexpr (std::is_same_v<R, request::UserList>) {
                Join(member, request.avatar, out);
            } else if constexpr (std::is_same_v<R, request::Position>) {
                Relay(member, request, out);
            } else if constexpr (std::is_same_v<R, request::QuitGame>) {
                // Leave erases the member, so `member` must not be used after this call.
                Leave(connectionId, true, out);
            } else if constexpr (std::is_same_v<R, request::Message>) {
                // The sender gets its own line back as well, provided it has joined; -1 leaves
                // nobody out.
                Broadcast(PartnerWire::Message(request.username, request.text), -1, out);
            } else if constexpr (std::is_same_v<R, request::RedPacketsInfo>) {
                out.push_back({member.connection,
                               PartnerWire::RedPacketsInfo(packets_.countdown(), packets_.packets())});
            } else if constexpr (std::is_same_v<R, request::GrabRedPacket>) {
                Grab(request.id, request.index, member.avatar, member.connection, out);
            } else if constexpr (std::is_same_v<R, request::Unknown>) {
                Log("connection " + std::to_string(connectionId) + ": unknown command " +
                    std::to_string(request.code));
            }
        },
        message);
    return out;
}

void PartnerWorld::Join(Member& member, const Avatar& record, Outbox& out) {
    // The earlier connection is told but stays a member until it quits or closes.
    for (auto& [id, other] : members_)
        if (&other != &member && other.joined && other.avatar.userid == record.userid) {
            Log("user " + std::to_string(record.userid) + " logged in again; telling the earlier connection");
            out.push_back({other.connection, PartnerWire::OtherLogin()});
        }
    // The record's own player id is 0, so the assigned one is saved before the whole avatar is
    // overwritten.
    const std::int32_t playerId = member.avatar.playerId;
    Log("player " + std::to_string(playerId) + " joined as user " + std::to_string(record.userid));
    member.avatar = record;
    member.avatar.playerId = playerId;
    member.joined = true;
    if (!options_.notice.empty())
        member.noticeAt = now_ + options_.noticeDelay;
    Broadcast(PartnerWire::AddUser(member.avatar), member.connection->id(), out);
    // After the 1004: the client has emptied its list before these arrive.
    for (const auto& [id, other] : members_)
        if (&other != &member && other.joined)
            out.push_back({member.connection, PartnerWire::AddUser(other.avatar)});
    for (const Avatar& bot : bots_.avatars()) out.push_back({member.connection, PartnerWire::AddUser(bot)});
    // A user who comes in during a batch sees its packets too.
    if (packets_.batchId() > 0)
        out.push_back(
            {member.connection, PartnerWire::RedPacketsInfo(packets_.countdown(), packets_.packets())});
}

// The pose is stored even before the user joins, though Join then replaces it with that of the
// record. The model is left as it was, since the request has none.
void PartnerWorld::Relay(Member& member, const request::Position& pose, Outbox& out) {
    member.avatar.position = pose.position;
    member.avatar.rotation = pose.rotation;
    member.avatar.animation = pose.animation;
    if (member.joined)
        Broadcast(PartnerWire::Position(member.avatar), member.connection->id(), out);
}

void PartnerWorld::Leave(int connectionId, bool echo, Outbox& out) {
    const auto found = members_.find(connectionId);
    if (found == members_.end())
        return;
    // Built before the erase, while the player id is still at hand.
    const net::Bytes quit = PartnerWire::QuitGame(found->second.avatar.playerId);
    Broadcast(quit, connectionId, out);
    // The broadcast skips the leaving connection, so a client that asked to quit gets its
    // confirmation here. A closed connection gets none.
    if (echo)
        out.push_back({found->second.connection, quit});
    members_.erase(found);
}

Outbox PartnerWorld::Close(int connectionId) {
    Outbox out;
    // After a quit the member is already gone, so closing the connection does not announce the
    // departure twice.
    Leave(connectionId, false, out);
    return out;
}

// The order matters: packets advance before the simulated users act, so a grab in this tick refers
// to a batch whose announcement is already in the outbox.
Outbox PartnerWorld::Tick(float seconds) {
    Outbox out;
    now_ += seconds;
    bots_.Advance(seconds);
    for (const Avatar& bot : bots_.avatars()) Broadcast(PartnerWire::Position(bot), -1, out);
    AdvancePackets(seconds, out);
    SendNotices(out);
    BotsAct(out);
    return out;
}

void PartnerWorld::AdvancePackets(float seconds, Outbox& out) {
    const PartnerPackets::Step step = packets_.Advance(seconds);
    // Clients hear the end of the old batch before the new one. The first batch has no predecessor
    // and sends the packet list alone.
    if (step.ended)
        Broadcast(PartnerWire::TimeUp(), -1, out);
    if (step.started) {
        Log("red-packet batch " + std::to_string(packets_.batchId()) + " of " +
            std::to_string(packets_.packets().size()));
        Broadcast(PartnerWire::RedPacketsInfo(packets_.countdown(), packets_.packets()), -1, out);
    }
}

void PartnerWorld::Grab(std::int32_t id, std::int32_t index, const Avatar& by,
                        const std::shared_ptr<gameservers::Connection>& to, Outbox& out) {
    if (!packets_.Grab(id, index)) {
        // `to` is null for simulated users, who have nobody to tell of a failure.
        if (to)
            out.push_back({to, PartnerWire::GrabFail()});
        return;
    }
    Log("player " + std::to_string(by.playerId) + " took red packet " + std::to_string(index) + " of batch " +
        std::to_string(id));
    Broadcast(PartnerWire::GrabSuccess(index, by.playerId, by.username), -1, out);
}

void PartnerWorld::SendNotices(Outbox& out) {
    for (auto& [id, member] : members_)
        if (member.noticeAt && now_ >= *member.noticeAt) {
            out.push_back({member.connection, PartnerWire::Notice(options_.notice)});
            // Clearing the time makes the notice go out once per join.
            member.noticeAt.reset();
        }
}

void PartnerWorld::BotsAct(Outbox& out) {
    const auto& bots = bots_.avatars();
    if (bots.empty())
        return;
    if (now_ >= nextBotGrab_) {
        // The next turn counts from now, so missed periods are not made up. It is set even when no
        // packet is free, and then botTurn_ stays put.
        nextBotGrab_ = now_ + options_.botGrabPeriod;
        if (const auto index = packets_.AnyFree())
            Grab(packets_.batchId(), *index, bots[botTurn_++ % bots.size()], nullptr, out);
    }
    if (now_ >= nextBotChat_) {
        nextBotChat_ = now_ + options_.botChatPeriod;
        const Avatar& bot = bots[botTurn_++ % bots.size()];
        Broadcast(PartnerWire::Message(bot.username, kBotLines[botTurn_ % kBotLines.size()]), -1, out);
    }
}

void PartnerWorld::Broadcast(const net::Bytes& message, int except, Outbox& out) const {
    for (const auto& [id, member] : members_)
        if (id != except && member.joined)
            out.push_back({member.connection, message});
}

std::shared_ptr<gameservers::Connection> PartnerWorld::ConnectionOf(std::int32_t playerId) const {
    // Also finds members that have not joined yet. Simulated users have ids but no connection, so
    // theirs give null.
    for (const auto& [id, member] : members_)
        if (member.avatar.playerId == playerId)
            return member.connection;
    return nullptr;
}

}  // namespace partnerserver
