/*
 * Pins down the exact text of numbers and the strictness of reading them back. Fixed, Shortest and
 * General are three different ways to write a fraction, and the Try parsers return an empty
 * optional where their partners return the caller's fallback. The last two tests repeat a
 * selection under a German locale, because the C library's number functions follow the
 * process-wide locale.
 */
#include "engine/text/NumberFormat.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace engine::text {
namespace {

TEST(NumberFormat, FixedDecimals) {
    struct Case {
        double value;
        int decimals;
        std::string text;
    };
    // Ties only arise for values that binary can hold exactly: 0.125 is 1/8, so two decimals give
    // 0.13, and -1.25 gives -1.3. The sign is dropped when all the digits left are zero.
    const std::vector<Case> cases = {
        {2500 * 0.001, 3, "2.500"},
        {0, 3, "0.000"},
        {310, 3, "310.000"},
        {600.4f, 0, "600"},
        {95.6f, 0, "96"},
        {2.5, 0, "3"},  // exact half away from zero, not to even
        {-2.5, 0, "-3"},
        {0.5, 0, "1"},
        {0.125, 2, "0.13"},
        {1.0005, 3, "1.000"},  // 1.0005 is stored just below the half
        {12.34f, 1, "12.3"},
        {-0.0001, 2, "0.00"},  // no "-0.00"
        {-1.25, 1, "-1.3"},
        {1234567.891, 2, "1234567.89"},
        {std::numeric_limits<double>::quiet_NaN(), 2, "NaN"},
        {std::numeric_limits<double>::infinity(), 1, "Infinity"},
        {-std::numeric_limits<double>::infinity(), 0, "-Infinity"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Fixed(c.value, c.decimals), c.text) << c.value << " f" << c.decimals;
}

TEST(NumberFormat, ShortestFloatTextReadsBackTheSameFloat) {
    struct Case {
        float value;
        std::string text;
    };
    const std::vector<Case> cases = {
        {750, "750"},        {1.5f, "1.5"},     {0, "0"},           {-0.0f, "0"},
        {250.5f, "250.5"},   {12, "12"},        {3.354f, "3.354"},  {0.1f, "0.1"},
        {2012.4f, "2012.4"}, {-7.25f, "-7.25"}, {1e7f, "10000000"}, {0.3f, "0.3"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Shortest(c.value), c.text) << c.value;
        // Comparing floats rather than texts also lets -0.0f pass, since its text "0" reads back
        // as +0 and the two compare equal.
        EXPECT_EQ(std::stof(Shortest(c.value)), c.value);
    }
    // Only the round trip is checked for a third; its digits are left open.
    EXPECT_EQ(std::stof(Shortest(1.0f / 3.0f)), 1.0f / 3.0f);
}

TEST(NumberFormat, GeneralTextHasAtMostSevenSignificantDigits) {
    struct Case {
        float value;
        std::string text;
    };
    // Unlike Shortest, General moves to an exponent at 1e7, whose whole part would need eight
    // digits, and at 1e-5.
    const std::vector<Case> cases = {
        {72, "72"},    {68.33789f, "68.33789"}, {0, "0"},         {1.0f / 3.0f, "0.3333333"}, {3, "3"},
        {2.5f, "2.5"}, {1e7f, "1E+07"},         {1e-5f, "1E-05"}, {123456.7f, "123456.7"},    {-0.0f, "0"},
    };
    for (const auto& c : cases) EXPECT_EQ(General(c.value), c.text) << c.value;
}

TEST(NumberFormat, PaddingHexAndBool) {
    EXPECT_EQ(Padded(5, 2), "05");
    EXPECT_EQ(Padded(0, 2), "00");
    EXPECT_EQ(Padded(123, 2), "123");
    // The width counts digits without the sign, and it is a minimum: 123 is not shortened to fit
    // two.
    EXPECT_EQ(Padded(-5, 2), "-05");
    EXPECT_EQ(Padded(7, 0), "7");
    EXPECT_EQ(Hex(209, 2), "d1");
    EXPECT_EQ(Hex(209, 2, HexCase::Upper), "D1");
    EXPECT_EQ(Hex(5, 2), "05");
    EXPECT_EQ(Hex(0, 2), "00");
    // Minus one converts to the largest 32-bit value, which shows that Hex widens past the
    // requested two digits instead of cutting.
    EXPECT_EQ(Hex(static_cast<std::uint32_t>(-1), 2), "ffffffff");
    EXPECT_EQ(Bool(true), "True");
    EXPECT_EQ(Bool(false), "False");
}

TEST(NumberFormat, ParsesWholeNumbersWithFallback) {
    struct Case {
        std::string text;
        std::optional<int> value;
    };
    // White space around the number is allowed, but not between sign and digits. 2147483647 is the
    // largest int; one more is refused rather than wrapped.
    const std::vector<Case> cases = {
        {"7200", 7200},     {"-12", -12}, {"+3", 3},   {" 42 ", 42}, {"0", 0},  {"", {}},
        {"abc", {}},        {"12a", {}},  {"1.5", {}}, {"+-1", {}},  {"+", {}}, {"2147483647", 2147483647},
        {"2147483648", {}}, {"- 1", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TryParseInt(c.text), c.value) << '"' << c.text << '"';
        // The fallback -99 is no case's value, so a parsed result can't be confused with it.
        EXPECT_EQ(ParseInt(c.text, -99), c.value.value_or(-99)) << '"' << c.text << '"';
    }
}

TEST(NumberFormat, ParsesDecimalFractionsWithFallback) {
    struct Case {
        std::string text;
        std::optional<float> value;
    };
    // The whole text must be a number, so a trailing unit fails. 1e60 is well formed but exceeds
    // the largest float, about 3.4e38, and the words for infinity and NaN are refused too.
    const std::vector<Case> cases = {
        {"1.5", 1.5f},        {"-0.25", -0.25f}, {"2", 2.0f}, {".5", 0.5f}, {"+3.5", 3.5f},
        {" 12.75\n", 12.75f}, {"1e3", 1000.0f},  {"", {}},    {"x", {}},    {"1.5kg", {}},
        {"1,5", {}},          {"inf", {}},       {"nan", {}}, {"1e60", {}}, {"+-2", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TryParseFloat(c.text), c.value) << '"' << c.text << '"';
        EXPECT_EQ(ParseFloat(c.text, -1.0f), c.value.value_or(-1.0f)) << '"' << c.text << '"';
    }
}

// Under a locale that writes a comma for the decimal point, the texts stay as the back end reads
// them. The locale comes with scripts/install-deps.sh; without it this test fails.
class NumberFormatUnderCommaLocale : public ::testing::Test {
protected:
    static constexpr const char* kLocale = "de_DE.UTF-8";

    void SetUp() override {
        // Saved before the change and copied into a string, because a later setlocale call may
        // overwrite the buffer it returned. If an assertion below fails, TearDown still runs and
        // has a real name to restore.
        previous_ = std::setlocale(LC_ALL, nullptr);
        ASSERT_NE(std::setlocale(LC_ALL, kLocale), nullptr)
            << kLocale << " is not installed: run scripts/install-deps.sh";
        ASSERT_STREQ(std::localeconv()->decimal_point, ",") << "the locale must write a decimal comma";
    }
    // The locale belongs to the whole process, so leaving it set would carry the decimal comma
    // into later tests.
    void TearDown() override { std::setlocale(LC_ALL, previous_.c_str()); }

private:
    std::string previous_;
};

TEST_F(NumberFormatUnderCommaLocale, TextsKeepThePointAndNoGrouping) {
    struct Case {
        std::string text;
        std::string expected;
    };
    // The texts are formatted while this table is built, which is after SetUp has switched the
    // locale.
    const std::vector<Case> cases = {
        {Fixed(1234.567, 3), "1234.567"},
        {Fixed(1234567.891, 2), "1234567.89"},
        {Fixed(2.5, 0), "3"},
        {Fixed(0.125, 2), "0.13"},
        {Fixed(95.6f, 0), "96"},
        {General(21.33333f), "21.33333"},
        {General(1234.567f), "1234.567"},
        {General(1e7f), "1E+07"},
        {General(0.00001f), "1E-05"},
        {Shortest(1234.5f), "1234.5"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.text, c.expected);
}

TEST_F(NumberFormatUnderCommaLocale, ParsingReadsThePointOnly) {
    EXPECT_EQ(TryParseFloat("1234.5"), 1234.5f);
    EXPECT_EQ(TryParseFloat(" -0.25 "), -0.25f);
    EXPECT_EQ(TryParseFloat("1234,5"), std::nullopt);
    // In German notation this is 1234.5, and the point in "1.234" below groups thousands; neither
    // reading is accepted.
    EXPECT_EQ(TryParseFloat("1.234,5"), std::nullopt);
    EXPECT_EQ(TryParseInt("1.234"), std::nullopt);
    EXPECT_EQ(TryParseInt(" 7200 "), 7200);
}

}  // namespace
}  // namespace engine::text
