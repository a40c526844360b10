#include "engine/core/Prefs.h"

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

struct Store {
    bool loaded = false;
    bool dirty = false;
    std::string path;
    nlohmann::json values = nlohmann::json::object();
};

Store& store() {
    static Store s;
    return s;
}

Store& Loaded() {
    Store& s = store();
    std::string path = Prefs::FilePath();
    if (s.loaded && s.path == path)
        return s;
    s = Store{};
    s.loaded = true;
    s.path = path;
    auto text = Files::Read(path);
    if (!text)
        return s;
    auto parsed = nlohmann::json::parse(*text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        Log::Warning("core", "the preference file is broken and is read as empty: " + path);
        return s;
    }
    s.values = std::move(parsed);
    return s;
}

const nlohmann::json* Find(std::string_view key) {
    Store& s = Loaded();
    auto it = s.values.find(std::string(key));
    return it == s.values.end() ? nullptr : &*it;
}

void Put(std::string_view key, nlohmann::json value) {
    Store& s = Loaded();
    s.values[std::string(key)] = std::move(value);
    s.dirty = true;
}

}  // namespace

std::string Prefs::FilePath() {
    return Application::persistentDataPath() + "/prefs.json";
}

int Prefs::GetInt(std::string_view key, int defaultValue) {
    const auto* value = Find(key);
    return value && value->is_number_integer() ? value->get<int>() : defaultValue;
}

float Prefs::GetFloat(std::string_view key, float defaultValue) {
    const auto* value = Find(key);
    return value && value->is_number_float() ? value->get<float>() : defaultValue;
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    const auto* value = Find(key);
    return value && value->is_string() ? value->get<std::string>() : std::string(defaultValue);
}

void Prefs::SetInt(std::string_view key, int value) {
    Put(key, value);
}
// Stored as a double so that the file keeps a float a float even for whole values.
void Prefs::SetFloat(std::string_view key, float value) {
    Put(key, nlohmann::json(static_cast<double>(value)));
}
void Prefs::SetString(std::string_view key, std::string_view value) {
    Put(key, std::string(value));
}

bool Prefs::HasKey(std::string_view key) {
    return Find(key) != nullptr;
}

void Prefs::DeleteKey(std::string_view key) {
    Store& s = Loaded();
    if (s.values.erase(std::string(key)) > 0)
        s.dirty = true;
}

void Prefs::DeleteAll() {
    Store& s = Loaded();
    s.values = nlohmann::json::object();
    s.dirty = true;
}

void Prefs::Save() {
    Store& s = store();
    if (!s.loaded || !s.dirty)
        return;
    if (Files::WriteAtomically(s.path, s.values.dump(2)))
        s.dirty = false;
}

void Prefs::Reload() {
    store() = Store{};
}

}  // namespace engine
