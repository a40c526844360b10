#pragma once
// The shell of a stand-in game server: its rules behind a TCP server, with a tick thread that
// moves the simulated players ten times a second. Every connection's messages are read on its own
// thread; the rules then run under one lock (a message's turn, a connection's start and end, a
// tick), and what a turn sends is written before the lock is let go, so that every client sees
// the messages in one order.
//
//   TickedServer<ClientMessage> server(options, {.read = ReadClientMessage, .open = ..., ...});
//   if (!server.Start()) ...;
//   ... server.port() ...

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>
#include <variant>

#include "net/FieldReader.h"
#include "standins/gameservers/common/Connection.h"
#include "standins/gameservers/common/Outbox.h"
#include "standins/gameservers/common/TcpServer.h"

namespace gameservers {

// A server's rules as the shell calls them; all but `read` run under the server's lock.
template <class Message>
struct ServerRules {
    // The fields of the message whose code was just read; none when they cannot be read whole.
    std::function<std::optional<Message>(std::int32_t code, net::FieldReader& fields)> read;
    // A connection begins.
    std::function<Outbox(const std::shared_ptr<Connection>& connection)> open;
    // A message of that connection.
    std::function<Outbox(int connection, const Message& message)> handle;
    // Whether the server closes the connection once the message's turn is sent (empty: never).
    std::function<bool(const Message& message)> ends = nullptr;
    // The connection is over.
    std::function<Outbox(int connection)> close;
    std::function<Outbox()> tick;
};

// The `open` of rules whose sessions begin without a message: `rules.Open(connection)`.
template <class Rules>
[[nodiscard]] auto OpenQuietly(Rules& rules) {
    return [&rules](const std::shared_ptr<Connection>& connection) {
        rules.Open(connection);
        return Outbox{};
    };
}

// The `ends` of a protocol whose message `Ending` (its disconnect) ends the connection.
template <class Ending>
[[nodiscard]] auto EndsWith() {
    return [](const auto& message) { return std::holds_alternative<Ending>(message); };
}

template <class Message>
class TickedServer {
public:
    static constexpr auto kTick = std::chrono::milliseconds(100);
    static constexpr float kTickSeconds = std::chrono::duration<float>(kTick).count();

    TickedServer(ServerOptions options, ServerRules<Message> rules)
        : server_(std::move(options)), rules_(std::move(rules)) {}
    ~TickedServer() { Stop(); }
    TickedServer(const TickedServer&) = delete;
    TickedServer& operator=(const TickedServer&) = delete;

    // False, with a log line, when the address cannot be bound.
    [[nodiscard]] bool Start() {
        if (!server_.Start([this](const std::shared_ptr<Connection>& c) { Serve(c); }))
            return false;
        ticker_ = std::thread([this, stop = stop_.get_token()] { TickLoop(stop); });
        return true;
    }

    // Closes every connection and joins every thread.
    void Stop() {
        stop_.request_stop();
        if (ticker_.joinable())
            ticker_.join();
        server_.Stop();
    }

    [[nodiscard]] int port() const { return server_.port(); }
    // Writes one line to the server's log (any thread).
    void Log(const std::string& line) const { server_.Log(line); }

    // Runs `use` under the lock the rules run under, for a look at their state from outside.
    template <class Use>
    auto Locked(Use&& use) {
        std::lock_guard lock(rulesMutex_);
        return use();
    }

private:
    static void Deliver(const Outbox& out) {
        for (const Outgoing& message : out) message.to->Send(message.message);
    }

    void Serve(const std::shared_ptr<Connection>& connection) {
        {
            std::lock_guard lock(rulesMutex_);
            Deliver(rules_.open(connection));
        }
        const std::string end = connection->ReadMessages([&](std::int32_t code, net::FieldReader& fields) {
            const std::optional<Message> message = rules_.read(code, fields);
            if (!message)
                return;
            std::lock_guard lock(rulesMutex_);
            Deliver(rules_.handle(connection->id(), *message));
            if (rules_.ends && rules_.ends(*message))
                connection->Close();
        });
        server_.Log("connection " + std::to_string(connection->id()) + " ended: " + end);
        std::lock_guard lock(rulesMutex_);
        Deliver(rules_.close(connection->id()));
    }

    void TickLoop(const std::stop_token& stop) {
        std::unique_lock wait(tickMutex_);
        while (!tickWait_.wait_for(wait, stop, kTick, [] { return false; }) && !stop.stop_requested()) {
            std::lock_guard lock(rulesMutex_);
            Deliver(rules_.tick());
        }
    }

    TcpServer server_;
    const ServerRules<Message> rules_;
    std::mutex rulesMutex_;  // held while the rules run
    std::stop_source stop_;
    std::mutex tickMutex_;
    std::condition_variable_any tickWait_;
    std::thread ticker_;
};

}  // namespace gameservers
