// pelmar-cyclingroom: the stand-in cycling room server. Serves rooms until SIGINT or SIGTERM.

#include <iostream>
#include <string>
#include <vector>

#include "standins/gameservers/common/RunUntilStopped.h"
#include "standins/gameservers/cycling/CyclingCommandLine.h"
#include "standins/gameservers/cycling/CyclingServer.h"

int main(int argc, char** argv) {
    std::string error;
    auto command =
        cyclingserver::ParseCyclingCommandLine(std::vector<std::string>(argv + 1, argv + argc), error);
    // A bad command line ends with status 2 and the usage on the error stream; --help prints the
    // same usage to standard output and ends with 0.
    if (!command) {
        std::cerr << "pelmar-cyclingroom: " << error << "\n" << cyclingserver::CyclingUsage();
        return 2;
    }
    if (command->help) {
        std::cout << cyclingserver::CyclingUsage();
        return 0;
    }
    // Set before the server is built, because the options are moved into it and must not be read
    // from `command` afterwards.
    command->options.log = [](const std::string& line) {
        std::cerr << "pelmar-cyclingroom: " << line << "\n";
    };
    cyclingserver::CyclingServer server(std::move(command->options));
    return gameservers::RunUntilStopped("pelmar-cyclingroom", server);
}
