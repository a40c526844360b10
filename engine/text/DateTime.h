#pragma once
// A local calendar date and time to the second, as the screens show it and the back end writes
// it. Arithmetic is plain calendar arithmetic on the fields (no time-zone shifts).

#include <compare>
#include <optional>
#include <string_view>

namespace engine::text {

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

struct DateTime {
    int year = 1;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;   // 0..23
    int minute = 0;
    int second = 0;

    // True when every field lies in its range and the day exists in its month.
    [[nodiscard]] bool valid() const;
    [[nodiscard]] DayOfWeek dayOfWeek() const;
    // 1 for the first of January.
    [[nodiscard]] int dayOfYear() const;
    // The same moment shifted by whole seconds or days; dates roll over months and years.
    [[nodiscard]] DateTime AddSeconds(long long seconds) const;
    [[nodiscard]] DateTime AddDays(long long days) const;
    // The midnight that starts the same day.
    [[nodiscard]] DateTime date() const;

    friend auto operator<=>(const DateTime&, const DateTime&) = default;
};

// Reads "yyyy-MM-dd" or "yyyy-MM-dd HH:mm:ss" (the back end's time stamps and our own default
// text); no date for any other form or for a day that does not exist.
[[nodiscard]] std::optional<DateTime> ParseDateTime(std::string_view text);

}  // namespace engine::text
