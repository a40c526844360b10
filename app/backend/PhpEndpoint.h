#pragma once
// What one operation of the back-end client asks of the shared request routine: which script, the
// form (built when the request starts, from the arguments and the application state as they are
// then), what a transport failure and a refusal do, whether the reply text may be logged, and what
// the reply does.

#include <functional>
#include <string>

#include "engine/web/Fwd.h"
#include "engine/web/WebForm.h"

// What a reply whose `state` is the text "0" does.
enum class PhpRefusal {
    Tip,     // the reply's `msg` as a tip with "确定" (which hides the loading overlay)
    Hide,    // hide the loading overlay
    Silent,  // nothing
    Own,     // the endpoint's reply handler decides
};

// What a failure in transport or an HTTP error status does beyond storing and logging the error.
enum class PhpFailure {
    Tip,      // the network tip with "确定"
    LogOnly,  // nothing else
};

struct PhpEndpoint {
    // The script's address: one of the AppUrl fields, read when the request starts. The script
    // table gives its name for log lines and whether it is a GET.
    const std::string* address = nullptr;
    // The form of a POST, in field order; unused for a GET. When it names the user by `userid`
    // the session token is added as `token`.
    std::function<engine::WebForm()> form = {};
    PhpRefusal refusal = PhpRefusal::Own;
    PhpFailure failure = PhpFailure::Tip;
    // Written before the error text of a failure; empty: the script's name.
    std::string failureLogPrefix = {};
    // False for replies that carry a credential: their text never goes to the log.
    bool logReply = true;
    // The parsed reply, for every state that the refusal class does not handle.
    std::function<void(const engine::JsonReply&)> reply = {};
    // Called with the form and the request just before it is sent.
    std::function<void(const engine::WebForm&, const engine::WebRequest&)> sending = {};
};
