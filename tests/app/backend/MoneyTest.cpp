// Amounts of money read from text into cents and written back.

#include "app/backend/Money.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(MoneyTest, OnlyDigitsWithOnePointAndTwoDecimalsAreAnAmount) {
    // An empty optional means that the text is refused.
    struct Case {
        const char* text;
        std::optional<std::int64_t> cents;
    };
    // Missing decimals are filled up, so "12.5" is 1250 and "5." is 500. A digit has to come
    // first, which rules out ".5", and a third decimal is refused and not rounded. The last number
    // does not fit into 64 bits and is refused instead of wrapping.
    const std::vector<Case> cases = {
        {"12.50", 1250}, {"12.5", 1250}, {"12", 1200},  {"0.8", 80},   {"0.00", 0},
        {"1.10", 110},   {"5.", 500},    {"007", 700},  {"5.001", {}}, {"+5", {}},
        {"-5", {}},      {"1e1", {}},    {" 5", {}},    {"5 ", {}},    {"1,5", {}},
        {"", {}},        {".5", {}},     {"1.2.3", {}}, {"十元", {}},  {"99999999999999999999", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Money::Cents(c.text), c.cents) << c.text;
}

TEST(MoneyTest, AmountsAreWrittenWithTwoDecimalsAndFloorToWholeYuan) {
    struct Case {
        std::int64_t cents;
        const char* yuan;
        std::int64_t whole;
    };
    // Whole yuan round down, not towards zero: -5 cents is -1 yuan, where a plain division would
    // give 0.
    for (const Case& c : {Case{1250, "12.50", 12}, Case{700, "7.00", 7}, Case{5, "0.05", 0},
                          Case{0, "0.00", 0}, Case{-5, "-0.05", -1}, Case{-100, "-1.00", -1}}) {
        EXPECT_EQ(Money::Yuan(c.cents), c.yuan) << c.cents;
        EXPECT_EQ(Money::WholeYuan(c.cents), c.whole) << c.cents;
    }
}

}  // namespace
