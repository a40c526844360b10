/*
 * Finds the handler for a script path and decides whether a request may reach it. Dispatch looks
 * up the path, then checks the request kind, the text encoding and the session, and stops at the
 * first failure. The handler table is filled through Add; the session cache and database come from
 * the context.
 */
#include "standins/backend/Router.h"

#include <charconv>

#include "standins/backend/BackendMessages.h"
#include "standins/backend/SessionTokens.h"

namespace standins::backend {
namespace {

// A user id as the logins hand it out: decimal digits only, above 0.
std::int64_t ParseUserid(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // An empty text already fails with an error, so front() is not reached; "12a" fails on `end`.
    if (error != std::errc() || end != text.data() + text.size() || text.front() == '-' || value <= 0)
        return 0;
    return value;
}

}  // namespace

void Router::Add(std::string script, ScriptKind kind, ScriptHandler handler) {
    // Adding a path again replaces its earlier entry.
    scripts_.insert_or_assign(std::move(script), Entry{kind, std::move(handler)});
}

ScriptReply Router::Dispatch(std::string_view script, ScriptKind kind, ScriptRequest request) const {
    const auto found = scripts_.find(script);
    if (found == scripts_.end())
        return ScriptReply::Failure(404, messages::kNotFound);
    if (found->second.kind != kind)
        return ScriptReply::Failure(405, messages::kWrongMethod);
    if (const auto field = request.form.FirstNotUtf8())
        return ScriptReply::RefusedField(messages::kNotUtf8, *field);
    // A form without `userid` skips the session check, so handlers that need a user must test for
    // one.
    if (request.form.Has("userid")) {
        request.userid = CheckedUser(request.form);
        if (request.userid == 0)
            return ScriptReply::Refused(messages::kSessionInvalid);
    }
    return found->second.handler(request);
}

std::int64_t Router::CheckedUser(const FormFields& form) const {
    const std::int64_t userid = form.Text("userid").empty() ? 0 : ParseUserid(form.Text("userid"));
    const std::string& token = form.Text("token");
    if (userid == 0 || token.empty())
        return 0;
    SessionCache& cache = context_.sessions();
    // A cached match for this same user saves the transaction; otherwise the sessions table
    // decides.
    if (cache.RecentUser(token, context_.SecondsFromNow(-SessionTokens::kTouchSeconds)) == userid)
        return userid;
    const std::string now = context_.Now();
    const bool live = context_.database().Transact(
        [&](Connection& connection) { return SessionTokens(connection, &cache).Use(userid, token, now); });
    return live ? userid : 0;
}

}  // namespace standins::backend
