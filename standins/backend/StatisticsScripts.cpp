/*
 * Takes one finished workout from a posted form and stores it as a statistics row. The form is
 * checked first for missing fields and then for figures that do not parse, so a refused upload
 * never reaches the database. The row is filled from the form, the request and the context's
 * current time, and StatisticsTable's answer picks the reply message.
 */
#include "standins/backend/StatisticsScripts.h"

#include "engine/text/NumberFormat.h"
#include "standins/backend/BackendMessages.h"
#include "standins/backend/StatisticsTable.h"

namespace standins::backend {
namespace {

// The figures are stored as sent and read back by the statistics list, which parses them:
// a figure that does not parse would end that list for good, so it is refused here.
std::optional<std::string> FirstBadNumber(const FormFields& form) {
    // The first failure in this order is the one named: with calorie and count both bad, the
    // answer is calorie.
    for (const char* name : {"distance", "calorie", "speed"})
        if (!engine::text::TryParseFloat(form.Text(name)))
            return name;
    for (const char* name : {"sportstime", "count"})
        if (!engine::text::TryParseInt(form.Text(name)))
            return name;
    return std::nullopt;
}

}  // namespace

void StatisticsScripts::Register(Router& router) const {
    router.Add("SaveStatistics", ScriptKind::Post,
               [this](const ScriptRequest& request) { return SaveStatistics(request); });
}

ScriptReply StatisticsScripts::SaveStatistics(const ScriptRequest& request) const {
    const FormFields& form = request.form;
    // uploadid is not listed, because an upload may come without one.
    if (const auto missing = form.FirstMissing(
            {"userid", "sportevent", "distance", "calorie", "sportstime", "devicetype", "count", "speed"}))
        return ScriptReply::RefusedField(messages::kMissingField, *missing);
    if (const auto bad = FirstBadNumber(form))
        return ScriptReply::RefusedField(messages::kBadNumber, *bad);

    StatisticsRow row;
    // Taken from the request; the form's own userid is only required to be there.
    row.userid = request.userid;
    row.sportevent = form.Text("sportevent");
    row.distance = form.Text("distance");
    row.calorie = form.Text("calorie");
    row.sportstime = form.Text("sportstime");
    row.devicetype = form.Text("devicetype");
    row.count = form.Text("count");
    row.speed = form.Text("speed");
    row.uploadid = form.Text("uploadid");
    row.addtime = context_.Now();
    const bool added = context_.database().Transact(
        [&](Connection& connection) { return StatisticsTable(connection).Add(row); });
    // A repeat is answered as done too, since the workout is stored either way; only the message
    // differs.
    return ScriptReply::Done(added ? messages::kSaved : messages::kAlreadySaved);
}

}  // namespace standins::backend
