#include "standins/gameservers/cycling/CyclingCommandLine.h"

#include "standins/gameservers/common/ServerCommandLine.h"

namespace cyclingserver {
namespace {

constexpr int kMaxStandingRooms = 100;
constexpr int kMaxBotSpeedKmh = 60;

}  // namespace

const char* CyclingUsage() {
    return "usage: pelmar-cyclingroom [--host ADDRESS] [--port P] [--bots N] [--bot-speed KMH] [--rooms M]\n"
           "  --host ADDRESS   listen on this address only (default 127.0.0.1)\n"
           "  --port P         listen on port P (default 25023)\n"
           "  --bots N         N simulated riders (0 to 7) join every room a person makes; they race\n"
           "                   along the course and leave 10 s after the race\n"
           "  --bot-speed KMH  the simulated riders' pace in km/h (1 to 60, default 20), each a little\n"
           "                   apart from it\n"
           "  --rooms M        keep M rooms of simulated hosts on the list (0 to 100): the first full,\n"
           "                   the next two racing; a simulated host starts its room 10 s after a\n"
           "                   person joined it\n"
           "The server trusts the user id and name that every client claims when it connects.\n";
}

std::optional<CyclingCommandLine> ParseCyclingCommandLine(const std::vector<std::string>& args,
                                                          std::string& error) {
    CyclingCommandLine command;
    Simulation& simulation = command.options.simulation;
    auto parsed = gameservers::ParseServerCommandLine(
        args,
        {.host = command.options.host,
         .port = command.options.port,
         .bots = simulation.bots,
         .maxBots = CyclingRooms::kMaxSeats - 1,
         .numbers = {{.name = "--bot-speed",
                      .low = 1,
                      .high = kMaxBotSpeedKmh,
                      .value = static_cast<int>(simulation.botSpeedKmh)},
                     {.name = "--rooms", .low = 0, .high = kMaxStandingRooms, .value = simulation.rooms}}},
        error);
    if (!parsed)
        return std::nullopt;
    command.options.host = std::move(parsed->host);
    command.options.port = parsed->port;
    simulation.bots = parsed->bots;
    simulation.botSpeedKmh = static_cast<float>(parsed->numbers[0].value);
    simulation.rooms = parsed->numbers[1].value;
    command.help = parsed->help;
    return command;
}

}  // namespace cyclingserver
