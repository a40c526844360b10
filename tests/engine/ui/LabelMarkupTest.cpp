/*
 * Checks the bracket tags in label text in three ways: stripping them to plain text, parsing them
 * into runs of equal style, and escaping text so that its brackets show literally. The functions
 * under test work on strings alone, so plain tests without an engine fixture are enough.
 */
#include "engine/ui/LabelMarkup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

TEST(LabelMarkupTest, StripRemovesRecognisedTagsOnly) {
    struct Case {
        std::string text;
        std::string plain;
    };
    // A colour tag has six or eight hex digits, so [abc], [12345] and [1234567] stay as text, as
    // do the empty [] and the upper-case [B]. The sequence [[] gives one literal bracket.
    const std::vector<Case> cases = {
        {"正在进行第1组，划行距离[ffee00]250[-]米", "正在进行第1组，划行距离250米"},
        {"当前可提现余额12元，[607EFC] 全部提现[-]", "当前可提现余额12元， 全部提现"},
        {"[b]小王[-]:[00F4FF]你好[-]", "小王:你好"},
        {"750[sub]m[/sub]", "750m"},
        {"[i]a[/i][u]b[/u][s]c[/s][sup]2[/sup][c]d[/c]", "abc2d"},
        {"[url=http://example.invalid/a]link[/url] after", "link after"},
        {"[F1FF00AA]12.50[-]元", "12.50元"},
        {"[abc] [ff] [12345] [1234567] [] [B]", "[abc] [ff] [12345] [1234567] [] [B]"},
        {"open [ffee00 never closed", "open [ffee00 never closed"},
        {"a[[]b", "a[b"},
        {"[[ffee00]x", "[x"},
        {"[-][-]plain", "plain"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(LabelMarkup::Strip(c.text), c.plain);
    }
}

TEST(LabelMarkupTest, ColoursNestAndPopBack) {
    const Color base(0.1f, 0.2f, 0.3f, 1.f);
    // Green is laid over red, so the first [-] returns d to red and the second returns e to the
    // base colour.
    const std::vector<TextRun> runs = LabelMarkup::Parse("a[FF0000]b[00ff00]c[-]d[-]e[-]f", base);
    // "e" and "f" share a style (the extra [-] changes nothing), so they make one run.
    ASSERT_EQ(runs.size(), 5u);
    const std::vector<std::string> texts = {"a", "b", "c", "d", "ef"};
    const std::vector<Color> colors = {base, Color::red(), Color::green(), Color::red(), base};
    for (std::size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].text, texts[i]);
        EXPECT_EQ(runs[i].color, colors[i]) << i;
    }
}

TEST(LabelMarkupTest, RunsCarryStyles) {
    const std::vector<TextRun> runs =
        LabelMarkup::Parse("[b]N[/b]750[sub]m[/sub][url=u]L[/url][F1FF0080]x", Color::white());
    // The runs are N, 750, m, L and x. The assertion ends the test before a shorter result is
    // indexed.
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_TRUE(runs[0].bold);
    EXPECT_FALSE(runs[1].bold);
    EXPECT_EQ(runs[2].script, ScriptPosition::Subscript);
    EXPECT_EQ(runs[2].text, "m");
    EXPECT_EQ(runs[3].url, "u");
    EXPECT_TRUE(runs[4].url.empty());
    // The last two of eight digits are the alpha: hex 80 is 128 of 255.
    EXPECT_NEAR(runs[4].color.a, 128.f / 255.f, 1e-6f);
}

TEST(LabelMarkupTest, EscapedTextShowsAsWrittenInsideMarkup) {
    const std::vector<std::string> hostile = {"[ff0000]red", "[-][-]", "[url=x]y", "a[[]b", "plain"};
    for (const std::string& name : hostile) {
        SCOPED_TRACE(name);
        const std::string line = "[b]" + LabelMarkup::Escape(name) + "[/b]:[00F4FF]hi[-]";
        // Without escaping, a name such as [ff0000]red would come out as just red.
        EXPECT_EQ(LabelMarkup::Strip(line), name + ":hi");
        const std::vector<TextRun> runs = LabelMarkup::Parse(line, Color::white());
        EXPECT_EQ(runs.back().color, *Color::FromHex("00F4FF"));
    }
}

}  // namespace
}  // namespace engine
