// The back end's reply convention: `state` compared as text, and the refusal of an expired session.

#include "app/backend/BackendReply.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/web/JsonReply.h"

namespace {

// Checks how BackendReply reads the state and msg of a reply, using a table of bodies that are
// parsed and put to each of its questions. MustParse records a failure for a body that does not
// parse and goes on with an empty object, so the remaining cases still run.
engine::JsonReply MustParse(const std::string& body) {
    std::optional<engine::JsonReply> reply = engine::JsonReply::Parse(body, "Test");
    if (!reply) {
        ADD_FAILURE() << "not parsed: " << body;
        reply = engine::JsonReply::Parse("{}", "Test");
    }
    return std::move(*reply);
}

TEST(BackendReply, StateComparesAsText) {
    struct Case {
        std::string body;
        bool refused;  // state is the text "0"
        bool done;     // state is the text "1"
        bool hasState;
        bool sessionExpired;
    };
    // Only the exact texts count: the number 0 and " 0" with a space are states, but not refusals.
    // A null state is treated like a missing one. A session counts as expired when state is "0"
    // and the message is the expiry text, with or without the request to log in again; the same
    // text with state "1" does not.
    const std::vector<Case> cases = {
        {R"({"state":"0","msg":"no"})", true, false, true, false},
        {R"({"state":0,"msg":"no"})", false, false, true, false},  // the number 0 is not "0"
        {R"({"state":"1"})", false, true, true, false},
        {R"({"state":1})", false, false, true, false},
        {R"({"state":"2"})", false, false, true, false},
        {R"({"msg":"no state"})", false, false, false, false},
        {R"({"state":null})", false, false, false, false},
        {R"({"state":" 0"})", false, false, true, false},
        {R"({"state":"0","msg":"登录已失效,请重新登录"})", true, false, true, true},
        {R"({"state":"0","msg":"登录已失效"})", true, false, true, true},
        {R"({"state":"1","msg":"登录已失效"})", false, true, true, false},
        {R"({"state":"0","msg":"验证码错误"})", true, false, true, false},
        {R"({"state":"0","msg":null})", true, false, true, false},
        {R"({"state":"0"})", true, false, true, false},
    };
    for (const auto& c : cases) {
        // Created anew for each case and before the parse, so an error logged by an earlier body
        // cannot count for this one.
        engine::LogCapture log;
        const engine::JsonReply reply = MustParse(c.body);
        EXPECT_EQ(BackendReply::Refused(reply), c.refused) << c.body;
        EXPECT_EQ(BackendReply::StateIs(reply, BackendReply::kDone), c.done) << c.body;
        EXPECT_EQ(BackendReply::HasState(reply), c.hasState) << c.body;
        EXPECT_EQ(BackendReply::SessionExpired(reply), c.sessionExpired) << c.body;
        // A reply that cannot be acted on says why.
        EXPECT_EQ(log.Contains(engine::LogLevel::Error, "Test: key \"state\""), !c.hasState) << c.body;
    }
}

}  // namespace
