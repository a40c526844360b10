// The shark of a level scene: idle through the opening and its first 15 s of running time (paused
// time not counted), its speed by the distance to the boat at the edges of its bands, the warning,
// the catch of a boat that stands and the loss it ends in.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "games/common/CommonGlobal.h"
#include "games/solo/shark/BSBoatControl.h"
#include "games/solo/shark/BSGlobal.h"
#include "games/solo/shark/BSSharkControl.h"
#include "games/solo/shark/BSStageControl.h"
#include "tests/games/solo/shark/SharkTest.h"

namespace {

using engine::Vector3;
using gamekit::CommonGlobal;

class SharkChaseTest : public SharkTest {
protected:
    static shark::BSSharkControl& Shark() { return *Named("Shark")->GetComponent<shark::BSSharkControl>(); }
    static shark::BSBoatControl& Boat() { return *Named("Boat")->GetComponent<shark::BSBoatControl>(); }
    // Puts the shark `distance` from its target in the water's plane (and above it, which does not
    // count).
    static void SharkAt(float distance) {
        const Vector3 target = Shark().playerTarget->position();
        Shark().transform().SetPosition(Vector3(target.x + distance, target.y + 3, target.z));
    }
};

TEST_F(SharkChaseTest, TheSharkWaitsThroughTheOpeningAndItsFirst15SecondsOfRunningTime) {
    OpenLevel(0);
    const Vector3 start = Shark().transform().position();
    StepSeconds(2.6f);
    ASSERT_TRUE(CommonGlobal::start);
    StepSeconds(10);
    CommonGlobal::pause = true;
    StepSeconds(5);
    CommonGlobal::pause = false;
    StepSeconds(4.8f);
    EXPECT_EQ(Shark().transform().position(), start);
    // The game has run a little more than 14.8 s: from the end of the opening, less the pause.
    EXPECT_GT(Shark().safeTime, 14.8f);
    EXPECT_LT(Shark().safeTime, shark::BSSharkControl::kIdleSeconds);
    StepSeconds(0.3f);
    EXPECT_NE(Shark().transform().position(), start);
    EXPECT_EQ(Shark().moveSpeed, shark::BSSharkControl::kFarSpeed);
}

TEST_F(SharkChaseTest, TheSpeedAndTheWarningByTheDistanceToTheBoat) {
    struct Case {
        float distance;
        float sharkSpeed;  // before
        float boatSpeed;
        float speed;  // after
        bool warning;
    };
    const std::vector<Case> cases = {
        {12.5f, 3.5f, 9, 6, false},                            // far: closes in
        {12, 6, 9, 9, false},                                  // exactly 12 is medium range: shadows the boat
        {11, 6, 2, 2, false},                                  // even a slower boat
        {11, 3.5f, 9, 3.5f, false},                            // no faster than 3.5 itself: creeps
        {10, 6, 9, 3.5f, false},                               // exactly 10 is near: creeps
        {7.6f, 6, 9, 3.5f, false},  {7.5f, 6, 9, 3.5f, true},  // the warning from exactly 7.5
        {2, 3.5f, 0, 3.5f, true},   {20, 3.5f, 0, 6, false},   // and it goes again
    };
    OpenLevel(0);
    StepSeconds(2.6f);
    CommonGlobal::pause = true;  // the scene holds still while the test measures
    for (const Case& c : cases) {
        SharkAt(c.distance);
        Shark().moveSpeed = c.sharkSpeed;
        Boat().moveSpeed = c.boatSpeed;
        Shark().SetSpeed();
        EXPECT_FLOAT_EQ(Shark().moveSpeed, c.speed) << c.distance;
        EXPECT_EQ(Shown("Warning"), c.warning) << c.distance;
    }
}

TEST_F(SharkChaseTest, ABoatThatStopsAtMediumRangeIsShadowedForOneFrameThenCaughtUpWith) {
    OpenLevel(0);
    StepSeconds(2.6f);
    Shark().safeTime = 20;
    SharkAt(11);
    Shark().moveSpeed = 6;
    Step();
    EXPECT_EQ(Shark().moveSpeed, 0);  // the standing boat's speed
    Step();
    EXPECT_EQ(Shark().moveSpeed, shark::BSSharkControl::kCreepSpeed);
}

TEST_F(SharkChaseTest, ABoatThatDoesNotRowIsCaughtAndTheLevelIsLost) {
    OpenLevel(0);
    ASSERT_TRUE(engine::Loop::StepUntil([] { return CommonGlobal::over; }, 60 * 40));
    EXPECT_FALSE(CommonGlobal::start);
    EXPECT_FALSE(shark::BSGlobal::isWin);
    // Caught soon after the grace time: the shark waits close behind the start.
    EXPECT_GT(Shark().safeTime, shark::BSSharkControl::kIdleSeconds);
    EXPECT_LT(Shark().safeTime, shark::BSSharkControl::kIdleSeconds + 8);
    Step();
    EXPECT_TRUE(shark::BSStageControl::isOver);
    EXPECT_TRUE(Shown("CommonResultPanel"));
    EXPECT_TRUE(Shown("Fail"));
    EXPECT_FALSE(Shown("Success"));
    EXPECT_FALSE(Shown("Warning"));
    EXPECT_FALSE(Shown("SmallCamera"));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(StoredLevel(), 0);  // a loss saves nothing
}

}  // namespace
