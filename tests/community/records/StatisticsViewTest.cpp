// The statistics views against the stand-in: the summary of the test's uploads, the records
// merged per day, the day, week and month bars at their calendar boundaries, the detail and total
// panels, and the share of the screen.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/kit/AppControl.h"
#include "engine/core/Application.h"
#include "tests/community/records/RecordsTest.h"

namespace community {
namespace {

using engine::text::DateTime;

// Drives the statistics screens of a started application and compares their labels and bars with
// sums that can be worked out by hand. A test first places its uploads on the calendar by moving
// the shared clock, then logs in and opens the summary, and from there one machine's view. That
// view merges the records into days, builds its bars over several frames and fills the detail
// panel from the selected bar. Because the bars arrive gradually, a test has to step frames until
// the expected number exists before it reads them. What the lists contain depends on the clock's
// "now", which is 1 May 2024, 08:00, unless a test sets another.
class StatisticsViewTest : public RecordsTest {
protected:
    void SetUp() override {
        RecordsTest::SetUp();
        account = RegisterUser("13800000001", "张三");
    }

    // Uploads at the given time, then the clock goes back to the test's "now".
    void UploadAt(const DateTime& at, const std::string& devicetype, const std::string& km,
                  const std::string& seconds, const std::string& calorie = "0.000",
                  const std::string& speed = "0") {
        // An upload carries no date of its own here, so the record is dated by the clock at the
        // moment of sending. Without the way back to the saved time, the views would end their
        // day, week and month lists at the last upload instead of at the test's today.
        const DateTime now = clock.Now();
        clock.Set(at);
        Upload(account, devicetype, km, seconds, calorie, speed);
        clock.Set(now);
    }
    // The bars of the shown list, newest first.
    std::vector<StatisticsDetailButton*> Bars(DeviceStatisticsControl& view) {
        // The pointers belong to the objects under itemParent. A tab change rebuilds that list, so
        // bars collected earlier must not be used after it.
        std::vector<StatisticsDetailButton*> bars;
        for (engine::GameObject* bar : Children(view.itemParent))
            bars.push_back(bar->GetComponent<StatisticsDetailButton>());
        return bars;
    }
    // Chooses the tab and steps until its bars are made.
    std::vector<StatisticsDetailButton*> ShowTab(DeviceStatisticsControl& view, std::size_t tab,
                                                 std::size_t bars) {
        // Tab 1 holds the weeks, 2 the months and 3 the total panel; the days are shown when the
        // view opens. EXPECT is used because the ASSERT macros return without a value and so
        // cannot stand in a function that returns one.
        EXPECT_TRUE(Click(*view.rankDateButtons[tab]));
        EXPECT_TRUE(StepUntilChildren(view.itemParent, bars));
        return Bars(view);
    }

    Account account;
};

// The upload for "Unknown" must count nowhere: its 900 s and 999 kcal would show at once in the
// totals. The calories of the four known machines are 310 + 20.4 + 45 + 100 = 475.4, shown as 475,
// so calories are not counted up as the minutes are.
TEST_F(StatisticsViewTest, TheSummaryAddsUpTheUploadsPerMachine) {
    UploadAt({2024, 4, 2, 9, 0, 0}, "Rowing", "2.500", "600", "310.000");
    UploadAt({2024, 4, 3, 9, 0, 0}, "Rowing", "1.250", "61", "20.400");
    UploadAt({2024, 4, 4, 9, 0, 0}, "Bicycle", "10.000", "1800", "0.000");
    UploadAt({2024, 4, 5, 9, 0, 0}, "SkiMachine", "0.800", "96", "45.000");
    UploadAt({2024, 4, 6, 9, 0, 0}, "Treadmill", "3.000", "900", "100.000");
    UploadAt({2024, 4, 7, 9, 0, 0}, "Unknown", "9.000", "900", "999.000");
    StartWithLogin(account);
    StatisticsControl& view = OpenStatistics();
    EXPECT_FALSE(LoadingShown());
    EXPECT_EQ(view.rowinglist.size(), 2u);
    // 3457 s: 57.6 minutes, counted up.
    EXPECT_EQ(view.totalTimeLabel->text(), "58");
    EXPECT_EQ(view.totalCalorieLabel->text(), "475");
    // 600 + 61 = 661 s is just over 11 minutes and shows as 12. Each label rounds its own seconds:
    // the four machines show 12 + 30 + 2 + 15 = 59 minutes, while the total above is rounded once
    // from the full sum and shows 58.
    EXPECT_EQ(view.rowingTimeLabel->text(), "12");
    // 2.5 + 1.25 = 3.75 km, rounded to one decimal.
    EXPECT_EQ(view.rowingDistanceLabel->text(), "3.8");
    EXPECT_EQ(view.bicycleTimeLabel->text(), "30");
    EXPECT_EQ(view.bicycleDistanceLabel->text(), "10.0");
    EXPECT_EQ(view.skiTimeLabel->text(), "2");
    EXPECT_EQ(view.skiDistanceLabel->text(), "0.8");
    EXPECT_EQ(view.treadmillTimeLabel->text(), "15");
    EXPECT_EQ(view.treadmillDistanceLabel->text(), "3.0");
}

TEST_F(StatisticsViewTest, WithoutUploadsEveryFigureIsZero) {
    StartWithLogin(account);
    StatisticsControl& view = OpenStatistics();
    EXPECT_EQ(view.totalTimeLabel->text(), "0");
    EXPECT_EQ(view.rowingDistanceLabel->text(), "0.0");
    DeviceStatisticsControl& machine = OpenMachine("RowingRow");
    // The days from 1 January to 1 May of the leap year 2024: 31 + 29 + 31 + 30 + 1 = 122. Days
    // without a record get a bar as well.
    ASSERT_TRUE(StepUntilChildren(machine.itemParent, 122));
    EXPECT_EQ(machine.detailTimeLabel->text(), "0");
    // There is no record to take a mean of, and the label must still show a plain zero.
    EXPECT_EQ(machine.detailSpeedLabel->text(), "0");
    ASSERT_TRUE(Click(*machine.rankDateButtons[3]));
    EXPECT_EQ(machine.taotalSpeedLabel->text(), "0");
    EXPECT_EQ(machine.taotalDistanceLabel->text(), "0.0");
}

TEST_F(StatisticsViewTest, RecordsOfADayMergeIntoOneBar) {
    UploadAt({2024, 5, 1, 6, 0, 0}, "Rowing", "2.000", "600", "100.000", "20");
    UploadAt({2024, 5, 1, 7, 0, 0}, "Rowing", "2.000", "600", "100.000", "24");
    UploadAt({2024, 5, 1, 7, 30, 0}, "Rowing", "2.000", "601", "100.000", "28");
    UploadAt({2024, 4, 30, 7, 30, 0}, "Rowing", "1.000", "300", "50.000", "18");
    StartWithLogin(account);
    OpenStatistics();
    DeviceStatisticsControl& view = OpenMachine("RowingRow");
    EXPECT_EQ(view.devicetypeLabel->text(), "划船");
    EXPECT_EQ(view.detailSpeedTitleLabel->text(), "桨频");
    EXPECT_TRUE(view.detailSpeedView->activeSelf());
    // Four uploads on two days give two entries, the newest day first, although the April record
    // was sent last.
    ASSERT_EQ(view.datalist.size(), 2u);
    EXPECT_FLOAT_EQ(view.datalist[0].Distance, 6.f);
    // Distances of a day are added up, but its speed is the mean: (20 + 24 + 28) / 3 = 24.
    EXPECT_FLOAT_EQ(view.datalist[0].Speed, 24.f);
    EXPECT_FLOAT_EQ(view.datalist[1].Speed, 18.f);

    // Every day of this year, today first and selected at once.
    ASSERT_TRUE(StepUntilChildren(view.itemParent, 122));
    const std::vector<StatisticsDetailButton*> bars = Bars(view);
    EXPECT_EQ(bars[0]->date, "5月1日");
    EXPECT_EQ(bars[121]->date, "1月1日");
    EXPECT_FLOAT_EQ(bars[0]->progressBar->value(), 0.5f);
    // The newest bar stands at the right and each older one 200 units further left.
    EXPECT_EQ(bars[0]->transform().localPosition(), engine::Vector3(400, 250, 0));
    EXPECT_EQ(bars[1]->transform().localPosition(), engine::Vector3(200, 250, 0));
    EXPECT_EQ(view.sdButton.get(), bars[0]);
    EXPECT_EQ(view.detailDateLabel->text(), "5月1日");
    // 600 + 600 + 601 = 1801 s, one second over 30 minutes, so the label counts up to 31.
    EXPECT_EQ(view.detailTimeLabel->text(), "31");
    EXPECT_EQ(view.detailDistanceLabel->text(), "6.000");
    EXPECT_EQ(view.detailCalorieLabel->text(), "300");
    EXPECT_EQ(view.detailSpeedLabel->text(), "24");
    EXPECT_EQ(view.detailCountLabel->text(), "30");

    ASSERT_TRUE(Click(*bars[1]));
    EXPECT_EQ(view.detailDateLabel->text(), "4月30日");
    EXPECT_EQ(view.detailDistanceLabel->text(), "1.000");
    EXPECT_TRUE(bars[1]->isSelected);
    EXPECT_FALSE(bars[0]->isSelected);
    // A second tap on the selected bar changes nothing.
    view.detailDateLabel->SetText("unchanged");
    ASSERT_TRUE(Click(*bars[1]));
    EXPECT_EQ(view.detailDateLabel->text(), "unchanged");
}

// The week's seven rides and March's twenty-four are kept in separate months, so neither sum leaks
// into the other's bar. The ride of March 2023 can show only in the total.
TEST_F(StatisticsViewTest, WeeksAndMonthsSumTheirDaysAndFillAtTheirMaximum) {
    // 70 km in the week of Monday 22 April, 240 km in March, a March of last year.
    for (int day = 22; day <= 28; ++day)
        UploadAt({2024, 4, day, 9, 0, 0}, "Bicycle", "10.000", "1200", "0.000", "30");
    for (int day = 1; day <= 24; ++day)
        UploadAt({2024, 3, day, 9, 0, 0}, "Bicycle", "10.000", "1200", "0.000", "30");
    UploadAt({2023, 3, 10, 9, 0, 0}, "Bicycle", "50.000", "7200", "0.000", "25");
    StartWithLogin(account);
    OpenStatistics();
    DeviceStatisticsControl& view = OpenMachine("BicycleRow");
    EXPECT_EQ(view.devicetypeLabel->text(), "骑行");
    EXPECT_EQ(view.detailSpeedTitleLabel->text(), "速度");
    // The title label gets its text for this machine too, but the speed and count panels stay
    // hidden in the detail, unlike for rowing.
    EXPECT_FALSE(view.detailSpeedView->activeSelf());
    EXPECT_FALSE(view.detailCountView->activeSelf());

    // 1 January 2024 is a Monday, so 17 full weeks end on 28 April and the 18th begins on the
    // 29th. The running week is cut off at today, hence "4/29-5/1".
    const auto weeks = ShowTab(view, 1, 18);
    EXPECT_EQ(weeks[0]->date, "4/29-5/1");
    EXPECT_EQ(weeks[1]->date, "4/22-4/28");
    EXPECT_FLOAT_EQ(weeks[1]->progressBar->value(), 1.f);
    EXPECT_EQ(weeks[17]->date, "1/1-1/7");
    EXPECT_EQ(view.detailDateLabel->text(), "4月29日-5月1日");
    ASSERT_TRUE(Click(*weeks[1]));
    EXPECT_EQ(view.detailDateLabel->text(), "4月22日-4月28日");
    EXPECT_EQ(view.detailDistanceLabel->text(), "70.000");
    EXPECT_EQ(view.detailSpeedLabel->text(), "30");

    const auto months = ShowTab(view, 2, 5);
    EXPECT_EQ(months[0]->date, "5月");
    EXPECT_EQ(months[2]->date, "3月");
    EXPECT_FLOAT_EQ(months[2]->progressBar->value(), 1.f);
    EXPECT_EQ(months[2]->statisticsCount, 24);  // not last year's March
    EXPECT_EQ(months[4]->date, "1月");

    ASSERT_TRUE(Click(*view.rankDateButtons[3]));
    EXPECT_TRUE(view.totalView->activeSelf());
    EXPECT_FALSE(view.detailView->activeSelf());
    // 70 + 240 + 50 = 360 km: the total reaches past the start of the year, where the bars stop.
    EXPECT_EQ(view.taotalDistanceLabel->text(), "360.0");
    // 31 rides of 1200 s and one of 7200 s make 44400 s, exactly 740 minutes.
    EXPECT_EQ(view.taotalTimeLabel->text(), "740");  // every day, last year's too
    // (31 × 30 + 25) / 32 = 29.84, which is rounded to 30 and not cut to 29.
    EXPECT_EQ(view.taotalSpeedLabel->text(), "30");  // the mean of the days' speeds
}

TEST_F(StatisticsViewTest, OnNewYearsDayEachListHasOneBar) {
    clock.Set({2025, 1, 1, 9, 0, 0});
    account = LoginUser("13800000001");  // a session of today: the earlier one has lapsed since
    UploadAt({2024, 12, 31, 9, 0, 0}, "Rowing", "5.000", "600");
    StartWithLogin(account);
    OpenStatistics();
    DeviceStatisticsControl& view = OpenMachine("RowingRow");
    ASSERT_TRUE(StepUntilChildren(view.itemParent, 1));
    // The extra frames give the builder time to add a second bar if it ran past the first day of
    // the year.
    StepFrames(3);
    EXPECT_EQ(Bars(view).size(), 1u);
    // Yesterday's 5 km belong to last year, so today's bar is empty; the week below still includes
    // them.
    EXPECT_EQ(view.detailDistanceLabel->text(), "0.000");
    // The week began on Monday, 30 December: it holds last year's last day.
    const auto weeks = ShowTab(view, 1, 1);
    StepFrames(3);
    EXPECT_EQ(Bars(view).size(), 1u);
    EXPECT_EQ(weeks[0]->date, "12/30-1/1");
    EXPECT_EQ(view.detailDistanceLabel->text(), "5.000");
    EXPECT_EQ(ShowTab(view, 2, 1).size(), 1u);
}

TEST_F(StatisticsViewTest, ATabChangeStopsTheBuilderAndStartsAgainFromTheFirstBar) {
    StartWithLogin(account);
    OpenStatistics();
    DeviceStatisticsControl& view = OpenMachine("RowingRow");
    StepFrames(5);
    // Makes sure that the day bars are still being built. With all 122 in place the tab change
    // would have no builder to stop.
    ASSERT_LT(Children(view.itemParent).size(), 122u);
    const auto months = ShowTab(view, 2, 5);
    // If the day builder were still alive, its bars would join the five months during these
    // frames.
    StepFrames(10);
    EXPECT_EQ(Children(view.itemParent).size(), 5u);
    EXPECT_EQ(months[0]->date, "5月");
}

TEST_F(StatisticsViewTest, TheShareWritesTheScreenAndHandsItToTheMessagingService) {
    StartWithLogin(account);
    OpenStatistics();
    DeviceStatisticsControl& view = OpenMachine("RowingRow");
    // The file name is made of the clock's time, which the test does not move, so both rounds of
    // the loop expect the same path.
    const std::string expected = engine::Application::persistentDataPath() + "/share20240501080000.jpg";
    for (int share = 1; share <= 2; ++share) {
        ASSERT_TRUE(ClickInView("Content/TitleBar/ShareButton"));
        StepFrames(2);
        EXPECT_EQ(view.imagepath, expected);
        EXPECT_TRUE(std::filesystem::exists(expected));
        const auto calls = plugin->record().CallsTo("SendWechatShareImage");
        // One tap hands over exactly one image, so the number of recorded calls equals the round.
        ASSERT_EQ(calls.size(), static_cast<std::size_t>(share));
        EXPECT_EQ(std::get<std::string>(calls.back().args[1]), expected);
        EXPECT_FALSE(LoadingShown());
    }
}

}  // namespace
}  // namespace community
