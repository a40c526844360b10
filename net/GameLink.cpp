/*
 * Keeps one connection alive across a receive thread, a heartbeat thread and any number of
 * senders. The receive loop calls Connect while reading_ is empty and ReadOne while it is set;
 * Drop empties it, which leads back to Connect. Other threads reach the connection only through
 * held(), while reading_ and source_ belong to the receive thread until EndClient has joined it.
 * Where both locks are needed, sendMutex_ is taken before socketMutex_.
 */
#include "net/GameLink.h"

#include <limits>

#include "net/HostSocket.h"
#include "net/NetLog.h"

namespace net {
namespace {

// The failure count starts again at 0 instead of running over.
constexpr int kLastFailureCount = std::numeric_limits<std::int32_t>::max() - 1;

}  // namespace

GameLink::GameLink(GameClientSettings settings, ReadMessage readMessage)
    : settings_(std::move(settings)), readMessage_(std::move(readMessage)) {}

GameLink::~GameLink() {
    // The threads capture this, so they must be joined before the members go. After an earlier
    // EndClient this call does nothing.
    EndClient();
}

void GameLink::StartClient() {
    if (threadEnd_ || startThread_)
        return;  // ended for good, or a receive loop runs: at most one runs at a time
    socketCount_ = 0;
    std::uint64_t generation = 0;
    {
        std::lock_guard lock(beginMutex_);
        // Two starts before the first thread runs give generations 1 and 2; the first thread then
        // finds 1 != 2 in Begin and returns.
        generation = ++generation_;
        startThread_ = false;
    }
    receiveThreads_.emplace_back(
        [this, generation, stop = stop_.get_token()] { ReceiveLoop(generation, stop); });
    // Later starts keep the running timer; assigning over a joinable std::thread would terminate
    // the program.
    if (!heartbeat_.joinable())
        heartbeat_ = std::thread([this, stop = stop_.get_token()] { HeartbeatLoop(stop); });
}

bool GameLink::RestartClient() {
    if (threadEnd_ || startThread_)
        return false;
    StartClient();
    return true;
}

void GameLink::EndClient() {
    startThread_ = false;
    if (threadEnd_.exchange(true))
        return;
    // Requested before the socket is looked up below, so that a connection still being made is
    // turned away in Hold.
    stop_.request_stop();
    {
        std::lock_guard lock(sendMutex_);
        // Goes out before the shutdown, under the send lock so that it cannot land inside another
        // message.
        if (!settings_.disconnect.empty())
            SendLocked(settings_.disconnect);
    }
    // Wakes a receive thread blocked in a read; without this the join below could wait on the
    // server.
    if (const auto socket = held())
        socket->Shutdown();
    if (heartbeat_.joinable())
        heartbeat_.join();
    for (auto& thread : receiveThreads_) thread.join();
    receiveThreads_.clear();
    startThread_ = false;  // also when a thread began only while the client was ending
    // Only after the joins, since Drop resets reading_ and source_, which no lock guards.
    Drop();
}

void GameLink::SetConnectMessage(Bytes message) {
    std::lock_guard lock(connectMutex_);
    connectMessage_ = std::move(message);
}

bool GameLink::Send(std::span<const std::uint8_t> message) {
    std::lock_guard lock(sendMutex_);
    return SendLocked(message);
}

void GameLink::SendHeartbeat() {
    std::lock_guard lock(sendMutex_);
    // Checked under the send lock: EndClient sets the flag before it takes that lock, so no
    // heartbeat follows the disconnect message.
    if (!threadEnd_)
        SendLocked(settings_.heartbeat);
}

// The caller holds sendMutex_, which keeps messages whole on the stream.
bool GameLink::SendLocked(std::span<const std::uint8_t> message) {
    const auto socket = held();
    if (!socket || !HostSocket::IsConnected(socket.get()))
        return false;
    std::string error;
    if (socket->SendAll(message, error))
        return true;
    // Part of the message may be out: the stream can no longer be trusted. The receive thread
    // sees the shut socket and connects anew.
    NetLog::Warning(settings_.tag, "send failed, closing the connection: " + error);
    socket->Shutdown();
    return false;
}

bool GameLink::connected() const {
    const auto socket = held();
    return socket && HostSocket::IsConnected(socket.get());
}

// Returns a shared copy, so the socket outlives a Drop on another thread while the caller uses it.
std::shared_ptr<TcpSocket> GameLink::held() const {
    std::lock_guard lock(socketMutex_);
    return socket_;
}

bool GameLink::Begin(std::uint64_t generation) {
    std::lock_guard lock(beginMutex_);
    if (generation != generation_)
        return false;
    startThread_ = true;
    return true;
}

void GameLink::ReceiveLoop(std::uint64_t generation, const std::stop_token& stop) {
    if (!Begin(generation))
        return;  // a later start has taken this thread's place
    while (!stop.stop_requested() && !serverEnded_) {
        if (reading_)
            ReadOne(stop);
        else
            Connect(stop);
    }
}

void GameLink::Connect(const std::stop_token& stop) {
    auto socket = HostSocket::SocketConnection(settings_.host, settings_.port, stop);
    // With nothing to announce, the fresh connection is given up and control falls to the pause
    // and the failure count below.
    if (HostSocket::IsConnected(socket.get()) && AnnouncementMissing()) {
        HostSocket::ClearConnected(socket.get());
        socket->Shutdown();
    } else if (HostSocket::IsConnected(socket.get())) {
        const Held held = Hold(socket, stop);
        if (held == Held::Ending)
            return;
        ++connections_;
        socketCount_ = 0;
        // Returns without a pause, so the loop reads at once. An unsent announcement instead falls
        // through, and the count goes from 0 to 1.
        if (held == Held::Announced)
            return;
        NetLog::Warning(settings_.tag, "the connect message could not be sent");
        Drop();
    }
    Pause(settings_.retryPeriod, stop);
    // The count climbs to 2147483646 and the next failure makes it 0, so the addition cannot
    // overflow.
    socketCount_ = socketCount_ >= kLastFailureCount ? 0 : socketCount_ + 1;
}

GameLink::Held GameLink::Hold(const std::shared_ptr<TcpSocket>& socket, const std::stop_token& stop) {
    // Fetched before the locks are taken, so a chooseConnectMessage callback runs with neither of
    // them held.
    const Bytes announcement = ConnectMessage();
    // Senders see the socket as soon as it is held, so the send lock is taken first: the
    // announcement is the first message on the connection, and a message sent the moment the
    // client looks connected waits behind it (the server ignores a room request before it).
    std::lock_guard sending(sendMutex_);
    {
        std::lock_guard lock(socketMutex_);
        // Tested under the lock that held() takes: either EndClient finds the stored socket and
        // shuts it, or this test sees the stop and shuts it here.
        if (stop.stop_requested()) {
            HostSocket::ClearConnected(socket.get());
            socket->Shutdown();
            return Held::Ending;
        }
        socket_ = socket;
    }
    reading_ = socket;
    source_ = std::make_unique<SocketSource>(*socket);
    // An empty announcement counts as announced, with nothing sent.
    return announcement.empty() || SendLocked(announcement) ? Held::Announced : Held::Unannounced;
}

Bytes GameLink::ConnectMessage() {
    if (settings_.chooseConnectMessage)
        return settings_.chooseConnectMessage();
    std::lock_guard lock(connectMutex_);
    return connectMessage_;
}

bool GameLink::AnnouncementMissing() {
    std::lock_guard lock(connectMutex_);
    return settings_.announcementRequired && connectMessage_.empty();
}

void GameLink::ReadOne(const std::stop_token& stop) {
    // A new reader for each message, so a failure does not stick to the next one.
    FieldReader fields(*source_);
    const std::int32_t code = fields.Int();
    if (stop.stop_requested())
        return;  // the client is ending and has shut the socket
    // A failed Int() also returns 0, so the code counts as the server's 0 only while the reader is
    // ok.
    if (fields.status() == ReadStatus::Closed || (fields.ok() && code == 0)) {
        ServerClosed();
        return;
    }
    if (!fields.ok()) {
        ++socketCount_;
        // With a limit of 4, three failures in a row keep the connection and the fourth drops it;
        // one code read whole starts the count again.
        if (socketCount_ >= settings_.readFailuresToClose) {
            NetLog::Warning(settings_.tag, std::to_string(socketCount_.load()) +
                                               " failed reads in a row, closing the connection");
            Drop();
        }
        return;
    }
    socketCount_ = 0;
    const bool closeAfter = readMessage_(code, fields, stop);
    if (!fields.ok()) {
        // EndClient shuts the socket under a running read, so a failure after a stop is expected
        // and not logged.
        if (stop.stop_requested())
            return;
        NetLog::Warning(settings_.tag, "message " + std::to_string(code) + " abandoned (" + fields.problem() +
                                           "), connecting anew");
        Drop();
        return;
    }
    if (closeAfter)
        Drop();
}

void GameLink::ServerClosed() {
    NetLog::Info(settings_.tag, "the server closed the connection");
    Drop();
    if (!settings_.reconnectAfterServerClose)
        serverEnded_ = true;
}

void GameLink::Drop() {
    std::shared_ptr<TcpSocket> socket;
    {
        std::lock_guard lock(socketMutex_);
        // Moved out under the lock, so senders find no connection from here on; the shutdown
        // itself runs outside the lock.
        socket = std::move(socket_);
    }
    // Released before reading_, because the source was built on that socket.
    source_.reset();
    reading_.reset();
    if (socket) {
        HostSocket::ClearConnected(socket.get());
        socket->Shutdown();
    }
}

void GameLink::HeartbeatLoop(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        // The pause comes first, so the first heartbeat is due one full period after the start. A
        // stop cuts the pause short, hence the second test.
        Pause(settings_.heartbeatPeriod, stop);
        if (!stop.stop_requested())
            SendHeartbeat();
    }
}

void GameLink::Pause(std::chrono::milliseconds length, const std::stop_token& stop) {
    std::unique_lock lock(pauseMutex_);
    // The predicate is never true, so a spurious wakeup goes back to waiting and only the time or
    // a stop ends it.
    pause_.wait_for(lock, stop, length, [] { return false; });
}

}  // namespace net
