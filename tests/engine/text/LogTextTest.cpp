/*
 * Checks that EscapedForLog turns control, invisible and ill-formed input into visible escapes,
 * and that it shortens long text with a note of the full size.
 */
#include "engine/text/LogText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::text {
namespace {

TEST(EscapedForLog, WritesWhatCouldSteerATerminalOrBreakTheLineAsEscapes) {
    struct Case {
        const char* what;
        std::string text;
        std::string logged;
    };
    const std::vector<Case> cases = {
        {"plain JSON", R"({"state":"0","msg":"余额不足"})", R"({"state":"0","msg":"余额不足"})"},
        {"terminal escape", "a\x1b[31mred\x1b[0m", "a\\x1b[31mred\\x1b[0m"},
        {"line breaks and tabs", "one\r\ntwo\tthree", "one\\x0d\\x0atwo\\x09three"},
        {"NUL and DEL", std::string("a\0b\x7f", 4), "a\\x00b\\x7f"},
        {"C1 control U+009B", "a\u009Bb", "a\\u009bb"},
        {"right-to-left override U+202E", "abc\u202Egnp.exe", "abc\\u202egnp.exe"},
        {"zero-width space U+200B", "a\u200Bb", "a\\u200bb"},
        {"line separator U+2028", "a\u2028b", "a\\u2028b"},
        {"ill-formed UTF-8", "a\xFF\xC3z", "a\\xff\\xc3z"},
        {"backslash stays readable", R"(a\x1b)", R"(a\\x1b)"},
        {"language tag U+E0001", "a\U000E0001b", "a\\U000e0001b"},
        {"emoji stay", "\xF0\x9F\x91\x8D", "\xF0\x9F\x91\x8D"},
    };
    // The limit of 1000 is above every case's length, so no cut interferes here.
    for (const auto& c : cases) EXPECT_EQ(EscapedForLog(c.text, 1000), c.logged) << c.what;
}

TEST(EscapedForLog, CutsALongTextAtACharacterBoundary) {
    EXPECT_EQ(EscapedForLog("abcdef", 6), "abcdef");
    // Limit and total both count bytes of the input, and a text of exactly the limit stays whole.
    // With 中 the kept part is five bytes under a limit of three.
    EXPECT_EQ(EscapedForLog("abcdefg", 6), "abcdef … (7 bytes in all)");
    // 中 is three bytes: the cut falls after it, never inside it.
    EXPECT_EQ(EscapedForLog("ab中cd", 3), "ab中 … (7 bytes in all)");
    EXPECT_EQ(EscapedForLog(std::string(100000, 'x'), 512).size(),
              512 + std::string(" … (100000 bytes in all)").size());
}

}  // namespace
}  // namespace engine::text
