#include "standins/gameservers/scenic/ScenicServer.h"

namespace scenicserver {

ScenicServer::ScenicServer(ScenicOptions options)
    : server_({.host = options.host, .port = options.port, .log = options.log}),
      rides_(options.simulatedRiders, [this](const std::string& line) { server_.Log(line); }) {}

ScenicServer::~ScenicServer() {
    Stop();
}

bool ScenicServer::Start() {
    if (!server_.Start([this](const std::shared_ptr<gameservers::Connection>& c) { Serve(c); }))
        return false;
    ticker_ = std::thread([this, stop = stop_.get_token()] { TickLoop(stop); });
    return true;
}

void ScenicServer::Stop() {
    stop_.request_stop();
    if (ticker_.joinable())
        ticker_.join();
    server_.Stop();
}

void ScenicServer::Deliver(const Outbox& out) {
    for (const Outgoing& message : out) message.to->Send(message.message);
}

void ScenicServer::Serve(const std::shared_ptr<gameservers::Connection>& connection) {
    {
        std::lock_guard lock(ridesMutex_);
        rides_.Open(connection);
    }
    const std::string end = connection->ReadMessages([&](std::int32_t code, net::FieldReader& fields) {
        const auto message = ReadClientMessage(code, fields);
        if (!message)
            return;
        std::lock_guard lock(ridesMutex_);
        // Sent under the lock, so that every rider sees a scene's messages in one order.
        Deliver(rides_.Handle(connection->id(), *message));
    });
    server_.Log("connection " + std::to_string(connection->id()) + " ended: " + end);
    std::lock_guard lock(ridesMutex_);
    Deliver(rides_.Close(connection->id()));
}

void ScenicServer::TickLoop(const std::stop_token& stop) {
    const float seconds = std::chrono::duration<float>(kTick).count();
    std::unique_lock wait(tickMutex_);
    while (!tickWait_.wait_for(wait, stop, kTick, [] { return false; }) && !stop.stop_requested()) {
        std::lock_guard lock(ridesMutex_);
        Deliver(rides_.Tick(seconds, Clock::now()));
    }
}

}  // namespace scenicserver
