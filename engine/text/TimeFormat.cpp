/*
 * Turns durations and dates into text. The duration functions reduce their float to whole seconds
 * from 0 to INT_MAX through WholeSeconds and divide only then, in integers, so the seconds field
 * stays below 60. The date functions pass a pattern to FormatDateTime, which splits it into runs
 * of one letter and has Field write each run.
 */
#include "engine/text/TimeFormat.h"

#include <climits>
#include <cmath>

#include "engine/text/Clock.h"
#include "engine/text/NumberFormat.h"

namespace engine::text {
namespace {

long long WholeSeconds(float seconds) {
    if (!std::isfinite(seconds) || seconds <= 0)
        return 0;
    // INT_MAX becomes 2147483648 as a float, so each float below it fits an int.
    if (seconds >= static_cast<float>(INT_MAX))
        return INT_MAX;
    return static_cast<long long>(seconds);
}

int TwelveHour(int hour) {
    // Hours 0 and 12 both leave 0 and read as 12; 13 leaves 1.
    const int h = hour % 12;
    return h == 0 ? 12 : h;
}

bool IsPatternLetter(char c) {
    return c == 'y' || c == 'M' || c == 'd' || c == 'H' || c == 'h' || c == 'm' || c == 's';
}

std::string Field(const DateTime& t, char letter, std::size_t run) {
    // One or two letters drop the century: 2005 gives "5" for y and "05" for yy.
    if (letter == 'y')
        return run <= 2 ? Padded(t.year % 100, static_cast<int>(run)) : Padded(t.year, 4);
    const int width = run >= 2 ? 2 : 1;
    switch (letter) {
        case 'M':
            return Padded(t.month, width);
        case 'd':
            return Padded(t.day, width);
        case 'H':
            return Padded(t.hour, width);
        case 'h':
            return Padded(TwelveHour(t.hour), width);
        case 'm':
            return Padded(t.minute, width);
        default:
            return Padded(t.second, width);
    }
}

}  // namespace

std::string MinutesSeconds(float seconds) {
    const long long n = WholeSeconds(seconds);
    return Padded(n / 60, 2) + ":" + Padded(n % 60, 2);
}

std::string HoursMinutesSeconds(float seconds) {
    const long long n = WholeSeconds(seconds);
    return Padded(n / 3600, 2) + ":" + Padded(n / 60 % 60, 2) + ":" + Padded(n % 60, 2);
}

std::string Pace(float minutes) {
    const long long s = WholeSeconds(minutes * 60.0f);
    return std::to_string(s / 60) + ":" + Padded(s % 60, 2);
}

std::string FormatDateTime(const DateTime& t, std::string_view pattern) {
    std::string out;
    for (std::size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        if (!IsPatternLetter(c)) {
            // Copying single bytes keeps UTF-8 whole, since the bytes of a multi-byte character
            // are all above 0x7F and match no pattern letter.
            out += c;
            ++i;
            continue;
        }
        std::size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c) ++run;
        out += Field(t, c, run);
        i += run;
    }
    return out;
}

std::string DateText(const DateTime& t) {
    return FormatDateTime(t, "yyyy-MM-dd");
}

std::string DefaultDateTimeText(const DateTime& t) {
    return FormatDateTime(t, "yyyy-MM-dd HH:mm:ss");
}

DateTime Now() {
    return Clock::Current().Now();
}

}  // namespace engine::text
