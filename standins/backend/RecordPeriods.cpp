#include "standins/backend/RecordPeriods.h"

#include "engine/text/DateTime.h"
#include "engine/text/TimeFormat.h"

namespace standins::backend {
namespace {

// The midnight `days` before the day of `now`; "" (all time) for a time that does not read.
std::string MidnightDaysBefore(std::string_view now, int days) {
    const auto time = engine::text::ParseDateTime(now);
    if (!time)
        return "";
    return engine::text::DefaultDateTimeText(time->date().AddDays(-days));
}

int DaysSinceMonday(std::string_view now) {
    const auto time = engine::text::ParseDateTime(now);
    if (!time)
        return 0;
    // Sunday counts 0 in the enumeration and ends the week that began six days before.
    return (static_cast<int>(time->dayOfWeek()) + 6) % 7;
}

}  // namespace

std::string RecordPeriods::TodayStart(std::string_view now) {
    return MidnightDaysBefore(now, 0);
}

std::string RecordPeriods::WeekStart(std::string_view now) {
    return MidnightDaysBefore(now, DaysSinceMonday(now));
}

std::optional<std::string> RecordPeriods::StartOf(std::string_view datetype, std::string_view now) {
    if (datetype == "Today")
        return TodayStart(now);
    if (datetype == "Week")
        return WeekStart(now);
    if (datetype == "Total")
        return std::string();
    return std::nullopt;
}

}  // namespace standins::backend
