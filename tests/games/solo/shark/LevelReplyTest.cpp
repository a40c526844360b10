// The shark escape's back-end client against an in-test server and against no server at all: the
// forms it posts, the open level it reads from each kind of reply, and the hint and the safe
// default after a failure.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/backend/SessionToken.h"
#include "app/state/AppGlobal.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/gui/GUI.h"
#include "engine/web/WebTransport.h"
#include "games/common/CommonGlobal.h"
#include "games/solo/shark/BSGlobal.h"
#include "games/solo/shark/BSPhp.h"
#include "games/solo/shark/BSStageControl.h"
#include "games/solo/shark/SharkScenes.h"
#include "tests/games/solo/common/SoloTest.h"
#include "tests/support/http/TestHttpServer.h"
#include "tests/support/http/WebSteps.h"

namespace {

using shark::BSGlobal;

// One fixture points the scenes at an in-process server with prepared answers and recorded
// requests, while the other runs them without one. Outcomes are read from BSGlobal's static state,
// the log and the last drawn GUI pass. Replies take several frames, so the tests step until
// isGetLevel is set. That flag marks the end of the request and not its success, as it is also set
// after a failure.
constexpr const char* kGetPath = "/PelmarSports/php/Game/GameGetBSLevel.php";
constexpr const char* kSavePath = "/PelmarSports/php/Game/GameSaveBSLevel.php";
constexpr const char* kToken = "0123456789abcdef0123456789abcdef";

// The hint the client draws over the screen, "" when none.
std::string HintShown() {
    // The first label of the pass counts as the hint, so another label drawn before it would be
    // taken for it. The pass is the last one drawn, so a change shows up only after a step.
    for (const engine::GUIControl& control : engine::GUI::lastPass())
        if (control.kind == engine::GUIControlKind::Label)
            return control.text;
    return "";
}

class LevelReplyTest : public SoloTest {
protected:
    // The server is a member and exists before SetUp runs, so its port is already known when the
    // base fixture sets up.
    int BackendPort() override { return server.port(); }
    void SetUp() override {
        // The base set-up goes first, so that it cannot replace the user id and token stored
        // below.
        SoloTest::SetUp();
        AppGlobal::userid = "1001";
        SessionToken::Store(kToken);
    }
    void TearDown() override {
        // Requests still under way are dropped while the server exists, since members are
        // destroyed only after TearDown.
        engine::WebTransport::AbortAll();
        SoloTest::TearDown();
    }
    static void OpenSelect() {
        StartScene(shark::SharkScenes::select);
        ASSERT_TRUE(engine::testing::StepWebUntil([] { return BSGlobal::isGetLevel; }));
        // The flag comes with the reply, and the scene needs one more frame to draw by it.
        Step();
    }

    engine::testing::TestHttpServer server;
};

TEST_F(LevelReplyTest, TheOpenLevelOfEachKindOfReply) {
    struct Case {
        const char* name;
        int status;
        const char* body;
        int level;
        bool logged;  // a line tells what was wrong with the reply
        bool hint;    // the request failed
    };
    const std::vector<Case> cases = {
        {"text", 200, R"({"state":"1","msg":"2"})", 2, false, false},
        {"number", 200, R"({"state":"1","msg":1})", 1, false, false},
        {"more than the levels", 200, R"({"state":"1","msg":"5"})", 5, false, false},
        {"refused", 200, R"({"state":"0","msg":"2"})", 0, false, false},
        {"other state", 200, R"({"state":"2","msg":"2"})", 0, false, false},
        {"no whole number", 200, R"({"state":"1","msg":"1.5"})", 0, true, false},
        {"no number", 200, R"({"state":"1","msg":"二"})", 0, true, false},
        {"below zero", 200, R"({"state":"1","msg":"-1"})", 0, true, false},
        {"no msg", 200, R"({"state":"1"})", 0, true, false},
        {"no JSON", 200, "<html>502</html>", 0, true, false},
        {"server error", 500, R"({"state":"0","msg":"服务器内部错误"})", 0, false, true},
    };
    for (const Case& c : cases) {
        server.Answer(kGetPath, {c.status, c.body});
        // Cleared for each case, so that lines from an earlier reply do not count.
        log().Clear();
        OpenSelect();
        EXPECT_EQ(BSGlobal::lockLevel, c.level) << c.name;
        EXPECT_EQ(log().Count(engine::LogLevel::Warning) + log().Count(engine::LogLevel::Error) > 0,
                  c.logged || c.hint)
            << c.name;
        EXPECT_EQ(HintShown(), c.hint ? shark::BSPhp::kServerError : "") << c.name;
        EXPECT_TRUE(Shown("ButtonList")) << c.name;  // drawn in every case
    }
}

TEST_F(LevelReplyTest, TheRequestsCarryTheUserItsTokenAndTheLevel) {
    server.Answer(kGetPath, {200, R"({"state":"1","msg":"1"})"});
    server.Answer(kSavePath, {200, R"({"state":"1","msg":"保存成功"})"});
    OpenSelect();
    BSGlobal::selectSceneId = 1;
    StartScene(shark::SharkScenes::levels[1]);
    auto* stage = engine::GameObject::Find("Stage")->GetComponent<shark::BSStageControl>();
    // Called directly, which spares the test from winning the level first.
    stage->SaveLevel();
    ASSERT_TRUE(engine::testing::StepWebUntil([&] { return server.requestCount() >= 2; }));
    const auto requests = server.requests();
    // The wait accepts two or more requests, and this check then rules out an extra one.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].path, kGetPath);
    // The fields are compared as a list of pairs, so their order matters as well as their values.
    EXPECT_EQ(requests[0].fields,
              (std::vector<std::pair<std::string, std::string>>{{"userid", "1001"}, {"token", kToken}}));
    EXPECT_EQ(requests[1].path, kSavePath);
    // The reply reported level 1 as open, so the save sends 1 + 1 = 2.
    EXPECT_EQ(requests[1].fields, (std::vector<std::pair<std::string, std::string>>{
                                      {"userid", "1001"}, {"token", kToken}, {"locklevel", "2"}}));
}

class NoBackendTest : public SoloTest {
protected:
    void TearDown() override {
        engine::WebTransport::AbortAll();
        SoloTest::TearDown();
    }
};

TEST_F(NoBackendTest, WithoutTheBackEndLevelZeroOpensAndTheHintShowsForThreeSeconds) {
    StartScene(shark::SharkScenes::select);
    ASSERT_TRUE(engine::testing::StepWebUntil([] { return BSGlobal::isGetLevel; }));
    Step();
    EXPECT_EQ(BSGlobal::lockLevel, 0);
    EXPECT_TRUE(Shown("ButtonList"));
    auto* php = shark::BSPhp::Instance.get();
    ASSERT_NE(php, nullptr);
    // Searching backwards from position 0 can match only at the start, so this tests for the
    // prefix.
    EXPECT_EQ(php->mContent.rfind("error:", 0), 0u) << php->mContent;
    EXPECT_EQ(HintShown(), "连接服务器出错.");
    // Centred, 35 pixels a character, a little below the middle of the screen.
    const engine::GUIControl& hint = engine::GUI::lastPass().front();
    EXPECT_EQ(hint.style.fontSize, 35);
    // The hint has 8 characters, counted as characters and not as UTF-8 bytes, which makes 280
    // pixels.
    EXPECT_FLOAT_EQ(hint.rect.width, 8 * 35);
    EXPECT_FLOAT_EQ(hint.rect.height, 35);
    EXPECT_FLOAT_EQ(hint.rect.x,
                    static_cast<float>(static_cast<int>((engine::Screen::width() - 8 * 35) / 2)));
    // Cut to whole pixels: a screen 1080 high gives 1045 / 1.15 = 908.7, so y is 908.
    EXPECT_FLOAT_EQ(hint.rect.y,
                    static_cast<float>(static_cast<int>((engine::Screen::height() - 35) / 1.15f)));
    StepSeconds(2.8f);
    EXPECT_EQ(HintShown(), "连接服务器出错.");
    // The two waits add up to 3.1 s, so the hint is checked on both sides of its three seconds.
    StepSeconds(0.3f);
    EXPECT_EQ(HintShown(), "");
}

TEST_F(NoBackendTest, ASaveThatFailsShowsTheHintAndKeepsTheWinOnScreen) {
    StartScene(shark::SharkScenes::levels[0]);
    StepSeconds(2.6f);
    // These three flags put the level in the state of a won race, and the next step makes the
    // stage show the win and send the save.
    gamekit::CommonGlobal::start = false;
    gamekit::CommonGlobal::over = true;
    BSGlobal::isWin = true;
    Step();
    EXPECT_TRUE(Shown("Success"));
    ASSERT_TRUE(engine::testing::StepWebUntil([] { return HintShown() == "连接服务器出错."; }));
    // Checked again once the hint is up, because the failed save arrives later and must not take
    // the win off the screen.
    EXPECT_TRUE(Shown("Success"));
    EXPECT_TRUE(Shown("CommonResultPanel"));
}

}  // namespace
