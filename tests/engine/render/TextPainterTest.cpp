/*
 * Checks how a text request becomes a measured, cached image: where lines break, how wide the text
 * counts, where the caret ends and what comes out when the font cannot be used. Render builds a
 * plain white request and passes it to the text painter of the fixture's canvas. The tests compare
 * sizes, end points and texture pointers rather than pixels.
 */
#include "engine/render/TextPainter.h"

#include <gtest/gtest.h>

#include "engine/core/Files.h"
#include "engine/render/Canvas.h"
#include "engine/render/FontLibrary.h"
#include "tests/engine/render/RenderTest.h"

namespace engine::rendertest {
namespace {

class TextPainterTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas.Resize(64, 64);
    }

    // A wrapWidth of 0 turns wrapping off, so only line breaks in the text start a new line.
    const TextImage& Render(const std::string& text, int wrapWidth = 0, int size = 20) {
        TextRequest request = TextRequest::Plain(text, Color::white(), size);
        request.wrapWidth = wrapWidth;
        return canvas.text().Render(request);
    }
    [[nodiscard]] int Lines(const TextImage& image) const { return image.height / image.lineHeight; }

    // Declared before the canvas because the canvas is built from it; members are constructed in
    // this order and destroyed in reverse.
    FontLibrary fonts;
    Canvas canvas{fonts};
};

TEST_F(TextPainterTest, LinesBreakAtLineBreaksAndWithinTheWrapWidth) {
    struct Case {
        const char* text;
        int wrapWidth;
        int lines;
    };
    const Case cases[] = {
        {"one line", 0, 1},
        {"two\nlines", 0, 2},
        {"empty\n\nline between", 0, 3},
        {"中文没有空格也会换行", 60, 4},  // 10 characters of about 20 pixels, 3 to a line
        {"unbreakablelongword", 40, 1},
        {"", 0, 1},
    };
    for (const Case& c : cases) {
        const TextImage& image = Render(c.text, c.wrapWidth);
        EXPECT_EQ(Lines(image), c.lines) << c.text;
        // A single word too long for the width is left whole and may stick out, so the limit is
        // checked only where the text did wrap.
        if (c.wrapWidth > 0 && c.lines > 1) {
            EXPECT_LE(image.width, c.wrapWidth) << c.text;
        }
    }
}

TEST_F(TextPainterTest, WordsWrapBetweenEachOtherAndDropTheSpaceAtTheBreak) {
    const int twoWords = Render("word word").width;
    // Room for two words and one spare pixel splits five words into 2 + 2 + 1, so three lines.
    const TextImage& image = Render("word word word word word", twoWords + 1);
    EXPECT_EQ(Lines(image), 3);
    EXPECT_EQ(image.width, twoWords);
    EXPECT_EQ(image.end.x, static_cast<float>(Render("word").width));  // the last line holds one word
}

TEST_F(TextPainterTest, EmptyTextHasNoTextureButALineForTheCaret) {
    const TextImage& image = Render("");
    EXPECT_EQ(image.texture, nullptr);
    EXPECT_EQ(image.width, 0);
    EXPECT_EQ(image.height, image.lineHeight);
    EXPECT_EQ(image.end.x, 0.f);
}

TEST_F(TextPainterTest, CaretEndsAfterTheLastCharacterTrailingSpacesIncluded) {
    const float word = Render("abc").end.x;
    EXPECT_GT(word, 0.f);
    EXPECT_GT(Render("abc ").end.x, word);
    EXPECT_EQ(Render("abc ").width, Render("abc").width);  // a trailing space does not widen the text
    const TextImage& twoLines = Render("abc\nd");
    EXPECT_LT(twoLines.end.x, word);
    // The end point's y is the top of the caret's line: one line height down for the second line.
    EXPECT_EQ(twoLines.end.y, static_cast<float>(twoLines.lineHeight));
}

TEST_F(TextPainterTest, SameTextIsRenderedOnceAndDroppedWhenNoLongerDrawn) {
    const SDL_Texture* first = Render("kept").texture;
    EXPECT_EQ(Render("kept").texture, first);
    EXPECT_EQ(canvas.text().cachedImages(), 1u);
    // The loop runs kKeepFrames + 1 times, one frame past the time an undrawn image is kept.
    for (long long i = 0; i <= TextPainter::kKeepFrames; ++i) canvas.text().EndFrame();
    EXPECT_EQ(canvas.text().cachedImages(), 0u);
}

TEST_F(TextPainterTest, MissingFontIsLoggedAndDrawsNothing) {
    FontLibrary missing("/nonexistent/font.ttc");
    EXPECT_FALSE(missing.loaded());
    EXPECT_TRUE(log().Contains(LogLevel::Error, "/nonexistent/font.ttc"));
    Canvas other(missing);
    other.Resize(16, 16);
    // Rendering without a font still returns an image, with no texture and no width.
    const TextImage& image = other.text().Render(TextRequest::Plain("text", Color::white(), 20));
    EXPECT_EQ(image.texture, nullptr);
    EXPECT_EQ(image.width, 0);
}

TEST_F(TextPainterTest, FileThatIsNoFontIsLogged) {
    const std::string path = dataFolder() + "/not-a-font.ttf";
    ASSERT_TRUE(Files::WriteAtomically(path, "this is no font"));
    FontLibrary broken(path);
    EXPECT_FALSE(broken.loaded());
    EXPECT_EQ(broken.At(20), nullptr);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "not a font"));
}

}  // namespace
}  // namespace engine::rendertest
