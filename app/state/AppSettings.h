#pragma once
// Configuration of this installation that must not be built in: the application key, the review
// account, the back-end host and the customer-service number. Read from "settings.json" in the
// application's persistent data folder; a missing key keeps its default. Values are never logged.
//
//   { "appkey": "...", "specialAccount": "...", "backendHost": "127.0.0.1:8080",
//     "backendAddress": "https://...", "customerServicePhone": "...", "roomRaceFamily": "BJSST" }

#include <filesystem>
#include <string>

struct AppSettings {
    // The key the SMS-code request sends; the default is the one the local stand-in back end
    // accepts, a real installation names its own.
    static constexpr const char* kDefaultAppkey = "PELMARSTANDIN1+";

    std::string appkey = kDefaultAppkey;
    std::string specialAccount;  // phone number of the review account; empty: none
    // The stand-in back end on this machine, as pelmar-backend listens by default.
    std::string backendHost = "127.0.0.1:8080";
    std::string backendAddress;  // empty: "http://" + backendHost
    std::string customerServicePhone;
    // The family of the rowing room races this run composes into the lobby and its loading scene:
    // the newer "BJSST" or the older "BGDR". Any other value keeps the default, with a warning.
    static constexpr const char* kNewerRoomRace = "BJSST";
    static constexpr const char* kOlderRoomRace = "BGDR";
    std::string roomRaceFamily = kNewerRoomRace;

    // The address every back-end script, bundle and game server is reached under.
    [[nodiscard]] std::string BackendAddress() const;

    // A missing file gives the defaults; a broken one (not a readable file, not JSON, not an object,
    // a key that is not a text) gives the defaults for what it could not read, with a warning naming
    // the file or key.
    [[nodiscard]] static AppSettings LoadFromFile(const std::filesystem::path& file);
    [[nodiscard]] static std::filesystem::path DefaultFile();

    // The settings of this run, read from DefaultFile() on first use.
    [[nodiscard]] static const AppSettings& Current();
    // Reads DefaultFile() again (after the data folder changed or the file was rewritten).
    static void Reload();
};
