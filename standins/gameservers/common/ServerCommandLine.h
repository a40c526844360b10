#pragma once
// The command line every stand-in game server takes: --host ADDRESS, --port P (1 to 65535),
// --bots N (0 to the server's own bound) and --help (or -h), with the options of a server's own
// beside them. A server gives its defaults and its bound of bots; its usage text stays its own.

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace gameservers {

struct ServerCommandLine {
    std::string host;
    int port = 0;
    int bots = 0;
    int maxBots = 0;  // the most bots --bots accepts
    bool help = false;
};

// An option of one server's own, followed by a value: `read` takes the value and returns false
// if it is not one the option accepts, and `error` is then the message.
struct ServerOption {
    std::string name;
    std::function<bool(const std::string& value)> read;
    std::string error;
};

// `defaults` with what `args` sets, or none with a message in `error` for a bad command line.
[[nodiscard]] std::optional<ServerCommandLine> ParseServerCommandLine(
    const std::vector<std::string>& args, ServerCommandLine defaults, std::string& error,
    const std::vector<ServerOption>& own = {});

// Reads `args` into a server's command line: `command` has the server's `options` (with their
// `host` and `port`, its defaults when called) and `help`; `bots` is where those options keep the
// number of simulated players, at most `maxBots`. False with a message in `error` for a bad one.
template <class Command>
[[nodiscard]] bool ReadServerCommandLine(const std::vector<std::string>& args, Command& command, int& bots,
                                         int maxBots, std::string& error,
                                         const std::vector<ServerOption>& own = {}) {
    auto parsed = ParseServerCommandLine(
        args, {.host = command.options.host, .port = command.options.port, .bots = bots, .maxBots = maxBots},
        error, own);
    if (!parsed)
        return false;
    command.options.host = std::move(parsed->host);
    command.options.port = parsed->port;
    bots = parsed->bots;
    command.help = parsed->help;
    return true;
}

// A whole number (or a number) from low to high in `text`, nothing else, into `out`.
[[nodiscard]] bool ParseBounded(const std::string& text, int low, int high, int& out);
[[nodiscard]] bool ParseBounded(const std::string& text, float low, float high, float& out);

}  // namespace gameservers
