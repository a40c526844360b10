/*
 * Connects the room rules to the ticked TCP server: its callbacks pass messages, closed
 * connections and ticks to the rooms with the current time.
 */
#include "standins/gameservers/roomrace/RoomRaceServer.h"

namespace roomraceserver {

// The rooms are built before server_, so their log callback may run only once construction is
// over; the RoomRaceRooms constructor just stores it.
RoomRaceServer::RoomRaceServer(RoomRaceOptions options)
    : rooms_(options.simulatedRowers, [this](const std::string& line) { server_.Log(line); }),
      server_({.host = options.host, .port = options.port, .log = options.log},
              {.read = ReadClientMessage,
               .open = gameservers::OpenQuietly(rooms_),
               .handle =
                   [this](int connection, const ClientMessage& message) {
                       return rooms_.Handle(connection, message, Clock::now());
                   },
               .ends = gameservers::EndsWith<request::Disconnect>(),
               .close = [this](int connection) { return rooms_.Close(connection); },
               .tick = [this] { return rooms_.Tick(Clock::now()); }}) {}

bool RoomRaceServer::Start() {
    return server_.Start();
}

void RoomRaceServer::Stop() {
    server_.Stop();
}

}  // namespace roomraceserver
