/*
 * Checks how durations, paces and dates are written, and that Now asks whichever clock is
 * installed. Durations and paces drop the fraction of a second instead of rounding it. The clock
 * test swaps the global clock for a fixed one inside a block and then checks that leaving the
 * block undoes it.
 */
#include "engine/text/TimeFormat.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/text/Clock.h"

namespace engine::text {
namespace {

TEST(TimeFormat, Durations) {
    struct Case {
        float seconds;
        std::string minutesSeconds;
        std::string hoursMinutesSeconds;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The two formats split the same whole seconds: 3725 is 62 minutes 5, or 1 hour 2 minutes 5.
    // The leading field grows as needed, and NaN reads as zero.
    const std::vector<Case> cases = {
        {0, "00:00", "00:00:00"},         {59, "00:59", "00:00:59"},   {59.9f, "00:59", "00:00:59"},
        {60, "01:00", "00:01:00"},        {1890, "31:30", "00:31:30"}, {3725, "62:05", "01:02:05"},
        {6000, "100:00", "01:40:00"},                                 // minutes may run to three digits
        {360000, "6000:00", "100:00:00"}, {-5, "00:00", "00:00:00"},  // a countdown past its end reads zero
        {nan, "00:00", "00:00:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MinutesSeconds(c.seconds), c.minutesSeconds) << c.seconds;
        EXPECT_EQ(HoursMinutesSeconds(c.seconds), c.hoursMinutesSeconds) << c.seconds;
    }
}

TEST(TimeFormat, Pace) {
    struct Case {
        float minutes;
        std::string text;
    };
    // The input is in minutes: 500 / 150 is 3.3333, or 200 seconds, hence 3:20. Since fractions
    // are cut, a float just under a whole second shows the second before it, as 4:09 for nearly
    // 250 seconds. Infinity, the result of dividing by a zero speed, gives 0:00.
    const std::vector<Case> cases = {
        {500.0f / (2.5f * 60.0f), "3:20"},
        {500.0f / (2.0f * 60.0f), "4:09"},  // 249.99998 s in 32-bit float
        {2.0833333f, "2:04"},
        {0, "0:00"},
        {12, "12:00"},
        {std::numeric_limits<float>::infinity(), "0:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(Pace(c.minutes), c.text) << c.minutes;
}

TEST(TimeFormat, DatePatterns) {
    const DateTime afternoon{2024, 3, 1, 14, 5, 9};
    const DateTime midnight{2024, 12, 31, 0, 0, 0};
    struct Case {
        DateTime t;
        std::string pattern;
        std::string text;
    };
    // A doubled letter pads to two digits and a single one does not. With hh, hour 14 becomes 02
    // and midnight 12. Characters such as 月 are copied through.
    const std::vector<Case> cases = {
        {afternoon, "yyyy-MM-dd", "2024-03-01"},
        {afternoon, "yyyy-MM-dd hh:mm:ss", "2024-03-01 02:05:09"},  // 12-hour clock, no mark
        {afternoon, "yyyy-MM-dd HH:mm:ss", "2024-03-01 14:05:09"},
        {midnight, "yyyy-MM-dd hh:mm:ss", "2024-12-31 12:00:00"},
        {afternoon, "M月d日", "3月1日"},
        {midnight, "M/d", "12/31"},
        {afternoon, "H:m:s", "14:5:9"},
        {afternoon, "yy", "24"},
        {afternoon, "", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatDateTime(c.t, c.pattern), c.text) << c.pattern;
    EXPECT_EQ(DateText(afternoon), "2024-03-01");
    EXPECT_EQ(DefaultDateTimeText(afternoon), "2024-03-01 14:05:09");
}

TEST(TimeFormat, NowComesFromTheInstalledClock) {
    // Declared outside the block so that it outlives the ScopedClock that refers to it.
    FixedClock clock(DateTime{2024, 2, 28, 23, 59, 30});
    {
        ScopedClock use(clock);
        EXPECT_EQ(DefaultDateTimeText(Now()), "2024-02-28 23:59:30");
        clock.Advance(7200);  // a ticket that expires in two hours, past midnight
        EXPECT_EQ(DefaultDateTimeText(Now()), "2024-02-29 01:59:30");
    }
    EXPECT_EQ(&Clock::Current(), &Clock::Current());
    EXPECT_TRUE(Now().valid());  // the system clock again
    // A clock left installed would still return exactly this time.
    EXPECT_NE(Now(), (DateTime{2024, 2, 29, 1, 59, 30}));
}

}  // namespace
}  // namespace engine::text
