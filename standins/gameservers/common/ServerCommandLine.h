#pragma once
// The command line every stand-in game server takes: --host ADDRESS, --port P (1 to 65535),
// --bots N (0 to the server's own bound) and --help (or -h), and whole-number options of a
// server's own. A server gives its defaults and its bounds; its usage text stays its own.

#include <optional>
#include <string>
#include <vector>

namespace gameservers {

// A whole-number option of one server's own, such as --rooms M.
struct NumberOption {
    std::string name;  // with its dashes
    int low = 0;
    int high = 0;
    int value = 0;  // the default, then what the command line gives
};

struct ServerCommandLine {
    std::string host;
    int port = 0;
    int bots = 0;
    int maxBots = 0;  // the most bots --bots accepts
    bool help = false;
    std::vector<NumberOption> numbers{};
};

// `defaults` with what `args` sets, or none with a message in `error` for a bad command line.
[[nodiscard]] std::optional<ServerCommandLine> ParseServerCommandLine(const std::vector<std::string>& args,
                                                                      ServerCommandLine defaults,
                                                                      std::string& error);

}  // namespace gameservers
