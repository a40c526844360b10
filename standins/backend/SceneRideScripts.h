#pragma once
// The scenic ride's best-time scripts: the save of one ride's time, which answers the user's best
// rank and time and the scene's fastest rider like the rank query that follows it. The times are
// the ones the client reports; the scene must be one of the hall's and the time from 1 s to 24 h.

#include <cstdint>
#include <string>

#include "standins/backend/BackendContext.h"
#include "standins/backend/Router.h"

namespace standins::backend {

class SceneRideScripts {
public:
    static constexpr std::int64_t kShortestRide = 1;
    static constexpr std::int64_t kLongestRide = 24 * 60 * 60;
    // The hall's ride scenes: only the mountain road has an id so far.
    static constexpr std::int32_t kSceneCount = 1;

    explicit SceneRideScripts(const BackendContext& context) : context_(context) {}

    // Adds the scripts; the router calls back into this object, which must outlive it.
    void Register(Router& router) const;

private:
    [[nodiscard]] ScriptReply SaveData(const ScriptRequest& request) const;
    [[nodiscard]] ScriptReply GetRank(const ScriptRequest& request) const;
    [[nodiscard]] Json Ranking(std::int64_t userid, std::int32_t sceneid, const std::string& address) const;

    const BackendContext& context_;
};

}  // namespace standins::backend
