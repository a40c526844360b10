#include "apps/RunnerOptions.h"

#include <gtest/gtest.h>

namespace {

TEST(RunnerOptionsTest, ScreenshotAndFontTakeAFile) {
    std::string error;
    const auto options =
        ParseRunnerOptions({"--frames", "120", "--screenshot", "out.png", "--font", "/f.ttc"}, error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->frames, 120);
    EXPECT_EQ(options->screenshotFile, "out.png");
    EXPECT_EQ(options->fontPath, "/f.ttc");
    EXPECT_FALSE(options->headless);
}

TEST(RunnerOptionsTest, WithoutThemNoScreenshotIsWrittenAndTheDefaultFontIsUsed) {
    std::string error;
    const auto options = ParseRunnerOptions({"--headless"}, error);
    ASSERT_TRUE(options);
    EXPECT_TRUE(options->screenshotFile.empty());
    EXPECT_TRUE(options->fontPath.empty());
}

TEST(RunnerOptionsTest, FileOptionsWithoutAFileAreRefused) {
    const std::vector<std::vector<std::string>> cases = {{"--screenshot"}, {"--screenshot", ""}, {"--font"}};
    for (const auto& args : cases) {
        std::string error;
        EXPECT_FALSE(ParseRunnerOptions(args, error)) << args.front();
        EXPECT_EQ(error, args.front() + " needs a file");
    }
}

}  // namespace
