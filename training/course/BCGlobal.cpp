/*
 * Keeps the measurements of a course as static state and computes its scores from them. The period
 * lists are read by a shared index, so PeriodScore checks each list's length before it reads.
 * Completion adds up those scores, each already weighted by the number of periods. A reset clears
 * the measurements first and then the averages and targets, which a plain clearing leaves alone.
 */
#include "training/course/BCGlobal.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "engine/core/Loop.h"

namespace course {
namespace {

const engine::ResetHook resetBCGlobal{&BCGlobal::ResetToDefaults};

}  // namespace

const std::array<std::string, BCGlobal::kCourseCount> BCGlobal::className = {
    "基础入门", "增强塑形", "耐力燃脂", "耐力进阶", "高强训练"};

std::string BCGlobal::ClassName(int index) {
    if (index < 0 || index >= kCourseCount)
        return "";
    return className[static_cast<std::size_t>(index)];
}

void BCGlobal::ClearMeasurements() {
    isFinishTotal = false;
    power = 0;
    heartIndex = 0;
    heartTotal = 0;
    heartList.clear();
    forceList.clear();
    distanceList.clear();
    caloriesList.clear();
    powerList.clear();
    spmCountList.clear();
    periodHeartTotalList.clear();
    periodHeartCountList.clear();
}

// Example with a target of 100: both 80 and 120 give 0.8, and 200 or more gives 0. A target of 0
// or less gives 0, which also keeps the division valid.
float BCGlobal::Closeness(float target, float x) {
    const float off = std::fabs(target - x);
    if (target <= 0 || off > target)
        return 0;
    return (target - off) / target;
}

float BCGlobal::PeriodScore(int i, int periods) {
    const auto at = static_cast<std::size_t>(i);
    if (i < 0 || periods <= 0 || at >= powerList.size() || at >= spmCountList.size())
        return 0;
    // Divides the period's booked power by its stroke count to get a mean per stroke, which is
    // what forceTarget is compared with. No strokes count as force 0.
    const float force = spmCountList[at] > 0 ? powerList[at] / static_cast<float>(spmCountList[at]) : 0.f;
    float heart = 0;
    if (at < periodHeartTotalList.size() && at < periodHeartCountList.size() && periodHeartCountList[at] > 0)
        heart = static_cast<float>(periodHeartTotalList[at]) / static_cast<float>(periodHeartCountList[at]);
    // The middle term is a constant 1, so a booked period earns at least a third of its weight.
    // Force 0.8 and heart 0.6 give 2.4 / 3 = 0.8, and in a course of 4 periods that adds 0.2.
    const float terms = Closeness(static_cast<float>(forceTarget), force) + 1.f +
                        Closeness(static_cast<float>(heartTarget), heart);
    return terms / 3.f * (1.f / static_cast<float>(periods));
}

float BCGlobal::Completion(int periods) {
    float sum = 0;
    for (int i = 0; i < periods; ++i) sum += PeriodScore(i, periods);
    return sum;
}

std::int32_t BCGlobal::IntegerMean(const std::vector<std::int32_t>& samples) {
    if (samples.empty())
        return 0;
    // Summed in 64 bits so that many large samples cannot overflow. The division drops the
    // fraction: 70 and 71 give 70.
    std::int64_t sum = 0;
    for (const std::int32_t sample : samples) sum += sample;
    return static_cast<std::int32_t>(sum / static_cast<std::int64_t>(samples.size()));
}

void BCGlobal::ResetToDefaults() {
    ClearMeasurements();
    avgHeart = 0;
    heartTarget = 0;
    avgForce = 0;
    forceTarget = 0;
}

}  // namespace course
