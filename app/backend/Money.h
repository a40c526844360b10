#pragma once
// Amounts of money as the wallet keeps them: whole cents, never a binary fraction, so that a
// withdrawal of the whole balance leaves exactly nothing. An amount's text is a number only as
// decimal digits with at most one point and at most two decimals ("12", "12.5", "0.80"); a sign,
// an exponent, a blank or a comma makes it no amount.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class Money {
public:
    // The cents of an amount's text; none for a text that is no amount (or too large to hold).
    [[nodiscard]] static std::optional<std::int64_t> Cents(std::string_view text);
    // The amount with two decimals ("12.50", "-0.05").
    [[nodiscard]] static std::string Yuan(std::int64_t cents);
    // The whole yuan below or at the amount (-1 for -0.05).
    [[nodiscard]] static std::int64_t WholeYuan(std::int64_t cents);

    Money() = delete;
};
