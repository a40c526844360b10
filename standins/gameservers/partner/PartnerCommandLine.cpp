#include "standins/gameservers/partner/PartnerCommandLine.h"

#include "standins/gameservers/common/ServerCommandLine.h"

namespace partnerserver {

const char* PartnerUsage() {
    return "usage: pelmar-partner [--host ADDRESS] [--port P] [--bots N]\n"
           "  --host ADDRESS   listen on this address only (default 127.0.0.1)\n"
           "  --port P         listen on port P (default 25012)\n"
           "  --bots N         add N simulated users (0 to 30): a cyclist, a boat, a runner, in turn,\n"
           "                   roaming the world past its start areas\n"
           "The server trusts the user id and name that every client claims.\n";
}

std::optional<PartnerCommandLine> ParsePartnerCommandLine(const std::vector<std::string>& args,
                                                          std::string& error) {
    PartnerCommandLine command;
    auto parsed = gameservers::ParseServerCommandLine(args,
                                                      {.host = command.options.host,
                                                       .port = command.options.port,
                                                       .bots = command.options.bots,
                                                       .maxBots = PartnerOptions::kMaxBots},
                                                      error);
    if (!parsed)
        return std::nullopt;
    command.options.host = std::move(parsed->host);
    command.options.port = parsed->port;
    command.options.bots = parsed->bots;
    command.help = parsed->help;
    return command;
}

}  // namespace partnerserver
