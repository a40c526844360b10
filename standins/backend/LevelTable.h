#pragma once
// The shark escape's open levels: one row per user holding the highest level the user has opened.
// A save never lowers it, so a client that could not read the level (and so saves the one above
// level 0) takes nothing away that was won before.

#include <cstdint>
#include <string_view>

#include "standins/backend/Database.h"

namespace standins::backend {

class LevelTable {
public:
    static const std::string_view kSchema;

    explicit LevelTable(Connection& connection) : connection_(connection) {}

    // The user's highest open level; 0 for a user who has saved none.
    [[nodiscard]] std::int64_t OpenLevel(std::int64_t userid);
    // Keeps the higher of the stored level and `level`.
    void Save(std::int64_t userid, std::int64_t level);

private:
    Connection& connection_;
};

}  // namespace standins::backend
