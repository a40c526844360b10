// pelmar-partner: the stand-in partner-world game server. Serves the world until SIGINT or
// SIGTERM.

#include <pthread.h>

#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "standins/gameservers/partner/PartnerCommandLine.h"
#include "standins/gameservers/partner/PartnerServer.h"

int main(int argc, char** argv) {
    std::string error;
    auto command =
        partnerserver::ParsePartnerCommandLine(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!command) {
        std::cerr << "pelmar-partner: " << error << "\n" << partnerserver::PartnerUsage();
        return 2;
    }
    if (command->help) {
        std::cout << partnerserver::PartnerUsage();
        return 0;
    }
    command->options.log = [](const std::string& line) { std::cerr << "pelmar-partner: " << line << "\n"; };

    // The stop signals are taken by sigwait below, so they must reach no other thread: block them
    // before the server starts its threads, which inherit the mask.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    partnerserver::PartnerServer server(std::move(command->options));
    if (!server.Start())
        return 1;
    int signal = 0;
    sigwait(&stopSignals, &signal);
    std::cerr << "pelmar-partner: stopping\n";
    server.Stop();
    return 0;
}
