/*
 * Does calendar arithmetic by turning the fields into seconds since 1970-01-01 00:00, adding, and
 * splitting the sum back into fields, with each day exactly 86400 seconds long. Parsing checks the
 * fixed positions of the text first and the calendar last, so a date it returns has passed
 * valid(). The arithmetic makes no such check and expects valid fields.
 */
#include "engine/text/DateTime.h"

#include <charconv>
#include <chrono>

namespace engine::text {
namespace {

constexpr long long kSecondsPerDay = 24 * 60 * 60;

std::chrono::sys_days Days(const DateTime& t) {
    return std::chrono::sys_days(std::chrono::year(t.year) /
                                 std::chrono::month(static_cast<unsigned>(t.month)) /
                                 std::chrono::day(static_cast<unsigned>(t.day)));
}

long long SecondsOfDay(const DateTime& t) {
    return t.hour * 3600LL + t.minute * 60LL + t.second;
}

DateTime FromSeconds(long long secondsSinceEpoch) {
    long long days = secondsSinceEpoch / kSecondsPerDay;
    long long rest = secondsSinceEpoch % kSecondsPerDay;
    // Division truncates toward zero, so a moment before 1970 leaves a negative rest: -1 gives day
    // 0 and rest -1, corrected to day -1 and 86399, which is 1969-12-31 23:59:59.
    if (rest < 0) {
        rest += kSecondsPerDay;
        days -= 1;
    }
    const std::chrono::year_month_day ymd{std::chrono::sys_days(std::chrono::days(days))};
    return DateTime{static_cast<int>(ymd.year()),
                    static_cast<int>(static_cast<unsigned>(ymd.month())),
                    static_cast<int>(static_cast<unsigned>(ymd.day())),
                    static_cast<int>(rest / 3600),
                    static_cast<int>(rest / 60 % 60),
                    static_cast<int>(rest % 60)};
}

long long ToSeconds(const DateTime& t) {
    return Days(t).time_since_epoch().count() * kSecondsPerDay + SecondsOfDay(t);
}

// Reads exactly `width` decimal digits at `pos`.
bool ReadField(std::string_view text, std::size_t pos, std::size_t width, int& value) {
    if (pos + width > text.size())
        return false;
    const char* first = text.data() + pos;
    // from_chars alone would take a minus sign, and would stop at a later non-digit without an
    // error, so "-123" and "12a4" are turned away here.
    for (std::size_t i = 0; i < width; ++i) {
        if (first[i] < '0' || first[i] > '9')
            return false;
    }
    return std::from_chars(first, first + width, value).ec == std::errc();
}

}  // namespace

bool DateTime::valid() const {
    // The chrono month and day types hold small unsigned values, so negative or large fields must
    // be turned away before the conversion.
    if (month < 1 || month > 12 || day < 1 || day > 31)
        return false;
    const std::chrono::year_month_day ymd{std::chrono::year(year),
                                          std::chrono::month(static_cast<unsigned>(month)),
                                          std::chrono::day(static_cast<unsigned>(day))};
    return ymd.ok() && hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60;
}

DayOfWeek DateTime::dayOfWeek() const {
    // c_encoding counts from 0 for Sunday, the order in which DayOfWeek is declared.
    return static_cast<DayOfWeek>(std::chrono::weekday(Days(*this)).c_encoding());
}

int DateTime::dayOfYear() const {
    const auto first = std::chrono::sys_days(std::chrono::year(year) / std::chrono::January / 1);
    // The difference is 0 on 1 January, hence the + 1: 1 February gives 31 + 1 = 32.
    return static_cast<int>((Days(*this) - first).count()) + 1;
}

DateTime DateTime::AddSeconds(long long seconds) const {
    return FromSeconds(ToSeconds(*this) + seconds);
}

DateTime DateTime::AddDays(long long days) const {
    return AddSeconds(days * kSecondsPerDay);
}

DateTime DateTime::date() const {
    return DateTime{year, month, day, 0, 0, 0};
}

std::optional<DateTime> ParseDateTime(std::string_view text) {
    DateTime t;
    // The length is tested first, so positions 4 and 7 exist before they are read.
    const bool dateRead = (text.size() == 10 || text.size() == 19) && ReadField(text, 0, 4, t.year) &&
                          text[4] == '-' && ReadField(text, 5, 2, t.month) && text[7] == '-' &&
                          ReadField(text, 8, 2, t.day);
    if (!dateRead)
        return std::nullopt;
    if (text.size() == 19) {
        const bool timeRead = text[10] == ' ' && ReadField(text, 11, 2, t.hour) && text[13] == ':' &&
                              ReadField(text, 14, 2, t.minute) && text[16] == ':' &&
                              ReadField(text, 17, 2, t.second);
        if (!timeRead)
            return std::nullopt;
    }
    if (!t.valid())
        return std::nullopt;
    return t;
}

}  // namespace engine::text
