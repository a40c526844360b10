/*
 * Checks conversion between UTF-8 and UTF-16, and the helpers that measure, cut and trim UTF-8
 * text. Lengths and cuts count UTF-16 units, so a character outside the basic plane counts as two.
 */
#include "engine/text/Utf.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::text {
namespace {

// U+1F44D THUMBS UP SIGN: one character, two UTF-16 units, four UTF-8 bytes.
const std::string kThumbsUp = "\xF0\x9F\x91\x8D";

TEST(Utf, RoundTripsBetweenUtf8AndUtf16) {
    // Together the texts hold UTF-8 sequences of one, two, three and four bytes.
    const std::vector<std::string> texts = {"", "rowing 500 m", "中文训练", "A" + kThumbsUp + "B",
                                            "é\u00A0ü"};
    for (const auto& text : texts) {
        EXPECT_EQ(ToUtf8(ToUtf16(text)), text) << text;
    }
    EXPECT_EQ(ToUtf16("中" + kThumbsUp), (std::u16string{u'\u4E2D', 0xD83D, 0xDC4D}));
}

TEST(Utf, IllFormedInputReadsAsReplacementCharacter) {
    // The literal is split because b is a hex digit and would be read as part of \xFF.
    EXPECT_EQ(ToUtf16("a\xFF"
                      "b"),
              u"a\uFFFDb");
    EXPECT_EQ(ToUtf8(std::u16string{u'a', 0xD800, u'b'}),
              "a\xEF\xBF\xBD"
              "b");  // lone surrogate
    EXPECT_EQ(Utf16Length("a\xFF"
                          "b"),
              3u);
}

TEST(Utf, CountsAndCutsUtf16Units) {
    struct Case {
        std::string text;
        std::size_t length;
        std::size_t units;
        std::string left;
    };
    // Asking for more units than the text has returns it whole. The thumbs-up fills units two and
    // three, so a cut at three keeps it and a cut at two leaves it out.
    const std::vector<Case> cases = {
        {"", 0, 3, ""},
        {"2024-03-01 08:30:00", 19, 10, "2024-03-01"},
        {"中文训练", 4, 2, "中文"},
        {"ab", 2, 5, "ab"},
        {"ab", 2, 0, ""},
        {"a" + kThumbsUp + "b", 4, 3, "a" + kThumbsUp},
        {"a" + kThumbsUp + "b", 4, 2, "a"},  // the pair is not cut in half
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf16Length(c.text), c.length) << c.text;
        EXPECT_EQ(Left(c.text, c.units), c.left) << c.text << " / " << c.units;
    }
}

TEST(Utf, TrimsUnicodeWhiteSpaceOnBothEnds) {
    struct Case {
        std::string text;
        std::string trimmed;
    };
    // Text made up only of white space trims to the empty string.
    const std::vector<Case> cases = {
        {"", ""},
        {"   ", ""},
        {" a.jpg ", "a.jpg"},
        {"\t\r\nname\n", "name"},
        {"\u3000张三\u00A0", "张三"},  // ideographic and no-break spaces
        {"a b", "a b"},                // inner space stays
        {"\u2028x\u2029", "x"},        // line and paragraph separators
    };
    for (const auto& c : cases) EXPECT_EQ(Trim(c.text), c.trimmed) << c.text;
}

}  // namespace
}  // namespace engine::text
