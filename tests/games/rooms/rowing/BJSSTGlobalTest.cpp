/*
 * Checks the starting values of the newer family's static race state, how a room is remembered in
 * it, and its reset. Statics outlive a test, so tests that rely on starting values call
 * engine::Loop::Reset() first.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/Loop.h"
#include "games/rooms/common/BJSSTLoading.h"
#include "games/rooms/rowing/BJSSTGlobal.h"

namespace rowingrooms {
namespace {

TEST(BJSSTGlobalTest, StartsWithNoRoomAndNoWaitAndTheSinglePlayerRace) {
    engine::Loop::Reset();
    EXPECT_EQ(BJSSTGlobal::waitlength, -1.0f);
    EXPECT_EQ(BJSSTGlobal::myRoomInfo.roomid, 0);
    EXPECT_TRUE(rooms::BJSSTLoading::isDanRenGame);
    EXPECT_EQ(BJSSTGlobal::distance[0], 0.0f);
    EXPECT_EQ(BJSSTGlobal::power, 0.0f);
}

TEST(BJSSTGlobalTest, TheComputerBoatHas26DifferentNamesToChooseFrom) {
    // A set drops duplicates, so a repeated name would bring the count below 26.
    std::set<std::string> names(BJSSTGlobal::AIName.begin(), BJSSTGlobal::AIName.end());
    EXPECT_EQ(names.size(), 26u);
    EXPECT_EQ(names.count(""), 0u);
}

// RememberRoom gets only the room number and takes mode and target from the statics set before it.
// Time is stored as mode 1, the old status 5 returns to 0, and the 3 people stay.
TEST(BJSSTGlobalTest, ARememberedRoomTakesTheTargetAndKeepsThePeopleCount) {
    engine::Loop::Reset();
    BJSSTGlobal::myRoomInfo.totalPeople = 3;
    BJSSTGlobal::myRoomInfo.status = 5;
    BJSSTGlobal::targetMode = BJSSTGlobal::TargetMode::Time;
    BJSSTGlobal::targetValue = 20;
    BJSSTGlobal::RememberRoom(9);
    EXPECT_EQ(BJSSTGlobal::myRoomInfo.roomid, 9);
    EXPECT_EQ(BJSSTGlobal::myRoomInfo.mode, 1);
    EXPECT_EQ(BJSSTGlobal::myRoomInfo.target, 20);
    EXPECT_EQ(BJSSTGlobal::myRoomInfo.status, 0);
    EXPECT_EQ(BJSSTGlobal::myRoomInfo.totalPeople, 3);
}

TEST(BJSSTGlobalTest, AResetReturnsEveryFieldToItsStart) {
    // This flag belongs to another class, and the same reset must cover it.
    rooms::BJSSTLoading::isDanRenGame = false;
    BJSSTGlobal::power = 5;
    BJSSTGlobal::gameStart = true;
    BJSSTGlobal::RememberRoom(9);
    engine::Loop::Reset();
    EXPECT_TRUE(rooms::BJSSTLoading::isDanRenGame);
    EXPECT_EQ(BJSSTGlobal::power, 0.0f);
    EXPECT_FALSE(BJSSTGlobal::gameStart);
    EXPECT_EQ(BJSSTGlobal::myRoomInfo.roomid, 0);
}

}  // namespace
}  // namespace rowingrooms
