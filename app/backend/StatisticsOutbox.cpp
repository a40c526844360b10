#include "app/backend/StatisticsOutbox.h"

#include <algorithm>
#include <optional>
#include <random>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/text/NumberFormat.h"

namespace {

using Json = nlohmann::json;

// One kept upload of the file, or none (logged) when the entry is not sound.
std::optional<StatisticsOutbox::Upload> ReadUpload(const Json& entry, const std::string& path) {
    StatisticsOutbox::Upload upload;
    const bool sound = entry.is_object() && entry.contains("uploadid") && entry["uploadid"].is_string() &&
                       entry.contains("fields") && entry["fields"].is_array();
    if (sound) {
        upload.uploadid = entry["uploadid"].get<std::string>();
        for (const Json& field : entry["fields"]) {
            if (!field.is_array() || field.size() != 2 || !field[0].is_string() || !field[1].is_string()) {
                upload.fields.clear();
                break;
            }
            upload.fields.push_back({field[0].get<std::string>(), field[1].get<std::string>()});
        }
    }
    if (upload.uploadid.empty() || upload.fields.empty()) {
        engine::Log::Warning("backend",
                             "statistics outbox " + path + ": an entry is not a kept upload; it is dropped");
        return std::nullopt;
    }
    return upload;
}

}  // namespace

std::string StatisticsOutbox::NewUploadId() {
    std::random_device source;
    std::string id;
    for (int i = 0; i < 4; ++i) id += engine::text::Hex(static_cast<std::uint32_t>(source()), 8);
    return id;
}

std::string StatisticsOutbox::DefaultPath() {
    return engine::Application::persistentDataPath() + "/" + kFileName;
}

void StatisticsOutbox::Open(std::string path) {
    path_ = std::move(path);
    uploads_.clear();
    watched_.clear();
    const std::optional<std::string> text = engine::Files::Read(path_);
    if (!text)
        return;
    const Json root = Json::parse(*text, nullptr, /*allow_exceptions=*/false);
    if (!root.is_array()) {
        engine::Log::Warning("backend",
                             "statistics outbox " + path_ + " is not a list of uploads; it is read as empty");
        return;
    }
    for (const Json& entry : root)
        if (auto upload = ReadUpload(entry, path_))
            Keep(std::move(*upload));
}

void StatisticsOutbox::Keep(Upload upload) {
    const bool kept = std::any_of(uploads_.begin(), uploads_.end(),
                                  [&](const Upload& u) { return u.uploadid == upload.uploadid; });
    if (kept)
        return;
    uploads_.push_back(std::move(upload));
    Write();
}

void StatisticsOutbox::Watch(std::string uploadid, engine::WebRequest request) {
    watched_.emplace_back(std::move(uploadid), std::move(request));
}

std::size_t StatisticsOutbox::Settle() {
    const std::size_t before = uploads_.size();
    for (auto it = watched_.begin(); it != watched_.end();) {
        if (!it->second.done()) {
            ++it;
            continue;
        }
        if (!it->second.isError())
            Remove(it->first);
        it = watched_.erase(it);
    }
    return before - uploads_.size();
}

std::vector<StatisticsOutbox::Upload> StatisticsOutbox::Idle() const {
    std::vector<Upload> idle;
    for (const Upload& upload : uploads_) {
        const bool carried = std::any_of(watched_.begin(), watched_.end(),
                                         [&](const auto& watch) { return watch.first == upload.uploadid; });
        if (!carried)
            idle.push_back(upload);
    }
    return idle;
}

void StatisticsOutbox::Remove(std::string_view uploadid) {
    const auto removed = std::remove_if(uploads_.begin(), uploads_.end(),
                                        [&](const Upload& u) { return u.uploadid == uploadid; });
    if (removed == uploads_.end())
        return;
    uploads_.erase(removed, uploads_.end());
    Write();
}

void StatisticsOutbox::Write() const {
    if (path_.empty())
        return;
    if (uploads_.empty()) {
        engine::Files::Remove(path_);
        return;
    }
    Json root = Json::array();
    for (const Upload& upload : uploads_) {
        Json fields = Json::array();
        for (const engine::WebFormField& field : upload.fields)
            fields.push_back(Json::array({field.name, field.value}));
        root.push_back({{"uploadid", upload.uploadid}, {"fields", std::move(fields)}});
    }
    // A text that is no UTF-8 is written with replacement characters rather than failing the write.
    engine::Files::WriteAtomically(path_, root.dump(-1, ' ', false, Json::error_handler_t::replace));
}
