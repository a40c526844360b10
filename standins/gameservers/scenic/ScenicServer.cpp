/*
 * Connects the ride rules to the ticked TCP server through callbacks and leaves starting and
 * stopping to that server.
 */
#include "standins/gameservers/scenic/ScenicServer.h"

namespace scenicserver {

ScenicServer::ScenicServer(ScenicOptions options)
    : rides_(options.simulatedRiders, [this](const std::string& line) { server_.Log(line); }),
      server_({.host = options.host, .port = options.port, .log = options.log},
              {.read = ReadClientMessage,
               .open = gameservers::OpenQuietly(rides_),
               .handle = [this](int connection,
                                const ClientMessage& message) { return rides_.Handle(connection, message); },
               .close = [this](int connection) { return rides_.Close(connection); },
               .tick =
                   [this] {
                       // Movement advances by a fixed step, while chat times follow the real
                       // clock.
                       return rides_.Tick(gameservers::TickedServer<ClientMessage>::kTickSeconds,
                                          Clock::now());
                   }}) {}

bool ScenicServer::Start() {
    return server_.Start();
}

void ScenicServer::Stop() {
    server_.Stop();
}

}  // namespace scenicserver
