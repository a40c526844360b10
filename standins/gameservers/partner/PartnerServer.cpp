/*
 * Joins PartnerWorld's rules to a ticked server: connections, messages, closings and ticks go to
 * world_, and the outboxes it returns go back to server_. The world's log lines take the opposite
 * way, through server_.Log.
 */
#include "standins/gameservers/partner/PartnerServer.h"

namespace partnerserver {

PartnerServer::PartnerServer(PartnerOptions options)
    : world_({.bots = options.bots,
              .notice = options.notice,
              .noticeDelay = options.noticeDelay,
              .packets = options.packets,
              .botGrabPeriod = options.botGrabPeriod,
              .botChatPeriod = options.botChatPeriod},
             [this](const std::string& line) { server_.Log(line); }),
      server_(
          {.host = options.host, .port = options.port, .log = options.log},
          {.read = ReadClientMessage,
           .open =
               [this](const std::shared_ptr<gameservers::Connection>& connection) {
                   return world_.Open(connection);
               },
           .handle = [this](int connection,
                            const ClientMessage& message) { return world_.Handle(connection, message); },
           .close = [this](int connection) { return world_.Close(connection); },
           .tick = [this] { return world_.Tick(gameservers::TickedServer<ClientMessage>::kTickSeconds); }}) {}

bool PartnerServer::Start() {
    return server_.Start();
}

void PartnerServer::Stop() {
    server_.Stop();
}

bool PartnerServer::Reset(std::int32_t playerId) {
    // The lock covers just the lookup. The shared pointer keeps the connection alive for the reset
    // even if the world drops its member in between.
    const std::shared_ptr<gameservers::Connection> connection =
        server_.Locked([&] { return world_.ConnectionOf(playerId); });
    if (!connection)
        return false;
    connection->Reset();
    return true;
}

std::vector<Avatar> PartnerServer::bots() {
    // The lambda returns by value, so the list is copied while the lock is held.
    return server_.Locked([&] { return world_.bots(); });
}

}  // namespace partnerserver
