/*
 * Checks how ParseRunnerOptions turns a list of argument strings into an optional set of options,
 * with a refusal seen as an empty result plus a message in the caller's error string.
 */
#include "apps/RunnerOptions.h"

#include <gtest/gtest.h>

namespace {

TEST(RunnerOptionsTest, ScreenshotFontAndPhotoTakeAFile) {
    std::string error;
    const auto options = ParseRunnerOptions(
        {"--frames", "120", "--screenshot", "out.png", "--font", "/f.ttc", "--photo", "p.jpg"}, error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->frames, 120);
    EXPECT_EQ(options->screenshotFile, "out.png");
    EXPECT_EQ(options->fontPath, "/f.ttc");
    EXPECT_EQ(options->photoFile, "p.jpg");
    EXPECT_FALSE(options->headless);
}

TEST(RunnerOptionsTest, WithoutThemNoScreenshotIsWrittenTheDefaultFontIsUsedAndPicksAreCancelled) {
    std::string error;
    const auto options = ParseRunnerOptions({"--headless"}, error);
    ASSERT_TRUE(options);
    EXPECT_TRUE(options->screenshotFile.empty());
    EXPECT_TRUE(options->fontPath.empty());
    EXPECT_TRUE(options->photoFile.empty());
}

TEST(RunnerOptionsTest, FileOptionsWithoutAFileAreRefused) {
    // A file can be missing in two ways, and both are refused: the option is the last argument, or
    // the argument after it is empty. The first argument of each case also builds the expected
    // message, so "--font" gives "--font needs a file".
    const std::vector<std::vector<std::string>> cases = {
        {"--screenshot"}, {"--screenshot", ""}, {"--font"}, {"--photo"}};
    for (const auto& args : cases) {
        std::string error;
        EXPECT_FALSE(ParseRunnerOptions(args, error)) << args.front();
        EXPECT_EQ(error, args.front() + " needs a file");
    }
}

}  // namespace
