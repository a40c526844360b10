#include "standins/gameservers/roomrace/RoomRaceServer.h"

namespace roomraceserver {

RoomRaceServer::RoomRaceServer(RoomRaceOptions options)
    : rooms_(options.simulatedRowers, [this](const std::string& line) { server_.Log(line); }),
      server_({.host = options.host, .port = options.port, .log = options.log},
              {.read = ReadClientMessage,
               .open =
                   [this](const std::shared_ptr<gameservers::Connection>& connection) {
                       rooms_.Open(connection);
                       return Outbox{};
                   },
               .handle =
                   [this](int connection, const ClientMessage& message) {
                       return rooms_.Handle(connection, message, Clock::now());
                   },
               .ends =
                   [](const ClientMessage& message) {
                       return std::holds_alternative<request::Disconnect>(message);
                   },
               .close = [this](int connection) { return rooms_.Close(connection); },
               .tick = [this] { return rooms_.Tick(Clock::now()); }}) {}

bool RoomRaceServer::Start() {
    return server_.Start();
}

void RoomRaceServer::Stop() {
    server_.Stop();
}

}  // namespace roomraceserver
