/*
 * Runs one acceptor thread that hands each accepted socket to a worker thread, where the session
 * callback serves it. The workers are kept in a list under a mutex, each with a flag that its
 * thread sets when it is done. The acceptor joins finished workers when the next connection
 * arrives, and Stop closes and joins those that remain.
 */
#include "standins/gameservers/common/TcpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace gameservers {

TcpServer::TcpServer(ServerOptions options) : options_(std::move(options)) {}

TcpServer::~TcpServer() {
    Stop();
}

void TcpServer::Log(const std::string& line) const {
    if (!options_.log)
        return;
    std::lock_guard lock(logMutex_);
    options_.log(line);
}

bool TcpServer::Start(Session session) {
    session_ = std::move(session);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(options_.port));
    if (inet_pton(AF_INET, options_.host.c_str(), &address.sin_addr) != 1) {
        Log("\"" + options_.host + "\" is not a dotted IPv4 address");
        return false;
    }
    listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int reuse = 1;
    if (listener_ < 0 || setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof(reuse)) != 0 ||
        bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 ||
        listen(listener_, SOMAXCONN) != 0) {
        Log("cannot listen on " + options_.host + ":" + std::to_string(options_.port) + ": " +
            std::strerror(errno));
        if (listener_ >= 0)
            close(listener_);
        listener_ = -1;
        return false;
    }
    // With port 0 the system picks the port, so the bound address is read back to learn the real
    // one.
    socklen_t length = sizeof(address);
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    Log("listening on " + options_.host + ":" + std::to_string(port_));
    acceptor_ = std::thread([this] { AcceptLoop(); });
    return true;
}

// The exchange lets only one caller do the shutdown, so the destructor may follow an explicit
// Stop. The acceptor is joined before the workers are taken, because until then it could still add
// one.
void TcpServer::Stop() {
    if (listener_ < 0 || stopping_.exchange(true))
        return;
    shutdown(listener_, SHUT_RDWR);  // ends the blocked accept
    acceptor_.join();
    close(listener_);
    std::vector<Worker> workers;
    {
        std::lock_guard lock(workersMutex_);
        workers.swap(workers_);
    }
    // Every connection is closed before the first join, so the sessions wind down side by side
    // instead of one after another.
    for (auto& worker : workers) worker.connection->Close();
    for (auto& worker : workers) worker.thread.join();
}

void TcpServer::AcceptLoop() {
    while (!stopping_) {
        const int handle = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (handle < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            // Stop sets stopping_ before it shuts the listener down, so the accept that this ends
            // is not logged as a failure.
            if (!stopping_)
                Log(std::string("accept failed: ") + std::strerror(errno));
            return;
        }
        // Reaping first frees the places of finished workers before Serve counts them against
        // maxConnections.
        ReapFinished();
        Serve(handle);
    }
}

void TcpServer::Serve(int handle) {
    std::lock_guard lock(workersMutex_);
    if (workers_.size() >= options_.maxConnections) {
        Log("too many connections, refusing one");
        close(handle);
        return;
    }
    auto connection =
        std::make_shared<Connection>(nextId_++, std::make_unique<net::TcpSocket>(handle), options_.idleLimit);
    // The flag is shared because the Worker that holds it moves within the vector while the thread
    // runs. The thread sets it as its last step, so a join after seeing it true hardly waits.
    auto done = std::make_shared<std::atomic<bool>>(false);
    std::thread thread([this, connection, done] {
        session_(connection);
        connection->Close();
        *done = true;
    });
    workers_.push_back({std::move(connection), std::move(done), std::move(thread)});
}

void TcpServer::ReapFinished() {
    std::vector<Worker> finished;
    {
        std::lock_guard lock(workersMutex_);
        for (auto it = workers_.begin(); it != workers_.end();) {
            if (*it->done) {
                finished.push_back(std::move(*it));
                it = workers_.erase(it);
            } else {
                ++it;
            }
        }
    }
    // Joined after the lock is released, so workersMutex_ is never held while waiting for a
    // thread.
    for (auto& worker : finished) worker.thread.join();
}

}  // namespace gameservers
