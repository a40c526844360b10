/*
 * Supplies the usage text of the room-race server and turns its arguments into options through the
 * command-line reader that the game servers share.
 */
#include "standins/gameservers/roomrace/RoomRaceCommandLine.h"

#include "standins/gameservers/common/ServerCommandLine.h"
#include "standins/gameservers/roomrace/RoomRaceRooms.h"

namespace roomraceserver {

const char* RoomRaceUsage() {
    // The port and the range of N are written out by hand, so they must change together with
    // kDefaultPort and kMaxSeats.
    return "usage: pelmar-roomrace [--host ADDRESS] [--port P] [--bots N]\n"
           "  --host ADDRESS   listen on this address only (default 127.0.0.1)\n"
           "  --port P         listen on port P (default 25005)\n"
           "  --bots N         add N simulated rowers (0 to 5) to every room that is made; they row\n"
           "                   at set paces once the race starts\n"
           "The server trusts the user id and name that every client claims when it connects.\n";
}

std::optional<RoomRaceCommandLine> ParseRoomRaceCommandLine(const std::vector<std::string>& args,
                                                            std::string& error) {
    RoomRaceCommandLine command;
    // The bound is 6 - 1 = 5, since a room's maker takes one seat.
    if (!gameservers::ReadServerCommandLine(args, command, command.options.simulatedRowers,
                                            RoomRaceRooms::kMaxSeats - 1, error))
        return std::nullopt;
    return command;
}

}  // namespace roomraceserver
