#pragma once
// The stored class records of the guided classes, per user and machine kind ("Bike" or "Ski"),
// each with its figures and list texts exactly as the client sent them and the time it was stored.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "standins/backend/Database.h"

namespace standins::backend {

struct ClassRecordRow {
    std::int64_t id = 0;
    std::int64_t userid = 0;
    std::string kind;  // "Bike" or "Ski"
    std::string classname;
    std::string sporttime;
    std::string calories;
    std::string distance;
    std::string avgpower;
    std::string avgheart;
    std::string powerlist;
    std::string powerlisttime;
    std::string heartlist;
    std::string heartlisttime;
    std::string addtime;
};

class ClassRecordTable {
public:
    static const std::string_view kSchema;

    explicit ClassRecordTable(Connection& connection) : connection_(connection) {}

    // The new record's id.
    std::int64_t Add(const ClassRecordRow& row);
    // Up to `length` of the user's records of that kind from the `start`-th, newest first.
    [[nodiscard]] std::vector<ClassRecordRow> Page(std::int64_t userid, std::string_view kind,
                                                   std::int64_t start, std::int64_t length);
    // All of them, in the order they were stored.
    [[nodiscard]] std::vector<ClassRecordRow> OfUser(std::int64_t userid, std::string_view kind);

private:
    [[nodiscard]] static ClassRecordRow Read(const SqliteStatement& statement);

    Connection& connection_;
};

}  // namespace standins::backend
