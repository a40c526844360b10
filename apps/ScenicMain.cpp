// pelmar-scenic: the stand-in scenic-ride game server. Serves the halls and rides until SIGINT or
// SIGTERM.

#include <pthread.h>

#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "standins/gameservers/scenic/ScenicCommandLine.h"
#include "standins/gameservers/scenic/ScenicServer.h"

int main(int argc, char** argv) {
    std::string error;
    auto command =
        scenicserver::ParseScenicCommandLine(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!command) {
        std::cerr << "pelmar-scenic: " << error << "\n" << scenicserver::ScenicUsage();
        return 2;
    }
    if (command->help) {
        std::cout << scenicserver::ScenicUsage();
        return 0;
    }
    command->options.log = [](const std::string& line) { std::cerr << "pelmar-scenic: " << line << "\n"; };

    // The stop signals are taken by sigwait below, so they must reach no other thread: block them
    // before the server starts its threads, which inherit the mask.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    scenicserver::ScenicServer server(std::move(command->options));
    if (!server.Start())
        return 1;
    int signal = 0;
    sigwait(&stopSignals, &signal);
    std::cerr << "pelmar-scenic: stopping\n";
    server.Stop();
    return 0;
}
