/*
 * Builds the date ranges by which workout records are grouped, and tests whether a record falls
 * into one. Days, Weeks and Months count back from the given moment, newest first, and store their
 * bounds as zero-padded texts. Contains depends on that form, because such texts sort in calendar
 * order.
 */
#include "community/records/StatisticsPeriods.h"

#include "engine/text/TimeFormat.h"

namespace community {
namespace {

using engine::text::DateTime;

std::string Date(const DateTime& day) {
    return engine::text::DateText(day);
}

}  // namespace

// Moves Monday's 1 to 0 and Sunday's 0 to 6: (1 + 6) % 7 = 0 and (0 + 6) % 7 = 6.
int StatisticsPeriods::DaysSinceMonday(engine::text::DayOfWeek day) {
    // The enumeration starts on Sunday, which ends the week that began six days before.
    return (static_cast<int>(day) + 6) % 7;
}

std::vector<StatisticsPeriod> StatisticsPeriods::Days(const DateTime& now) {
    std::vector<StatisticsPeriod> days;
    for (int i = 0; i < now.dayOfYear(); ++i) {
        const DateTime day = now.AddDays(-i);
        days.push_back({Date(day), Date(day), engine::text::FormatDateTime(day, "M月d日")});
    }
    return days;
}

std::vector<StatisticsPeriod> StatisticsPeriods::Weeks(const DateTime& now) {
    std::vector<StatisticsPeriod> weeks;
    DateTime first = now.AddDays(-DaysSinceMonday(now.dayOfWeek()));
    DateTime last = now;
    // Tests the end of the week, so one that straddles New Year is kept: if its Sunday is 4
    // January, it begins on 29 December. The newest week ends today, not on its Sunday.
    while (last.year == now.year) {
        weeks.push_back(
            {Date(first), Date(last),
             engine::text::FormatDateTime(first, "M/d") + "-" + engine::text::FormatDateTime(last, "M/d")});
        last = first.AddDays(-1);
        first = first.AddDays(-7);
    }
    return weeks;
}

std::vector<StatisticsPeriod> StatisticsPeriods::Months(const DateTime& now) {
    std::vector<StatisticsPeriod> months;
    for (int month = now.month; month >= 1; --month) {
        const DateTime start{now.year, month, 1, 0, 0, 0};
        // The 31st of any month reads as a day after every day of it, as a text.
        const std::string prefix = engine::text::FormatDateTime(start, "yyyy-MM-");
        months.push_back({prefix + "01", prefix + "31", engine::text::FormatDateTime(start, "M月")});
    }
    return months;
}

bool StatisticsPeriods::Contains(const StatisticsPeriod& period, const std::string& addtime) {
    // Cuts off the time of day; with it, a record made on the last day would sort after that bound
    // and be left out.
    const std::string date = addtime.substr(0, 10);
    return date >= period.first && date <= period.last;
}

}  // namespace community
