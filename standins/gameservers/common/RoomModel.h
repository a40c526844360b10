#pragma once
// The room model the stand-in room servers share (the rowing room races and the cycling rooms):
// a room's members kept in seat order, each the member of a connection or a simulated one
// (connection 0), and the messages to them. A room's rules (who may start it, when it closes)
// stay with its server.

#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

#include "net/Bytes.h"
#include "standins/gameservers/common/Outbox.h"

namespace gameservers {

// Seats the member after every member of a lower or the same seat.
template <class Member>
void Seat(std::vector<Member>& members, Member member) {
    const auto after =
        std::find_if(members.begin(), members.end(), [&](const Member& m) { return m.seat > member.seat; });
    members.insert(after, std::move(member));
}

// The lowest seat that no member takes.
template <class Member>
[[nodiscard]] std::int32_t FreeSeat(const std::vector<Member>& members) {
    std::int32_t seat = 0;
    while (std::any_of(members.begin(), members.end(), [seat](const Member& m) { return m.seat == seat; }))
        ++seat;
    return seat;
}

// The member of that connection, or none.
template <class Member>
[[nodiscard]] Member* MemberOn(std::vector<Member>& members, int connection) {
    const auto found = std::find_if(members.begin(), members.end(),
                                    [connection](const Member& m) { return m.connection == connection; });
    return found == members.end() ? nullptr : &*found;
}

// The protocol's codes of the refusals to join a room.
struct JoinRefusals {
    std::int32_t fail = 0;  // not logged in, or in that room already
    std::int32_t notExist = 0;
    std::int32_t started = 0;
    std::int32_t full = 0;
};

// Why the session may not join that room (none when it is in no room); 0 when it may.
template <class Session, class Room>
[[nodiscard]] std::int32_t JoinRefusal(const Session& session, const Room* room, const JoinRefusals& codes) {
    if (!session.loggedIn || (room && session.roomid == room->id))
        return codes.fail;
    if (!room)
        return codes.notExist;
    if (room->racing)
        return codes.started;
    if (static_cast<std::int32_t>(room->members.size()) >= room->maxPeople)
        return codes.full;
    return 0;
}

template <class Room>
[[nodiscard]] Room* FindRoom(std::vector<Room>& rooms, std::int32_t id) {
    const auto found = std::find_if(rooms.begin(), rooms.end(), [id](const Room& r) { return r.id == id; });
    return found == rooms.end() ? nullptr : &*found;
}

// The message to every member with a connection (`sessions` by connection id, each with its
// `connection`).
template <class Member, class Session>
void ToMembers(const std::vector<Member>& members, const std::map<int, Session>& sessions,
               const net::Bytes& message, Outbox& out) {
    for (const Member& member : members) {
        if (member.connection == 0)
            continue;
        const auto session = sessions.find(member.connection);
        if (session != sessions.end())
            out.push_back({session->second.connection, message});
    }
}

}  // namespace gameservers
