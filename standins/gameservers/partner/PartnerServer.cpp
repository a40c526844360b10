#include "standins/gameservers/partner/PartnerServer.h"

namespace partnerserver {

PartnerServer::PartnerServer(PartnerOptions options)
    : server_({.host = options.host, .port = options.port, .log = options.log}),
      world_({.bots = options.bots,
              .notice = options.notice,
              .noticeDelay = options.noticeDelay,
              .packets = options.packets,
              .botGrabPeriod = options.botGrabPeriod,
              .botChatPeriod = options.botChatPeriod},
             [this](const std::string& line) { server_.Log(line); }) {}

PartnerServer::~PartnerServer() {
    Stop();
}

bool PartnerServer::Start() {
    if (!server_.Start([this](const std::shared_ptr<gameservers::Connection>& c) { Serve(c); }))
        return false;
    ticker_ = std::thread([this, stop = stop_.get_token()] { TickLoop(stop); });
    return true;
}

void PartnerServer::Stop() {
    stop_.request_stop();
    if (ticker_.joinable())
        ticker_.join();
    server_.Stop();
}

bool PartnerServer::Reset(std::int32_t playerId) {
    std::shared_ptr<gameservers::Connection> connection;
    {
        std::lock_guard lock(worldMutex_);
        connection = world_.ConnectionOf(playerId);
    }
    if (!connection)
        return false;
    connection->Reset();
    return true;
}

std::vector<Avatar> PartnerServer::bots() {
    std::lock_guard lock(worldMutex_);
    return world_.bots();
}

void PartnerServer::Deliver(const Outbox& out) {
    for (const Outgoing& message : out) message.to->Send(message.message);
}

void PartnerServer::Serve(const std::shared_ptr<gameservers::Connection>& connection) {
    {
        std::lock_guard lock(worldMutex_);
        Deliver(world_.Open(connection));
    }
    const std::string end = connection->ReadMessages([&](std::int32_t code, net::FieldReader& fields) {
        const auto message = ReadClientMessage(code, fields);
        if (!message)
            return;
        std::lock_guard lock(worldMutex_);
        // Sent under the lock, so that every client sees the world's messages in one order.
        Deliver(world_.Handle(connection->id(), *message));
    });
    server_.Log("connection " + std::to_string(connection->id()) + " ended: " + end);
    std::lock_guard lock(worldMutex_);
    Deliver(world_.Close(connection->id()));
}

void PartnerServer::TickLoop(const std::stop_token& stop) {
    const float seconds = std::chrono::duration<float>(kTick).count();
    std::unique_lock wait(tickMutex_);
    while (!tickWait_.wait_for(wait, stop, kTick, [] { return false; }) && !stop.stop_requested()) {
        std::lock_guard lock(worldMutex_);
        Deliver(world_.Tick(seconds));
    }
}

}  // namespace partnerserver
