#pragma once
// The scenic ride's times: every ride that reached the terminal, per user and scene, in whole
// seconds as the client reported them. The ranking is by each user's best (shortest) time.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "standins/backend/Database.h"

namespace standins::backend {

struct SceneRideBest {
    std::int64_t userid = 0;
    std::int64_t seconds = 0;
    std::int64_t rank = 0;  // 1 for the fastest; users of equal best share a rank
};

class SceneRideTable {
public:
    static const std::string_view kSchema;

    explicit SceneRideTable(Connection& connection) : connection_(connection) {}

    void Add(std::int64_t userid, std::int32_t sceneid, std::int64_t seconds, std::string_view addtime);
    // The user's best in the scene with its rank, or none before the user's first ride there.
    [[nodiscard]] std::optional<SceneRideBest> BestOf(std::int64_t userid, std::int32_t sceneid);
    // The scene's fastest rider (the earliest of equal times), or none before the first ride.
    [[nodiscard]] std::optional<SceneRideBest> Fastest(std::int32_t sceneid);
    [[nodiscard]] std::int64_t Count();

private:
    Connection& connection_;
};

}  // namespace standins::backend
