#pragma once
// What the application sent to the simulated plug-in: every call with its arguments and the
// simulated time, the most recent calls kept in full and a count of every method kept for the run.

#include <cstddef>
#include <deque>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/host/HostValue.h"

namespace standins {

struct SimCall {
    std::string method;
    std::vector<engine::HostArg> args;
    double time = 0;
};

class SimCallRecord {
public:
    // Calls kept in full; older ones are dropped (their counts stay), so a long run stays small.
    static constexpr std::size_t kKeptCalls = 100000;

    void Add(std::string_view method, std::span<const engine::HostArg> args, double time);
    void Clear();
    // false: count only (for long runs and benchmarks).
    void SetKeepCalls(bool keep) { keepCalls_ = keep; }

    [[nodiscard]] const std::deque<SimCall>& calls() const { return calls_; }
    [[nodiscard]] std::vector<SimCall> CallsTo(std::string_view method) const;
    // Calls of the method since the start or the last Clear, dropped ones included.
    [[nodiscard]] std::size_t CountOf(std::string_view method) const;

private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };

    std::deque<SimCall> calls_;
    std::unordered_map<std::string, std::size_t, NameHash, std::equal_to<>> counts_;
    bool keepCalls_ = true;
};

}  // namespace standins
