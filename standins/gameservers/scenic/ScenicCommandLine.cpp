#include "standins/gameservers/scenic/ScenicCommandLine.h"

#include "standins/gameservers/common/ServerCommandLine.h"

namespace scenicserver {

const char* ScenicUsage() {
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
    auto parsed = gameservers::ParseServerCommandLine(args,
                                                      {.host = command.options.host,
                                                       .port = command.options.port,
                                                       .bots = command.options.simulatedRiders,
                                                       .maxBots = ScenicRides::kMaxBots},
                                                      error);
    if (!parsed)
        return std::nullopt;
    command.options.host = std::move(parsed->host);
    command.options.port = parsed->port;
    command.options.simulatedRiders = parsed->bots;
    command.help = parsed->help;
    return command;
}

}  // namespace scenicserver
