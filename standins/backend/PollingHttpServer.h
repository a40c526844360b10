#pragma once
// cpp-httplib's request parsing, routing and replies on a connection model of the stand-in's
// own. One poller thread holds every connection while it is idle or while its request head is
// still arriving; only a complete head goes to a worker, which reads the body, runs the handler,
// writes the reply and gives the connection back. A kept-alive client, a slow sender or a stuck
// one costs no worker, and a request head is bounded in bytes, lines and time before any of it is
// parsed.
//
// A head over its limits or not complete in time is answered with `Refusal(status)` (431 or 408)
// by the poller. Every connection the server closes while the client may still be sending (after
// such a refusal, or after a reply that says "Connection: close") is shut for writing and its
// input drained for a moment, so that the client reads the reply instead of a reset.
//
// Uses the library's post-routing handler itself (to see replies that close their connection).

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace standins::backend {

struct HttpLimits {
    std::size_t maxHeadBytes = 16 * 1024;  // request line, header lines and the blank line
    std::size_t maxHeaderLines = 64;
    std::chrono::milliseconds idleTimeout{5000};      // a connection without a request is closed
    std::chrono::milliseconds headTimeout{10000};     // from a head's first byte to its end
    std::chrono::milliseconds requestTimeout{30000};  // reading the body and writing the reply
    std::size_t maxConnections = 1024;                // further connections are closed at once
    std::size_t keepAliveRequests = 1000;             // requests on one connection
    int workers = 8;
};

class PollingHttpServer : public httplib::Server {
public:
    // The whole reply (status line, headers, body) to a request refused with `status`.
    using Refusal = std::function<std::string(int status)>;
    using Log = std::function<void(const std::string&)>;

    PollingHttpServer(HttpLimits limits, Refusal refusal, Log log);
    ~PollingHttpServer() override;
    PollingHttpServer(const PollingHttpServer&) = delete;
    PollingHttpServer& operator=(const PollingHttpServer&) = delete;

    // Called with each request once its headers are read, before routing.
    void SetRequestSetup(std::function<void(httplib::Request&)> setup) { setup_ = std::move(setup); }

    // As the library's bind calls, with a listen queue long enough for a burst of connections
    // (the library's own is 5).
    [[nodiscard]] int BindToAnyPort(const std::string& host);
    [[nodiscard]] bool BindToPort(const std::string& host, int port);

    // After stop() and the end of the listen loop: closes every connection and ends the threads.
    void Shutdown();

protected:
    // The accept loop's hand-over: the connection goes to the poller.
    bool process_and_close_socket(socket_t sock) override;

private:
    using Clock = std::chrono::steady_clock;
    struct Connection;
    class Stream;

    void Poll();
    void TakeIncoming();
    void Hold(std::unique_ptr<Connection> connection);
    void Receive(Connection& connection);
    enum class Head { Incomplete, Dispatched, Refused };
    // Looks for the end of the head in what arrived, and dispatches or refuses the request.
    Head Scan(Connection& connection);
    void Dispatch(Connection& connection);
    void Refuse(Connection& connection, int status, const std::string& why);
    void Linger(Connection& connection);
    void Close(Connection& connection);
    void Sweep();

    void Work();
    void Serve(std::unique_ptr<Connection> connection);
    void GiveBack(std::unique_ptr<Connection> connection);
    void CloseNow(Connection& connection);

    HttpLimits limits_;
    Refusal refusal_;
    Log log_;
    std::function<void(httplib::Request&)> setup_;

    int epoll_ = -1;
    int wake_ = -1;  // eventfd: connections were given to the poller
    int stop_ = -1;  // eventfd: set once at shutdown, never cleared
    std::atomic<bool> stopping_{false};
    bool shutDown_ = false;
    std::atomic<std::size_t> open_{0};

    // Owned by the poller thread.
    std::unordered_map<Connection*, std::unique_ptr<Connection>> held_;

    std::mutex incomingMutex_;
    std::vector<std::unique_ptr<Connection>> incoming_;  // guarded by incomingMutex_

    std::mutex readyMutex_;
    std::condition_variable readyWake_;
    std::deque<std::unique_ptr<Connection>> ready_;  // guarded by readyMutex_

    std::thread poller_;
    std::vector<std::thread> workers_;
};

}  // namespace standins::backend
