#pragma once
// Texts of durations and of dates. Durations take float seconds and count whole seconds
// (truncated); a negative, not-a-number or infinite duration reads as zero.

#include <string>
#include <string_view>

#include "engine/text/DateTime.h"

namespace engine::text {

// "mm:ss": minutes with at least two digits and not limited to 59 (3725 s gives "62:05").
[[nodiscard]] std::string MinutesSeconds(float seconds);

// "hh:mm:ss", each with at least two digits (3725 s gives "01:02:05").
[[nodiscard]] std::string HoursMinutesSeconds(float seconds);

// A pace given in minutes (per 500 m) as "m:ss": s = the whole part of minutes × 60 in 32-bit
// float, the whole minutes without a leading zero, the seconds with two digits (4.1666665 gives
// "4:09", because 4.1666665 × 60 is 249.99998 in float).
[[nodiscard]] std::string Pace(float minutes);

// A date by a pattern of the usual letters: yyyy (year, four digits), yy (two), MM and M (month),
// dd and d (day), HH and H (hour 0..23), hh and h (hour 1..12 without a morning mark), mm and m
// (minute), ss and s (second); the doubled letters pad to two digits, longer runs read as
// doubled. Every other character (also UTF-8 text such as "M月d日") is copied.
[[nodiscard]] std::string FormatDateTime(const DateTime& t, std::string_view pattern);

// "yyyy-MM-dd".
[[nodiscard]] std::string DateText(const DateTime& t);

// "yyyy-MM-dd HH:mm:ss": the one text of a stored date and time, read back by ParseDateTime.
[[nodiscard]] std::string DefaultDateTimeText(const DateTime& t);

// The local date and time now, from the installed clock.
[[nodiscard]] DateTime Now();

}  // namespace engine::text
