#pragma once
// How a stand-in back end is set up: where it keeps its data and the few rules a developer or a
// test may want to change.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>

namespace engine::text {
class Clock;
}

namespace standins::backend {

struct BackendOptions {
    // The SQLite file; created when missing.
    std::filesystem::path database;
    // Where uploaded photos go; empty: the folder "<database file name>-photos" beside the database.
    std::filesystem::path photoFolder;

    // A request whose body is larger is refused (HTTP 413) before it is read.
    std::size_t maxBodyBytes = 8 * 1024 * 1024;
    int smsCodeSeconds = 300;
    int wxGrantSeconds = 600;

    // The application key an SMS-code request must carry; empty: any key that is not empty.
    std::string appkey;
    // The newest application version and where to get it; empty: every version is the newest.
    std::string latestVersion;
    std::string updateUrl;
    // Whether the login view offers the messaging-service login.
    bool showWxLogin = true;

    int workerThreads = 32;
    // Where "now" comes from (observed, it must outlive the server); nullptr: the local clock.
    const engine::text::Clock* clock = nullptr;
    // Receives one line per request and every fault; never a code, a token or a key. Called
    // from the server's threads, one call at a time. Empty: no log.
    std::function<void(const std::string&)> log;
};

}  // namespace standins::backend
