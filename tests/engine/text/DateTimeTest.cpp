/*
 * Checks DateTime's arithmetic, calendar queries, parsing and validity, mostly by running a table
 * of cases through one loop. Sums are compared as text through DefaultDateTimeText, so a failure
 * prints a readable date. The formatter and the parser are also run back to back, which ties the
 * two together.
 */
#include "engine/text/DateTime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/TimeFormat.h"

namespace engine::text {
namespace {

TEST(DateTime, AddsSecondsAndDaysAcrossMonthsAndYears) {
    struct Case {
        DateTime from;
        long long seconds;
        std::string to;
    };
    // Offsets are in seconds and may be negative, so a step can borrow as well as carry: one
    // second before 2024-01-01 00:00:00 changes all six fields.
    const std::vector<Case> cases = {
        {{2024, 2, 28, 23, 59, 59}, 1, "2024-02-29 00:00:00"},  // leap year
        {{2023, 2, 28, 23, 59, 59}, 1, "2023-03-01 00:00:00"},
        {{2024, 12, 31, 23, 0, 0}, 7200, "2025-01-01 01:00:00"},
        {{2024, 1, 1, 0, 0, 0}, -1, "2023-12-31 23:59:59"},
        {{2024, 3, 1, 8, 30, 0}, 0, "2024-03-01 08:30:00"},
        {{2024, 3, 10, 12, 0, 0}, -9 * 86400LL, "2024-03-01 12:00:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(DefaultDateTimeText(c.from.AddSeconds(c.seconds)), c.to);
    // The extra parentheses stop the preprocessor from taking the commas inside the braces as
    // separators between macro arguments.
    EXPECT_EQ((DateTime{2024, 3, 7, 10, 0, 0}).AddDays(-6), (DateTime{2024, 3, 1, 10, 0, 0}));
}

TEST(DateTime, CalendarQueries) {
    struct Case {
        DateTime t;
        DayOfWeek weekday;
        int dayOfYear;
    };
    // The leap day counts from March on: 3 March 2024 is day 31 + 29 + 3 = 63.
    const std::vector<Case> cases = {
        {{2024, 1, 1}, DayOfWeek::Monday, 1},
        {{2024, 3, 3}, DayOfWeek::Sunday, 63},
        {{2024, 12, 31}, DayOfWeek::Tuesday, 366},
        {{2023, 12, 31}, DayOfWeek::Sunday, 365},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.t.dayOfWeek(), c.weekday) << DateText(c.t);
        EXPECT_EQ(c.t.dayOfYear(), c.dayOfYear) << DateText(c.t);
    }
    EXPECT_EQ((DateTime{2024, 3, 1, 8, 30, 5}).date(), (DateTime{2024, 3, 1}));
    EXPECT_LT((DateTime{2024, 3, 1, 8}), (DateTime{2024, 3, 1, 9}));
}

TEST(DateTime, ParsesDatesAndTimeStamps) {
    struct Case {
        std::string text;
        std::optional<DateTime> t;
    };
    // Fields have a fixed width, a time needs its seconds, and one space is the accepted
    // separator. An empty optional stands for refused text; "+024-03-01" has the right length but
    // a sign where a digit belongs.
    const std::vector<Case> cases = {
        {"2024-03-01 08:30:00", DateTime{2024, 3, 1, 8, 30, 0}},
        {"2024-03-01", DateTime{2024, 3, 1}},
        {"2024-02-29", DateTime{2024, 2, 29}},
        {"2023-02-29", {}},
        {"2024-13-01", {}},
        {"2024-03-01 24:00:00", {}},
        {"2024-3-1", {}},
        {"2024/03/01", {}},
        {"2024-03-01T08:30:00", {}},
        {"2024-03-01 08:30", {}},
        {"", {}},
        {"+024-03-01", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseDateTime(c.text), c.t) << c.text;
    const DateTime t{2031, 7, 4, 23, 5, 1};
    EXPECT_EQ(ParseDateTime(DefaultDateTimeText(t)), t);
}

TEST(DateTime, Validity) {
    EXPECT_TRUE((DateTime{2024, 2, 29, 23, 59, 59}).valid());
    EXPECT_FALSE((DateTime{2023, 2, 29}).valid());
    EXPECT_FALSE((DateTime{2024, 4, 31}).valid());
    EXPECT_FALSE((DateTime{2024, 0, 1}).valid());
    EXPECT_FALSE((DateTime{2024, 1, 1, 0, 60, 0}).valid());
}

}  // namespace
}  // namespace engine::text
