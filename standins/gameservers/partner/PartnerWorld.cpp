#include "standins/gameservers/partner/PartnerWorld.h"

#include "games/online/partner/PartnerWorldTables.h"

namespace partnerserver {

PartnerWorld::PartnerWorld(int bots, gameservers::ServerLog log)
    : log_(std::move(log)), bots_(bots, nextPlayerId_) {}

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
    if (found == members_.end())
        return out;
    Member& member = found->second;
    std::visit(
        [&](const auto& request) {
            using R = std::decay_t<decltype(request)>;
            if constexpr (std::is_same_v<R, request::HeartPacket>) {
                out.push_back({member.connection, PartnerWire::HeartPacket()});
            } else if constexpr (std::is_same_v<R, request::InGame>) {
                const auto start = static_cast<std::int32_t>(static_cast<std::size_t>(nextStart_++) %
                                                             partner::world::kSmallestStartGroup);
                out.push_back({member.connection, PartnerWire::StartPoint(start)});
            } else if constexpr (std::is_same_v<R, request::UserList>) {
                Join(member, request.avatar, out);
            } else if constexpr (std::is_same_v<R, request::Position>) {
                Relay(member, request, out);
            } else if constexpr (std::is_same_v<R, request::QuitGame>) {
                Leave(connectionId, true, out);
            } else if constexpr (std::is_same_v<R, request::Unknown>) {
                Log("connection " + std::to_string(connectionId) + ": unknown command " +
                    std::to_string(request.code));
            } else {
                Log("connection " + std::to_string(connectionId) +
                    ": chat and red packets are not served here");
            }
        },
        message);
    return out;
}

void PartnerWorld::Join(Member& member, const Avatar& record, Outbox& out) {
    for (auto& [id, other] : members_)
        if (&other != &member && other.joined && other.avatar.userid == record.userid) {
            Log("user " + std::to_string(record.userid) + " logged in again; telling the earlier connection");
            out.push_back({other.connection, PartnerWire::OtherLogin()});
        }
    const std::int32_t playerId = member.avatar.playerId;
    Log("player " + std::to_string(playerId) + " joined as user " + std::to_string(record.userid));
    member.avatar = record;
    member.avatar.playerId = playerId;
    member.joined = true;
    Broadcast(PartnerWire::AddUser(member.avatar), member.connection->id(), out);
    // After the 1004: the client has emptied its list before these arrive.
    for (const auto& [id, other] : members_)
        if (&other != &member && other.joined)
            out.push_back({member.connection, PartnerWire::AddUser(other.avatar)});
    for (const Avatar& bot : bots_.avatars()) out.push_back({member.connection, PartnerWire::AddUser(bot)});
}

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
    const net::Bytes quit = PartnerWire::QuitGame(found->second.avatar.playerId);
    Broadcast(quit, connectionId, out);
    if (echo)
        out.push_back({found->second.connection, quit});
    members_.erase(found);
}

Outbox PartnerWorld::Close(int connectionId) {
    Outbox out;
    Leave(connectionId, false, out);
    return out;
}

Outbox PartnerWorld::Tick(float seconds) {
    Outbox out;
    bots_.Advance(seconds);
    for (const Avatar& bot : bots_.avatars()) Broadcast(PartnerWire::Position(bot), -1, out);
    return out;
}

void PartnerWorld::Broadcast(const net::Bytes& message, int except, Outbox& out) const {
    for (const auto& [id, member] : members_)
        if (id != except && member.joined)
            out.push_back({member.connection, message});
}

std::shared_ptr<gameservers::Connection> PartnerWorld::ConnectionOf(std::int32_t playerId) const {
    for (const auto& [id, member] : members_)
        if (member.avatar.playerId == playerId)
            return member.connection;
    return nullptr;
}

}  // namespace partnerserver
