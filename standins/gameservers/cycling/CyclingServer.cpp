#include "standins/gameservers/cycling/CyclingServer.h"

namespace cyclingserver {

CyclingServer::CyclingServer(CyclingOptions options)
    : now_(std::move(options.now)),
      server_({.host = options.host,
               .port = options.port,
               .idleLimit = std::chrono::duration_cast<std::chrono::milliseconds>(kIdleLimit),
               .log = options.log}),
      rooms_(options.simulation, [this](const std::string& line) { server_.Log(line); }) {}

CyclingServer::~CyclingServer() {
    Stop();
}

bool CyclingServer::Start() {
    if (!server_.Start([this](const std::shared_ptr<gameservers::Connection>& c) { Serve(c); }))
        return false;
    ticker_ = std::thread([this, stop = stop_.get_token()] { TickLoop(stop); });
    return true;
}

void CyclingServer::Stop() {
    stop_.request_stop();
    if (ticker_.joinable())
        ticker_.join();
    server_.Stop();
}

void CyclingServer::Deliver(const Outbox& out) {
    for (const gameservers::Outgoing& message : out) message.to->Send(message.message);
}

void CyclingServer::Serve(const std::shared_ptr<gameservers::Connection>& connection) {
    {
        std::lock_guard lock(roomsMutex_);
        rooms_.Open(connection);
    }
    const std::string end = connection->ReadMessages([&](std::int32_t code, net::FieldReader& fields) {
        const auto message = ReadClientMessage(code, fields);
        if (!message)
            return;
        std::lock_guard lock(roomsMutex_);
        // Sent under the lock, so that every member sees the room's messages in one order.
        Deliver(rooms_.Handle(connection->id(), *message, now_()));
        if (std::holds_alternative<request::Disconnect>(*message))
            connection->Close();
    });
    server_.Log("connection " + std::to_string(connection->id()) + " ended: " + end);
    std::lock_guard lock(roomsMutex_);
    Deliver(rooms_.Close(connection->id(), now_()));
}

void CyclingServer::TickLoop(const std::stop_token& stop) {
    std::unique_lock wait(tickMutex_);
    while (!tickWait_.wait_for(wait, stop, kTick, [] { return false; }) && !stop.stop_requested()) {
        std::lock_guard lock(roomsMutex_);
        Deliver(rooms_.Tick(now_()));
    }
}

}  // namespace cyclingserver
