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
