#pragma once
// What a script handler gets and gives: the request with its form, and the JSON reply with its
// `state` text ("0" refused, "1" done, "2" not registered yet), its `msg` payload and, for the
// logins, further keys beside them.

#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "standins/backend/FormFields.h"

namespace standins::backend {

using Json = nlohmann::ordered_json;

struct ScriptRequest {
    FormFields form;
    // The user the form names by `userid`, after its token was checked; 0 when it names none.
    std::int64_t userid = 0;
    // "http://" and the host the client reached this server under, for addresses in replies.
    std::string address;
    // The client's network address.
    std::string client;
};

class ScriptReply {
public:
    [[nodiscard]] static ScriptReply Done(Json msg);
    [[nodiscard]] static ScriptReply Refused(std::string_view msg);
    [[nodiscard]] static ScriptReply WithState(std::string_view state, Json msg);
    // An HTTP error status, with a refusal as its body so that a reader sees why.
    [[nodiscard]] static ScriptReply Failure(int status, std::string_view msg);
    // A refusal that names the form field it is about: msg + name.
    [[nodiscard]] static ScriptReply RefusedField(std::string_view msg, std::string_view field);

    // Adds a key beside `state` and `msg`.
    ScriptReply& With(std::string key, Json value);

    [[nodiscard]] int status() const { return status_; }
    [[nodiscard]] const Json& body() const { return body_; }
    [[nodiscard]] std::string state() const { return body_.value("state", ""); }
    [[nodiscard]] std::string Text() const { return body_.dump(); }

private:
    ScriptReply(int status, std::string_view state, Json msg);

    int status_ = 200;
    Json body_;
};

}  // namespace standins::backend
