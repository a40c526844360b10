#pragma once
// What the records scripts compute from the uploaded workouts: the distance ranking of a machine
// kind over a period, and a user's calories over a period. Distances (kilometres) and calories
// are summed from the decimal texts the uploads carried and rounded to whole metres and
// kilocalories; a period is given by the stored time it starts at ("" for all time).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "standins/backend/Database.h"

namespace standins::backend {

struct RankedUser {
    std::int64_t userid = 0;
    std::string username;
    std::string headurl;
    std::string photo;
    std::string gender;
    std::int64_t metres = 0;
};

class StatisticsQueries {
public:
    explicit StatisticsQueries(Connection& connection) : connection_(connection) {}

    // Every user who covered some distance on that machine kind since `since`, the longest
    // distance first (equal distances by user id).
    [[nodiscard]] std::vector<RankedUser> Ranking(std::string_view devicetype, std::string_view since);
    // Whole kilocalories.
    [[nodiscard]] std::int64_t Calories(std::int64_t userid, std::string_view since);

private:
    Connection& connection_;
};

}  // namespace standins::backend
