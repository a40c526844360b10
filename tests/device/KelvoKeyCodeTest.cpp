/*
 * Feeds key codes to my_keybd_event and checks the held flags it leaves in KelvoGlobal, then
 * checks TakePressEdge, which turns a held state into one event per press. The flags are static,
 * so the fixture resets them before each test. The latch belongs to the caller and carries the
 * memory from one call to the next.
 */
#include "device/KelvoKeyCode.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "device/KelvoGlobal.h"

namespace {

class KelvoKeyCodeTest : public ::testing::Test {
protected:
    void SetUp() override { KelvoGlobal::ResetToDefaults(); }
    // Same order as the code arguments, so index 1 is down and reads playerRTKey.
    static std::array<bool, 4> Held() {
        return {KelvoGlobal::playerLTKey, KelvoGlobal::playerRTKey, KelvoGlobal::playerLBKey,
                KelvoGlobal::playerRBKey};
    }
};

TEST_F(KelvoKeyCodeTest, PressHoldsUntilRelease) {
    // 10 presses, 11 releases, and 0 means no new event, which leaves the flag as it was.
    const std::vector<std::int16_t> upCodes = {10, 0, 0, 11};
    const std::vector<bool> upHeld = {true, true, true, false};
    for (std::size_t frame = 0; frame < upCodes.size(); ++frame) {
        KelvoKeyCode::my_keybd_event(0, upCodes[frame], 0, 0, 0);
        EXPECT_EQ(KelvoGlobal::playerLTKey, upHeld[frame]) << frame;
    }
}

TEST_F(KelvoKeyCodeTest, EachIndexDecodesOnlyItsOwnCodes) {
    struct Case {
        std::array<std::int16_t, 4> codes;
        std::array<bool, 4> held;  // up, down, left, right
    };
    const std::vector<Case> cases = {
        {{10, 20, 30, 40}, {true, true, true, true}},
        {{20, 10, 40, 30}, {false, false, false, false}},  // another key's codes change nothing
        {{11, 21, 31, 41}, {false, false, false, false}},
        {{0, 20, 0, 40}, {false, true, false, true}},
    };
    for (const Case& c : cases) {
        // Without this the keys held after the first case would still be down in the second.
        KelvoGlobal::ResetToDefaults();
        KelvoKeyCode::my_keybd_event(0, c.codes[0], c.codes[1], c.codes[2], c.codes[3]);
        EXPECT_EQ(Held(), c.held);
    }
    KelvoKeyCode::my_keybd_event(0, 10, 0, 0, 0);
    KelvoKeyCode::my_keybd_event(0, 20, 0, 0, 0);  // a down code on the up index keeps up held
    EXPECT_TRUE(KelvoGlobal::playerLTKey);
}

TEST_F(KelvoKeyCodeTest, PressEdgeFiresOncePerPress) {
    bool latch = false;
    struct Frame {
        bool held;
        bool edge;
    };
    // A frame that is not held reopens the latch, so the second press gives an edge again.
    const std::vector<Frame> frames = {{false, false}, {true, true}, {true, false}, {true, false},
                                       {false, false}, {true, true}, {false, false}};
    for (std::size_t i = 0; i < frames.size(); ++i)
        EXPECT_EQ(KelvoKeyCode::TakePressEdge(frames[i].held, latch), frames[i].edge) << i;
}

TEST_F(KelvoKeyCodeTest, PressEdgeTwiceInOneFrameAndAMissedRelease) {
    bool latch = false;
    EXPECT_TRUE(KelvoKeyCode::TakePressEdge(true, latch));
    EXPECT_FALSE(KelvoKeyCode::TakePressEdge(true, latch));
    // The release frames pass without a call: the latch stays and the next press gives no edge.
    EXPECT_FALSE(KelvoKeyCode::TakePressEdge(true, latch));
}

}  // namespace
