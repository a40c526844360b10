/*
 * Checks the static conversions of KelvoPower and KelvoTensionScale against fixed values. Nothing
 * is set up or shared, so each case is one call whose streamed inputs identify it when it fails.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "device/KelvoPower.h"
#include "device/KelvoTensionScale.h"

namespace {

TEST(KelvoPowerTest, ForceOfEveryLevel) {
    struct Case {
        int level;
        float force;
    };
    // The extremes of a level typed into the debug overlay's field.
    constexpr int kLowest = std::numeric_limits<std::int32_t>::min();
    constexpr int kHighest = std::numeric_limits<std::int32_t>::max();
    // Levels outside 1 to 20 give 5, the same force as levels 0 to 2, so both integer extremes
    // must land on 5 as well.
    const std::vector<Case> cases = {
        {-1, 5},  {0, 5},   {1, 5},   {2, 5},   {3, 5.5f}, {4, 5.5f}, {5, 6},       {6, 6},        {7, 7},
        {8, 8},   {9, 10},  {10, 12}, {11, 14}, {12, 17},  {13, 20},  {14, 22},     {15, 23},      {16, 24},
        {17, 25}, {18, 28}, {19, 32}, {20, 40}, {21, 5},   {1000, 5}, {kLowest, 5}, {kHighest, 5},
    };
    for (const Case& c : cases) EXPECT_EQ(KelvoPower::ForceOfLevel(c.level), c.force) << c.level;
}

TEST(KelvoPowerTest, PowerInSinglePrecisionInTheGivenOrder) {
    const float force = 12, speed = 25;
    // Evaluation runs left to right in float: 12 × 25 = 300, × 1000 = 300000, / 9549 = 31.4169, ×
    // 3.6 = 113.1008. The exact comparison below can fail if the factors are regrouped, because
    // rounding then differs in the last bits.
    const float expected = force * speed * 1000 / 9549 * 3.6f;
    EXPECT_EQ(KelvoPower::Power(force, speed), expected);
    EXPECT_NEAR(KelvoPower::Power(force, speed), 113.1008f, 1e-3f);
    EXPECT_EQ(KelvoPower::Power(40, 0), 0);
}

TEST(KelvoTensionScaleTest, ReadingToKilograms) {
    struct Case {
        int weight, unit, decimals;
        float kilograms;
    };
    // Resolutions 1 to 4 divide the reading by 10, 20, 100 and 5.
    const std::vector<Case> cases = {
        {1000, 2, 3, 4.535924f},  // pounds in hundredths
        {100, 1, 1, 10.0f},      {100, 1, 2, 5.0f}, {100, 1, 4, 20.0f},
        {100, 3, 1, 63.50293f},  {100, 4, 1, 5.0f}, {100, 9, 1, 10.0f},  // unknown unit: unchanged
        {100, 1, 0, 0.0f},       {100, 1, 5, 0.0f},                      // unknown resolution: 0
        {0, 2, 3, 0.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(KelvoTensionScale::ForceInKilograms(c.weight, c.unit, c.decimals), c.kilograms, 1e-4f)
            << c.weight << " " << c.unit << " " << c.decimals;
}

}  // namespace
