/*
 * Logs calls in two forms: a bounded queue holds the newest ones with their arguments copied, and
 * a map counts them by name, so counts go on rising when the queue drops entries or keeping is
 * switched off.
 */
#include "standins/plugin/SimCallRecord.h"

namespace standins {

void SimCallRecord::Add(std::string_view method, std::span<const engine::HostArg> args, double time) {
    auto found = counts_.find(method);
    if (found == counts_.end())
        found = counts_.emplace(std::string(method), 0).first;
    ++found->second;
    if (!keepCalls_)
        return;
    // Dropping the oldest call before appending holds the queue at kKeptCalls entries or fewer.
    if (calls_.size() == kKeptCalls)
        calls_.pop_front();
    calls_.push_back(
        SimCall{std::string(method), std::vector<engine::HostArg>(args.begin(), args.end()), time});
}

void SimCallRecord::Clear() {
    calls_.clear();
    counts_.clear();
}

std::vector<SimCall> SimCallRecord::CallsTo(std::string_view method) const {
    std::vector<SimCall> matching;
    for (const SimCall& call : calls_)
        if (call.method == method)
            matching.push_back(call);
    return matching;
}

std::size_t SimCallRecord::CountOf(std::string_view method) const {
    const auto found = counts_.find(method);
    return found == counts_.end() ? 0 : found->second;
}

}  // namespace standins
