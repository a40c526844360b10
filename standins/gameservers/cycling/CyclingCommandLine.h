#pragma once
// The command line of pelmar-cyclingroom.

#include <optional>
#include <string>
#include <vector>

#include "standins/gameservers/cycling/CyclingServer.h"

namespace cyclingserver {

struct CyclingCommandLine {
    CyclingOptions options;
    bool help = false;
};

// The options, or none with a message in `error` for a bad command line.
[[nodiscard]] std::optional<CyclingCommandLine> ParseCyclingCommandLine(const std::vector<std::string>& args,
                                                                        std::string& error);
[[nodiscard]] const char* CyclingUsage();

}  // namespace cyclingserver
