// The partner world's notice script: the newest partner-world notice, and a refusal before the first.

#include "standins/backend/PartnerNoticeTable.h"
#include "tests/standins/backend/BackendFixture.h"

namespace standins::backend::testing {
namespace {

// Puts notices straight into the server's database with PartnerNoticeTable and reads them back
// over HTTP through the script.
class PartnerWorldScriptsTest : public BackendFixture {
protected:
    void AddNotice(const std::string& content) {
        server().database().Transact([&](Connection& connection) {
            PartnerNoticeTable(connection).Add(content, "2026-01-01 10:00:00");
        });
    }
};

TEST_F(PartnerWorldScriptsTest, WithoutANoticeTheScriptRefuses) {
    EXPECT_EQ(Get("Game/TamsuGetNotice").body["state"], "0");
}

TEST_F(PartnerWorldScriptsTest, TheNewestNoticeIsServedAsTheFirstElement) {
    AddNotice("第一条");
    // Both notices carry the same time, so the date cannot tell which is newer: the later
    // insertion has to win.
    AddNotice("最新的公告 [b]原样[-]");
    const HttpReply reply = Get("Game/TamsuGetNotice");
    EXPECT_EQ(reply.body,
              Json({{"state", "1"}, {"msg", Json::array({Json{{"content", "最新的公告 [b]原样[-]"}}})}}));
}

TEST_F(PartnerWorldScriptsTest, APostIsTurnedAway) {
    AddNotice("公告");
    // Any answer but success passes, since the test does not fix which refusal a POST gets.
    EXPECT_NE(Post("Game/TamsuGetNotice", {}).body["state"], "1");
}

}  // namespace
}  // namespace standins::backend::testing
