// The workout flags: the speed level of the rowing games with its hold band, keyboard control,
// the two time texts and what InitData clears.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "device/KelvoGlobal.h"
#include "games/common/CommonGlobal.h"
#include "tests/support/EngineTest.h"

namespace {

using gamekit::CommonGlobal;
using CommonGlobalTest = engine::testing::EngineTest;

// CalculateSpeed reads the device speed and the previous level and writes the new level. Up to
// 0.01 the level is 0, above that and up to 0.5 it stays as it was, then it is 1 below 1.0 and
// rises by one each half metre to 6 from 3.0 on. Level 4 thus survives 0.011 but not 0.01.
TEST_F(CommonGlobalTest, TheSpeedLevelFollowsItsBandsAndHoldsBetweenStandingAndHalfAMetre) {
    struct Case {
        float speed;
        int before;
        int after;
    };
    // The values sit on both sides of the limits: 0.5 still holds the old level, whereas 1.0 and
    // the later limits belong to the higher level. A negative speed counts as standing.
    const std::vector<Case> cases = {
        {0.f, 4, 0},   {0.01f, 4, 0}, {0.011f, 4, 4}, {0.3f, 2, 2}, {0.5f, 3, 3}, {0.51f, 0, 1},
        {0.99f, 0, 1}, {1.f, 0, 2},   {1.49f, 0, 2},  {1.5f, 0, 3}, {2.f, 0, 4},  {2.49f, 0, 4},
        {2.5f, 0, 5},  {2.99f, 0, 5}, {3.f, 0, 6},    {7.f, 0, 6},  {-1.f, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        // Set for each case, since in the hold band the result is this value.
        KelvoGlobal::playerSpeed = c.before;
        KelvoGlobal::playerDeviceSpeed = c.speed;
        CommonGlobal::CalculateSpeed();
        EXPECT_EQ(KelvoGlobal::playerSpeed, c.after);
    }
}

// The level is not reset between the calls here, so each one builds on the result of the last.
TEST_F(CommonGlobalTest, ARowerWhoSlowsDownKeepsTheLevelUntilStandingStill) {
    KelvoGlobal::playerDeviceSpeed = 1.2f;
    CommonGlobal::CalculateSpeed();
    ASSERT_EQ(KelvoGlobal::playerSpeed, 2);
    for (const float slower : {0.5f, 0.3f, 0.02f}) {
        KelvoGlobal::playerDeviceSpeed = slower;
        CommonGlobal::CalculateSpeed();
        EXPECT_EQ(KelvoGlobal::playerSpeed, 2) << slower;
    }
    KelvoGlobal::playerDeviceSpeed = 0.01f;
    CommonGlobal::CalculateSpeed();
    EXPECT_EQ(KelvoGlobal::playerSpeed, 0);
}

// Without keyboard control a device speed of 0 would bring the level down to 0.
TEST_F(CommonGlobalTest, UnderKeyboardControlTheSceneKeepsTheLevel) {
    CommonGlobal::keyControl = true;
    KelvoGlobal::playerSpeed = 5;
    KelvoGlobal::playerDeviceSpeed = 0;
    CommonGlobal::CalculateSpeed();
    EXPECT_EQ(KelvoGlobal::playerSpeed, 5);
}

// Fractions of a second are cut off, not rounded. The short text has no hours and lets the minutes
// grow past 59: 3725 s is 62:05 there and 01:02:05 in the long one.
TEST_F(CommonGlobalTest, TimeTexts) {
    struct Case {
        float seconds;
        std::string ms;
        std::string hms;
    };
    const std::vector<Case> cases = {
        {0, "00:00", "00:00:00"},     {59, "00:59", "00:00:59"},     {59.9f, "00:59", "00:00:59"},
        {60, "01:00", "00:01:00"},    {90.4f, "01:30", "00:01:30"},  {3725, "62:05", "01:02:05"},
        {6000, "100:00", "01:40:00"}, {36000, "600:00", "10:00:00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CommonGlobal::SetTimeFormatMS(c.seconds), c.ms) << c.seconds;
        EXPECT_EQ(CommonGlobal::SetTimeFormatHMS(c.seconds), c.hms) << c.seconds;
    }
}

TEST_F(CommonGlobalTest, InitDataStartsARunAndKeepsSpeedAndMinimum) {
    // Everything gets a value other than its cleared one first, so that a field InitData misses
    // shows up.
    CommonGlobal::start = CommonGlobal::over = CommonGlobal::pause = CommonGlobal::keyControl = true;
    CommonGlobal::time = CommonGlobal::distance = CommonGlobal::spm = CommonGlobal::calories = 7;
    CommonGlobal::bpm = 7;
    CommonGlobal::speed = 2.5f;
    CommonGlobal::minSpeed = 0.2f;
    CommonGlobal::resultUploaded = true;

    CommonGlobal::InitData();
    EXPECT_FALSE(CommonGlobal::start || CommonGlobal::over || CommonGlobal::pause ||
                 CommonGlobal::keyControl);
    for (const float shown : {CommonGlobal::time, CommonGlobal::distance, CommonGlobal::spm,
                              CommonGlobal::calories, CommonGlobal::bpm})
        EXPECT_EQ(shown, 0);
    EXPECT_FALSE(CommonGlobal::resultUploaded);
    EXPECT_EQ(CommonGlobal::speed, 2.5f);
    EXPECT_EQ(CommonGlobal::minSpeed, 0.2f);
}

}  // namespace
