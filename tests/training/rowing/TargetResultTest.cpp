// The result page of a target run: the plan's name and today's date, the totals and the groups a
// page at a time, the kit's figures of the whole plan that upload nothing again, and the share of
// the rendered frame as "BoatTargetShare.png".

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/image/Picture.h"
#include "engine/text/Clock.h"
#include "games/common/TargetRunTotals.h"
#include "standins/backend/StatisticsTable.h"
#include "tests/training/rowing/RowingTest.h"
#include "tests/training/rowing/ScreenCheck.h"
#include "training/rowing/BTButtonWXShare.h"
#include "training/rowing/BTGlobal.h"
#include "training/rowing/BTTargetResult.h"
#include "training/rowing/RowingScenes.h"

namespace {

using rowing::BTGlobal;
using rowing::BTTargetResult;

// Shows the result page without rowing a plan: the groups are written straight into BTGlobal and
// the panel is switched on by hand.
class TargetResultTest : public RowingTest {
protected:
    // The target scene, its groups as the run leaves them.
    static void LoadTarget(std::vector<BTGlobal::SportData> groups) {
        // The plan and its title are in place before the scene loads. The groups go in after it,
        // so that nothing the scene does while starting can replace them.
        BTGlobal::targetList = {{"time", 10}};
        BTGlobal::trainingTitle = "10分钟×3组";
        LoadScene(rowing::RowingScenes::target);
        BTGlobal::sportDataList = std::move(groups);
    }
    static void ShowResult(std::vector<BTGlobal::SportData> groups) {
        LoadTarget(std::move(groups));
        OpenResult();
    }
    static void OpenResult() {
        At("PannelResult").SetActive(true);
        Step();
    }
    // The visible rows of the page, the five labels of each joined by spaces. Hidden rows are left
    // out, so the size of the result is the number of groups on the page.
    static std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        for (int i = 0; i < 5; ++i) {
            const std::string row = "PannelResult/Group" + std::to_string(i);
            if (!Shown(row))
                continue;
            std::string text;
            for (const char* label :
                 {"LabelIndex", "LabelTime", "LabelDistance", "LabelCalories", "LabelSpeed"})
                text += (text.empty() ? "" : " ") + Text(row + "/" + label);
            rows.push_back(text);
        }
        return rows;
    }
};

TEST_F(TargetResultTest, ThreeGroupsFitOnePageWithTheirTotals) {
    // The page prints today's date, so the clock is held at a fixed day for as long as this scope
    // lasts.
    const engine::text::FixedClock clock(engine::text::DateTime{2024, 3, 9, 20, 15, 0});
    const engine::text::ScopedClock useClock(clock);
    ShowResult({{600, 2012.4f, 35, 3.36f}, {605, 1980, 33, 3.3f}, {600, 2000, 34, 3.4f}});
    EXPECT_EQ(Text("PannelResult/LabelTitle"), "---10分钟×3组---");
    EXPECT_EQ(Text("PannelResult/LabelDate"), "2024-03-09");
    // Page indexes count from 0: three groups fit in the five rows, so the last page is page 0.
    EXPECT_EQ(BTTargetResult::paging.pageMaxIndex, 0);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"1 10:00 2012.4 35.0 3.4", "2 10:05 1980.0 33.0 3.3",
                                                "3 10:00 2000.0 34.0 3.4"}));
    // 600 + 605 + 600 = 1805 seconds, which is 30:05.
    EXPECT_EQ(Text("PannelResult/Totals/LabelTime"), "30:05");
    EXPECT_EQ(Text("PannelResult/Totals/LabelDistance"), "5992.4");
    EXPECT_EQ(Text("PannelResult/Totals/LabelCalories"), "102.0");
    // The mean of the three group speeds, 10.06 / 3 = 3.353, shows as 3.4. The total distance over
    // the total time would be 3.32 and show as 3.3.
    EXPECT_EQ(Text("PannelResult/Totals/LabelSpeed"), "3.4");
    ASSERT_TRUE(Click("PannelResult/NextPage"));
    ASSERT_TRUE(Click("PannelResult/PreviousPage"));
    Step();
    EXPECT_EQ(BTTargetResult::paging.pageIndex, 0);
    EXPECT_EQ(Rows().size(), 3u);
}

TEST_F(TargetResultTest, SixGroupsTakeTwoPagesAndShowingThePanelAgainStartsAtTheFirst) {
    std::vector<BTGlobal::SportData> groups;
    // Each group has its own time and distance, so a row tells which group it shows: the sixth is
    // 360 seconds and 600 m.
    for (int i = 1; i <= 6; ++i) groups.push_back({60 * i, 100.f * static_cast<float>(i), 4, 2});
    ShowResult(groups);
    EXPECT_EQ(BTTargetResult::paging.pageMaxIndex, 1);
    ASSERT_TRUE(Click("PannelResult/NextPage"));
    // The second click is made on the last page already and must leave the index at 1.
    ASSERT_TRUE(Click("PannelResult/NextPage"));
    Step();
    EXPECT_EQ(BTTargetResult::paging.pageIndex, 1);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"6 06:00 600.0 4.0 2.0"}));
    // Switching the panel off and on is what has to bring the first page back, with its five full
    // rows.
    At("PannelResult").SetActive(false);
    Step();
    At("PannelResult").SetActive(true);
    Step();
    EXPECT_EQ(BTTargetResult::paging.pageIndex, 0);
    EXPECT_EQ(Rows().size(), 5u);
}

TEST_F(TargetResultTest, TheKitsFiguresShowThePlanTotalsAndUploadNothingAgain) {
    LoadTarget({{600, 2012.4f, 35, 3.36f}, {605, 1980, 33, 3.3f}, {600, 2000, 34, 3.4f}});
    // No run was played to fill the kit's totals, so they are set here, before the panel opens and
    // reads them. 600 strokes in 1805 seconds (30.08 minutes) are 19.9 a minute, shown as 20.
    gamekit::TargetRunTotals::totalSportTime = 1805;
    gamekit::TargetRunTotals::totalSportDistance = 5992.4f;
    gamekit::TargetRunTotals::totalSportCalories = 102;
    gamekit::TargetRunTotals::totalSportCount = 600;
    OpenResult();
    EXPECT_EQ(Text("PannelResult/SummaryTime/Value"), "30:05");
    EXPECT_EQ(Text("PannelResult/SummaryDistance/Value"), "5992");
    EXPECT_EQ(Text("PannelResult/SummaryCalories/Value"), "102");
    EXPECT_EQ(Text("PannelResult/SummarySPM/Value"), "20");
    // Settling first gives an upload that was wrongly started the time to arrive; only then does
    // an empty table mean something.
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(standin->database().Transact([&](standins::backend::Connection& c) {
        return standins::backend::StatisticsTable(c).OfUser(userid).empty();
    }));
}

TEST_F(TargetResultTest, TheShareWritesTheRenderedFrameAndHandsItToThePlugin) {
    // The front end is opened before the scene loads and lives to the end of the test, because the
    // share needs a rendered frame and its size comes from the portrait screen.
    ScreenCheck screens;
    ASSERT_TRUE(screens.open());
    ShowResult({{600, 2012.4f, 35, 3.35f}});
    const std::string path = rowing::BTButtonWXShare::SharePath();
    EXPECT_EQ(path, engine::Application::temporaryCachePath() + "/BoatTargetShare.png");
    // A file from an earlier share is put in place so that its removal can be seen: it must be
    // gone right after the click, before a frame has been stepped.
    ASSERT_TRUE(engine::Files::WriteAtomically(path, "an old share"));
    ASSERT_TRUE(Click("PannelResult/ShareButton"));
    EXPECT_FALSE(engine::Files::Exists(path)) << "the old file goes first";
    EXPECT_TRUE(log().Contains("BoatTargetShare.png deleted first!"));
    // The new file is written by later frames, not by the click, and the plugin gets the path.
    StepFrames(3);
    EXPECT_TRUE(log().Contains("Screenshot saved: " + path));
    EXPECT_EQ(plugin->lastSharedImage(), path);
    const std::optional<std::string> bytes = engine::Files::Read(path);
    ASSERT_TRUE(bytes);
    // Starts as a single pixel, so the size checked below can only come from the decoded file.
    engine::Picture picture(1, 1);
    ASSERT_TRUE(
        picture.LoadImage(std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size())));
    EXPECT_EQ(picture.width(), 1080);
    EXPECT_EQ(picture.height(), 1920);
    screens.Keep("target-result");
}

}  // namespace
