#pragma once
// What a rowing course measured, kept for its result panel and detail sheet: the heart and force
// samples, the per-period bookings of the course engine, and the completion score computed from
// them. Process-wide, main thread only; the course engine resets it when its scene is created.
//
// Per-period lists: entry i of distanceList, caloriesList, powerList and spmCountList belongs to row
// period i; entry i of the two heart lists belongs to row period i and the rest that follows it. A
// course ended early holds fewer entries than it has row periods, so every reader checks the index.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace course {

class BCGlobal : public engine::Component {
public:
    static constexpr int kCourseCount = 5;
    static const std::array<std::string, kCourseCount> className;

    static inline std::vector<std::int32_t> heartList;
    static inline std::int32_t avgHeart = 0;
    static inline std::int32_t heartTarget = 0;
    static inline std::int32_t heartIndex = 0;
    static inline std::int32_t heartTotal = 0;
    static inline std::vector<std::int32_t> forceList;
    static inline std::int32_t avgForce = 0;
    static inline std::int32_t forceTarget = 0;
    static inline std::vector<float> distanceList;
    static inline std::vector<std::int32_t> caloriesList;
    static inline std::vector<float> powerList;
    static inline std::vector<std::int32_t> spmCountList;
    static inline std::vector<std::int32_t> periodHeartTotalList;
    static inline std::vector<std::int32_t> periodHeartCountList;
    static inline float power = 0;
    static inline bool isFinishTotal = false;

    // The course name of an index, "" for an index that names no course.
    [[nodiscard]] static std::string ClassName(int index);
    // Empties the measurements of a new course (the targets stay).
    static void ClearMeasurements();

    // Closeness of x to the target t: 1 at the target, falling linearly to 0 at 0 and at 2t.
    [[nodiscard]] static float Closeness(float target, float x);
    // The score of row period i of a course of `periods` row periods: the force, stroke-rate and
    // heart terms over 3, weighted 1 / periods. A period without bookings scores 0; one booked
    // without its heart entry (a course ended in its rest) scores a heart term of 0.
    [[nodiscard]] static float PeriodScore(int i, int periods);
    // The sum of the period scores, 1/3 to 1 for a course rowed to its end.
    [[nodiscard]] static float Completion(int periods);

    // Integer mean of the samples, 0 for none.
    [[nodiscard]] static std::int32_t IntegerMean(const std::vector<std::int32_t>& samples);

    static void ResetToDefaults();
};

}  // namespace course
