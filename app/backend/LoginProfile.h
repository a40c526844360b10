#pragma once
// The user's profile in the login replies: keys at the top level of the reply, each copied as text
// into one AppGlobal field, plus the session token. A login reads every key it copies before it
// writes any, so a reply that lacks one changes nothing.

#include "engine/web/Fwd.h"

class LoginProfile {
public:
    enum class Login {
        WX,        // by messaging-service identifiers: not username, headurl, wxopenid
        Phone,     // by phone and code: not phone (the typed number stays)
        Stored,    // by the stored user id: every key
        Register,  // the registration's reply: userid and headurl
    };

    // Copies the keys `login` reads and stores the reply's session token ("" when the reply has
    // none). False, with nothing written, when a key is missing or holds no text.
    [[nodiscard]] static bool Copy(const engine::JsonReply& reply, Login login);

    LoginProfile() = delete;
};
