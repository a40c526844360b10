#pragma once
// Every table of the stand-in back end, for opening its database. A new group of scripts adds
// its tables' schema here.

#include <span>
#include <string_view>

namespace standins::backend {

class Connection;

class BackendSchema {
public:
    [[nodiscard]] static std::span<const std::string_view> All();
    // Brings a database made by an older version up to date (columns and indexes).
    static void Upgrade(Connection& connection);
};

}  // namespace standins::backend
