/*
 * Mirrors the list of unsent uploads in one JSON file and matches it against the requests in
 * flight. Open loads the list; a sender then calls Keep, starts its request and hands it to Watch;
 * Settle later reads the finished answers and removes, marks or leaves each upload, and Idle gives
 * what may be sent again. The upload identifier is the only tie between the kept list and the
 * watched list. Keep and Remove rewrite the whole file, while watched requests and refused tokens
 * live in memory only and are gone after a restart.
 */
#include "app/backend/StatisticsOutbox.h"

#include <algorithm>
#include <optional>
#include <random>

#include <nlohmann/json.hpp>

#include "app/backend/BackendReply.h"
#include "app/backend/SessionToken.h"
#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/text/LogText.h"
#include "engine/text/NumberFormat.h"
#include "engine/web/JsonReply.h"

namespace {

using Json = nlohmann::json;

constexpr const char* kTag = "backend";

std::vector<engine::WebFormField>::const_iterator FieldNamed(const std::vector<engine::WebFormField>& fields,
                                                             std::string_view name) {
    return std::find_if(fields.begin(), fields.end(),
                        [&](const engine::WebFormField& field) { return field.name == name; });
}

// A missing field and an empty one both read as "", so ReadUpload asks FieldNamed where it must
// tell them apart. The view points into `fields`; copy it before that vector changes.
std::string_view FieldValue(const std::vector<engine::WebFormField>& fields, std::string_view name) {
    const auto found = FieldNamed(fields, name);
    return found == fields.end() ? std::string_view() : std::string_view(found->value);
}

// The fields of an entry of the file, or none when one is not a pair of texts.
std::optional<std::vector<engine::WebFormField>> ReadFields(const Json& entry) {
    if (!entry.is_object() || !entry.contains("fields") || !entry["fields"].is_array())
        return std::nullopt;
    std::vector<engine::WebFormField> fields;
    for (const Json& field : entry["fields"]) {
        // One bad pair rejects the whole entry: [["userid","7"],["hr",80]] gives none because 80
        // is a number, so no form is kept with a field silently left out.
        if (!field.is_array() || field.size() != 2 || !field[0].is_string() || !field[1].is_string())
            return std::nullopt;
        fields.push_back({field[0].get<std::string>(), field[1].get<std::string>()});
    }
    return fields;
}

// One kept upload of the file, or none (logged) when the entry is not sound. An entry without an
// identifier gets one, in its form too: without it the upload could never be settled.
std::optional<StatisticsOutbox::Upload> ReadUpload(const Json& entry, const std::string& path) {
    std::optional<std::vector<engine::WebFormField>> fields = ReadFields(entry);
    if (!fields || fields->empty()) {
        engine::Log::Warning(kTag,
                             "statistics outbox " + path + ": an entry is not a kept upload; it is dropped");
        return std::nullopt;
    }
    StatisticsOutbox::Upload upload;
    // The identifier in the form comes first, then the entry's own key; a new one is made only
    // when neither gives any.
    upload.uploadid = std::string(FieldValue(*fields, StatisticsOutbox::kUploadIdField));
    if (upload.uploadid.empty() && entry.contains("uploadid") && entry["uploadid"].is_string())
        upload.uploadid = entry["uploadid"].get<std::string>();
    if (upload.uploadid.empty())
        upload.uploadid = StatisticsOutbox::NewUploadId();
    if (FieldNamed(*fields, StatisticsOutbox::kUploadIdField) == fields->end())
        fields->push_back({StatisticsOutbox::kUploadIdField, upload.uploadid});
    upload.fields = std::move(*fields);
    return upload;
}

// What an answer to a kept upload says, with the refusal's message.
struct Answer {
    enum Kind { None, Stored, SessionExpired, Refused } kind = None;
    std::string message;
};

// An answer that is no reply of the back end is logged by the reader and says nothing.
Answer AnswerOf(const engine::WebRequest& request) {
    if (request.isError())
        return {};
    const std::optional<engine::JsonReply> reply =
        engine::JsonReply::Parse(request.text(), "statistics outbox");
    if (!reply || !BackendReply::HasState(*reply))
        return {};
    // An expired session is also a refusal, so it has to be tested first; in the other order the
    // upload would be dropped instead of waiting for the next login.
    if (BackendReply::SessionExpired(*reply))
        return {Answer::SessionExpired, {}};
    if (!BackendReply::Refused(*reply))
        return {Answer::Stored, {}};
    // The message ends up in the log, so it is escaped here. A missing or non-text `msg` still
    // counts as a refusal.
    const engine::JsonValue* msg = reply->root().Find("msg");
    return {Answer::Refused,
            msg && msg->isText() ? engine::text::EscapedForLog(msg->text(), 200) : "no message"};
}

}  // namespace

std::string StatisticsOutbox::NewUploadId() {
    std::random_device source;
    std::string id;
    // Each draw gives 32 bits written as 8 digits, leading zeros included (255 gives 000000ff), so
    // four draws always make 32 digits.
    for (int i = 0; i < 4; ++i) id += engine::text::Hex(static_cast<std::uint32_t>(source()), 8);
    return id;
}

std::string StatisticsOutbox::DefaultPath() {
    return engine::Application::persistentDataPath() + "/" + kFileName;
}

void StatisticsOutbox::Open(std::string path) {
    path_ = std::move(path);
    // Both lists are emptied before the file is read, so the early returns below leave an empty
    // outbox and nothing of an earlier path.
    uploads_.clear();
    watched_.clear();
    const std::optional<std::string> text = engine::Files::Read(path_);
    if (!text)
        return;
    // With exceptions off, broken text parses to a discarded value, which is no array; it
    // therefore takes the same branch as valid JSON of another shape.
    const Json root = Json::parse(*text, nullptr, /*allow_exceptions=*/false);
    if (!root.is_array()) {
        engine::Log::Warning(kTag,
                             "statistics outbox " + path_ + " is not a list of uploads; it is read as empty");
        return;
    }
    // Loading goes through Keep, so of two entries with one identifier the first stays, and a
    // token field found in the file is stripped.
    for (const Json& entry : root)
        if (auto upload = ReadUpload(entry, path_))
            Keep(std::move(*upload));
}

void StatisticsOutbox::Keep(Upload upload) {
    if (Find(upload.uploadid))
        return;
    // The token has to go before Write runs, or it would reach the file.
    std::erase_if(upload.fields,
                  [](const engine::WebFormField& field) { return field.name == SessionToken::kField; });
    uploads_.push_back(std::move(upload));
    Write();
}

// The token is the one this request was sent with. The session may have changed by the time the
// answer comes, and SettleOne must mark the token that was refused.
void StatisticsOutbox::Watch(std::string uploadid, engine::WebRequest request, std::string token) {
    watched_.push_back({std::move(uploadid), std::move(request), std::move(token)});
}

std::size_t StatisticsOutbox::Settle() {
    const std::size_t before = uploads_.size();
    // Open requests move to the front and finished ones behind them, each group in its old order:
    // a (done), b (open), c (done) becomes b, a, c with `done` at a. The finished ones then leave
    // the watch list before any answer is handled.
    const auto done = std::stable_partition(watched_.begin(), watched_.end(),
                                            [](const Watched& watched) { return !watched.request.done(); });
    std::vector<Watched> settled(std::make_move_iterator(done), std::make_move_iterator(watched_.end()));
    watched_.erase(done, watched_.end());
    for (const Watched& watched : settled) SettleOne(watched);
    // Stored and refused uploads both count. SettleOne never adds an upload, so the unsigned
    // difference cannot wrap.
    return before - uploads_.size();
}

void StatisticsOutbox::SettleOne(const Watched& watched) {
    Upload* upload = Find(watched.uploadid);
    // Another request with the same identifier may have settled the upload already.
    if (!upload)
        return;
    const Answer answer = AnswerOf(watched.request);
    switch (answer.kind) {
        case Answer::None:
            // The upload stays and its request is no longer watched, so Idle offers it again.
            break;
        case Answer::Stored:
            Remove(watched.uploadid);
            break;
        case Answer::SessionExpired:
            engine::Log::Info(kTag,
                              "statistics outbox: the session of a kept upload expired; it waits for the "
                              "next login of its user");
            // After a refusal with token "A", Idle skips the upload for "A" and returns it for
            // "B". The mark is not in the file, so after a restart the upload may be tried with
            // "A" once more.
            upload->refusedToken = watched.token;
            break;
        case Answer::Refused:
            engine::Log::Warning(kTag, "statistics outbox: the back end refused a kept upload (" +
                                           answer.message + "); it is dropped");
            Remove(watched.uploadid);
            break;
    }
}

std::vector<StatisticsOutbox::Upload> StatisticsOutbox::Idle(std::string_view userid,
                                                             std::string_view token) const {
    std::vector<Upload> idle;
    if (userid.empty())
        return idle;
    for (const Upload& upload : uploads_) {
        const bool carried = std::any_of(watched_.begin(), watched_.end(), [&](const Watched& watched) {
            return watched.uploadid == upload.uploadid;
        });
        // An upload that was never refused has an empty refusedToken, so it may go with any token
        // except an empty one.
        const bool sendable = FieldValue(upload.fields, kUserField) == userid && upload.refusedToken != token;
        if (!carried && sendable)
            idle.push_back(upload);
    }
    return idle;
}

StatisticsOutbox::Upload* StatisticsOutbox::Find(std::string_view uploadid) {
    const auto found = std::find_if(uploads_.begin(), uploads_.end(),
                                    [&](const Upload& u) { return u.uploadid == uploadid; });
    return found == uploads_.end() ? nullptr : &*found;
}

void StatisticsOutbox::Remove(std::string_view uploadid) {
    // The identifier must not be a view into an element of uploads_, because remove_if moves
    // elements while it is still comparing.
    const auto removed = std::remove_if(uploads_.begin(), uploads_.end(),
                                        [&](const Upload& u) { return u.uploadid == uploadid; });
    if (removed == uploads_.end())
        return;
    uploads_.erase(removed, uploads_.end());
    Write();
}

void StatisticsOutbox::Write() const {
    // Before Open has set a path the outbox works in memory only.
    if (path_.empty())
        return;
    // An empty outbox has no file, which Open reads back as an empty list.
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
