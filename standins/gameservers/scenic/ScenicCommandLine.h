#pragma once
// The command line of pelmar-scenic.

#include <optional>
#include <string>
#include <vector>

#include "standins/gameservers/scenic/ScenicServer.h"

namespace scenicserver {

struct ScenicCommandLine {
    ScenicOptions options;
    bool help = false;
};

// The options, or none with a message in `error` for a bad command line.
[[nodiscard]] std::optional<ScenicCommandLine> ParseScenicCommandLine(const std::vector<std::string>& args,
                                                                      std::string& error);
[[nodiscard]] const char* ScenicUsage();

}  // namespace scenicserver
