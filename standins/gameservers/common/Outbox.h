#pragma once
// What one turn of a stand-in game server's rules sends: whole messages to connections, in order.

#include <memory>
#include <vector>

#include "net/Bytes.h"
#include "standins/gameservers/common/Connection.h"

namespace gameservers {

struct Outgoing {
    std::shared_ptr<Connection> to;
    net::Bytes message;
};
// The server writes it while it still holds its lock, so that every client sees one order.
using Outbox = std::vector<Outgoing>;

}  // namespace gameservers
