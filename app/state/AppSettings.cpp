/*
 * Turns a JSON settings file into one AppSettings value and keeps it for the whole process.
 * Current() fills the slot behind Loaded() on first use through Reload(), which runs
 * LoadFromFile() on DefaultFile(). Loading starts from the defaults and overwrites them key by
 * key, so every early return still hands back a complete value.
 */
#include "app/state/AppSettings.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace {

std::optional<AppSettings>& Loaded() {
    static std::optional<AppSettings> settings;
    return settings;
}

// An absent key is silent, while a value of another type, null included, is reported; both leave
// target as it was. An empty text counts as a value and replaces the default.
void ReadText(const nlohmann::json& object, const char* key, std::string& target, const std::string& file) {
    const auto found = object.find(key);
    if (found == object.end())
        return;
    if (found->is_string()) {
        target = found->get<std::string>();
        return;
    }
    engine::Log::Warning(
        "state", std::string("settings file ") + file + ": \"" + key + "\" is not a text; using its default");
}

}  // namespace

std::string AppSettings::BackendAddress() const {
    if (!backendAddress.empty())
        return backendAddress;
    return "http://" + backendHost;
}

AppSettings AppSettings::LoadFromFile(const std::filesystem::path& file) {
    AppSettings settings;
    const std::string name = file.string();
    std::error_code error;
    // symlink_status does not follow links, so a link whose target is gone does not pass for a
    // missing file: it reaches the regular-file test below and gets the warning.
    if (std::filesystem::symlink_status(file, error).type() == std::filesystem::file_type::not_found)
        return settings;
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    // A folder, a pipe or a device in its place is read as nothing: reading a pipe could wait for ever.
    const std::optional<std::string> text =
        std::filesystem::is_regular_file(status) ? engine::Files::Read(name) : std::nullopt;
    if (!text) {
        engine::Log::Warning("state",
                             "settings file " + name + " is not a readable file; using the defaults");
        return settings;
    }
    // With exceptions off, a syntax error yields a discarded value, which is not an object either,
    // so the one test below catches both broken JSON and, say, a top-level array.
    const nlohmann::json root = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
    if (!root.is_object()) {
        engine::Log::Warning("state", "settings file " + name + " is not a JSON object; using the defaults");
        return settings;
    }
    ReadText(root, "appkey", settings.appkey, name);
    ReadText(root, "specialAccount", settings.specialAccount, name);
    ReadText(root, "backendHost", settings.backendHost, name);
    ReadText(root, "backendAddress", settings.backendAddress, name);
    ReadText(root, "customerServicePhone", settings.customerServicePhone, name);
    ReadText(root, "roomRaceFamily", settings.roomRaceFamily, name);
    // The comparison is exact, so "bgdr" is refused and becomes "BJSST". The warning leaves out
    // the refused text because values are never logged.
    if (settings.roomRaceFamily != kNewerRoomRace && settings.roomRaceFamily != kOlderRoomRace) {
        engine::Log::Warning("state", "settings file " + name +
                                          ": \"roomRaceFamily\" names no room-race family; using " +
                                          kNewerRoomRace);
        settings.roomRaceFamily = kNewerRoomRace;
    }
    return settings;
}

std::filesystem::path AppSettings::DefaultFile() {
    return std::filesystem::path(engine::Application::persistentDataPath()) / "settings.json";
}

// The reference outlives a Reload(), which assigns into the same object, but the texts behind it
// change, so a c_str() pointer taken earlier must not be kept.
const AppSettings& AppSettings::Current() {
    if (!Loaded())
        Reload();
    return *Loaded();
}

void AppSettings::Reload() {
    Loaded() = LoadFromFile(DefaultFile());
}
