/*
 * Checks colour parsing, formatting, byte conversion and arithmetic. Hex text is parsed into a
 * float colour and compared as bytes, which avoids float noise from values such as 171 / 255.
 * Conversions to bytes clamp and round, while the arithmetic operators leave channels unclamped.
 */
#include "engine/math/Color.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

TEST(Color, FromHexAcceptsSixOrEightDigits) {
    struct Case {
        std::string text;
        Color32 expected;
    };
    // Six digits imply alpha 255, and eight carry alpha last: in #aBcDeF12 the pairs read 171,
    // 205, 239 and 18. The leading # is optional and letter case is ignored.
    const std::vector<Case> cases = {
        {"FF8000", {255, 128, 0, 255}},     {"#ff8000", {255, 128, 0, 255}},  {"00000080", {0, 0, 0, 128}},
        {"#aBcDeF12", {171, 205, 239, 18}}, {"ffffff", {255, 255, 255, 255}},
    };
    for (const auto& c : cases) {
        const auto color = Color::FromHex(c.text);
        // Fatal, because the next line dereferences the optional, which is undefined when it is
        // empty.
        ASSERT_TRUE(color.has_value()) << c.text;
        EXPECT_EQ(Color32(*color), c.expected) << c.text;
    }
}

TEST(Color, FromHexRejectsMalformedText) {
    // Wrong lengths and stray characters both fail. The last three entries have six characters, so
    // the length passes, but a space, a sign or an 0x prefix that a number parser might accept
    // must still be refused.
    for (const std::string text : {"", "#", "FFF", "FFFFF", "FFFFFFF", "FFFFFFFFF", "##FFFFFF", "GG0000",
                                   "12345z", "FF 000", "-12345", "0x1234"}) {
        EXPECT_FALSE(Color::FromHex(text).has_value()) << '"' << text << '"';
    }
}

TEST(Color, ToHexIsUpperCaseRgb) {
    EXPECT_EQ(Color::red().ToHex(), "FF0000");
    // 0.5 * 255 is 127.5, which rounds up to 128, or 80 in hex. The alpha of 0.2 does not appear
    // in the text.
    EXPECT_EQ(Color(1.f, 0.5f, 0.f, 0.2f).ToHex(), "FF8000");
    // The named yellow is a warm tone, not pure FFFF00.
    EXPECT_EQ(Color::yellow().ToHex(), "FFEB04");
    // Channels outside 0 to 1 are clamped before formatting, so 2 becomes FF and -1 becomes 00.
    EXPECT_EQ(Color(2.f, -1.f, 0.f).ToHex(), "FF0000");
    EXPECT_EQ(Color::FromHex("#1a2B3c")->ToHex(), "1A2B3C");
}

TEST(Color, Color32RoundTrip) {
    const Color32 bytes(12, 200, 255, 0);
    EXPECT_EQ(Color32(Color(bytes)), bytes);
    EXPECT_EQ(Color(Color32(255, 0, 0)), Color::red());
}

TEST(Color, ArithmeticIncludesAlpha) {
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 0.5f), Color::gray());
    // Lerp clamps t, so 3 acts as 1.
    EXPECT_EQ(Color::Lerp(Color::clear(), Color::white(), 3.f), Color::white());
    EXPECT_EQ(Color::white() * Color(0.5f, 0.25f, 1.f, 0.5f), Color(0.5f, 0.25f, 1.f, 0.5f));
    EXPECT_EQ(Color::white() * 0.5f, Color(0.5f, 0.5f, 0.5f, 0.5f));
    // Both alphas are 1 and the sum is 2: addition does not clamp, and alpha takes part like the
    // other channels.
    EXPECT_EQ(Color::red() + Color::green(), Color(1.f, 1.f, 0.f, 2.f));
    EXPECT_EQ(Color::white() - Color::red(), Color(0.f, 1.f, 1.f, 0.f));
    EXPECT_EQ(Color::grey(), Color::gray());
    EXPECT_NE(Color::cyan(), Color::magenta());
}

}  // namespace
}  // namespace engine
