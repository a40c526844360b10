/*
 * Supplies the usage text and has the shared server parser fill the scenic options, with the rider
 * count as this server's own option.
 */
#include "standins/gameservers/scenic/ScenicCommandLine.h"

#include "standins/gameservers/common/ServerCommandLine.h"

namespace scenicserver {

const char* ScenicUsage() {
    // The default port and the limit of 20 are spelled out here, so they must change together with
    // kDefaultPort and kMaxBots.
    return "usage: pelmar-scenic [--host ADDRESS] [--port P] [--bots N]\n"
           "  --host ADDRESS   listen on this address only (default 127.0.0.1)\n"
           "  --port P         listen on port P (default 25024)\n"
           "  --bots N         add N simulated riders (0 to 20) that ride the mountain road at set\n"
           "                   paces, now and then say a chat line and like back\n"
           "The server trusts the user id and name that every client claims when it connects.\n";
}

std::optional<ScenicCommandLine> ParseScenicCommandLine(const std::vector<std::string>& args,
                                                        std::string& error) {
    ScenicCommandLine command;
    // On failure the partly filled command is dropped and the caller gets just the error text.
    if (!gameservers::ReadServerCommandLine(args, command, command.options.simulatedRiders,
                                            ScenicRides::kMaxBots, error))
        return std::nullopt;
    return command;
}

}  // namespace scenicserver
