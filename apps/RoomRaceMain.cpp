// pelmar-roomrace: the stand-in room-race game server. Serves rooms and races until SIGINT or
// SIGTERM.

#include <iostream>
#include <string>
#include <vector>

#include "standins/gameservers/common/RunUntilStopped.h"
#include "standins/gameservers/roomrace/RoomRaceCommandLine.h"
#include "standins/gameservers/roomrace/RoomRaceServer.h"

int main(int argc, char** argv) {
    std::string error;
    auto command =
        roomraceserver::ParseRoomRaceCommandLine(std::vector<std::string>(argv + 1, argv + argc), error);
    // Nothing is started on a bad command line: the message and the usage go to the error stream
    // and the status is 2. Help asked for goes to standard output with status 0.
    if (!command) {
        std::cerr << "pelmar-roomrace: " << error << "\n" << roomraceserver::RoomRaceUsage();
        return 2;
    }
    if (command->help) {
        std::cout << roomraceserver::RoomRaceUsage();
        return 0;
    }
    // The log must be in place before the next line moves the options into the server;
    // `command->options` is not to be used after that.
    command->options.log = [](const std::string& line) { std::cerr << "pelmar-roomrace: " << line << "\n"; };
    roomraceserver::RoomRaceServer server(std::move(command->options));
    return gameservers::RunUntilStopped("pelmar-roomrace", server);
}
