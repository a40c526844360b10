#pragma once
// The command line every stand-in game server takes: --host ADDRESS, --port P (1 to 65535),
// --bots N (0 to the server's own bound) and --help (or -h). A server gives its defaults and its
// bound of bots; its usage text stays its own.

#include <optional>
#include <string>
#include <vector>

namespace gameservers {

struct ServerCommandLine {
    std::string host;
    int port = 0;
    int bots = 0;
    int maxBots = 0;  // the most bots --bots accepts
    bool help = false;
};

// `defaults` with what `args` sets, or none with a message in `error` for a bad command line.
[[nodiscard]] std::optional<ServerCommandLine> ParseServerCommandLine(const std::vector<std::string>& args,
                                                                      ServerCommandLine defaults,
                                                                      std::string& error);

}  // namespace gameservers
