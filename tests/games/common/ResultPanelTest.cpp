// The result panel of a run against the stand-in back end: its figures, the plan's totals of a
// target training, the statistics upload at most once per run however often the panel is shown, the
// upload that survives the panel, and the timed swap of CommonTimeToShowUI.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/backend/SessionToken.h"
#include "app/state/AppGlobal.h"
#include "device/KelvoGlobal.h"
#include "engine/core/Templates.h"
#include "engine/text/Clock.h"
#include "engine/text/TimeFormat.h"
#include "engine/ui/UILabel.h"
#include "engine/web/WebTransport.h"
#include "games/common/CommonGlobal.h"
#include "games/common/CommonSetSportData.h"
#include "games/common/CommonTimeToShowUI.h"
#include "games/common/KitScenes.h"
#include "games/common/TargetRunTotals.h"
#include "standins/backend/BackendServer.h"
#include "standins/backend/SessionTokens.h"
#include "standins/backend/StatisticsTable.h"
#include "standins/backend/UserTable.h"
#include "tests/games/common/KitTest.h"
#include "tests/support/http/WebSteps.h"
#include "tests/support/standin/StoredLogin.h"

namespace {

using gamekit::CommonGlobal;
using gamekit::TargetRunTotals;
using standins::backend::Connection;

// Each test gets its own server, database folder and user, so row counts start from zero.
class ResultPanelTest : public KitTest {
protected:
    // KitTest::SetUp calls this while it writes the settings, so the server is already listening
    // when the client learns its port.
    int BackendPort() override {
        folder_ = engine::testing::MakeTempFolder("pelmar-kit-backend");
        standins::backend::BackendOptions options;
        options.database = folder_ + "/backend.db";
        options.workerThreads = 4;
        backend_ = std::make_unique<standins::backend::BackendServer>(std::move(options));
        // Port 0 lets the system pick a free port, and the chosen one is returned below.
        EXPECT_TRUE(backend_->Start("127.0.0.1", 0));
        return backend_->port();
    }
    void SetUp() override {
        // The base must come first: it starts the server that LogIn needs, and it resets the
        // application state that the following lines fill.
        KitTest::SetUp();
        LogIn();
        AppGlobal::sportEvent = "目标训练";
        KelvoGlobal::deviceType = 209;
        CommonGlobal::InitData();
    }
    void TearDown() override {
        // Requests are dropped before their server goes, and the server goes before the folder
        // that holds its database file.
        engine::WebTransport::AbortAll();
        backend_.reset();
        std::filesystem::remove_all(folder_);
        KitTest::TearDown();
    }

    // A user of the stand-in, logged in as a login reply leaves the client.
    void LogIn() { userid_ = engine::testing::StoreLoginOfNewUser(*backend_, "划船者", "13800000001"); }

    // Queries the database afresh on each call and returns only the rows of this test's user. Call
    // Settle first when an upload may still be on its way.
    std::vector<standins::backend::StatisticsRow> Stored() {
        return backend_->database().Transact(
            [&](Connection& c) { return standins::backend::StatisticsTable(c).OfUser(userid_); });
    }
    // Steps until every request sent has its answer.
    static bool Settle() {
        return engine::testing::StepWebUntil([] { return engine::WebTransport::inFlight() == 0; });
    }

    // Writes the shared live statistics directly. The panel takes its figures when it is shown, so
    // call this before activating it.
    static void Workout(float seconds, float metres, int calories, int strokes) {
        KelvoGlobal::playerStatistics.Second = seconds;
        KelvoGlobal::playerStatistics.Distance = metres;
        KelvoGlobal::calorie = calories;
        KelvoGlobal::rowingcount = strokes;
    }

    // The result panel placed in the game scene with the scene's sound object wired.
    static gamekit::CommonSetSportData& PlacePanel(bool targetTraining) {
        // The flag is captured by value because the stored builder outlives this function.
        StartScene([targetTraining](engine::Transform& ui) {
            engine::GameObject* panel =
                engine::Templates::Instantiate(gamekit::KitTemplates::resultPanel, &ui);
            auto* figures = panel->GetComponent<gamekit::CommonSetSportData>();
            figures->isTargetTraining = targetTraining;
            figures->audio = &engine::GameObject::Create("Audio", &ui);
        });
        // The panel belongs to the scene, so the reference is good only while that scene stays
        // loaded.
        return *At("CommonResultPanel").GetComponent<gamekit::CommonSetSportData>();
    }
    // The order is time, distance, calories, stroke rate, and the expected lists below follow it.
    static std::vector<std::string> Figures(const gamekit::CommonSetSportData& panel) {
        return {panel.labelTime->text(), panel.labelDistance->text(), panel.labelCalories->text(),
                panel.labelSPM->text()};
    }

    std::string folder_;
    std::unique_ptr<standins::backend::BackendServer> backend_;
    std::int64_t userid_ = 0;
};

TEST_F(ResultPanelTest, TheFiguresOfTheWorkout) {
    struct Case {
        float seconds;
        float metres;
        int calories;
        int strokes;
        std::vector<std::string> shown;
    };
    // The rate is strokes per minute, rounded: 31 x 60 / 90.4 = 20.6 shows as 21, and 1200 x 60 /
    // 3725 = 19.3 as 19. Metres are rounded too, so 1234.6 becomes 1235. Minutes run past 59
    // without an hour field: 3725 s is 62 x 60 + 5, shown as 62:05.
    const std::vector<Case> cases = {
        {90.4f, 1234.6f, 88, 31, {"01:30", "1235", "88", "21"}},
        {600, 2000, 150, 200, {"10:00", "2000", "150", "20"}},
        {0, 0, 0, 12, {"00:00", "0", "0", "0"}},  // no time: no rate
        {3725, 10000.4f, 700, 1200, {"62:05", "10000", "700", "19"}},
    };
    gamekit::CommonSetSportData& panel = PlacePanel(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        // Makes each case a run of its own, so that no case depends on whether an earlier one was
        // uploaded.
        CommonGlobal::InitData();
        Workout(c.seconds, c.metres, c.calories, c.strokes);
        // The labels are filled during activation itself, which is why they can be read without
        // stepping a frame.
        panel.gameObject().SetActive(true);
        EXPECT_EQ(Figures(panel), c.shown);
        panel.gameObject().SetActive(false);
    }
    // Nothing in the test switches the sound object off, so the panel must have done it.
    EXPECT_FALSE(At("Audio").activeSelf());
    ASSERT_TRUE(Settle());
}

TEST_F(ResultPanelTest, ShownHiddenAndShownAgainItUploadsOnce) {
    gamekit::CommonSetSportData& panel = PlacePanel(false);
    // The upload carries the distance in kilometres with three decimals, 2500 m as "2.500", and
    // whole seconds, 600.4 as "600". The rate is 250 x 60 / 600.4 = 24.98, shown as 25.
    Workout(600.4f, 2500, 310, 250);
    panel.gameObject().SetActive(true);
    ASSERT_TRUE(Settle());
    ASSERT_EQ(Stored().size(), 1u);
    EXPECT_EQ(Stored()[0].distance, "2.500");
    EXPECT_EQ(Stored()[0].sportstime, "600");
    EXPECT_EQ(Stored()[0].sportevent, "目标训练");

    for (int again = 0; again < 3; ++again) {
        panel.gameObject().SetActive(false);
        Step();
        panel.gameObject().SetActive(true);
        // Read before any frame is stepped, so a request sent by the activation would still be
        // counted here.
        EXPECT_EQ(engine::WebTransport::inFlight(), 0u);  // nothing sent
        Step();
    }
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Stored().size(), 1u);
    // Only the upload is limited to once per run; the figures are still there after the panel is
    // shown again.
    EXPECT_EQ(Figures(panel), (std::vector<std::string>{"10:00", "2500", "310", "25"}));

    // The next run (the scene's set-up) uploads its own result.
    CommonGlobal::InitData();
    // The loop left the panel active, so it has to be hidden first for the next call to count as
    // showing it.
    panel.gameObject().SetActive(false);
    panel.gameObject().SetActive(true);
    ASSERT_TRUE(Settle());
    // A second row also means that InitData kept the metres of the workout, because a run without
    // distance uploads nothing.
    EXPECT_EQ(Stored().size(), 2u);
}

TEST_F(ResultPanelTest, AWorkoutWithoutDistanceShowsItsFiguresAndUploadsNothing) {
    gamekit::CommonSetSportData& panel = PlacePanel(false);
    Workout(120, 0, 3, 10);
    panel.gameObject().SetActive(true);
    // 10 strokes in 120 s make 5 a minute: the missing distance affects the upload, not the other
    // figures.
    EXPECT_EQ(Figures(panel), (std::vector<std::string>{"02:00", "0", "3", "5"}));
    EXPECT_EQ(engine::WebTransport::inFlight(), 0u);
    // Showing the panel does not mark the run as uploaded when nothing was sent.
    EXPECT_FALSE(CommonGlobal::resultUploaded);
}

// The totals hold every finished group, the last one included, and the target run uploaded each
// group as it finished: the panel shows the plan's totals and sends nothing.
TEST_F(ResultPanelTest, ATargetTrainingShowsThePlanTotalsAndUploadsNoGroupAgain) {
    // 150 strokes in 360 s give the 25 a minute expected below. All totals differ from the live
    // figures of the last group, so a panel reading the wrong source would be noticed.
    TargetRunTotals::totalSportTime = 360;
    TargetRunTotals::totalSportDistance = 1200;
    TargetRunTotals::totalSportCalories = 60;
    TargetRunTotals::totalSportCount = 150;
    gamekit::CommonSetSportData& panel = PlacePanel(true);
    Workout(60, 200, 10, 30);  // the last group, as the live statistics still hold it

    // Shown twice to catch a panel that adds the live group on top of the totals: that would give
    // 360 + 60 s, or 07:00, and 1400 m.
    for (int shown = 0; shown < 2; ++shown) {
        panel.gameObject().SetActive(true);
        EXPECT_EQ(Figures(panel), (std::vector<std::string>{"06:00", "1200", "60", "25"}));
        EXPECT_EQ(engine::WebTransport::inFlight(), 0u);
        panel.gameObject().SetActive(false);
        Step();
    }
    // The live statistics must come through unchanged, so the panel may not show the totals by
    // writing them over the last group.
    EXPECT_FLOAT_EQ(KelvoGlobal::playerStatistics.Second, 60);
    EXPECT_FLOAT_EQ(KelvoGlobal::playerStatistics.Distance, 200);
    EXPECT_EQ(KelvoGlobal::calorie, 10);
    EXPECT_FALSE(At("Audio").activeSelf());
    EXPECT_TRUE(Stored().empty());
}

TEST_F(ResultPanelTest, AnUploadSentBeforeThePanelIsHiddenStillArrives) {
    gamekit::CommonSetSportData& panel = PlacePanel(false);
    Workout(60, 300, 5, 20);
    panel.gameObject().SetActive(true);
    // No frame is stepped between showing and hiding, so the request must already be out when the
    // activation returns.
    panel.gameObject().SetActive(false);  // its routine ends; the request is on its way
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Stored().size(), 1u);
}

// Two components on one panel can each upload the run. They must share the once-per-run rule, or
// the back end would get two rows.
TEST_F(ResultPanelTest, TheTimedSwapUploadsOnceWithTheFiguresOnOnePanel) {
    StartScene([](engine::Transform& ui) {
        engine::GameObject* panel = engine::Templates::Instantiate(gamekit::KitTemplates::resultPanel, &ui);
        auto& swap = panel->AddComponent<gamekit::CommonTimeToShowUI>();
        swap.showUI = &engine::GameObject::Create("SharePage", &panel->transform());
        swap.hideUI = &engine::GameObject::Create("FiguresPage", &panel->transform());
        // The swap shows one page and hides the other, so the page to be shown has to start hidden
        // for the change to be visible.
        swap.showUI->SetActive(false);
    });
    Workout(300, 800, 40, 80);
    engine::GameObject& panel = At("CommonResultPanel");
    panel.SetActive(true);
    EXPECT_EQ(engine::WebTransport::inFlight(), 1u);  // the figures' upload; the swap sends none

    // The two steps end at 4.9 s and 5.1 s, one on each side of the swap at 5 s.
    StepSeconds(4.9f);
    EXPECT_FALSE(Shown("CommonResultPanel/SharePage"));
    EXPECT_TRUE(Shown("CommonResultPanel/FiguresPage"));
    StepSeconds(0.2f);
    EXPECT_TRUE(Shown("CommonResultPanel/SharePage"));
    EXPECT_FALSE(Shown("CommonResultPanel/FiguresPage"));

    // Shown again: the swap starts over and nothing is sent.
    panel.SetActive(false);
    panel.SetActive(true);
    // Checked before the next frame, so the time must be set back by the activation and not by a
    // later update.
    EXPECT_EQ(panel.GetComponent<gamekit::CommonTimeToShowUI>()->time, 0);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Stored().size(), 1u);
}

TEST_F(ResultPanelTest, TheTimedSwapAloneUploadsTheRun) {
    StartScene([](engine::Transform& ui) {
        engine::GameObject& panel = engine::GameObject::Create("Result", &ui);
        // Switched off before the component is added, so that the panel is first shown after
        // Workout has set a distance to upload.
        panel.SetActive(false);
        panel.AddComponent<gamekit::CommonTimeToShowUI>();
    });
    Workout(60, 150, 5, 20);
    At("Result").SetActive(true);
    ASSERT_TRUE(Settle());
    // This panel has no CommonSetSportData, so the row can only come from the swap component. Its
    // two pages are left unset, as the upload does not need them.
    EXPECT_EQ(Stored().size(), 1u);
}

}  // namespace
