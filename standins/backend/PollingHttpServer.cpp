/*
 * Serves many connections with few threads: one poller waits on all idle ones with epoll and
 * gathers request heads, and a worker takes a connection only once its head is complete. A
 * connection travels from the accept loop through `incoming_` to the poller's `held_`, then
 * through `ready_` to a worker, and back through `incoming_` for the next request. Its
 * `unique_ptr` moves along, so one thread at a time works on it, and only the two lists between
 * threads need a mutex. Connections about to end go back to the poller as well, which drains them
 * before closing.
 */
#include "standins/backend/PollingHttpServer.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace standins::backend {
namespace {

// Also the longest sleep in `epoll_wait`, so a deadline is noticed roughly this much late at worst
// on a quiet server.
constexpr std::chrono::milliseconds kSweepInterval{100};
// How long, and how much, a closing connection's input is read and dropped.
constexpr std::chrono::milliseconds kLingerTime{1000};
constexpr std::size_t kLingerBytes = 1024 * 1024;
constexpr std::size_t kReceiveChunk = 16 * 1024;
constexpr std::size_t kSendBuffer = 64 * 1024;
constexpr int kListenBacklog = 1024;

// Set by the post-routing handler on the worker thread whose reply closes its connection.
thread_local bool replyCloses = false;

// Adds 1 to the eventfd's counter, so signals sent before the next read merge into one.
void Signal(int eventFd) {
    const std::uint64_t one = 1;
    while (::write(eventFd, &one, sizeof(one)) < 0 && errno == EINTR) {
    }
}

void AddressOf(const sockaddr_storage& address, std::string& ip, int& port) {
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET) {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
        inet_ntop(AF_INET, &v4.sin_addr, text, sizeof(text));
        port = ntohs(v4.sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
        inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof(text));
        port = ntohs(v6.sin6_port);
    }
    // For another address family the text stays empty and the port keeps the caller's value.
    ip = text;
}

}  // namespace

// What a connection carries from one thread to the next. The poller's map and its epoll events
// refer to it by address, which stays the same while the owning pointer moves.
struct PollingHttpServer::Connection {
    int fd = -1;
    std::string peer;
    int peerPort = 0;
    std::string local;
    int localPort = 0;

    std::string input;        // received and not yet consumed
    std::size_t offset = 0;   // consumed part of `input` (while a worker serves it)
    std::size_t scanned = 0;  // bytes of `input` searched for the end of the head
    std::size_t lines = 0;    // line ends among them
    bool started = false;     // a byte of the current head has arrived
    bool closing = false;     // to be shut and drained
    std::size_t drained = 0;
    // Its meaning follows the state: the end of idling, of waiting for the head, or of draining.
    Clock::time_point deadline;
    std::size_t requests = 0;
};

// The library's view of a connection while a worker serves one request on it: the head (and
// whatever came with it) from the poller's buffer, the rest from the socket until the request's
// deadline; the reply collected and sent in large writes.
class PollingHttpServer::Stream final : public httplib::Stream {
public:
    Stream(Connection& connection, int stopFd, Clock::time_point deadline)
        : connection_(connection), stop_(stopFd), deadline_(deadline) {}

    bool is_readable() const override {
        return connection_.offset < connection_.input.size() || Wait(POLLIN);
    }
    bool is_writable() const override { return !failed_ && Wait(POLLOUT); }

    ssize_t read(char* ptr, size_t size) override {
        std::string& input = connection_.input;
        // Bytes the poller already received come first. One call does not mix them with the
        // socket, so it may return fewer than asked for.
        if (connection_.offset < input.size()) {
            const std::size_t n = std::min(size, input.size() - connection_.offset);
            std::memcpy(ptr, input.data() + connection_.offset, n);
            connection_.offset += n;
            return static_cast<ssize_t>(n);
        }
        // A client that waits for "100 Continue" sends nothing before it has it.
        if (!Flush())
            return -1;
        for (;;) {
            const ssize_t n = ::recv(connection_.fd, ptr, size, MSG_DONTWAIT);
            // A 0 is passed on as the end of the client's input and does not count as a failed
            // read.
            if (n >= 0)
                return n;
            if (errno == EINTR)
                continue;
            if ((errno != EAGAIN && errno != EWOULDBLOCK) || !Wait(POLLIN)) {
                readFailed_ = true;
                return -1;
            }
        }
    }

    ssize_t write(const char* ptr, size_t size) override {
        if (failed_)
            return -1;
        // Collected bytes are reported as written; a send that fails later shows in the next write
        // or in the final `Flush`.
        output_.append(ptr, size);
        if (output_.size() >= kSendBuffer && !Flush())
            return -1;
        return static_cast<ssize_t>(size);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        ip = connection_.peer;
        port = connection_.peerPort;
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        ip = connection_.local;
        port = connection_.localPort;
    }
    socket_t socket() const override { return connection_.fd; }

    // A read timed out or failed: what is left of the request cannot be told from the next one.
    [[nodiscard]] bool readFailed() const { return readFailed_; }

    // Sends what was written; false when the client does not take it in time.
    bool Flush() {
        std::size_t sent = 0;
        while (!failed_ && sent < output_.size()) {
            const ssize_t n = ::send(connection_.fd, output_.data() + sent, output_.size() - sent,
                                     MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n > 0) {
                sent += static_cast<std::size_t>(n);
            } else if (n < 0 && errno == EINTR) {
                continue;
            } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && Wait(POLLOUT)) {
                continue;
            } else {
                // The failure is kept, so later writes return at once instead of each waiting for
                // a client that has stopped reading.
                failed_ = true;
            }
        }
        // Cleared on failure too, since part of it may have gone out already.
        output_.clear();
        return !failed_;
    }

private:
    // The socket is ready for `events` before the deadline, and the server is not stopping.
    bool Wait(short events) const {
        for (;;) {
            // Rounded up: with 0.4 ms left it polls for 1 ms, where rounding down would give 0 and
            // end the wait early.
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline_ - Clock::now());
            if (left.count() <= 0)
                return false;
            std::array<pollfd, 2> fds = {pollfd{connection_.fd, events, 0}, pollfd{stop_, POLLIN, 0}};
            const int ready = ::poll(fds.data(), fds.size(), static_cast<int>(left.count()));
            if (ready < 0 && errno == EINTR)
                continue;
            // A stop outweighs a ready socket. Errors and hang-ups count as ready as well, so that
            // the next `recv` or `send` reports them.
            return ready > 0 && fds[1].revents == 0 && fds[0].revents != 0;
        }
    }

    Connection& connection_;
    int stop_;
    Clock::time_point deadline_;
    std::string output_;
    bool failed_ = false;
    bool readFailed_ = false;
};

PollingHttpServer::PollingHttpServer(HttpLimits limits, Refusal refusal, Log log)
    : limits_(limits), refusal_(std::move(refusal)), log_(std::move(log)) {
    epoll_ = ::epoll_create1(EPOLL_CLOEXEC);
    // Non-blocking, because the poller reads `wake_` until nothing is left and would otherwise
    // hang on the last read.
    wake_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    stop_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (epoll_ < 0 || wake_ < 0 || stop_ < 0)
        throw std::runtime_error(std::string("cannot set up the connection poller: ") + std::strerror(errno));
    epoll_event event{};
    event.events = EPOLLIN;
    // Connections register their own address here, which is not null, so null can stand for the
    // wake-up.
    event.data.ptr = nullptr;  // the wake-up
    ::epoll_ctl(epoll_, EPOLL_CTL_ADD, wake_, &event);

    // The accept loop hands each connection straight to process_and_close_socket.
    struct HandOver final : httplib::TaskQueue {
        // Runs on the accepting thread itself, so whatever it calls must be short or new
        // connections wait.
        void enqueue(std::function<void()> fn) override { fn(); }
        void shutdown() override {}
    };
    new_task_queue = [] { return new HandOver; };
    set_keep_alive_max_count(limits_.keepAliveRequests);
    // The library counts in whole seconds: 2500 ms becomes 2, and 500 ms would become 0 and is
    // raised to 1. The poller's own deadline uses `idleTimeout` unrounded.
    set_keep_alive_timeout(
        std::max<time_t>(1, std::chrono::duration_cast<std::chrono::seconds>(limits_.idleTimeout).count()));
    // Runs inside `process_request` on the worker's own thread, which is why a `thread_local` flag
    // is enough to tell `Serve`.
    set_post_routing_handler([](const httplib::Request&, httplib::Response& response) {
        if (response.get_header_value("Connection") == "close")
            replyCloses = true;
    });

    // The threads start last, when the descriptors and handlers they use are in place; there is at
    // least one worker even if the limit says 0.
    poller_ = std::thread([this] { Poll(); });
    for (int i = 0; i < std::max(1, limits_.workers); ++i) workers_.emplace_back([this] { Work(); });
}

// The descriptors are closed only after `Shutdown` has joined the threads that use them.
PollingHttpServer::~PollingHttpServer() {
    Shutdown();
    ::close(epoll_);
    ::close(wake_);
    ::close(stop_);
}

int PollingHttpServer::BindToAnyPort(const std::string& host) {
    const int port = bind_to_any_port(host);
    // Listening again on the bound socket replaces the library's backlog with the longer one.
    if (port > 0)
        ::listen(svr_sock_, kListenBacklog);
    return port;
}

bool PollingHttpServer::BindToPort(const std::string& host, int port) {
    if (!bind_to_port(host, port))
        return false;
    ::listen(svr_sock_, kListenBacklog);
    return true;
}

void PollingHttpServer::Shutdown() {
    // Lets the destructor follow an explicit call without joining the threads twice.
    if (shutDown_)
        return;
    shutDown_ = true;
    // Set before the signals, so that a thread they wake finds it true.
    stopping_ = true;
    // `stop_` is not read anywhere, so it stays readable and ends each worker's current and later
    // waits on a socket; `wake_` brings the poller out of `epoll_wait`.
    Signal(stop_);
    Signal(wake_);
    readyWake_.notify_all();
    poller_.join();
    for (auto& worker : workers_) worker.join();
    // The poller has closed what it held and the workers what they served; what remains was on its
    // way between threads.
    for (auto& connection : incoming_) CloseNow(*connection);
    for (auto& connection : ready_) CloseNow(*connection);
    incoming_.clear();
    ready_.clear();
}

bool PollingHttpServer::process_and_close_socket(socket_t sock) {
    auto connection = std::make_unique<Connection>();
    connection->fd = sock;
    ++open_;
    // Counted before the test: with a limit of 2, the third connection finds 3 and is closed
    // without a reply. `CloseNow` takes it off the count again.
    if (stopping_ || open_ > limits_.maxConnections) {
        CloseNow(*connection);
        return false;
    }
    sockaddr_storage address{};
    socklen_t length = sizeof(address);
    if (::getpeername(sock, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        AddressOf(address, connection->peer, connection->peerPort);
    length = sizeof(address);
    if (::getsockname(sock, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        AddressOf(address, connection->local, connection->localPort);
    // A reply goes out in one write, and a kept-alive connection must not wait for the peer's
    // delayed acknowledgement of the one before.
    const int yes = 1;
    ::setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof(yes));
    // With no input yet, the poller starts it on the idle timeout.
    GiveBack(std::move(connection));
    return true;
}

// --- The poller -------------------------------------------------------------------------------

void PollingHttpServer::Poll() {
    std::array<epoll_event, 256> events{};
    auto nextSweep = Clock::now() + kSweepInterval;
    while (!stopping_) {
        const int count = ::epoll_wait(epoll_, events.data(), static_cast<int>(events.size()),
                                       static_cast<int>(kSweepInterval.count()));
        // An interrupted wait gives -1, so the loop is skipped.
        for (int i = 0; i < count; ++i) {
            if (events[static_cast<std::size_t>(i)].data.ptr == nullptr) {
                // Emptied before the list is taken. The other way round, this read could swallow
                // the signal for a connection queued in between, and `GiveBack` sends no second
                // one while the list is not empty.
                std::uint64_t value = 0;
                while (::read(wake_, &value, sizeof(value)) > 0) {
                }
                TakeIncoming();
            } else {
                Receive(*static_cast<Connection*>(events[static_cast<std::size_t>(i)].data.ptr));
            }
        }
        // Goes by the clock, since a busy server may never see `epoll_wait` time out. It comes
        // after the batch because it can free connections that the batch's events still point to.
        if (Clock::now() >= nextSweep) {
            Sweep();
            nextSweep = Clock::now() + kSweepInterval;
        }
    }
    // The keys are copied first, because `Close` erases from `held_`.
    std::vector<Connection*> all;
    for (auto& [key, connection] : held_) all.push_back(key);
    for (Connection* connection : all) Close(*connection);
}

// Takes the whole list in one swap, so the lock is not held while the connections are scanned or
// closed.
void PollingHttpServer::TakeIncoming() {
    std::vector<std::unique_ptr<Connection>> arrived;
    {
        std::lock_guard lock(incomingMutex_);
        arrived.swap(incoming_);
    }
    for (auto& connection : arrived) Hold(std::move(connection));
}

// Takes a connection into the poller's care, whether new, back for another request, or about to
// end.
void PollingHttpServer::Hold(std::unique_ptr<Connection> owned) {
    Connection& connection = *owned;
    held_.emplace(&connection, std::move(owned));
    if (connection.closing) {
        Linger(connection);
    } else {
        // `Serve` has cut the finished request off the front of `input`, so earlier scan positions
        // no longer fit.
        connection.scanned = 0;
        connection.lines = 0;
        connection.started = !connection.input.empty();
        connection.deadline = Clock::now() + (connection.started ? limits_.headTimeout : limits_.idleTimeout);
        // A request that came right behind the last one may be complete already.
        if (connection.started && Scan(connection) == Head::Dispatched)
            return;
    }
    // A head refused by the scan gets here too: it must be watched so that its remaining input is
    // drained. Input that arrived before the registration is still reported, as epoll is
    // level-triggered here.
    epoll_event event{};
    event.events = EPOLLIN;
    event.data.ptr = &connection;
    if (::epoll_ctl(epoll_, EPOLL_CTL_ADD, connection.fd, &event) != 0)
        Close(connection);
}

// Reads until the socket is empty, the head is decided or the connection ends. It may free the
// connection or give it away, so the caller must not use it afterwards.
void PollingHttpServer::Receive(Connection& connection) {
    std::array<char, kReceiveChunk> buffer;  // filled by recv only
    for (;;) {
        const ssize_t n = ::recv(connection.fd, buffer.data(), buffer.size(), MSG_DONTWAIT);
        if (n > 0) {
            if (connection.closing) {
                // Dropped bytes are only counted; past the limit the connection is closed without
                // waiting for its deadline.
                connection.drained += static_cast<std::size_t>(n);
                if (connection.drained > kLingerBytes) {
                    Close(connection);
                    return;
                }
                continue;
            }
            if (!connection.started) {
                // The first byte replaces the idle deadline with the head's. Later bytes do not
                // extend it, so a head sent byte by byte has no more time than another.
                connection.started = true;
                connection.deadline = Clock::now() + limits_.headTimeout;
            }
            connection.input.append(buffer.data(), static_cast<std::size_t>(n));
            // After a dispatch a worker may already be using the connection, so nothing here may
            // touch it.
            if (Scan(connection) != Head::Incomplete)
                return;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return;
        Close(connection);  // the client closed, or the connection broke
        return;
    }
}

PollingHttpServer::Head PollingHttpServer::Scan(Connection& connection) {
    const std::string& input = connection.input;
    // The blank line may be split between two receives. If 100 bytes were scanned and ended in
    // "\r\n\r", the search starts at 97 and finds the end once "\n" arrives.
    const std::size_t from = connection.scanned >= 3 ? connection.scanned - 3 : 0;
    const std::size_t found = input.find("\r\n\r\n", from);
    // Stops right after the blank line, so body bytes received along with the head count towards
    // neither limit.
    const std::size_t end = found == std::string::npos ? input.size() : found + 4;
    // Counts from `scanned`, not from `from`, so the three bytes searched again do not add a line
    // end twice.
    connection.lines +=
        static_cast<std::size_t>(std::count(input.begin() + static_cast<std::ptrdiff_t>(connection.scanned),
                                            input.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
    connection.scanned = end;
    // The request line and the blank line besides the header lines.
    if (end > limits_.maxHeadBytes || connection.lines > limits_.maxHeaderLines + 2) {
        Refuse(connection, 431,
               "request head over " + std::to_string(limits_.maxHeadBytes) + " bytes or " +
                   std::to_string(limits_.maxHeaderLines) + " header lines");
        return Head::Refused;
    }
    // Asked after the limits, so a head that never ends is refused as soon as it passes one of
    // them.
    if (found == std::string::npos)
        return Head::Incomplete;
    Dispatch(connection);
    return Head::Dispatched;
}

// Hands the connection to a worker. It leaves epoll first, so that poller and worker do not read
// the same socket; for one that `Hold` dispatches before registering it, the removal merely fails.
void PollingHttpServer::Dispatch(Connection& connection) {
    ::epoll_ctl(epoll_, EPOLL_CTL_DEL, connection.fd, nullptr);
    const auto found = held_.find(&connection);
    // Moved out before the erase, which would otherwise destroy the connection.
    std::unique_ptr<Connection> owned = std::move(found->second);
    held_.erase(found);
    {
        std::lock_guard lock(readyMutex_);
        ready_.push_back(std::move(owned));
    }
    readyWake_.notify_one();
}

// Runs on the poller thread, so a slow `log_` or `refusal_` holds up every other connection. The
// connection stays in `held_` to be drained.
void PollingHttpServer::Refuse(Connection& connection, int status, const std::string& why) {
    if (log_)
        log_(std::to_string(status) + " from " + connection.peer + ": " + why);
    const std::string reply = refusal_(status);
    // Best effort: the reply is small and the socket's buffer empty; the connection ends anyway.
    (void)::send(connection.fd, reply.data(), reply.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    Linger(connection);
}

// Ends the sending side but keeps reading for a while. Closing a socket with unread input makes
// TCP send a reset, which can cost the client the reply it has not read yet.
void PollingHttpServer::Linger(Connection& connection) {
    ::shutdown(connection.fd, SHUT_WR);
    connection.closing = true;
    connection.drained = 0;
    connection.input.clear();
    connection.input.shrink_to_fit();
    connection.deadline = Clock::now() + kLingerTime;
}

// For connections in `held_` only; the erase destroys the object, so the reference is dead on
// return.
void PollingHttpServer::Close(Connection& connection) {
    ::epoll_ctl(epoll_, EPOLL_CTL_DEL, connection.fd, nullptr);
    CloseNow(connection);
    held_.erase(&connection);
}

void PollingHttpServer::Sweep() {
    const auto now = Clock::now();
    // Collected first, because closing erases from the map being walked.
    std::vector<Connection*> due;
    for (auto& [key, connection] : held_)
        if (connection->deadline <= now)
            due.push_back(key);
    for (Connection* connection : due) {
        if (connection->closing || !connection->started) {
            Close(*connection);  // drained long enough, or idle
        } else {
            // Refusing sets a new deadline of one second, so a later sweep finds the connection
            // closing and ends it.
            Refuse(*connection, 408,
                   "request head not complete in " + std::to_string(limits_.headTimeout.count()) + " ms");
        }
    }
}

// --- The workers ------------------------------------------------------------------------------

void PollingHttpServer::Work() {
    for (;;) {
        std::unique_ptr<Connection> connection;
        {
            std::unique_lock lock(readyMutex_);
            readyWake_.wait(lock, [this] { return stopping_ || !ready_.empty(); });
            // Connections still queued are left for `Shutdown` to close.
            if (stopping_)
                return;
            connection = std::move(ready_.front());
            ready_.pop_front();
        }
        // Called without the lock, so that workers serve in parallel.
        Serve(std::move(connection));
    }
}

void PollingHttpServer::Serve(std::unique_ptr<Connection> connection) {
    // One deadline covers the whole request, from reading the body to sending the reply.
    Stream stream(*connection, stop_, Clock::now() + limits_.requestTimeout);
    // With a limit of 100, the hundredth request is the last, and the library is told to close
    // after it.
    const bool last = ++connection->requests >= limits_.keepAliveRequests;
    bool closed = false;
    bool served = false;
    // A worker serves many connections in turn; a flag left from an earlier reply would end this
    // one.
    replyCloses = false;
    try {
        served = process_request(stream, last, closed, setup_);
    } catch (...) {
        served = false;  // the library catches the handlers' exceptions; this is its own failure
    }
    // `Flush` stands first so that it runs even when `served` is false, and an error reply already
    // written still goes out.
    served = stream.Flush() && served;
    if (!served || stopping_) {
        CloseNow(*connection);
        return;
    }
    // Bytes behind this request belong to the next one and stay for `Hold` to scan.
    connection->input.erase(0, connection->offset);
    connection->offset = 0;
    // Any one of these ends the connection, but through the poller, which lets the client read the
    // reply before the close.
    connection->closing = closed || last || replyCloses || stream.readFailed();
    GiveBack(std::move(connection));
}

void PollingHttpServer::GiveBack(std::unique_ptr<Connection> connection) {
    bool first = false;
    {
        std::lock_guard lock(incomingMutex_);
        first = incoming_.empty();
        incoming_.push_back(std::move(connection));
    }
    // One signal is enough for a filling list, as the poller takes all of it at once.
    if (first)
        Signal(wake_);
}

void PollingHttpServer::CloseNow(Connection& connection) {
    if (connection.fd >= 0) {
        ::close(connection.fd);
        // Makes a second call do nothing, so `open_` goes down once per connection.
        connection.fd = -1;
        --open_;
    }
}

}  // namespace standins::backend
