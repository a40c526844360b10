/*
 * Checks that log lines of the main thread appear at once, while those of other threads are held
 * until the next frame.
 */
#include <gtest/gtest.h>

#include <thread>

#include "net/NetLog.h"
#include "tests/support/EngineTest.h"

namespace {

class NetLogTest : public engine::testing::EngineTest {};

TEST_F(NetLogTest, AMainThreadLineGoesOutAtOnce) {
    net::NetLog::Info("net", "now");
    EXPECT_TRUE(log().Contains("now"));
}

TEST_F(NetLogTest, LinesOfOtherThreadsWaitForTheNextFrameAndKeepTheirOrder) {
    std::thread([] {
        net::NetLog::Warning("rowingrooms", "first");
        net::NetLog::Info("rowingrooms", "second");
    }).join();
    // The thread has been joined, so both lines were already written and are only being held back.
    EXPECT_FALSE(log().Contains("first"));
    Step();
    ASSERT_EQ(log().lines().size(), 2u);
    EXPECT_EQ(log().lines()[0].text, "first");
    EXPECT_EQ(log().lines()[0].tag, "rowingrooms");
    EXPECT_EQ(log().lines()[1].text, "second");
}

}  // namespace
