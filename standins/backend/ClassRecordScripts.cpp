/*
 * Takes in finished class records and hands them back page by page as JSON. Register binds a save
 * and a page script to each machine kind, and the kind travels with the callback into every row
 * and query. Save and Page check the form completely before they touch the database, so a refused
 * request leaves nothing stored. Both then do their work through ClassRecordTable inside one
 * transaction and build the reply after it ended.
 */
#include "standins/backend/ClassRecordScripts.h"

#include <optional>
#include <string>

#include "engine/text/NumberFormat.h"
#include "standins/backend/BackendMessages.h"
#include "standins/backend/ClassRecordTable.h"

namespace standins::backend {
namespace {

constexpr std::string_view kNoRecords = "暂无课程记录";
constexpr std::string_view kKinds[] = {"Bike", "Ski"};

// The record list and detail parse the figures and list texts back, so a record that would not
// read is refused here.
std::optional<std::string> FirstBadField(const FormFields& form) {
    // An empty result means every field passed; otherwise the first failing name is returned,
    // numbers before lists.
    for (const char* name : {"sporttime", "avgpower", "avgheart"})
        if (!engine::text::TryParseInt(form.Text(name)))
            return name;
    for (const char* name : {"calories", "distance"})
        if (!engine::text::TryParseFloat(form.Text(name)))
            return name;
    for (const char* name : {"powerlist", "powerlisttime", "heartlist", "heartlisttime"}) {
        // Only the outer brackets are looked at: "[]" passes, "1,2" does not. The size test comes
        // first because front() and back() must not be called on empty text.
        const std::string& list = form.Text(name);
        if (list.size() < 2 || list.front() != '[' || list.back() != ']')
            return name;
    }
    return std::nullopt;
}

// The owner and the kind stay out of the reply. Figures go back as the stored text, so a saved
// "12.50" returns as "12.50" and not as 12.5.
Json RecordJson(const ClassRecordRow& row) {
    Json record = Json::object();
    record["id"] = std::to_string(row.id);
    record["classname"] = row.classname;
    record["sporttime"] = row.sporttime;
    record["calories"] = row.calories;
    record["distance"] = row.distance;
    record["avgpower"] = row.avgpower;
    record["avgheart"] = row.avgheart;
    record["powerlist"] = row.powerlist;
    record["powerlisttime"] = row.powerlisttime;
    record["heartlist"] = row.heartlist;
    record["heartlisttime"] = row.heartlisttime;
    record["addtime"] = row.addtime;
    return record;
}

}  // namespace

void ClassRecordScripts::Register(Router& router) const {
    // Each callback copies the view, which points at a string literal and so stays valid after the
    // loop.
    for (std::string_view kind : kKinds) {
        const std::string name = "User" + std::string(kind) + "ClassTrainingRecord";
        router.Add("Game/Save" + name, ScriptKind::Post,
                   [this, kind](const ScriptRequest& request) { return Save(request, kind); });
        router.Add("Game/Get" + name, ScriptKind::Post,
                   [this, kind](const ScriptRequest& request) { return Page(request, kind); });
    }
}

ScriptReply ClassRecordScripts::Save(const ScriptRequest& request, std::string_view kind) const {
    const FormFields& form = request.form;
    if (const auto missing =
            form.FirstMissing({"userid", "classname", "sporttime", "calories", "distance", "avgpower",
                               "avgheart", "powerlist", "powerlisttime", "heartlist", "heartlisttime"}))
        return ScriptReply::RefusedField(messages::kMissingField, *missing);
    // Must follow the check for missing fields: an absent list reads as empty text and would be
    // refused here as a bad value instead.
    if (const auto bad = FirstBadField(form))
        return ScriptReply::RefusedField(messages::kBadNumber, *bad);
    ClassRecordRow row;
    // The owner is taken from the request, not from the form, whose userid only has to be present.
    row.userid = request.userid;
    row.kind = kind;
    row.classname = form.Text("classname");
    row.sporttime = form.Text("sporttime");
    row.calories = form.Text("calories");
    row.distance = form.Text("distance");
    row.avgpower = form.Text("avgpower");
    row.avgheart = form.Text("avgheart");
    row.powerlist = form.Text("powerlist");
    row.powerlisttime = form.Text("powerlisttime");
    row.heartlist = form.Text("heartlist");
    row.heartlisttime = form.Text("heartlisttime");
    row.addtime = context_.Now();
    // Returns after the commit, so the client hears of success only once the record is stored; an
    // exception skips the reply below.
    context_.database().Transact(
        [&](Connection& connection) { return ClassRecordTable(connection).Add(row); });
    return ScriptReply::Done(messages::kSaved);
}

ScriptReply ClassRecordScripts::Page(const ScriptRequest& request, std::string_view kind) const {
    const FormFields& form = request.form;
    if (const auto missing = form.FirstMissing({"userid", "start", "length"}))
        return ScriptReply::RefusedField(messages::kMissingField, *missing);
    const std::optional<int> start = engine::text::TryParseInt(form.Text("start"));
    // Zero is the newest record. A length below 1 is refused further down, as SQLite reads a
    // negative LIMIT as no limit.
    if (!start || *start < 0)
        return ScriptReply::RefusedField(messages::kBadNumber, "start");
    const std::optional<int> length = engine::text::TryParseInt(form.Text("length"));
    if (!length || *length < 1)
        return ScriptReply::RefusedField(messages::kBadNumber, "length");
    const std::vector<ClassRecordRow> rows = context_.database().Transact([&](Connection& connection) {
        return ClassRecordTable(connection).Page(request.userid, kind, *start, *length);
    });
    // Also reached past the end: with 3 records, start 3 finds nothing.
    if (rows.empty())
        return ScriptReply::Refused(kNoRecords);
    Json page = Json::array();
    for (const ClassRecordRow& row : rows) page.push_back(RecordJson(row));
    return ScriptReply::Done(std::move(page));
}

}  // namespace standins::backend
