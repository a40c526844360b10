/*
 * Checks that the two families keep their room statics in separate storage and that
 * engine::Loop::Reset puts the older family's back to their defaults. Both tests reset first,
 * since statics outlive a single test in the process.
 */
#include <gtest/gtest.h>

#include "engine/core/Loop.h"
#include "games/rooms/olderrowing/BGDRGlobal.h"
#include "games/rooms/rowing/BJSSTGlobal.h"

namespace {

using olderrowing::BGDRGlobal;
using rowingrooms::BJSSTGlobal;

TEST(BGDRGlobalTest, StartsLikeTheNewerFamilysRoomStatics) {
    engine::Loop::Reset();
    EXPECT_EQ(BGDRGlobal::waitlength, -1.0f);
    EXPECT_EQ(BGDRGlobal::myRoomInfo.roomid, 0);
    EXPECT_EQ(BGDRGlobal::targetMode, BGDRGlobal::TargetMode::Distance);
    EXPECT_FALSE(BGDRGlobal::gameStart);
}

TEST(BGDRGlobalTest, KeepsItsOwnRoomApartFromTheNewerFamilysAndResets) {
    engine::Loop::Reset();
    BGDRGlobal::targetMode = BGDRGlobal::TargetMode::Time;
    BGDRGlobal::targetValue = 10;
    // Takes the mode from targetMode, so that is set beforehand; Time is stored as mode 1.
    BGDRGlobal::RememberRoom(4);
    BGDRGlobal::waitlength = 3;
    EXPECT_EQ(BGDRGlobal::myRoomInfo.mode, 1);
    EXPECT_EQ(BJSSTGlobal::myRoomInfo.roomid, 0);
    EXPECT_EQ(BJSSTGlobal::waitlength, -1.0f);
    engine::Loop::Reset();
    EXPECT_EQ(BGDRGlobal::myRoomInfo.roomid, 0);
    EXPECT_EQ(BGDRGlobal::waitlength, -1.0f);
    EXPECT_EQ(BGDRGlobal::targetValue, 0);
}

}  // namespace
