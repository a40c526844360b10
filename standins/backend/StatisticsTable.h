#pragma once
// The uploaded workout statistics, one row per finished workout, with the figures as the texts
// the client sent. An upload that carries an upload identifier is stored once per user however
// often it arrives (a client resends an upload it could not confirm); one without is stored
// each time.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "standins/backend/Database.h"

namespace standins::backend {

struct StatisticsRow {
    std::int64_t userid = 0;
    std::string sportevent;
    std::string distance;  // kilometres
    std::string calorie;
    std::string sportstime;  // whole seconds
    std::string devicetype;  // "Rowing", "Bicycle", "SkiMachine", "Treadmill" or "Unknown"
    std::string count;
    std::string speed;
    std::string uploadid;  // "" when the upload carried none
    std::string addtime;   // when the row was stored
};

class StatisticsTable {
public:
    static const std::string_view kSchema;

    explicit StatisticsTable(Connection& connection) : connection_(connection) {}

    // False when the user's upload of that identifier is already stored (nothing changes).
    bool Add(const StatisticsRow& row);
    // The user's rows in the order they were stored.
    [[nodiscard]] std::vector<StatisticsRow> OfUser(std::int64_t userid);
    [[nodiscard]] std::int64_t Count();

private:
    Connection& connection_;
};

}  // namespace standins::backend
