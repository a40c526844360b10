#include "engine/core/Prefs.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <filesystem>
#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// The store holds a login state and a few short texts; a file many times that size is not ours.
constexpr std::uintmax_t kMaxFileBytes = 1u << 20;
// The store writes one object of plain values. A value nested inside it is dropped, and a file
// nested deeper than this is read as broken before the parser goes any further.
constexpr int kMaxNesting = 32;

struct Store {
    bool loaded = false;
    bool dirty = false;           // changed since the last write that succeeded
    bool retryAtFrameEnd = true;  // false after a failed write, until the next change
    bool writeFailing = false;    // the last write failed (and was logged)
    std::string path;
    Json values = Json::object();  // keys to integers, floats and texts only
};

Store& store() {
    static Store s;
    return s;
}

// Reads the file's events into a flat object of the kinds the store writes. A value of any other
// kind, or an integer or float out of the store's range, is dropped and counted; a file that is
// not one object of such values, or nests too deeply, stops the read as broken.
class PrefsReader final : public nlohmann::json_sax<Json> {
public:
    Json values = Json::object();
    int dropped = 0;
    std::string firstDropped;
    std::string broken;  // why the read stopped; never quotes the file's text (it holds a token)

    bool null() override { return Drop(); }
    bool boolean(bool /*value*/) override { return Drop(); }
    bool number_integer(number_integer_t value) override {
        return Integer(value >= INT_MIN && value <= INT_MAX, value);
    }
    bool number_unsigned(number_unsigned_t value) override { return Integer(value <= INT_MAX, value); }
    bool number_float(number_float_t value, const string_t& /*text*/) override {
        if (std::fabs(value) > FLT_MAX)
            return Drop();
        return Keep(Json(value));
    }
    bool string(string_t& value) override { return Keep(Json(std::move(value))); }
    bool binary(binary_t& /*value*/) override { return Drop(); }
    bool key(string_t& key) override {
        if (depth_ == 1)
            key_ = std::move(key);
        return true;
    }
    bool start_object(std::size_t /*elements*/) override {
        if (depth_ == 0) {
            depth_ = 1;
            return true;
        }
        return Enter();
    }
    bool start_array(std::size_t /*elements*/) override {
        return depth_ == 0 ? Stop("it is not an object") : Enter();
    }
    bool end_object() override { return Leave(); }
    bool end_array() override { return Leave(); }
    bool parse_error(std::size_t position, const std::string& /*lastToken*/,
                     const nlohmann::detail::exception& /*error*/) override {
        return Stop("it is not valid JSON (at byte " + std::to_string(position) + ")");
    }

private:
    template <class Value>
    bool Integer(bool inRange, Value value) {
        return inRange ? Keep(Json(static_cast<int>(value))) : Drop();
    }
    bool Keep(Json value) {
        if (depth_ == 0)
            return Stop("it is not an object");
        if (depth_ == 1)
            values[key_] = std::move(value);
        return true;  // deeper: part of a value that is already dropped
    }
    bool Drop() {
        if (depth_ == 0)
            return Stop("it is not an object");
        if (depth_ == 1) {
            values.erase(key_);  // a later duplicate key replaces an earlier one, also when dropped
            if (dropped++ == 0)
                firstDropped = key_;
        }
        return true;
    }
    bool Enter() {
        if (depth_ == 1)
            Drop();
        if (++depth_ > kMaxNesting)
            return Stop("it nests deeper than " + std::to_string(kMaxNesting) + " levels");
        return true;
    }
    bool Leave() {
        --depth_;
        return true;
    }
    bool Stop(std::string why) {
        broken = std::move(why);
        return false;
    }

    int depth_ = 0;  // 1 inside the file's object
    std::string key_;
};

// The file's text, or none: with `broken` telling why the file cannot be ours, or empty when there
// is no file yet (a first start).
std::optional<std::string> ReadText(const std::string& path, std::string& broken) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (!fs::exists(status))
        return std::nullopt;
    if (!fs::is_regular_file(status)) {
        broken = "it is not a regular file";
        return std::nullopt;
    }
    std::optional<std::string> text = Files::Read(path, kMaxFileBytes);
    if (!text)
        broken = "it cannot be read or is larger than " + std::to_string(kMaxFileBytes) + " bytes";
    return text;
}

void Read(Store& s) {
    std::string broken;
    if (std::optional<std::string> text = ReadText(s.path, broken)) {
        PrefsReader reader;
        if (Json::sax_parse(*text, &reader)) {
            if (reader.dropped > 0)
                Log::Warning("core", "the preference file " + s.path + " had " +
                                         std::to_string(reader.dropped) +
                                         " value(s) of a kind or range the store does not keep, now dropped "
                                         "(the first: \"" +
                                         reader.firstDropped.substr(0, 64) + "\")");
            s.values = std::move(reader.values);
            return;
        }
        broken = reader.broken;
    }
    if (!broken.empty())
        Log::Warning("core", "the preference file " + s.path + " is read as empty: " + broken);
}

Store& Loaded() {
    Store& s = store();
    std::string path = Prefs::FilePath();
    if (s.loaded && s.path == path)
        return s;
    s = Store{};
    s.loaded = true;
    s.path = std::move(path);
    Read(s);
    return s;
}

const Json* Find(std::string_view key) {
    Store& s = Loaded();
    auto it = s.values.find(std::string(key));
    return it == s.values.end() ? nullptr : &*it;
}

void Changed(Store& s) {
    s.dirty = true;
    s.retryAtFrameEnd = true;
}

void Put(std::string_view key, Json value) {
    Store& s = Loaded();
    s.values[std::string(key)] = std::move(value);
    Changed(s);
}

void Write(Store& s) {
    if (auto failure = Files::TryWriteAtomically(s.path, s.values.dump(2))) {
        s.retryAtFrameEnd = false;
        if (!std::exchange(s.writeFailing, true))
            Log::Error("core", "cannot write the preferences to " + s.path + ": " + *failure +
                                   " (kept in memory; tried again after the next change)");
        return;
    }
    s.dirty = false;
    s.writeFailing = false;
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
    Put(key, Json(static_cast<double>(value)));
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
        Changed(s);
}

void Prefs::DeleteAll() {
    Store& s = Loaded();
    s.values = Json::object();
    Changed(s);
}

void Prefs::Save() {
    Store& s = store();
    if (s.loaded && s.dirty)
        Write(s);
}

void Prefs::SaveChanges() {
    Store& s = store();
    if (s.loaded && s.dirty && s.retryAtFrameEnd)
        Write(s);
}

void Prefs::Reload() {
    store() = Store{};
}

}  // namespace engine
