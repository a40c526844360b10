#pragma once
// The table of scripts: each script path ("GetSmsCode", "WX/GetWXUserInfo") with its request kind
// and its handler. A group of scripts adds its own entries. Before a handler runs, the router
// turns away a request of the wrong kind, a form with a text that is not UTF-8, and a form that
// names a user by `userid` without a live session `token` of that user (a token used within the
// hour is checked in memory, others against the sessions table).

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "standins/backend/BackendContext.h"
#include "standins/backend/ScriptExchange.h"

namespace standins::backend {

enum class ScriptKind { Post, Get };

using ScriptHandler = std::function<ScriptReply(const ScriptRequest&)>;

class Router {
public:
    // Scripts are served under this prefix, with ".php" after the script path.
    static constexpr std::string_view kScriptPrefix = "/PelmarSports/php/";

    explicit Router(const BackendContext& context) : context_(context) {}

    void Add(std::string script, ScriptKind kind, ScriptHandler handler);

    // Answers one request for `script`; `request.userid` is filled in here.
    [[nodiscard]] ScriptReply Dispatch(std::string_view script, ScriptKind kind, ScriptRequest request) const;

private:
    struct Entry {
        ScriptKind kind;
        ScriptHandler handler;
    };

    // The user the form names, when its token matches; 0 when it does not.
    [[nodiscard]] std::int64_t CheckedUser(const FormFields& form) const;

    const BackendContext& context_;
    std::map<std::string, Entry, std::less<>> scripts_;
};

}  // namespace standins::backend
