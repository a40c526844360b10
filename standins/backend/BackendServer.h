#pragma once
// The stand-in web back end: an HTTP server that answers the application's scripts under
// "/PelmarSports/php/<script>.php" from its SQLite storage, and serves the uploaded photos under
// "/PelmarSports/photos/<name>". It listens on the one address it is started on and serves on
// threads of its own.
//
//   BackendOptions options;
//   options.database = "backend.db";
//   BackendServer server(std::move(options));
//   if (!server.Start("127.0.0.1", 0)) ...;  // 0: any free port
//   ... server.port() ...

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "standins/backend/AccountScripts.h"
#include "standins/backend/BackendContext.h"
#include "standins/backend/BackendOptions.h"
#include "standins/backend/Database.h"
#include "standins/backend/PhotoStore.h"
#include "standins/backend/Router.h"
#include "standins/backend/RowingScripts.h"
#include "standins/backend/StatisticsScripts.h"
#include "standins/backend/WxScripts.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace standins::backend {

class BackendServer {
public:
    // Opens the database and the photo folder. Throws DatabaseError when the database cannot be
    // opened.
    explicit BackendServer(BackendOptions options);
    ~BackendServer();
    BackendServer(const BackendServer&) = delete;
    BackendServer& operator=(const BackendServer&) = delete;

    // Listens on host:port (port 0: a free port) and serves until Stop. False, with a log line,
    // when the address cannot be bound.
    [[nodiscard]] bool Start(const std::string& host, int port);
    // Stops listening and waits for the server's threads to end.
    void Stop();

    [[nodiscard]] int port() const { return port_; }
    [[nodiscard]] Database& database() { return database_; }

    // The photo folder that goes with a database file: "<file name without extension>-photos" beside it.
    [[nodiscard]] static std::filesystem::path DefaultPhotoFolder(const std::filesystem::path& database);

private:
    void Install();
    void ServeScript(const httplib::Request& request, httplib::Response& response) const;
    void ServePhoto(const httplib::Request& request, httplib::Response& response) const;
    [[nodiscard]] std::string AddressOf(const httplib::Request& request) const;
    void Log(const std::string& line) const;

    BackendOptions options_;
    Database database_;
    PhotoStore photos_;
    BackendContext context_;
    Router router_;
    AccountScripts account_;
    WxScripts wx_;
    StatisticsScripts statistics_;
    RowingScripts rowing_;

    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    std::atomic<bool> listenEnded_{false};
    std::string host_;
    int port_ = 0;
    mutable std::mutex logMutex_;
};

}  // namespace standins::backend
