#include "engine/image/Base64.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/image/Picture.h"

namespace engine {
namespace {

std::string AsText(const std::vector<std::uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

TEST(Base64Test, DecodesValidTexts) {
    struct Case {
        std::string text;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"", ""},
        {"aGVsbG8=", "hello"},
        {"aGVsbA==", "hell"},
        {"aGVsbG8h", "hello!"},
        {"aGVs bG8=", "hello"},
        {"aGVs\r\nbG8=\n", "hello"},
        {"+/+/", "\xfb\xff\xbf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto decoded = Base64::Decode(c.text);
        ASSERT_TRUE(decoded.has_value());
        EXPECT_EQ(AsText(*decoded), c.expected);
    }
}

TEST(Base64Test, RefusesMalformedTexts) {
    const std::vector<std::string> cases = {
        "aGVsbG8",       // incomplete group
        "aGVsbA=",       // short padding
        "aGVs*G8=",      // outside the alphabet
        "aGVs-G8=",      // the decoder's own end marker must not cut the data silently
        "aGVsbG8=aGVs",  // data after the padding
        "a===",          // padding where data belongs
        "aGVs_bG8=",     // the URL-safe alphabet is another encoding
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        LogCapture log;
        EXPECT_FALSE(Base64::Decode(text).has_value());
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
    }
}

TEST(Base64Test, EmbeddedPngDecodesToAPicture) {
    // A 1 x 1 opaque red PNG.
    const std::string text =
        "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8DwHwAFBQIAX8jx0gAAAABJRU5ErkJggg==";
    const auto bytes = Base64::Decode(text);
    ASSERT_TRUE(bytes.has_value());
    Picture picture(100, 100);
    ASSERT_TRUE(picture.LoadImage(*bytes));
    EXPECT_EQ(picture.width(), 1);
    EXPECT_EQ(picture.height(), 1);
}

}  // namespace
}  // namespace engine
