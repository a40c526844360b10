#pragma once
// The sessions a stand-in game server keeps of its connections, by connection id (each session
// has its `connection`): one begins with its connection, and every turn of the rules is a turn of
// one session.

#include <map>
#include <memory>
#include <utility>

#include "standins/gameservers/common/Connection.h"
#include "standins/gameservers/common/Outbox.h"

namespace gameservers {

template <class Session>
void OpenSession(std::map<int, Session>& sessions, std::shared_ptr<Connection> connection) {
    const int id = connection->id();
    sessions[id].connection = std::move(connection);
}

// What `turn(session, out)` sends for the session of that connection; nothing when it has none
// (its connection has ended).
template <class Session, class Turn>
[[nodiscard]] Outbox InSession(std::map<int, Session>& sessions, int connection, Turn&& turn) {
    Outbox out;
    const auto found = sessions.find(connection);
    if (found != sessions.end())
        turn(found->second, out);
    return out;
}

}  // namespace gameservers
