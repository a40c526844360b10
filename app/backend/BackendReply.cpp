/*
 * Reads a reply's `state` and `msg`, testing that a value is there and is text before comparing
 * it; SessionExpired first requires a refusal.
 */
#include "app/backend/BackendReply.h"

#include "engine/core/Log.h"
#include "engine/web/JsonReply.h"

bool BackendReply::StateIs(const engine::JsonReply& reply, std::string_view state) {
    const engine::JsonValue* found = reply.root().Find("state");
    return found && found->isText() && found->text() == state;
}

bool BackendReply::HasState(const engine::JsonReply& reply) {
    const engine::JsonValue* state = reply.Find(reply.root(), "state");
    if (state && state->isNull())
        engine::Log::Error("backend", reply.source() + ": key \"state\" is null");
    return state && !state->isNull();
}

bool BackendReply::SessionExpired(const engine::JsonReply& reply) {
    if (!Refused(reply))
        return false;
    const engine::JsonValue* msg = reply.root().Find("msg");
    // A prefix test, so the message may go on after the phrase; a missing `msg` gives false.
    return msg && msg->isText() && msg->text().starts_with(kSessionExpiredMsg);
}
