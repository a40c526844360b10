#include "standins/gameservers/cycling/CyclingServer.h"

namespace cyclingserver {

CyclingServer::CyclingServer(CyclingOptions options)
    : now_(std::move(options.now)),
      rooms_(options.simulation, [this](const std::string& line) { server_.Log(line); }),
      server_({.host = options.host,
               .port = options.port,
               .idleLimit = std::chrono::duration_cast<std::chrono::milliseconds>(kIdleLimit),
               .log = options.log},
              {.read = ReadClientMessage,
               .open =
                   [this](const std::shared_ptr<gameservers::Connection>& connection) {
                       rooms_.Open(connection);
                       return Outbox{};
                   },
               .handle =
                   [this](int connection, const ClientMessage& message) {
                       return rooms_.Handle(connection, message, now_());
                   },
               .ends =
                   [](const ClientMessage& message) {
                       return std::holds_alternative<request::Disconnect>(message);
                   },
               .close = [this](int connection) { return rooms_.Close(connection, now_()); },
               .tick = [this] { return rooms_.Tick(now_()); }}) {}

bool CyclingServer::Start() {
    return server_.Start();
}

void CyclingServer::Stop() {
    server_.Stop();
}

}  // namespace cyclingserver
