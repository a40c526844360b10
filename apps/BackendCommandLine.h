#pragma once
// Command line of the pelmar-backend executable.

#include <optional>
#include <string>
#include <vector>

struct BackendCommandLine {
    std::string host = "127.0.0.1";
    int port = 8080;            // the port of the settings file's default back-end host
    std::string database;       // empty: "backend/backend.db" in the user's data folder
    std::string settings;       // the application's settings file, for its application key
    std::string latestVersion;  // empty: every version is the newest
    std::string updateUrl;
    bool seed = false;       // fill a fresh database with example content and exit
    bool smsLimits = true;   // the limits on sending SMS codes (SmsRates::Standard())
    bool smsOutbox = false;  // list the SMS outbox and exit
    std::string phone;       // only this phone's messages
    bool help = false;
};

// The options, or none with a message in `error` for a bad command line.
std::optional<BackendCommandLine> ParseBackendCommandLine(const std::vector<std::string>& args,
                                                          std::string& error);
const char* BackendUsage();
