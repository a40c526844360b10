#include "device/KelvoSpeedMeter.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Frames of 1/8 s, so that pulse intervals add up exactly.
constexpr float kFrame = 0.125f;

// Feeds a wheel pulse (one frame at level 1) after each interval, returning the km/h after each pulse.
std::vector<float> PulseSpeeds(KelvoSpeedMeter& meter, const std::vector<int>& framesBetweenPulses) {
    std::vector<float> speeds;
    for (int frames : framesBetweenPulses) {
        for (int i = 1; i < frames; ++i) (void)meter.BicycleSpeed(0, kFrame);
        speeds.push_back(meter.BicycleSpeed(1, kFrame));
    }
    return speeds;
}

KelvoSpeedMeter AtRest() {
    KelvoSpeedMeter meter;
    meter.ResetDevice();
    meter.ResetStatistics();
    return meter;
}

TEST(KelvoSpeedMeterTest, BicycleSpeedsUpBy1Point4MetresPerSecondAPulse) {
    KelvoSpeedMeter meter = AtRest();
    const std::vector<float> speeds = PulseSpeeds(meter, {4, 4, 4, 4, 4, 4, 4});  // every 0.5 s: 8 m/s
    const std::vector<float> expected = {1.4f, 2.8f, 4.2f, 5.6f, 7.0f, 8.0f, 8.0f};
    ASSERT_EQ(speeds.size(), expected.size());
    for (std::size_t i = 0; i < speeds.size(); ++i) EXPECT_NEAR(speeds[i], expected[i] * 3.6f, 1e-4f) << i;
}

TEST(KelvoSpeedMeterTest, BicycleSlowDownFollowsAtOnceBelow7AndAfterThreeSlowerPulsesAbove) {
    struct Case {
        const char* name;
        std::vector<int> frames;
        float metresPerSecond;  // after the last pulse
    };
    // 4 frames = 0.5 s = 8 m/s; 5 = 6.4 m/s; 8 = 4 m/s.
    const std::vector<Case> cases = {
        {"one slower pulse at 8", {4, 4, 4, 4, 4, 4, 5}, 8.0f},
        {"two slower pulses at 8", {4, 4, 4, 4, 4, 4, 5, 5}, 8.0f},
        {"third slower pulse at 8", {4, 4, 4, 4, 4, 4, 5, 5, 5}, 6.4f},
        {"a faster pulse restarts the count", {4, 4, 4, 4, 4, 4, 5, 5, 4, 5, 5}, 8.0f},
        {"below 7 a slower pulse shows at once", {4, 4, 4, 8}, 4.0f},
    };
    for (const Case& c : cases) {
        KelvoSpeedMeter meter = AtRest();
        const std::vector<float> speeds = PulseSpeeds(meter, c.frames);
        EXPECT_NEAR(speeds.back(), c.metresPerSecond * 3.6f, 1e-4f) << c.name;
    }
}

TEST(KelvoSpeedMeterTest, BicyclePulseWithinATenthOfASecondIsIgnored) {
    KelvoSpeedMeter meter = AtRest();
    (void)PulseSpeeds(meter, {4, 4});  // 2.8 m/s
    (void)meter.BicycleSpeed(0, 0.05f);
    EXPECT_NEAR(meter.BicycleSpeed(1, 0.04f), 2.8f * 3.6f, 1e-4f);  // bounce 0.09 s after the pulse
    (void)meter.BicycleSpeed(0, 0.01f);
    // The timer was not restarted by the bounce: 0.1 + 0.4 = 0.5 s since the pulse.
    (void)meter.BicycleSpeed(0, 0.2f);
    (void)meter.BicycleSpeed(0, 0.125f);
    EXPECT_NEAR(meter.BicycleSpeed(1, 0.075f), 4.2f * 3.6f, 1e-4f);
}

TEST(KelvoSpeedMeterTest, BicycleShowsZeroAfterTwoSecondsWithoutPulseAndForgetsTheOldSpeed) {
    KelvoSpeedMeter meter = AtRest();
    (void)PulseSpeeds(meter, {4, 4, 4, 4, 4, 4});  // 8 m/s
    float speed = 0;
    for (int i = 0; i < 16; ++i) speed = meter.BicycleSpeed(0, kFrame);
    EXPECT_NEAR(speed, 8.0f * 3.6f, 1e-4f);  // exactly 2 s: still shown
    EXPECT_EQ(meter.BicycleSpeed(0, kFrame), 0);
    // The first slow pulse after the stop speeds up from rest instead of showing the old 8 m/s.
    const std::vector<float> speeds = PulseSpeeds(meter, {1});
    EXPECT_NEAR(speeds.back(), 1.4f * 3.6f, 1e-4f);
}

TEST(KelvoSpeedMeterTest, BicycleSpeedIsLimitedTo17MetresPerSecond) {
    KelvoSpeedMeter meter = AtRest();
    std::vector<float> speeds;
    for (int i = 0; i < 20; ++i) {
        (void)meter.BicycleSpeed(0, 0.1f);
        speeds.push_back(meter.BicycleSpeed(1, 0.101f));  // 4 m in 0.201 s would be 19.9 m/s
    }
    EXPECT_NEAR(speeds.back(), 17.0f * 3.6f, 1e-3f);
}

TEST(KelvoSpeedMeterTest, SkiLevelBands) {
    struct Case {
        float period;
        int level;
    };
    const std::vector<Case> cases = {
        {0.0f, 0},    {0.001f, 0}, {0.0011f, 6}, {0.6f, 6}, {0.6001f, 5}, {0.9f, 5}, {0.9001f, 4}, {1.2f, 4},
        {1.2001f, 3}, {1.5f, 3},   {1.5001f, 2}, {1.8f, 2}, {1.8001f, 1}, {2.5f, 1}, {2.5001f, 0}, {10.0f, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(KelvoSpeedMeter::SkiLevel(c.period), c.level) << c.period;
}

TEST(KelvoSpeedMeterTest, SkiPressPeriodGivesLevelAndSpeed) {
    struct Case {
        float period;
        int level;
        float kmh;
    };
    const std::vector<Case> cases = {{0.6f, 6, 20.0f}, {0.75f, 5, 18.5f}, {2.5f, 1, 1.0f}, {2.6f, 0, 0.0f}};
    for (const Case& c : cases) {
        KelvoSpeedMeter meter = AtRest();
        (void)meter.SkiSpeed(false, c.period);  // released for the whole period
        const KelvoSpeedMeter::SkiReading reading = meter.SkiSpeed(true, 0.01f);
        EXPECT_TRUE(reading.pressAccepted);
        EXPECT_EQ(reading.level, c.level) << c.period;
        EXPECT_NEAR(reading.speed, c.kmh, 1e-4f) << c.period;
    }
}

TEST(KelvoSpeedMeterTest, SkiHeldPedalIsNoNewPressAndIdleDropsToZero) {
    KelvoSpeedMeter meter = AtRest();
    (void)meter.SkiSpeed(false, 1.0f);
    EXPECT_TRUE(meter.SkiSpeed(true, 0.1f).pressAccepted);
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(meter.SkiSpeed(true, 0.1f).pressAccepted);
    // Held 1 s, released 1.4 s: 2.4 s since the press, the last period (1.0 s) still shows.
    const KelvoSpeedMeter::SkiReading stillShown = meter.SkiSpeed(false, 1.4f);
    EXPECT_EQ(stillShown.level, 4);
    const KelvoSpeedMeter::SkiReading idle = meter.SkiSpeed(false, 0.2f);
    EXPECT_EQ(idle.level, 0);
    EXPECT_EQ(idle.speed, 0);
}

TEST(KelvoSpeedMeterTest, StrokeSpeedHoldsForThreeSecondsOfStepsThenDrops) {
    KelvoSpeedMeter meter = AtRest();
    float speed = meter.StartStroke(50);
    EXPECT_NEAR(speed, 3.55f, 1e-5f);
    for (int step = 0; step < 6; ++step) {
        speed = meter.HoldStroke(speed, 0.5f);
        EXPECT_NEAR(speed, 3.55f, 1e-5f) << step;
    }
    EXPECT_EQ(meter.HoldStroke(speed, 0.5f), 0);
}

}  // namespace
