#pragma once
// The records scripts: the distance ranking and the personal totals, both computed from the
// stored uploads; the list of the user's uploads; the notices and the check for new ones; and
// the feedback form.

#include "standins/backend/BackendContext.h"
#include "standins/backend/Router.h"

namespace standins::backend {

class RecordScripts {
public:
    // The most notices the list brings.
    static constexpr int kNoticeLimit = 50;
    static constexpr std::size_t kFeedbackLength = 500;
    static constexpr int kMaxRankRows = 100;

    explicit RecordScripts(const BackendContext& context) : context_(context) {}

    // Adds the scripts; the router calls back into this object, which must outlive it.
    void Register(Router& router) const;

private:
    [[nodiscard]] ScriptReply GetRankPersonal(const ScriptRequest& request) const;
    [[nodiscard]] ScriptReply GetPersonlaInfo(const ScriptRequest& request) const;
    [[nodiscard]] ScriptReply GetUserStatistics(const ScriptRequest& request) const;
    [[nodiscard]] ScriptReply GetMessageState(const ScriptRequest& request) const;
    [[nodiscard]] ScriptReply GetMessageInfo(const ScriptRequest& request) const;
    [[nodiscard]] ScriptReply UserFeedback(const ScriptRequest& request) const;

    const BackendContext& context_;
};

}  // namespace standins::backend
