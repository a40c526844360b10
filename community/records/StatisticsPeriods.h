#pragma once
// The periods of the per-machine statistics, counted back from the moment the view opened: every
// day of this year (newest first), the weeks from this week's Monday back to the first week that
// ends in an earlier year (that week not included), and the months of this year back to January.
// Dates compare as "yyyy-MM-dd" texts.

#include <string>
#include <vector>

#include "engine/text/DateTime.h"

namespace community {

struct StatisticsPeriod {
    std::string first;  // "yyyy-MM-dd"
    std::string last;   // "yyyy-MM-dd", both included
    std::string label;  // "M月d日", "M/d-M/d" or "M月"
};

class StatisticsPeriods {
public:
    [[nodiscard]] static std::vector<StatisticsPeriod> Days(const engine::text::DateTime& now);
    [[nodiscard]] static std::vector<StatisticsPeriod> Weeks(const engine::text::DateTime& now);
    [[nodiscard]] static std::vector<StatisticsPeriod> Months(const engine::text::DateTime& now);

    // Days since Monday: Monday 0 ... Sunday 6.
    [[nodiscard]] static int DaysSinceMonday(engine::text::DayOfWeek day);
    // Whether the date of a record ("yyyy-MM-dd ..." ) lies in the period.
    [[nodiscard]] static bool Contains(const StatisticsPeriod& period, const std::string& addtime);

    StatisticsPeriods() = delete;
};

}  // namespace community
