#pragma once
// The rowing training tables: the self-made training plans and the records of target runs, each
// row belonging to one user. Texts are stored exactly as sent; a record keeps the time it was
// first stored when a later save of its run replaces its text.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "standins/backend/Database.h"

namespace standins::backend {

struct TrainingPlanRow {
    std::int64_t id = 0;
    std::int64_t userid = 0;
    std::string trainingtitle;
    std::string trainingdata;  // the plan text
    std::string addtime;
};

struct TrainingRecordRow {
    std::int64_t id = 0;
    std::int64_t userid = 0;
    std::string trainingtitle;
    std::string trainingrecord;  // the record text
    std::string addtime;
};

class TrainingPlanTable {
public:
    static const std::string_view kSchema;

    explicit TrainingPlanTable(Connection& connection) : connection_(connection) {}

    std::int64_t Add(const TrainingPlanRow& row);
    // The user's plans in the order they were stored.
    [[nodiscard]] std::vector<TrainingPlanRow> OfUser(std::int64_t userid);
    // False when the user has no plan of that id (nothing changes).
    bool Delete(std::int64_t userid, std::int64_t id);

private:
    Connection& connection_;
};

class TrainingRecordTable {
public:
    static const std::string_view kSchema;

    explicit TrainingRecordTable(Connection& connection) : connection_(connection) {}

    std::int64_t Add(const TrainingRecordRow& row);
    // Replaces the title and the text of the user's record `id`; false when the user has none.
    bool Replace(std::int64_t userid, std::int64_t id, std::string_view title, std::string_view record);
    // `length` of the user's records from the `start`-th on, the newest first.
    [[nodiscard]] std::vector<TrainingRecordRow> Page(std::int64_t userid, std::int64_t start,
                                                      std::int64_t length);
    [[nodiscard]] std::vector<TrainingRecordRow> OfUser(std::int64_t userid);

private:
    Connection& connection_;
};

}  // namespace standins::backend
