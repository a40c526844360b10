#pragma once
// The stand-in web back end: an HTTP server that answers the application's scripts under
// "/PelmarSports/php/<script>.php" from its SQLite storage, and serves the uploaded photos under
// "/PelmarSports/photos/<name>". It listens on the one address it is started on and serves on
// threads of its own (PollingHttpServer: a poller for connections that wait, workers for
// requests). Before a handler runs, a request is refused that has a head over its limits or too
// slow (431, 408), a POST body without a Content-Length or with a transfer coding (411), one over
// the size limit (413), or another method (405); none of these bodies is read.
//
//   BackendOptions options;
//   options.database = "backend.db";
//   BackendServer server(std::move(options));
//   if (!server.Start("127.0.0.1", 0)) ...;  // 0: any free port
//   ... server.port() ...

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "standins/backend/AccountScripts.h"
#include "standins/backend/BackendContext.h"
#include "standins/backend/BackendOptions.h"
#include "standins/backend/ClassRecordScripts.h"
#include "standins/backend/CommunityScripts.h"
#include "standins/backend/Database.h"
#include "standins/backend/LevelScripts.h"
#include "standins/backend/LogQueue.h"
#include "standins/backend/PartnerWorldScripts.h"
#include "standins/backend/PhotoStore.h"
#include "standins/backend/Router.h"
#include "standins/backend/RowingScripts.h"
#include "standins/backend/SceneRideScripts.h"
#include "standins/backend/StatisticsScripts.h"
#include "standins/backend/WxScripts.h"

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

namespace standins::backend {

class PollingHttpServer;

class BackendServer {
public:
    // Opens the database and the photo folder. Throws DatabaseError when the database cannot be
    // opened.
    explicit BackendServer(BackendOptions options);
    ~BackendServer();
    BackendServer(const BackendServer&) = delete;
    BackendServer& operator=(const BackendServer&) = delete;

    // Listens on host:port (port 0: a free port) and serves until Stop. False, with a log line,
    // when the address cannot be bound (or the server was stopped before).
    [[nodiscard]] bool Start(const std::string& host, int port);
    // Stops listening, closes every connection and waits for the server's threads to end.
    void Stop();
    // Returns once every line logged so far has reached the log callback.
    void FlushLog();

    [[nodiscard]] int port() const { return port_; }
    [[nodiscard]] Database& database() { return database_; }

    // The photo folder that goes with a database file: "<file name without extension>-photos" beside it.
    [[nodiscard]] static std::filesystem::path DefaultPhotoFolder(const std::filesystem::path& database);

private:
    void Install();
    // The refusal of a request that is not to be read on (its body, or a body it may not have).
    [[nodiscard]] std::optional<ScriptReply> EarlyRefusal(const httplib::Request& request) const;
    void ServeScript(const httplib::Request& request, httplib::Response& response) const;
    void ServePhoto(const httplib::Request& request, httplib::Response& response) const;
    [[nodiscard]] std::string AddressOf(const httplib::Request& request) const;
    // The whole reply to a request the poller refuses.
    [[nodiscard]] static std::string RefusalReply(int status);
    void Log(const std::string& line) const;

    BackendOptions options_;
    std::unique_ptr<LogQueue> log_;  // null without a log callback
    Database database_;
    PhotoStore photos_;
    BackendContext context_;
    Router router_;
    AccountScripts account_;
    WxScripts wx_;
    StatisticsScripts statistics_;
    CommunityScripts community_;
    LevelScripts levels_;
    ClassRecordScripts classRecords_;
    RowingScripts rowing_;
    SceneRideScripts sceneRides_;
    PartnerWorldScripts partnerWorld_;

    std::unique_ptr<PollingHttpServer> server_;
    std::thread thread_;
    std::atomic<bool> listenEnded_{false};
    bool stopped_ = false;
    std::string host_;
    int port_ = 0;
};

}  // namespace standins::backend
