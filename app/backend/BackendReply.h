#pragma once
// The back end's reply convention on top of the engine's JSON reader. Every script answers a JSON
// object whose `state` is compared as text: "0" refused, failed or nothing found; "1" done; "2"
// (the login scripts) a user that is not registered yet. The number 0 is not "0". A refusal's
// `msg` is a message for the user; a refusal because the session's token is no longer valid
// begins with "登录已失效".

#include <string_view>

#include "engine/web/Fwd.h"

class BackendReply {
public:
    static constexpr std::string_view kRefused = "0";
    static constexpr std::string_view kDone = "1";
    static constexpr std::string_view kNotRegistered = "2";
    static constexpr std::string_view kSessionExpiredMsg = "登录已失效";

    // True when the reply's `state` is the JSON string `state`.
    [[nodiscard]] static bool StateIs(const engine::JsonReply& reply, std::string_view state);
    [[nodiscard]] static bool Refused(const engine::JsonReply& reply) { return StateIs(reply, kRefused); }
    // A `state` that says yes or no: present and not null. Logs why otherwise; then nothing of
    // the reply may be written or shown.
    [[nodiscard]] static bool HasState(const engine::JsonReply& reply);
    // A refusal of the session's token: another login of the user is needed before the request
    // can succeed.
    [[nodiscard]] static bool SessionExpired(const engine::JsonReply& reply);

    BackendReply() = delete;
};
