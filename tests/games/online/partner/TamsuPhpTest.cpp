// The partner world's notice: fetched from the stand-in back end when the world starts, kept when
// the reply carries none, "error:" and the error after a transport failure, and replaced by a
// later 1013 of the server.

#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/ui/UILabel.h"
#include "games/online/partner/GameUIControl.h"
#include "games/online/partner/PartnerScenes.h"
#include "games/online/partner/TamsuGlobal.h"
#include "games/online/partner/TamsuPhp.h"
#include "tests/games/online/partner/PartnerWorldFixture.h"
#include "tests/support/http/TestHttpServer.h"
#include "tests/support/http/WebSteps.h"
#include "tests/support/standin/StandinAppTest.h"

namespace partner::testing {
namespace {

using engine::testing::ScriptedReply;
using engine::testing::StepWebUntil;

class TamsuPhpStandinTest : public engine::testing::StandinAppTest {};

TEST_F(TamsuPhpStandinTest, TheWorldShowsTheBackEndsNewestNoticeWhenItStarts) {
    Seed();
    AppGlobal::userid = "";  // offline: no game server
    ASSERT_TRUE(engine::SceneManager::LoadSceneImmediately(PartnerScenes::worldScene));
    ASSERT_TRUE(StepWebUntil([] { return !TamsuGlobal::notice.empty(); }));
    Step();
    EXPECT_EQ(TamsuGlobal::notice, "红包雨每分钟一轮，快去抢红包吧！");
    EXPECT_EQ(GameUIControl::s_instance->noticeLabel->text(), TamsuGlobal::notice);
    EXPECT_NE(TamsuPhp::Instance->mContent.find("\"state\":\"1\""), std::string::npos);
}

class TamsuPhpTest : public PartnerWorldTest {
protected:
    // The notice after one request answered with `body`, the notice being "旧公告" before.
    std::string NoticeAfter(const std::string& body) {
        const std::string path = "/notice" + std::to_string(++requests_);
        http.Answer(path, ScriptedReply(200, body));
        return NoticeAfterRequestTo(http.Url(path));
    }
    std::string NoticeAfterRequestTo(const std::string& url) {
        TamsuPhp& php = *TamsuPhp::Instance.get();
        php.StopAllRoutines();  // the request of the world's start
        php.mContent.clear();
        TamsuGlobal::notice = "旧公告";
        php.getNoticeUrl = url;
        php.GetNotice();
        EXPECT_TRUE(StepWebUntil([&] { return !php.mContent.empty(); }));
        return TamsuGlobal::notice;
    }

    engine::testing::TestHttpServer http;

private:
    int requests_ = 0;
};

TEST_F(TamsuPhpTest, OnlyAReplyWithANoticeReplacesTheOldOne) {
    World(208);
    struct Case {
        const char* body;
        const char* notice;
    };
    for (const Case& c :
         {Case{R"({"state":"1","msg":[{"content":"新公告"}]})", "新公告"},
          Case{R"({"state":"2","msg":[{"content":"新公告"}]})", "新公告"},
          Case{R"({"state":"0","msg":[{"content":"新公告"}]})", "旧公告"},
          Case{R"({"state":"1","msg":[]})", "旧公告"}, Case{R"({"state":"1","msg":"无"})", "旧公告"},
          Case{R"({"state":"1","msg":[{"title":"x"}]})", "旧公告"}, Case{"not json", "旧公告"}}) {
        EXPECT_EQ(NoticeAfter(c.body), c.notice) << c.body;
    }
}

TEST_F(TamsuPhpTest, ATransportErrorKeepsTheNoticeAndTheErrorInTheReplyText) {
    World(208);
    const std::string closed = "http://127.0.0.1:1/PelmarSports/php/Game/TamsuGetNotice.php";
    EXPECT_EQ(NoticeAfterRequestTo(closed), "旧公告");
    EXPECT_EQ(TamsuPhp::Instance->mContent.rfind("error:", 0), 0u);
    EXPECT_GT(TamsuPhp::Instance->mContent.size(), 6u);
    EXPECT_TRUE(log().Contains("error:"));
}

}  // namespace
}  // namespace partner::testing
