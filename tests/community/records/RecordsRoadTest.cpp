// The road of a newcomer to the seeded stand-in: the demo user logs in, rows a workout that the
// application uploads, opens the Rank tab with its rows and own place, the statistics with the
// upload, edits the profile and reads a notice, which clears the hall's mark.

#include <gtest/gtest.h>

#include "app/backend/AppPhp.h"
#include "app/state/AppGlobal.h"
#include "app/state/AppPrefs.h"
#include "app/views/HallControl.h"
#include "app/views/MessageControl.h"
#include "app/views/UpdateUserinfoControl.h"
#include "device/KelvoGlobal.h"
#include "standins/backend/SeedData.h"
#include "tests/community/records/RecordsTest.h"
#include "tests/support/http/WebSteps.h"

namespace community {
namespace {

class RecordsRoadTest : public RecordsTest {};

TEST_F(RecordsRoadTest, ASeededBackEndFillsEveryScreenOfTheRoad) {
    Seed();
    const Account demo = LoginUser(standins::backend::SeedData::kDemoPhone);
    StartWithLogin(demo);
    HallControl& hall = *HallControl::Instance.get();
    EXPECT_TRUE(hall.newMessageSprite->activeSelf());

    // A workout rowed and uploaded by the application: 4 km in 20 minutes.
    KelvoGlobal::deviceType = 209;
    KelvoGlobal::playerStatistics.Distance = 4000;
    KelvoGlobal::playerStatistics.Second = 1200;
    KelvoGlobal::calorie = 220;
    KelvoGlobal::rowingcount = 400;
    AppGlobal::sportEvent = "Base";
    hall.StartRoutine(AppPhp::Instance->SaveStatistics());
    ASSERT_TRUE(Settle());

    // Today's rowing: the seed's 3.2 km and the upload put the demo user first.
    RankControl& rank = OpenRankTab();
    ASSERT_GE(Children(rank.rankParent).size(), 5u);
    EXPECT_EQ(rank.myrankLabel->text(), "1");
    EXPECT_EQ(rank.myvalueLabel->text(), "7.20");
    EXPECT_EQ(rank.ranklist.front().username, "体验用户");

    StatisticsControl& statistics = OpenStatistics();
    EXPECT_EQ(statistics.rowinglist.size(), 4u);
    EXPECT_EQ(statistics.rowinglist.back().addtime, "2024-05-01 08:00:00");
    EXPECT_FLOAT_EQ(statistics.rowinglist.back().Distance, 4.f);
    DeviceStatisticsControl& rowing = OpenMachine("RowingRow");
    ASSERT_TRUE(StepUntilChildren(rowing.itemParent, 122));
    EXPECT_EQ(rowing.detailDateLabel->text(), "5月1日");
    EXPECT_EQ(rowing.detailDistanceLabel->text(), "7.200");
    ASSERT_TRUE(ClickInView("Content/TitleBar/BackButton"));
    ASSERT_TRUE(ClickInView("Content/TitleBar/BackButton"));

    // The profile: the city changes on both sides.
    ASSERT_TRUE(ClickInView("Content/UserinfoEntry"));
    ASSERT_TRUE(ClickInView("Content/CityRow"));
    Step();
    UpdateUserinfoControl::Instance->cityInput->SetValue("宁波");
    ASSERT_TRUE(ClickInView("Content/SaveButton"));
    EXPECT_EQ(AppGlobal::city, "宁波");
    EXPECT_EQ(CurrentView(), "UserinfoView");
    ASSERT_TRUE(ClickInView("Content/TitleBar/BackButton"));

    // Back to the hall, where the notices open over it.
    ASSERT_TRUE(ClickInView("Content/Tabs/SportsTab"));
    ASSERT_TRUE(HallControl::Instance->newMessageSprite->activeSelf());
    ASSERT_TRUE(ClickInView("Content/MessageIcon"));
    ASSERT_TRUE(engine::testing::StepWebUntil([] {
        return MessageControl::Instance && MessageControl::Instance->msgParent->transform().childCount() == 3;
    }));
    EXPECT_EQ(AppPrefs::messageID(), MessageControl::Instance->msglist.front().id);
    EXPECT_FALSE(HallControl::Instance->newMessageSprite->activeSelf());
}

}  // namespace
}  // namespace community
