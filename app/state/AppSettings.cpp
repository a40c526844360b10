#include "app/state/AppSettings.h"

#include <fstream>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace {

std::optional<AppSettings>& Loaded() {
    static std::optional<AppSettings> settings;
    return settings;
}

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
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return settings;
    const nlohmann::json root = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
    if (!root.is_object()) {
        engine::Log::Warning("state",
                             "settings file " + file.string() + " is not a JSON object; using the defaults");
        return settings;
    }
    const std::string name = file.string();
    ReadText(root, "appkey", settings.appkey, name);
    ReadText(root, "specialAccount", settings.specialAccount, name);
    ReadText(root, "backendHost", settings.backendHost, name);
    ReadText(root, "backendAddress", settings.backendAddress, name);
    ReadText(root, "customerServicePhone", settings.customerServicePhone, name);
    return settings;
}

std::filesystem::path AppSettings::DefaultFile() {
    return std::filesystem::path(engine::Application::persistentDataPath()) / "settings.json";
}

const AppSettings& AppSettings::Current() {
    if (!Loaded())
        Reload();
    return *Loaded();
}

void AppSettings::Reload() {
    Loaded() = LoadFromFile(DefaultFile());
}
