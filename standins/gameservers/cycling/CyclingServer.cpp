/*
 * Joins the room rules to the TCP server. Each decoded message, closed connection and tick goes
 * into rooms_ with a time read from now_, and the Outbox returned goes back to the server.
 */
#include "standins/gameservers/cycling/CyclingServer.h"

namespace cyclingserver {

// The log callback handed to rooms_ uses server_, which is constructed after it, so rooms_ must
// not log from its own constructor.
CyclingServer::CyclingServer(CyclingOptions options)
    : now_(std::move(options.now)),
      rooms_(options.simulation, [this](const std::string& line) { server_.Log(line); }),
      server_({.host = options.host,
               .port = options.port,
               .idleLimit = std::chrono::duration_cast<std::chrono::milliseconds>(kIdleLimit),
               .log = options.log},
              {.read = ReadClientMessage,
               .open = gameservers::OpenQuietly(rooms_),
               .handle =
                   [this](int connection, const ClientMessage& message) {
                       return rooms_.Handle(connection, message, now_());
                   },
               .ends = gameservers::EndsWith<request::Disconnect>(),
               .close = [this](int connection) { return rooms_.Close(connection, now_()); },
               .tick = [this] { return rooms_.Tick(now_()); }}) {}

bool CyclingServer::Start() {
    return server_.Start();
}

void CyclingServer::Stop() {
    server_.Stop();
}

}  // namespace cyclingserver
