#pragma once
// The class-record scripts of the guided classes, a pair per machine kind: the save of one class
// record ("Game/SaveUserBikeClassTrainingRecord", "Game/SaveUserSkiClassTrainingRecord") and a page
// of the user's records, newest first, by `start` and `length` ("Game/GetUserBikeClassTrainingRecord",
// "Game/GetUserSkiClassTrainingRecord"). Each user sees and adds only their own records; a page
// with nothing at `start` is answered "0".

#include <string_view>

#include "standins/backend/BackendContext.h"
#include "standins/backend/Router.h"

namespace standins::backend {

class ClassRecordScripts {
public:
    explicit ClassRecordScripts(const BackendContext& context) : context_(context) {}

    // Adds the scripts; the router calls back into this object, which must outlive it.
    void Register(Router& router) const;

private:
    [[nodiscard]] ScriptReply Save(const ScriptRequest& request, std::string_view kind) const;
    [[nodiscard]] ScriptReply Page(const ScriptRequest& request, std::string_view kind) const;

    const BackendContext& context_;
};

}  // namespace standins::backend
