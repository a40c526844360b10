// The cycling family's web client against a loopback back end.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/kit/TipsControl.h"
#include "app/state/AppSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "games/rooms/cycling/CCPhp.h"
#include "tests/support/EngineTest.h"
#include "tests/support/http/TestHttpServer.h"
#include "tests/support/http/WebSteps.h"

namespace cyclingrooms::testing {
namespace {

// Runs the web client in a stepped engine against an HTTP server on loopback and judges it by the
// tip the user would see. SetUp first points the settings at the server's port, then creates the
// tips panel, then the client. A test scripts an answer, starts the request as a routine and steps
// frames until the tip or the request count changes. An absent panel, a hidden one and an empty
// text all read as an empty tip.
class CCPhpTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        const std::filesystem::path settings = AppSettings::DefaultFile();
        std::filesystem::create_directories(settings.parent_path());
        // The file must be written before Reload, which otherwise takes up settings without this
        // port.
        std::ofstream(settings) << R"({"backendHost": "127.0.0.1:)" << web.port() << "\"}";
        AppSettings::Reload();
        TipsControl::RegisterTemplate();
        engine::Templates::Instantiate(TipsControl::kTemplate);
        php = &engine::GameObject::Create("CCPhp").AddComponent<CCPhp>();
    }
    static std::string TipShown() {
        auto* tips = TipsControl::Instance.get();
        return tips && tips->TipsInfo->activeSelf() ? tips->tipsLabel->text() : "";
    }

    engine::testing::TestHttpServer web;
    CCPhp* php = nullptr;
};

TEST_F(CCPhpTest, ARefusalShowsItsMessageForThreeSeconds) {
    web.Answer(CCPhp::kScript, {200, R"({"state":"0","msg":"没有该用户"})"});
    php->StartRoutine(php->GetUserId("小明"));
    ASSERT_TRUE(engine::testing::StepWebUntil([] { return !TipShown().empty(); }));
    EXPECT_EQ(TipShown(), "没有该用户");
    const auto requests = web.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].path, CCPhp::kScript);
    EXPECT_EQ(requests[0].fields, (std::vector<std::pair<std::string, std::string>>{{"username", "小明"}}));
    // Just past the three seconds a tip stays up.
    StepSeconds(3.1f);
    EXPECT_EQ(TipShown(), "");
}

TEST_F(CCPhpTest, AFailedRequestShowsTheConnectionTipAndAnAnswerShowsNothing) {
    web.Answer(CCPhp::kScript, {200, R"({"state":"1","msg":"7"})"});
    php->StartRoutine(php->GetUserId("小明"));
    ASSERT_TRUE(engine::testing::StepWebUntil([&] { return web.requestCount() == 1; }));
    // A missing tip gives nothing to wait for, so thirty frames are left for the answer to be
    // handled.
    StepFrames(30);
    EXPECT_EQ(TipShown(), "");
    web.Answer(CCPhp::kScript, {500, ""});
    php->StartRoutine(php->GetUserId("小明"));
    ASSERT_TRUE(engine::testing::StepWebUntil([] { return !TipShown().empty(); }));
    EXPECT_EQ(TipShown(), CCPhp::kFailure);
}

}  // namespace
}  // namespace cyclingrooms::testing
