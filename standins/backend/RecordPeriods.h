#pragma once
// The periods the records scripts count over, as the stored time each starts at: today from
// midnight, this week from Monday's midnight, and all time ("").

#include <optional>
#include <string>
#include <string_view>

namespace standins::backend {

class RecordPeriods {
public:
    // `now`: a stored time text ("yyyy-MM-dd HH:mm:ss").
    [[nodiscard]] static std::string TodayStart(std::string_view now);
    [[nodiscard]] static std::string WeekStart(std::string_view now);
    // The start of the ranking period "Today", "Week" or "Total"; none for another name.
    [[nodiscard]] static std::optional<std::string> StartOf(std::string_view datetype, std::string_view now);

    RecordPeriods() = delete;
};

}  // namespace standins::backend
