#pragma once
// How a stand-in back end is set up: where it keeps its data and the few rules a developer or a
// test may want to change.

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>

namespace engine::text {
class Clock;
}

namespace standins::backend {

// How many SMS codes may be sent (each costs a message; OWASP's SMS-cost case); 0: no limit.
struct SmsRates {
    int perPhoneMinute = 0;
    int perPhoneHour = 0;
    int perClientHour = 0;  // requests from one client address that got a code

    // What pelmar-backend enforces.
    [[nodiscard]] static SmsRates Standard() { return {1, 10, 20}; }
};

struct BackendOptions {
    // The SQLite file; created when missing.
    std::filesystem::path database;
    // Where uploaded photos go; empty: the folder "<database file name>-photos" beside the database.
    std::filesystem::path photoFolder;

    // A request whose body is larger is refused (HTTP 413) before it is read, and so is a body
    // without a Content-Length (411).
    std::size_t maxBodyBytes = 8 * 1024 * 1024;
    // A request head (request line and header lines) beyond either is refused (431) as it arrives.
    std::size_t maxHeadBytes = 16 * 1024;
    std::size_t maxHeaderLines = 64;
    // A connection is closed after idleTimeout without a request; a request head must be complete
    // within headTimeout of its first byte (else 408), its body read and its reply taken within
    // requestTimeout.
    std::chrono::milliseconds idleTimeout{5000};
    std::chrono::milliseconds headTimeout{10000};
    std::chrono::milliseconds requestTimeout{30000};

    int smsCodeSeconds = 300;
    int wxGrantSeconds = 600;
    // Wrong tries that end an SMS code (OWASP's brute-force case); 0: no limit.
    int smsCodeTries = 5;
    // The limits on sending SMS codes; none unless set (pelmar-backend sets SmsRates::Standard()).
    SmsRates smsRates;

    // The application key an SMS-code request must carry; empty: any key that is not empty.
    std::string appkey;
    // The newest application version and where to get it; empty: every version is the newest.
    std::string latestVersion;
    std::string updateUrl;
    // Whether the login view offers the messaging-service login.
    bool showWxLogin = true;

    // Threads that serve requests once their head is complete; connections that are idle or
    // still sending a head wait without one.
    int workerThreads = 32;
    // Where "now" comes from for every time the server keeps (code and grant lifetimes, the SMS
    // limits, sessions), so that a test steps time instead of sleeping; observed, it must outlive
    // the server. nullptr: the local clock.
    const engine::text::Clock* clock = nullptr;
    // Receives one line per request and every fault; never a code, a token or a key, and control
    // characters escaped. Called from a thread of the server's own, one call at a time, shortly
    // after the request. Empty: no log.
    std::function<void(const std::string&)> log;
};

}  // namespace standins::backend
