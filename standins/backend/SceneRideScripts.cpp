/*
 * Answers the two scenic ride scripts, the save of a ride's time and the query of the ranking.
 * Both handlers check the form before they touch the database, and both build their answer in
 * Ranking, so a save replies with the query's keys and a result text besides. A save inserts the
 * ride in one transaction and reads the ranking in a second one, which therefore counts the new
 * ride. The user is taken from request.userid, not from the form's text.
 */
#include "standins/backend/SceneRideScripts.h"

#include "engine/text/NumberFormat.h"
#include "standins/backend/BackendMessages.h"
#include "standins/backend/HeadAddress.h"
#include "standins/backend/SceneRideTable.h"
#include "standins/backend/UserTable.h"

namespace standins::backend {
namespace {

constexpr std::string_view kUnknownScene = "骑行场景不存在";
constexpr std::string_view kBadRideTime = "骑行时间无效";
constexpr std::string_view kRideSaved = "保存成功";

// The scene id of the form, when it names one of the hall's scenes.
std::optional<std::int32_t> SceneOf(const FormFields& form) {
    // A text that is no number and a number outside 0 to kSceneCount - 1 both end in nullopt. With
    // kSceneCount at 1, only the value 0 passes.
    const auto sceneid = engine::text::TryParseInt(form.Text("sceneid"));
    if (!sceneid || *sceneid < 0 || *sceneid >= SceneRideScripts::kSceneCount)
        return std::nullopt;
    return *sceneid;
}

}  // namespace

void SceneRideScripts::Register(Router& router) const {
    router.Add("Game/SceneCyclingSaveData", ScriptKind::Post,
               [this](const ScriptRequest& request) { return SaveData(request); });
    router.Add("Game/SceneCyclingGetRank", ScriptKind::Post,
               [this](const ScriptRequest& request) { return GetRank(request); });
}

// Adds keys only for what exists: a user without a ride in the scene gets no mybestrank or
// mybesttime, and a scene without rides gives an empty object. The lookups share one transaction,
// so the user's rank and the fastest time describe the same state of the table.
Json SceneRideScripts::Ranking(std::int64_t userid, std::int32_t sceneid, const std::string& address) const {
    return context_.database().Transact([&](Connection& connection) {
        Json msg = Json::object();
        SceneRideTable rides(connection);
        if (const auto mine = rides.BestOf(userid, sceneid)) {
            // Ranks and seconds go out as JSON strings, not numbers; a reader of the reply depends
            // on that type.
            msg["mybestrank"] = std::to_string(mine->rank);
            msg["mybesttime"] = std::to_string(mine->seconds);
        }
        if (const auto fastest = rides.Fastest(sceneid)) {
            const auto user = UserTable(connection).ById(fastest->userid);
            // A fastest rider without a user row leaves name and head empty, while besttime is
            // still sent.
            msg["bestusername"] = user ? user->username : "";
            msg["bestuserhead"] = user ? HeadAddress(user->headurl, user->photo, address) : "";
            msg["besttime"] = std::to_string(fastest->seconds);
        }
        return msg;
    });
}

ScriptReply SceneRideScripts::SaveData(const ScriptRequest& request) const {
    const FormFields& form = request.form;
    if (const auto missing = form.FirstMissing({"userid", "sceneid", "sportstime"}))
        return ScriptReply::RefusedField(messages::kMissingField, *missing);
    const auto sceneid = SceneOf(form);
    if (!sceneid)
        return ScriptReply::Refused(kUnknownScene);
    const auto seconds = engine::text::TryParseInt(form.Text("sportstime"));
    // Both bounds are allowed: 1 and 86400 seconds pass, 0 and 86401 are refused.
    if (!seconds || *seconds < kShortestRide || *seconds > kLongestRide)
        return ScriptReply::Refused(kBadRideTime);
    const std::string now = context_.Now();
    context_.database().Transact([&](Connection& connection) {
        SceneRideTable(connection).Add(request.userid, *sceneid, *seconds, now);
    });
    // Runs after the insert's transaction has ended, since Ranking starts its own. The reply gives
    // the user's best, not the ride just saved: with an earlier 300, a ride of 320 still answers
    // mybesttime "300".
    Json msg = Ranking(request.userid, *sceneid, request.address);
    msg["result"] = kRideSaved;
    return ScriptReply::Done(std::move(msg));
}

// Makes the same field and scene checks as SaveData but writes nothing. A user who has not ridden
// the scene is still answered as done, just without the keys of an own best.
ScriptReply SceneRideScripts::GetRank(const ScriptRequest& request) const {
    const FormFields& form = request.form;
    if (const auto missing = form.FirstMissing({"userid", "sceneid"}))
        return ScriptReply::RefusedField(messages::kMissingField, *missing);
    const auto sceneid = SceneOf(form);
    if (!sceneid)
        return ScriptReply::Refused(kUnknownScene);
    return ScriptReply::Done(Ranking(request.userid, *sceneid, request.address));
}

}  // namespace standins::backend
