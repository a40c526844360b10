#pragma once
// Where a stand-in game server writes its log lines; called from any of its threads, one line at
// a time (the server serialises the calls). Empty: no log.

#include <functional>
#include <string>

namespace gameservers {

using ServerLog = std::function<void(const std::string& line)>;

}  // namespace gameservers
