#pragma once
// The rowing training scripts under "Game/": the user's self-made training plans (list, save,
// delete) and the records of target runs (a page of them, save). Every form names the user by
// `userid` with the session token, and a script changes only that user's own plans and records:
// another user's id is answered like an unknown one, with state "0".
//
// A record save without `id` makes a new record and answers its id beside `msg`; a save with the
// id of one of the user's records replaces that record's title and text. Lists that hold nothing
// are answered with state "0" and "暂无数据". The plan's name is typed by the user and limited in
// length; the plan and record texts are stored as sent, within a size limit. A page of records
// counts from the newest.

#include "standins/backend/BackendContext.h"
#include "standins/backend/Router.h"

namespace standins::backend {

class RowingScripts {
public:
    explicit RowingScripts(const BackendContext& context) : context_(context) {}

    // Adds the scripts; the router calls back into this object, which must outlive it.
    void Register(Router& router) const;

private:
    [[nodiscard]] ScriptReply GetUserTrainingData(const ScriptRequest& request) const;
    [[nodiscard]] ScriptReply SaveUserTrainingData(const ScriptRequest& request) const;
    [[nodiscard]] ScriptReply DeleteTrainingData(const ScriptRequest& request) const;
    [[nodiscard]] ScriptReply GetUserTrainingRecord(const ScriptRequest& request) const;
    [[nodiscard]] ScriptReply SaveUserTrainingRecord(const ScriptRequest& request) const;

    const BackendContext& context_;
};

}  // namespace standins::backend
