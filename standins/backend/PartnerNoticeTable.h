#pragma once
// The notices of the partner world: what its overlay shows while users ride, row or ski there.
// Only the newest one is ever shown.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "standins/backend/Database.h"

namespace standins::backend {

class PartnerNoticeTable {
public:
    static const std::string_view kSchema;

    explicit PartnerNoticeTable(Connection& connection) : connection_(connection) {}

    std::int64_t Add(std::string_view content, std::string_view addtime);
    // The text of the newest notice, or none before the first.
    [[nodiscard]] std::optional<std::string> Newest();

private:
    Connection& connection_;
};

}  // namespace standins::backend
