/*
 * Stores, lists and deletes a user's training plans, and stores and pages through the records of
 * training runs. Every handler requires the `userid` field, checks the rest of the form, and only
 * then opens a transaction on the plan or record table. The rows are turned into JSON after the
 * transaction, by a converter for each row type and one shared list reply. Saving a record either
 * adds or replaces, depending on the `id` the client sends.
 */
#include "standins/backend/RowingScripts.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "standins/backend/BackendMessages.h"
#include "standins/backend/TrainingTables.h"

namespace standins::backend {
namespace {

constexpr std::string_view kNoData = "暂无数据";
constexpr std::string_view kDeleted = "删除成功";
// This reply and the next also answer an `id` that is not a number of at least 1, so the client
// cannot tell a malformed id from an unknown one.
constexpr std::string_view kPlanNotFound = "训练计划不存在";
constexpr std::string_view kRecordNotFound = "训练记录不存在";
// Followed by the field's name.
constexpr std::string_view kTooLong = "内容过长: ";

// A plan's name is typed by the user; the texts are written by the application, a plan of 20
// groups or the record of a run of 20 groups taking under 2 KiB. (A URL-encoded form of more than
// 8 KiB does not reach the scripts at all.)
constexpr std::size_t kMaxTitleCharacters = 32;
// Counted in bytes, unlike the title: a Chinese character takes three in UTF-8, so about 1365 of
// them fit.
constexpr std::size_t kMaxTextBytes = 4 * 1024;
// A longer page is cut to this length, not refused.
constexpr std::int64_t kMaxPageLength = 100;

// Characters of a well-formed UTF-8 text (the router turned away every other).
std::size_t CharacterCount(std::string_view text) {
    // Counts the bytes that start a character and skips continuation bytes, whose top two bits are
    // 10. "é" is C3 A9: C3 is counted, A9 is not, so the result is 1.
    std::size_t count = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++count;
    return count;
}

// A decimal whole number of at least `lowest`; none for any other text.
std::optional<std::int64_t> WholeNumber(std::string_view text, std::int64_t lowest) {
    // The whole text has to be digits, with a minus sign allowed only as far as `lowest` lets it
    // through. "0" passes with a `lowest` of 0 and fails with 1; "5x", " 5" and a number too large
    // for 64 bits give none.
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < lowest)
        return std::nullopt;
    return value;
}

// The refusal of a plan's name that is too long, or of a text too large.
std::optional<ScriptReply> CheckTexts(const FormFields& form, std::string_view text) {
    // `text` is the name of the form field to measure, not its content. A title of 32 characters
    // passes and one of 33 is refused; the title is checked first, so it is the field named when
    // both are too long.
    if (CharacterCount(form.Text("trainingtitle")) > kMaxTitleCharacters)
        return ScriptReply::RefusedField(kTooLong, "trainingtitle");
    if (form.Text(text).size() > kMaxTextBytes)
        return ScriptReply::RefusedField(kTooLong, text);
    return std::nullopt;
}

Json PlanJson(const TrainingPlanRow& row) {
    return Json{{"id", std::to_string(row.id)},
                {"trainingtitle", row.trainingtitle},
                {"trainingdata", row.trainingdata}};
}

Json RecordJson(const TrainingRecordRow& row) {
    return Json{{"id", std::to_string(row.id)},
                {"trainingtitle", row.trainingtitle},
                {"trainingrecord", row.trainingrecord},
                {"addtime", row.addtime}};
}

// `Row` is deduced from both arguments, so the converter must take exactly the row type of the
// list.
template <class Row>
ScriptReply ListReply(const std::vector<Row>& rows, Json (*toJson)(const Row&)) {
    // An empty result is a refusal, so a client paging through records gets this message, not an
    // empty list, once it is past the last one.
    if (rows.empty())
        return ScriptReply::Refused(kNoData);
    Json list = Json::array();
    for (const Row& row : rows) list.push_back(toJson(row));
    return ScriptReply::Done(std::move(list));
}

}  // namespace

void RowingScripts::Register(Router& router) const {
    // The lambdas hold `this`, so this object must live as long as the router can call them. The
    // "Game/" part belongs to the path the router looks up.
    router.Add("Game/GetUserTrainingData", ScriptKind::Post,
               [this](const ScriptRequest& request) { return GetUserTrainingData(request); });
    router.Add("Game/SaveUserTrainingData", ScriptKind::Post,
               [this](const ScriptRequest& request) { return SaveUserTrainingData(request); });
    router.Add("Game/DeleteTrainingData", ScriptKind::Post,
               [this](const ScriptRequest& request) { return DeleteTrainingData(request); });
    router.Add("Game/GetUserTrainingRecord", ScriptKind::Post,
               [this](const ScriptRequest& request) { return GetUserTrainingRecord(request); });
    router.Add("Game/SaveUserTrainingRecord", ScriptKind::Post,
               [this](const ScriptRequest& request) { return SaveUserTrainingRecord(request); });
}

ScriptReply RowingScripts::GetUserTrainingData(const ScriptRequest& request) const {
    // Requiring `userid` is what ties the request to a session, because the router checks the
    // token just when that field is present. The handlers below list it for the same reason and
    // then use `request.userid`, not the form's text.
    if (const auto missing = request.form.FirstMissing({"userid"}))
        return ScriptReply::RefusedField(messages::kMissingField, *missing);
    const auto plans = context_.database().Transact(
        [&](Connection& connection) { return TrainingPlanTable(connection).OfUser(request.userid); });
    return ListReply(plans, &PlanJson);
}

ScriptReply RowingScripts::SaveUserTrainingData(const ScriptRequest& request) const {
    const FormFields& form = request.form;
    if (const auto missing = form.FirstMissing({"userid", "trainingtitle", "trainingdata"}))
        return ScriptReply::RefusedField(messages::kMissingField, *missing);
    if (auto refusal = CheckTexts(form, "trainingdata"))
        return std::move(*refusal);
    TrainingPlanRow row;
    row.userid = request.userid;
    row.trainingtitle = form.Text("trainingtitle");
    row.trainingdata = form.Text("trainingdata");
    // The time is the server's, not one sent by the client.
    row.addtime = context_.Now();
    context_.database().Transact(
        [&](Connection& connection) { return TrainingPlanTable(connection).Add(row); });
    return ScriptReply::Done(messages::kSaved);
}

ScriptReply RowingScripts::DeleteTrainingData(const ScriptRequest& request) const {
    const FormFields& form = request.form;
    if (const auto missing = form.FirstMissing({"id", "userid"}))
        return ScriptReply::RefusedField(messages::kMissingField, *missing);
    const std::optional<std::int64_t> id = WholeNumber(form.Text("id"), 1);
    // The test of `id` comes first, so a malformed one opens no transaction and `*id` is not read
    // when empty.
    const bool deleted = id && context_.database().Transact([&](Connection& connection) {
        return TrainingPlanTable(connection).Delete(request.userid, *id);
    });
    return deleted ? ScriptReply::Done(kDeleted) : ScriptReply::Refused(kPlanNotFound);
}

ScriptReply RowingScripts::GetUserTrainingRecord(const ScriptRequest& request) const {
    const FormFields& form = request.form;
    if (const auto missing = form.FirstMissing({"userid", "start", "length"}))
        return ScriptReply::RefusedField(messages::kMissingField, *missing);
    // Counts from 0, so "0" asks for the first page, and a bad value is refused by field name
    // instead of being replaced with a default.
    const std::optional<std::int64_t> start = WholeNumber(form.Text("start"), 0);
    if (!start)
        return ScriptReply::RefusedField(messages::kBadNumber, "start");
    const std::optional<std::int64_t> length = WholeNumber(form.Text("length"), 0);
    if (!length)
        return ScriptReply::RefusedField(messages::kBadNumber, "length");
    // A `length` of "250" is passed on as 100, so a client should move `start` on by the number of
    // rows it received, not by the number it asked for.
    const auto records = context_.database().Transact([&](Connection& connection) {
        return TrainingRecordTable(connection)
            .Page(request.userid, *start, std::min(*length, kMaxPageLength));
    });
    return ListReply(records, &RecordJson);
}

// One script serves both cases: an empty `id` adds a record, any other text means replacing the
// one with that id. The `id` field has to be in the form even when adding. Both branches answer
// with the record's id.
ScriptReply RowingScripts::SaveUserTrainingRecord(const ScriptRequest& request) const {
    const FormFields& form = request.form;
    if (const auto missing = form.FirstMissing({"id", "userid", "trainingtitle", "trainingrecord"}))
        return ScriptReply::RefusedField(messages::kMissingField, *missing);
    if (auto refusal = CheckTexts(form, "trainingrecord"))
        return std::move(*refusal);
    const std::string& title = form.Text("trainingtitle");
    const std::string& record = form.Text("trainingrecord");
    if (form.Text("id").empty()) {
        TrainingRecordRow row;
        row.userid = request.userid;
        row.trainingtitle = title;
        row.trainingrecord = record;
        row.addtime = context_.Now();
        // The new id goes back to the client, which can send it with a later save to update this
        // record instead of adding a second one.
        const std::int64_t id = context_.database().Transact(
            [&](Connection& connection) { return TrainingRecordTable(connection).Add(row); });
        return ScriptReply::Done(messages::kSaved).With("id", std::to_string(id));
    }
    const std::optional<std::int64_t> id = WholeNumber(form.Text("id"), 1);
    // A bad or unknown id ends in a refusal and does not fall back to adding. Only the title and
    // the record text are handed over here, with no new `addtime`.
    const bool replaced = id && context_.database().Transact([&](Connection& connection) {
        return TrainingRecordTable(connection).Replace(request.userid, *id, title, record);
    });
    if (!replaced)
        return ScriptReply::Refused(kRecordNotFound);
    // Echoes the id as the client wrote it: "007" replaces record 7 and comes back as "007".
    return ScriptReply::Done(messages::kSaved).With("id", form.Text("id"));
}

}  // namespace standins::backend
