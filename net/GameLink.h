#pragma once
// The connection machinery that every game-server client shares (the rowing and cycling room
// races, the scenic ride, the partner world): a receive thread that connects, announces the
// client, reads one message after another and reconnects after a pause while the server cannot
// be reached; a heartbeat timer thread; sends serialised on the socket; and an end that wakes
// every wait, shuts the socket and joins both threads. GameClientCore puts a family's decoder,
// effect table and hand-over queue on top.
//
// Failures, in the rules the clients share: the end of the stream or a command code of 0 is the
// server closing the connection (reconnect, or end for good where the family says so); a failed
// read of a command code counts, and `readFailuresToClose` of them in a row close the connection;
// a message whose fields cannot all be read whole loses the framing: nothing of it is handed
// over, and the connection is closed and made anew.
//
// Threads: StartClient, RestartClient, EndClient and SetConnectMessage on the main thread; Send
// from any thread.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "net/ByteSource.h"
#include "net/Bytes.h"
#include "net/FieldReader.h"
#include "net/TcpSocket.h"

namespace net {

struct GameClientSettings {
    std::string tag = "net";  // the family's log tag
    std::string host;         // dotted IPv4 address; empty when the name could not be resolved
    int port = 0;
    std::chrono::milliseconds retryPeriod{3000};  // pause after a failed connection attempt
    std::chrono::milliseconds heartbeatPeriod{10000};
    Bytes heartbeat;   // sent every period while connected
    Bytes disconnect;  // sent once by EndClient while connected; empty: nothing
    int readFailuresToClose = 4;
    bool reconnectAfterServerClose = true;
    // Chooses the announcement on the receive thread right after each connect, in place of the
    // one SetConnectMessage last gave (a family whose announcement depends on a flag that can
    // change between two drains). It must read only what is safe to read from that thread.
    std::function<Bytes()> chooseConnectMessage;
    // A connection made while the connect message is empty (the family has nothing to announce,
    // no user is logged in) is closed again and counts as a failed attempt.
    bool announcementRequired = false;
};

class GameLink {
public:
    // Reads the fields of the message whose code was just read (receive thread); returns true when
    // the connection is to be closed after it. A read that fails is seen by the link in `fields`.
    using ReadMessage =
        std::function<bool(std::int32_t code, FieldReader& fields, const std::stop_token& stop)>;

    GameLink(GameClientSettings settings, ReadMessage readMessage);
    // Ends the client (EndClient) if that has not happened.
    ~GameLink();
    GameLink(const GameLink&) = delete;
    GameLink& operator=(const GameLink&) = delete;

    // Starts a new receive thread (the heartbeat timer once), unless a receive loop runs already
    // or the client has ended. A receive thread of an earlier start that has not begun by now ends
    // without reading when it does, so that at most one receive loop ever runs.
    void StartClient();
    // Starts again when the receive thread of the last start has not begun; true when it did.
    bool RestartClient();
    // Once: stops both threads, sends the disconnect message while connected, shuts the socket so
    // that a blocked read returns, and joins every thread before it returns.
    void EndClient();
    // The announcement sent after every successful connect; empty: none.
    void SetConnectMessage(Bytes message);

    // Writes one whole message while connected; false (and nothing written) otherwise.
    bool Send(std::span<const std::uint8_t> message);
    // The heartbeat, unless the client has ended; only while connected.
    void SendHeartbeat();

    [[nodiscard]] bool connected() const;
    [[nodiscard]] bool startThread() const { return startThread_; }
    [[nodiscard]] bool threadEnd() const { return threadEnd_; }
    // Consecutive failures: failed connection attempts, or failed reads of a command code.
    [[nodiscard]] int socketCount() const { return socketCount_; }
    // Successful connects so far (a family that must announce itself anew per connection compares it).
    [[nodiscard]] long connections() const { return connections_; }
    [[nodiscard]] const GameClientSettings& settings() const { return settings_; }

private:
    void ReceiveLoop(std::uint64_t generation, const std::stop_token& stop);
    bool Begin(std::uint64_t generation);
    void Connect(const std::stop_token& stop);
    enum class Held { Ending, Announced, Unannounced };
    // Holds the new connection and sends the announcement on it before any other message.
    Held Hold(const std::shared_ptr<TcpSocket>& socket, const std::stop_token& stop);
    [[nodiscard]] Bytes ConnectMessage();
    // A connect message is required and there is none to send.
    bool AnnouncementMissing();
    void ReadOne(const std::stop_token& stop);
    void ServerClosed();
    void Drop();
    void HeartbeatLoop(const std::stop_token& stop);
    void Pause(std::chrono::milliseconds length, const std::stop_token& stop);
    bool SendLocked(std::span<const std::uint8_t> message);
    [[nodiscard]] std::shared_ptr<TcpSocket> held() const;

    const GameClientSettings settings_;
    const ReadMessage readMessage_;

    std::stop_source stop_;
    std::atomic<bool> threadEnd_{false};
    std::atomic<bool> startThread_{false};
    std::atomic<bool> serverEnded_{false};
    std::atomic<int> socketCount_{0};
    std::atomic<long> connections_{0};

    std::mutex beginMutex_;
    std::uint64_t generation_ = 0;  // of the last start; guarded by beginMutex_

    std::mutex sendMutex_;
    mutable std::mutex socketMutex_;
    std::shared_ptr<TcpSocket> socket_;  // the connection this client holds; guarded by socketMutex_
    std::mutex connectMutex_;
    Bytes connectMessage_;  // guarded by connectMutex_
    std::mutex pauseMutex_;
    std::condition_variable_any pause_;

    // The receive thread's own reading state (one receive loop runs at a time).
    std::shared_ptr<TcpSocket> reading_;
    std::unique_ptr<SocketSource> source_;

    std::vector<std::thread> receiveThreads_;  // main thread
    std::thread heartbeat_;                    // main thread
};

}  // namespace net
