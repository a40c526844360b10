/*
 * Converts between an amount's text and whole cents with integer arithmetic alone, so no rounding
 * creeps in.
 */
#include "app/backend/Money.h"

#include <limits>

namespace {

constexpr std::int64_t kCentsPerYuan = 100;
// Far above any balance, far below where the arithmetic could overflow.
constexpr std::int64_t kMostCents = std::numeric_limits<std::int64_t>::max() / 1000;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::optional<std::int64_t> Money::Cents(std::string_view text) {
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view decimals =
        point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
    // A text such as ".5" fails for want of a whole part, while "12." passes with no decimals.
    if (whole.empty() || decimals.size() > 2)
        return std::nullopt;
    std::int64_t cents = 0;
    for (char c : whole) {
        // The bound is checked before the multiplication, so `cents` cannot overflow in the next
        // step.
        if (!IsDigit(c) || cents > kMostCents / 10)
            return std::nullopt;
        cents = cents * 10 + (c - '0') * kCentsPerYuan;
    }
    // The first decimal is worth 10 cents and the second 1, so "12.5" adds 50 to 1200.
    std::int64_t scale = kCentsPerYuan / 10;
    for (char c : decimals) {
        if (!IsDigit(c))
            return std::nullopt;
        cents += (c - '0') * scale;
        scale /= 10;
    }
    return cents;
}

std::string Money::Yuan(std::int64_t cents) {
    const std::int64_t magnitude = cents < 0 ? -cents : cents;
    const std::int64_t rest = magnitude % kCentsPerYuan;
    return std::string(cents < 0 ? "-" : "") + std::to_string(magnitude / kCentsPerYuan) + "." +
           (rest < 10 ? "0" : "") + std::to_string(rest);
}

std::int64_t Money::WholeYuan(std::int64_t cents) {
    const std::int64_t whole = cents / kCentsPerYuan;
    // Division truncates toward zero, so -5 cents gives 0 and needs the step down to -1; -100
    // divides evenly and stays -1.
    return cents < 0 && cents % kCentsPerYuan != 0 ? whole - 1 : whole;
}
