/*
 * Checks the posted fields, then reads or stores the user's shark level through a `LevelTable`
 * that lives for one database transaction. Both scripts refuse bad input by naming the field,
 * before the database is touched.
 */
#include "standins/backend/LevelScripts.h"

#include <string>

#include "engine/text/NumberFormat.h"
#include "standins/backend/BackendMessages.h"
#include "standins/backend/LevelTable.h"

namespace standins::backend {

void LevelScripts::Register(Router& router) const {
    router.Add("Game/GameGetBSLevel", ScriptKind::Post,
               [this](const ScriptRequest& request) { return GetLevel(request); });
    router.Add("Game/GameSaveBSLevel", ScriptKind::Post,
               [this](const ScriptRequest& request) { return SaveLevel(request); });
}

ScriptReply LevelScripts::GetLevel(const ScriptRequest& request) const {
    // A user id of 0 counts as a missing field, not as a user without a saved level.
    if (request.userid == 0)
        return ScriptReply::RefusedField(messages::kMissingField, "userid");
    const std::int64_t level = context_.database().Transact(
        [&](Connection& connection) { return LevelTable(connection).OpenLevel(request.userid); });
    return ScriptReply::Done(std::to_string(level));
}

ScriptReply LevelScripts::SaveLevel(const ScriptRequest& request) const {
    if (const auto missing = request.form.FirstMissing({"userid", "locklevel"}))
        return ScriptReply::RefusedField(messages::kMissingField, *missing);
    const std::optional<int> level = engine::text::TryParseInt(request.form.Text("locklevel"));
    // Text that does not parse and a number below 0 get the same refusal; 0 itself is accepted.
    if (!level || *level < 0)
        return ScriptReply::RefusedField(messages::kBadNumber, "locklevel");
    context_.database().Transact(
        [&](Connection& connection) { LevelTable(connection).Save(request.userid, *level); });
    return ScriptReply::Done(messages::kSaved);
}

}  // namespace standins::backend
