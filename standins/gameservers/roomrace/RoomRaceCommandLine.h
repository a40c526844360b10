#pragma once
// The command line of pelmar-roomrace.

#include <optional>
#include <string>
#include <vector>

#include "standins/gameservers/roomrace/RoomRaceServer.h"

namespace roomraceserver {

struct RoomRaceCommandLine {
    RoomRaceOptions options;
    bool help = false;
};

// The options, or none with a message in `error` for a bad command line.
[[nodiscard]] std::optional<RoomRaceCommandLine> ParseRoomRaceCommandLine(
    const std::vector<std::string>& args, std::string& error);
[[nodiscard]] const char* RoomRaceUsage();

}  // namespace roomraceserver
