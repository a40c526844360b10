// The ski games as a user reaches them: from the hall with the simulated ski machine bound, the
// Single mode's loading bar and slalom to its result and statistics upload, and the Multi mode's
// wait, countdown, two laps, "again" and the way back.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/state/AppGlobal.h"
#include "app/views/HallControl.h"
#include "device/KelvoGlobal.h"
#include "engine/core/Loop.h"
#include "engine/core/SceneManager.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UIProgressBar.h"
#include "games/common/CommonGlobal.h"
#include "games/solo/ski/GSSJGlobal.h"
#include "games/solo/ski/SKIGlobal.h"
#include "standins/backend/StatisticsTable.h"
#include "tests/games/solo/ski/SkiTest.h"

namespace {

using ski::GSSJGlobal;
using ski::SKIGlobal;

// Each test begins logged in with the hall up, and then goes through the hall's own StartGame
// rather than loading a game scene directly.
class SkiRoadTest : public SkiTest {
protected:
    // The account is registered before the login uses it, and its userid is what Stored() later
    // searches by. The hall is asserted here because StartMode dereferences HallControl::Instance;
    // a fatal failure in SetUp keeps the test body from running.
    void SetUp() override {
        SkiTest::SetUp();
        account_ = RegisterUser("13800000028", "滑雪者");
        StartWithLogin(account_);
        ASSERT_NE(HallControl::Instance.get(), nullptr);
    }

    // Queries the table anew on each call, so a test can compare the rows before and after an
    // action. The userid is text in the account and a number in the table, hence the conversion,
    // which throws if the text does not start with a number.
    std::vector<standins::backend::StatisticsRow> Stored() {
        return backend->database().Transact([&](standins::backend::Connection& c) {
            return standins::backend::StatisticsTable(c).OfUser(std::stoll(account_.userid));
        });
    }

    // The device type is set before StartGame so that the hall sees a ski machine when it picks
    // the game. The frame afterwards lets the scene change happen: callers expect the loading
    // scene to be active on return.
    static void StartMode(AppGlobal::GameMode mode) {
        AppGlobal::deviceType = AppGlobal::DeviceType::SkiMachine;
        HallControl::Instance->StartGame(mode);
        Step();
    }

    Account account_;
};

TEST_F(SkiRoadTest, TheSingleModeSkisTheSlalomToItsResultAndUploadsOnce) {
    BindSkiMachine();
    plugin->ski().SetCadence(60);
    StartMode(AppGlobal::GameMode::Single);
    ASSERT_EQ(engine::SceneManager::activeSceneName(), "GSSJLoadingScene");
    float bar = 0;
    // The scene name is checked before the bar is read, because Object() throws once the loading
    // scene and its bar are gone. The highest value is kept outside the lambda, so it outlives the
    // scene.
    ASSERT_TRUE(engine::Loop::StepUntil(
        [&] {
            if (engine::SceneManager::activeSceneName() != "GSSJLoadingScene")
                return true;
            bar = std::max(bar, Get<engine::UIProgressBar>("UI Root/CommonLoading/ProgressBar").value());
            return false;
        },
        600));
    EXPECT_GT(bar, 0.5f);
    ASSERT_EQ(engine::SceneManager::activeSceneName(), "GSSJGameScene");
    EXPECT_EQ(AppGlobal::sportEvent, "滑雪—高山速降");
    // The bound is 120 * 30 frames of 1/30 s, so 120 simulated seconds. Row4 is the last of the
    // result rows to appear, so the other rows can be read once it shows.
    ASSERT_TRUE(
        engine::Loop::StepUntil([] { return Shown("UI Root/PannelResult/Row4"); }, 120 * 30, 1.f / 30));
    EXPECT_FALSE(Shown("ScoreItem1"));
    EXPECT_FALSE(Shown("Gate1"));
    EXPECT_FALSE(Shown("ScoreItem2"));
    EXPECT_EQ(GSSJGlobal::count, 2);
    // Up 100 for the first item, down 50 for the gate, up 100 for the second item: 100 - 50 + 100
    // = 150.
    EXPECT_EQ(GSSJGlobal::score, 150);
    EXPECT_EQ(Text("UI Root/PannelResult/Row0/Value"), "150");
    EXPECT_EQ(Text("UI Root/PannelResult/Row4/Value"), "穿过2个障碍");
    EXPECT_EQ(Text("UI Root/Display/LabelZACount"), "2");
    EXPECT_GT(KelvoGlobal::playerStatistics.Distance, 0.f);
    // The table is read only after Settle() has succeeded, so that an upload still under way is
    // not missed.
    ASSERT_TRUE(Settle());
    const auto rows = Stored();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].sportevent, "滑雪—高山速降");
    EXPECT_EQ(rows[0].devicetype, "SkiMachine");
    // Shown again, the panel does not upload again.
    Object("UI Root/PannelResult").SetActive(false);
    // A frame runs while the panel is hidden, so that showing it again is a separate activation
    // and not one undone within the same frame.
    Step();
    Object("UI Root/PannelResult").SetActive(true);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Stored().size(), 1u);
}

// No machine is bound here, so the distance stays at 0 although the run starts. Setting start and
// over by hand ends the run without skiing the slope; the result panel still appears, but no row
// is stored.
TEST_F(SkiRoadTest, ASlalomWithoutDistanceUploadsNothing) {
    StartMode(AppGlobal::GameMode::Single);
    ASSERT_TRUE(engine::Loop::StepUntil([] { return gamekit::CommonGlobal::start; }, 900));
    gamekit::CommonGlobal::start = false;
    gamekit::CommonGlobal::over = true;
    ASSERT_TRUE(engine::Loop::StepUntil([] { return Shown("UI Root/PannelResult"); }, 600));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(KelvoGlobal::playerStatistics.Distance, 0.f);
    EXPECT_TRUE(Stored().empty());
}

TEST_F(SkiRoadTest, TheMultiModeWaitsCountsDownSkisTwoLapsAndComesBack) {
    StartMode(AppGlobal::GameMode::Multi);
    ASSERT_EQ(engine::SceneManager::activeSceneName(), "SKILoadingScene");
    ASSERT_TRUE(engine::Loop::StepUntil(
        [] { return engine::SceneManager::activeSceneName() == "SKIGameScene"; }, 200));
    // A second passes with no machine bound: the hint shows and the run must not have started.
    // Binding the machine below is what lets the countdown go on to start.
    engine::Loop::StepFor(1);
    EXPECT_TRUE(Shown("UI Root/Design/WaitHint"));
    EXPECT_FALSE(SKIGlobal::start);
    BindSkiMachine();
    plugin->ski().SetCadence(60);
    ASSERT_TRUE(engine::Loop::StepUntil([] { return SKIGlobal::start; }, 600));
    // 200 * 30 frames of 1/30 s allow 200 simulated seconds for one lap.
    ASSERT_TRUE(engine::Loop::StepUntil([] { return SKIGlobal::over; }, 200 * 30, 1.f / 30));
    Step();
    ASSERT_TRUE(Shown("UI Root/Design/Result"));
    // Kept for the second lap, which is compared with the first lap's distance further down.
    const float metres = SKIGlobal::distance;
    EXPECT_GT(metres, 0.f);
    EXPECT_EQ(Text("UI Root/Design/Result/LabelDis"), engine::text::Fixed(metres, 0) + "m");

    ASSERT_TRUE(engine::UIEventSystem::Click(Object("UI Root/Design/Result/AgainButton")));
    Step();
    Step();
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "SKIGameScene");
    ASSERT_TRUE(engine::Loop::StepUntil([] { return SKIGlobal::start; }, 600));
    engine::Loop::StepFor(0.5f);
    // The second lap adds to the first lap's distance instead of starting from 0, so half a second
    // in it cannot be below metres.
    EXPECT_GE(SKIGlobal::distance, metres);  // the workout goes on
    ASSERT_TRUE(engine::Loop::StepUntil([] { return SKIGlobal::over; }, 200 * 30, 1.f / 30));
    Step();
    // Space on the second result leads back to the application, where the first result's button
    // led to another lap.
    Press(engine::KeyCode::Space);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "AppScene");
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Stored().empty());  // the ski course saves nothing
}

}  // namespace
