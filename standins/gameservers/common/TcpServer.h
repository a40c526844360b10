#pragma once
// The TCP side of a stand-in game server: it listens on one address (127.0.0.1 by default),
// accepts connections on a thread of its own and serves each on a thread of its own until the
// connection ends or the server stops.
//
//   TcpServer server({.port = 0});  // 0: any free port
//   server.Start([](const std::shared_ptr<Connection>& c) { ... c->ReadMessages(...) ... });
//   ... server.port() ...
//   server.Stop();                  // closes every connection and joins every thread

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "standins/gameservers/common/Connection.h"
#include "standins/gameservers/common/ServerLog.h"

namespace gameservers {

struct ServerOptions {
    std::string host = "127.0.0.1";
    int port = 0;
    std::chrono::milliseconds idleLimit{60000};
    std::size_t maxConnections = 256;  // a connection beyond them is closed at once
    ServerLog log;
};

class TcpServer {
public:
    // Serves one connection on its thread; returns when the connection is over.
    using Session = std::function<void(const std::shared_ptr<Connection>& connection)>;

    explicit TcpServer(ServerOptions options);
    ~TcpServer();
    TcpServer(const TcpServer&) = delete;
    TcpServer& operator=(const TcpServer&) = delete;

    // Listens and accepts until Stop. False, with a log line, when the address cannot be bound.
    [[nodiscard]] bool Start(Session session);
    void Stop();

    [[nodiscard]] int port() const { return port_; }
    // Writes one line to the server's log (any thread).
    void Log(const std::string& line) const;

private:
    struct Worker {
        std::shared_ptr<Connection> connection;
        std::shared_ptr<std::atomic<bool>> done;
        std::thread thread;
    };

    void AcceptLoop();
    void Serve(int handle);
    void ReapFinished();

    const ServerOptions options_;
    Session session_;
    int listener_ = -1;
    int port_ = 0;
    int nextId_ = 1;
    std::atomic<bool> stopping_{false};
    std::thread acceptor_;
    std::mutex workersMutex_;
    std::vector<Worker> workers_;  // guarded by workersMutex_
    mutable std::mutex logMutex_;
};

}  // namespace gameservers
