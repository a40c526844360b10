// The ride's screen: the rider list, the charts, the small map, chat and the report.

#include "tests/games/online/scenic/SCRideFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UILabel.h"
#include "games/online/scenic/SCEffects.h"
#include "games/online/scenic/SCNetGlobal.h"
#include "games/online/scenic/SCResistanceControl.h"

namespace scenic::testing {
namespace {

// Helpers for putting riders on the screen and reading the list back. A test queues its records
// first and then steps the loop, because the rows are compared after a frame has been drawn.
class SCScreenTest : public SCRideTest {
protected:
    static SCGameUIControl& Screen() { return *SCGameUIControl::Instance.get(); }
    // Goes in through ApplyRiderRecord instead of writing the list directly, so a second call with
    // the same userid moves that rider to a new distance. Fields not set here keep the record's
    // defaults.
    static void Listed(std::int32_t userid, float distance) {
        SCRiderRecord record;
        record.userid = userid;
        record.username = "r" + std::to_string(userid);
        record.distance = distance;
        ApplyRiderRecord(record);
    }
    // The user ids from the top row down; a row without a rider reads -1.
    static std::vector<std::int32_t> Rows() {
        std::vector<std::int32_t> ids;
        for (const auto& item : Screen().useritems) ids.push_back(item->userid);
        return ids;
    }
};

TEST_F(SCScreenTest, TheListShowsTheFiveFurthestAndCountsEveryRider) {
    StartRide();
    // Rider 1 arrives first with 100 and rider 7 last with 700, so the order by distance is the
    // reverse of the order of arrival and the two cannot be confused. The leader's 700 is the
    // 0.7km checked below.
    for (std::int32_t id = 1; id <= 7; ++id) Listed(id, static_cast<float>(id * 100));
    Step();
    EXPECT_EQ(Rows(), (std::vector<std::int32_t>{7, 6, 5, 4, 3}));
    EXPECT_EQ(Screen().onlineCountLabel->text(), "7");
    EXPECT_EQ(Screen().useritems[0]->distanceLabel->text(), "0.7km");
    // The rider list itself keeps the order of arrival.
    EXPECT_EQ(SCNetGlobal::userlist.front().userid, 1);
}

TEST_F(SCScreenTest, EmptyRowsAreClearedAndTheOwnRowIsMarked) {
    StartRide();
    Listed(7, 50);
    Listed(8, 10);
    Step();
    // Two riders leave three of the five rows empty. Rider 7 is the own user here, so the two
    // filled rows must carry different backgrounds.
    EXPECT_EQ(Rows(), (std::vector<std::int32_t>{7, 8, -1, -1, -1}));
    EXPECT_EQ(Screen().useritems[0]->bgSprite->spriteName(), "ziji");
    EXPECT_EQ(Screen().useritems[1]->bgSprite->spriteName(), "bieren");
    EXPECT_EQ(Screen().useritems[3]->nameLabel->text(), "");
}

TEST_F(SCScreenTest, ARiderWhoPassesMovesUpAtOnce) {
    StartRide();
    Listed(1, 100);
    Listed(2, 90);
    Step();
    EXPECT_EQ(Rows()[0], 1);
    // 100.5 against 100 is a lead of half a unit: the order must come from the exact distances,
    // since both would look the same in a label of tenths of a kilometre.
    Listed(2, 100.5f);
    Step();
    EXPECT_EQ(Rows()[0], 2);
}

TEST_F(SCScreenTest, TheSixtyFirstSampleAddsItsOwnLabel) {
    StartRide();
    const engine::LineChart& chart = *Screen().powerChart;
    EXPECT_EQ(chart.xLabels().size(), 60u);
    // One sample falls every 5 seconds, so 300 seconds give 60. The extra half second keeps the
    // sum of 0.1 steps clear of the boundary, where rounding could lose the last sample.
    StepSeconds(60 * 5 + 0.5f, 0.1f);
    EXPECT_EQ(Screen().currentDataCount, 60);
    EXPECT_EQ(chart.xLabels().back(), "05:00");
    StepSeconds(5, 0.1f);
    EXPECT_EQ(Screen().currentDataCount, 61);
    EXPECT_EQ(chart.xLabels().back(), "05:05");
    // The chart holds a window of 60 values: the 61st sample adds its label and pushes an old
    // value out.
    EXPECT_EQ(chart.series(0).values.size(), 60u);
}

TEST_F(SCScreenTest, TheSmallMapsCentreAndRightEdge) {
    const engine::Vector3 centre(1027.7378f, -486.3819f, -375.488f);
    EXPECT_EQ(SCGameUIControl::CaluateSmallMapPosition(centre, 360), engine::Vector3(0, 0, 0));
    // An offset along world z comes out as map x. 1024 units are half the map's side, so a 360 map
    // gives 180 and a 552 map gives 276.
    const engine::Vector3 edge = centre + engine::Vector3(0, 0, 1024);
    EXPECT_NEAR(SCGameUIControl::CaluateSmallMapPosition(edge, 360).x, 180, 1e-3f);
    EXPECT_NEAR(SCGameUIControl::CaluateSmallMapPosition(edge, 552).x, 276, 1e-3f);
}

TEST_F(SCScreenTest, ChatWaitsWhileHiddenAndShowsNamesLiterally) {
    StartRide();
    SCGlobal::showChat = false;
    SCNetGlobal::umlist.push_back({"[FF0000]红", "hi"});
    Step();
    EXPECT_EQ(Screen().chatParent->childCount(), 0);
    SCGlobal::showChat = true;
    // The queued message was kept while chat was hidden, so this frame creates its line and
    // empties the queue.
    Step();
    ASSERT_EQ(Screen().chatParent->childCount(), 1);
    const auto* line = Screen().chatParent->GetChild(0)->gameObject().GetComponent<engine::UILabel>();
    EXPECT_EQ(line->plainText(), "[FF0000]红:hi");
    const float y = line->transform().localPosition().y;
    EXPECT_TRUE(y >= -240 && y <= 120);
    EXPECT_TRUE(SCNetGlobal::umlist.empty());
}

TEST_F(SCScreenTest, ATwelveKilometreRideShowsFullCompletion) {
    StartRide();
    KelvoGlobal::playerStatistics.Distance = 12000;
    Screen().ShowReport();
    EXPECT_EQ(Screen().resultPercentLabel->text(), "100%");
    EXPECT_EQ(Screen().resultDistanceLabel->text(), "12.00km");
}

TEST_F(SCScreenTest, TheReportsPowerDoesNotDependOnTheFrameRate) {
    std::vector<float> powers;
    // Ten seconds are 300 frames in the first round and 600 in the second; a power summed per
    // frame instead of per second would come out about double.
    for (float frame : {1.f / 30, 1.f / 60}) {
        StartRide();
        // A constant resistance: the power then depends on the speed alone.
        Player().GetComponent<SCResistanceControl>()->SetEnabled(false);
        PressKey(engine::KeyCode::Alpha2);
        StepSeconds(10, frame);
        Screen().ShowReport();
        powers.push_back(std::stof(Screen().resultPowerLabel->text()));
    }
    // Two reports of zero would also agree with each other, so the first one has to show some
    // power.
    EXPECT_GT(powers[0], 0);
    EXPECT_NEAR(powers[0], powers[1], 1.0f);
}

}  // namespace
}  // namespace scenic::testing
