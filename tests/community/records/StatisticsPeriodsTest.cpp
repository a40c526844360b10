// The periods of the per-machine statistics at their calendar boundaries.

#include "community/records/StatisticsPeriods.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace community {
namespace {

using engine::text::DateTime;

struct Case {
    std::string name;
    DateTime now;
    std::size_t days;
    std::size_t weeks;
    std::size_t months;
    std::string firstWeek;  // label
    std::string lastWeek;
};

TEST(StatisticsPeriodsTest, EveryListCountsBackToTheStartOfTheYear) {
    const std::vector<Case> cases = {
        // 1 January 2024 is a Monday: one day, one week, one month.
        {"new year's day on a Monday", {2024, 1, 1, 9, 0, 0}, 1, 1, 1, "1/1-1/1", "1/1-1/1"},
        // 1 January 2025 is a Wednesday: its week began in December, and is the only one.
        {"new year's day midweek", {2025, 1, 1, 9, 0, 0}, 1, 1, 1, "12/30-1/1", "12/30-1/1"},
        // The week of 30 December ends on 5 January: the last bar of the list.
        {"second week of a year", {2025, 1, 8, 9, 0, 0}, 8, 2, 1, "1/6-1/8", "12/30-1/5"},
        // A Sunday ends the week that began on the Monday six days before.
        {"a Sunday", {2024, 5, 5, 23, 59, 59}, 126, 18, 5, "4/29-5/5", "1/1-1/7"},
        {"a Wednesday", {2024, 5, 1, 8, 0, 0}, 122, 18, 5, "4/29-5/1", "1/1-1/7"},
        {"the last day of a leap year", {2024, 12, 31, 8, 0, 0}, 366, 53, 12, "12/30-12/31", "1/1-1/7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto days = StatisticsPeriods::Days(c.now);
        const auto weeks = StatisticsPeriods::Weeks(c.now);
        const auto months = StatisticsPeriods::Months(c.now);
        EXPECT_EQ(days.size(), c.days);
        ASSERT_EQ(weeks.size(), c.weeks);
        EXPECT_EQ(months.size(), c.months);
        EXPECT_EQ(weeks.front().label, c.firstWeek);
        EXPECT_EQ(weeks.back().label, c.lastWeek);
        EXPECT_EQ(days.back().first.substr(5), "01-01");
        EXPECT_EQ(months.back().label, "1月");
    }
}

TEST(StatisticsPeriodsTest, PeriodsTakeTheRecordsOfTheirDates) {
    const DateTime now{2024, 3, 20, 8, 0, 0};
    const auto days = StatisticsPeriods::Days(now);
    EXPECT_EQ(days[0].label, "3月20日");
    EXPECT_EQ(days[1].label, "3月19日");
    EXPECT_TRUE(StatisticsPeriods::Contains(days[0], "2024-03-20 23:59:59"));
    EXPECT_FALSE(StatisticsPeriods::Contains(days[0], "2024-03-19 23:59:59"));

    const auto weeks = StatisticsPeriods::Weeks(now);
    EXPECT_EQ(weeks[0].first, "2024-03-18");
    EXPECT_EQ(weeks[0].last, "2024-03-20");
    EXPECT_EQ(weeks[1].first, "2024-03-11");
    EXPECT_EQ(weeks[1].last, "2024-03-17");

    const auto months = StatisticsPeriods::Months(now);
    EXPECT_EQ(months[0].label, "3月");
    EXPECT_TRUE(StatisticsPeriods::Contains(months[0], "2024-03-31 10:00:00"));
    EXPECT_FALSE(StatisticsPeriods::Contains(months[0], "2023-03-15 10:00:00"));
    EXPECT_FALSE(StatisticsPeriods::Contains(months[0], "2024-04-01 00:00:00"));
}

TEST(StatisticsPeriodsTest, DaysSinceMondayCountMondayFirst) {
    using engine::text::DayOfWeek;
    const std::vector<std::pair<DayOfWeek, int>> days = {
        {DayOfWeek::Monday, 0}, {DayOfWeek::Tuesday, 1},  {DayOfWeek::Wednesday, 2}, {DayOfWeek::Thursday, 3},
        {DayOfWeek::Friday, 4}, {DayOfWeek::Saturday, 5}, {DayOfWeek::Sunday, 6}};
    for (const auto& [day, since] : days) EXPECT_EQ(StatisticsPeriods::DaysSinceMonday(day), since);
}

}  // namespace
}  // namespace community
