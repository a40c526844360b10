/*
 * Answers the requests for rankings, personal totals, uploads, notices and feedback. Registration
 * binds each handler to its script path, and the router later calls it with the parsed form and
 * the checked user. A handler first turns down what it cannot use, then does its database work in
 * a single transaction, and builds the JSON reply once that has ended. Nothing is kept between
 * requests: the only member is a reference to the shared context, which supplies the clock and the
 * database.
 */
#include "standins/backend/RecordScripts.h"

#include <array>
#include <charconv>
#include <string_view>

#include "engine/text/NumberFormat.h"
#include "standins/backend/BackendMessages.h"
#include "standins/backend/CommunityMessages.h"
#include "standins/backend/HeadAddress.h"
#include "standins/backend/NoticeTables.h"
#include "standins/backend/RecordPeriods.h"
#include "standins/backend/ScriptChecks.h"
#include "standins/backend/ShopTable.h"
#include "standins/backend/StatisticsQueries.h"
#include "standins/backend/StatisticsTable.h"
#include "standins/backend/UserTable.h"

namespace standins::backend {
namespace {

// Compared exactly, so "rowing" in lower case is refused like an unknown kind.
constexpr std::array<std::string_view, 4> kRankedKinds = {"Rowing", "Bicycle", "SkiMachine", "Treadmill"};

// Kilometres with two decimals, as the ranking shows them.
std::string Kilometres(std::int64_t metres) {
    // The cast comes before the division because whole-number division would drop the metres: 5250
    // gives 5.25, not 5.
    return engine::text::Fixed(static_cast<double>(metres) / 1000.0, 2);
}

bool IsRankedKind(std::string_view devicetype) {
    return std::find(kRankedKinds.begin(), kRankedKinds.end(), devicetype) != kRankedKinds.end();
}

// The rows the form asks for: 1 to the script's limit; the limit for anything else.
int RowsAsked(std::string_view count) {
    // from_chars takes no leading space or plus sign and reports overflow as an error. Comparing
    // `end` also rejects trailing characters. So "20" gives 20 and "500" is cut to 100, while "",
    // "0", "-3" and "12a" all give 100.
    int rows = 0;
    const auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), rows);
    if (error != std::errc() || end != count.data() + count.size() || rows < 1)
        return RecordScripts::kMaxRankRows;
    return std::min(rows, RecordScripts::kMaxRankRows);
}

// Needs the whole ranking in rank order, not just the rows to show, because a user's rank is the
// position in it plus one. With `rows` 10 and the user at index 14, the list has ten entries and
// `myrank` says "15". A user who is not in the ranking keeps rank "0" and a zero distance.
Json RankingMsg(const std::vector<RankedUser>& ranking, std::int64_t userid, int rows,
                const std::string& address) {
    Json list = Json::array();
    Json myrank{{"rank", "0"}, {"totaldistance", Kilometres(0)}};
    for (std::size_t i = 0; i < ranking.size(); ++i) {
        const RankedUser& user = ranking[i];
        if (i < static_cast<std::size_t>(rows)) {
            list.push_back({{"username", user.username},
                            {"headurl", HeadAddress(user.headurl, user.photo, address)},
                            {"gender", user.gender},
                            {"totaldistance", Kilometres(user.metres)}});
        }
        // Stands outside the row limit so that a user below the listed rows is still found.
        if (user.userid == userid)
            myrank = {{"rank", std::to_string(i + 1)}, {"totaldistance", Kilometres(user.metres)}};
    }
    return Json{{"list", std::move(list)}, {"myrank", std::move(myrank)}};
}

Json NoticeJson(const NoticeRow& notice) {
    // The id goes out as text, and a notice without a link carries a JSON null instead of an empty
    // string.
    return Json{{"id", std::to_string(notice.id)},
                {"type", notice.type},
                {"title", notice.title},
                {"content", notice.content},
                {"linkurl", notice.linkurl.empty() ? Json() : Json(notice.linkurl)},
                {"addtime", notice.addtime}};
}

}  // namespace

void RecordScripts::Register(Router& router) const {
    // The stored lambda copies the member pointer, since `handler` ends with each call of `add`,
    // but it keeps only the address of this object.
    const auto add = [&](const char* script, ScriptKind kind,
                         ScriptReply (RecordScripts::*handler)(const ScriptRequest&) const) {
        router.Add(script, kind,
                   [this, handler](const ScriptRequest& request) { return (this->*handler)(request); });
    };
    add("GetRankPersonal", ScriptKind::Post, &RecordScripts::GetRankPersonal);
    add("GetPersonlaInfo", ScriptKind::Post, &RecordScripts::GetPersonlaInfo);
    add("GetUserStatistics", ScriptKind::Post, &RecordScripts::GetUserStatistics);
    add("GetMessageState", ScriptKind::Post, &RecordScripts::GetMessageState);
    add("GetMessageInfo", ScriptKind::Get, &RecordScripts::GetMessageInfo);
    add("UserFeedback", ScriptKind::Post, &RecordScripts::UserFeedback);
}

ScriptReply RecordScripts::GetRankPersonal(const ScriptRequest& request) const {
    // The router checks a session only when the form has a `userid` field, so a form without one
    // gets this far and has to be stopped here.
    if (auto refusal = ScriptChecks::WithoutUser(request))
        return *refusal;
    const FormFields& form = request.form;
    if (const auto missing = form.FirstMissing({"count", "devicetype", "datetype"}))
        return ScriptReply::RefusedField(messages::kMissingField, *missing);
    if (!IsRankedKind(form.Text("devicetype")))
        return ScriptReply::Refused(messages::kBadDeviceType);
    const auto since = RecordPeriods::StartOf(form.Text("datetype"), context_.Now());
    // Tests whether there is a period at all, not whether its text is empty: "Total" yields "",
    // which is valid and means all time.
    if (!since)
        return ScriptReply::Refused(messages::kBadDateType);
    // The row count is not passed to the query; it is applied when the reply is built, after the
    // user's own rank can be found.
    const auto ranking = context_.database().Transact([&](Connection& connection) {
        return StatisticsQueries(connection).Ranking(form.Text("devicetype"), *since);
    });
    return ScriptReply::Done(
        RankingMsg(ranking, request.userid, RowsAsked(form.Text("count")), request.address));
}

// Reads the user, both calorie sums and the advert in one transaction and carries them out in
// `Totals`, so the reply is put together without the database. An empty start time makes the first
// sum cover all time, while the second begins at Monday's midnight.
ScriptReply RecordScripts::GetPersonlaInfo(const ScriptRequest& request) const {
    if (auto refusal = ScriptChecks::WithoutUser(request))
        return *refusal;
    const std::string weekStart = RecordPeriods::WeekStart(context_.Now());
    struct Totals {
        std::optional<UserRecord> user;
        std::int64_t total = 0;
        std::int64_t week = 0;
        std::string advert;
    };
    const Totals totals = context_.database().Transact([&](Connection& connection) {
        StatisticsQueries statistics(connection);
        // Only the first advert's picture is used; with no adverts the text stays empty and
        // `adverturl` is sent as "" without building an address.
        const auto adverts = ShopTable(connection).OfKind(ShopKind::Advert);
        return Totals{UserTable(connection).ById(request.userid), statistics.Calories(request.userid, ""),
                      statistics.Calories(request.userid, weekStart),
                      adverts.empty() ? std::string() : adverts.front().picture};
    });
    // A session can pass the router's check and the user's row still not be found. This must come
    // before `totals.user` is dereferenced for the weight.
    if (!totals.user)
        return ScriptReply::Refused(messages::kSessionInvalid);
    return ScriptReply::Done(
        Json{{"totalcalorie", std::to_string(totals.total)},
             {"weekcalorie", std::to_string(totals.week)},
             {"weight", totals.user->weight},
             {"adverturl",
              totals.advert.empty() ? "" : BackendContext::PhotoAddress(request.address, totals.advert)}});
}

ScriptReply RecordScripts::GetUserStatistics(const ScriptRequest& request) const {
    if (auto refusal = ScriptChecks::WithoutUser(request))
        return *refusal;
    const auto rows = context_.database().Transact(
        [&](Connection& connection) { return StatisticsTable(connection).OfUser(request.userid); });
    // Starts as an array so that a user without uploads gets an empty list as a normal reply,
    // unlike the notices, where an empty list is refused.
    Json list = Json::array();
    for (const StatisticsRow& row : rows) {
        list.push_back({{"distance", row.distance},
                        {"calorie", row.calorie},
                        {"sportstime", row.sportstime},
                        {"addtime", row.addtime},
                        {"speed", row.speed},
                        {"count", row.count},
                        {"devicetype", row.devicetype}});
    }
    return ScriptReply::Done(std::move(list));
}

// Needs no user, only the last notice id the client has seen. The answer lies in the kind of
// reply: Done when there is a newer notice, Refused when there is none, so a refusal here is an
// ordinary result.
ScriptReply RecordScripts::GetMessageState(const ScriptRequest& request) const {
    if (const auto missing = request.form.FirstMissing({"msgid"}))
        return ScriptReply::RefusedField(messages::kMissingField, *missing);
    // "0" (no notice read yet) and anything that is no notice's id compare below every notice.
    const std::int64_t seen = ScriptChecks::Id(request.form.Text("msgid")).value_or(0);
    const bool newer = context_.database().Transact(
        [&](Connection& connection) { return NoticeTable(connection).HasNewerThan(seen); });
    return newer ? ScriptReply::Done(messages::kNewNotice) : ScriptReply::Refused(messages::kNoNewNotice);
}

ScriptReply RecordScripts::GetMessageInfo(const ScriptRequest&) const {
    const auto notices = context_.database().Transact(
        [](Connection& connection) { return NoticeTable(connection).Newest(kNoticeLimit); });
    // No notices is answered as a refusal with its own message, so a successful reply has at least
    // one entry.
    if (notices.empty())
        return ScriptReply::Refused(messages::kNoNotice);
    Json list = Json::array();
    for (const NoticeRow& notice : notices) list.push_back(NoticeJson(notice));
    return ScriptReply::Done(std::move(list));
}

ScriptReply RecordScripts::UserFeedback(const ScriptRequest& request) const {
    if (auto refusal = ScriptChecks::WithoutUser(request))
        return *refusal;
    // Runs before the transaction, so a refused text is not stored.
    if (auto refusal = ScriptChecks::CheckTypedText(request.form, "content", kFeedbackLength))
        return *refusal;
    const FeedbackRow feedback{request.userid, request.form.Text("content"), context_.Now()};
    context_.database().Transact([&](Connection& connection) { FeedbackTable(connection).Add(feedback); });
    return ScriptReply::Done(messages::kFeedbackTaken);
}

}  // namespace standins::backend
