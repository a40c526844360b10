/*
 * Builds script replies through factories that all end in one private constructor, so each body
 * starts with `state` and `msg`. Done and the refusals answer with HTTP status 200; Failure takes
 * its status from the caller.
 */
#include "standins/backend/ScriptExchange.h"

namespace standins::backend {

ScriptReply::ScriptReply(int status, std::string_view state, Json msg) : status_(status) {
    body_["state"] = state;
    body_["msg"] = std::move(msg);
}

ScriptReply ScriptReply::Done(Json msg) {
    return ScriptReply(200, "1", std::move(msg));
}

ScriptReply ScriptReply::Refused(std::string_view msg) {
    return ScriptReply(200, "0", msg);
}

ScriptReply ScriptReply::WithState(std::string_view state, Json msg) {
    return ScriptReply(200, state, std::move(msg));
}

ScriptReply ScriptReply::Failure(int status, std::string_view msg) {
    return ScriptReply(status, "0", msg);
}

ScriptReply ScriptReply::RefusedField(std::string_view msg, std::string_view field) {
    return Refused(std::string(msg) + std::string(field));
}

// Overwrites a key that is already there, `state` and `msg` included. Returning the reply lets
// calls be chained.
ScriptReply& ScriptReply::With(std::string key, Json value) {
    body_[std::move(key)] = std::move(value);
    return *this;
}

}  // namespace standins::backend
