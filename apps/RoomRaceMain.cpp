// pelmar-roomrace: the stand-in room-race game server. Serves rooms and races until SIGINT or
// SIGTERM.

#include <pthread.h>

#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "standins/gameservers/roomrace/RoomRaceCommandLine.h"
#include "standins/gameservers/roomrace/RoomRaceServer.h"

int main(int argc, char** argv) {
    std::string error;
    auto command =
        roomraceserver::ParseRoomRaceCommandLine(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!command) {
        std::cerr << "pelmar-roomrace: " << error << "\n" << roomraceserver::RoomRaceUsage();
        return 2;
    }
    if (command->help) {
        std::cout << roomraceserver::RoomRaceUsage();
        return 0;
    }
    command->options.log = [](const std::string& line) { std::cerr << "pelmar-roomrace: " << line << "\n"; };

    // The stop signals are taken by sigwait below, so they must reach no other thread: block them
    // before the server starts its threads, which inherit the mask.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    roomraceserver::RoomRaceServer server(std::move(command->options));
    if (!server.Start())
        return 1;
    int signal = 0;
    sigwait(&stopSignals, &signal);
    std::cerr << "pelmar-roomrace: stopping\n";
    server.Stop();
    return 0;
}
