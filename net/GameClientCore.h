#pragma once
// The one game-client core. A family's client is a configuration of it: the settings (port,
// retry period, heartbeat and disconnect messages, failure rules) and a protocol of four parts,
// one handler per packet type as the family's tables give them:
//
//   decode            receive thread: reads the fields of the message with that code into a
//                     Message (an unknown code yields the family's "no fields" message);
//   closesConnection  receive thread, optional: the message ends the connection at once (a
//                     DISCONNECT with the user's own id);
//   apply             main thread: the effect table, run for every message in arrival order when
//                     the client drains the queue, before the screens poll their flags;
//   connectMessage    main thread: the announcement after every connect, built from the family's
//                     state at each drain so that the receive thread never reads that state.

#include <functional>
#include <optional>
#include <utility>

#include "net/GameLink.h"
#include "net/HandOverQueue.h"

namespace net {

template <class Message>
class GameClientCore {
public:
    struct Protocol {
        std::function<std::optional<Message>(std::int32_t code, FieldReader& fields)> decode;
        std::function<bool(const Message&)> closesConnection;
        std::function<void(Message&)> apply;
        std::function<Bytes()> connectMessage;
    };

    GameClientCore(GameClientSettings settings, Protocol protocol)
        : protocol_(std::move(protocol)),
          link_(std::move(settings),
                [this](std::int32_t code, FieldReader& fields, const std::stop_token& stop) {
                    return Receive(code, fields, stop);
                }) {}

    void StartClient() {
        RefreshConnectMessage();
        link_.StartClient();
    }
    bool RestartClient() { return link_.RestartClient(); }
    void EndClient() { link_.EndClient(); }

    // Main thread, once per frame: applies what the receive thread handed over.
    void Drain() {
        for (Message& message : queue_.TakeAll()) protocol_.apply(message);
        RefreshConnectMessage();
    }

    bool Send(const Bytes& message) { return link_.Send(message); }
    [[nodiscard]] GameLink& link() { return link_; }
    [[nodiscard]] const GameLink& link() const { return link_; }
    [[nodiscard]] std::size_t waiting() const { return queue_.size(); }

private:
    bool Receive(std::int32_t code, FieldReader& fields, const std::stop_token& stop) {
        std::optional<Message> message = protocol_.decode(code, fields);
        if (!message || !fields.ok())
            return false;
        const bool closes = protocol_.closesConnection && protocol_.closesConnection(*message);
        queue_.Push(std::move(*message), stop);
        return closes;
    }

    void RefreshConnectMessage() {
        if (protocol_.connectMessage)
            link_.SetConnectMessage(protocol_.connectMessage());
    }

    Protocol protocol_;
    HandOverQueue<Message> queue_;
    // Last, so that it goes first: its end joins the receive thread before the queue goes.
    GameLink link_;
};

}  // namespace net
