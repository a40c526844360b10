/*
 * Turns the program's arguments into a BackendCommandLine, starting from the defaults of the
 * struct and walking the arguments once from left to right. Each option either sets a flag or
 * takes the argument after it as its value. The first bad option ends the walk with no result and
 * a message in `error`. Rules that involve two options are checked only after the walk, so the
 * order in which they are given does not matter.
 */
#include "apps/BackendCommandLine.h"

#include <charconv>

namespace {

// The whole text must be digits of a number in range: "80a" stops at the "a", "" has no number,
// and "70000" parses but exceeds 65535. `out` may already hold the rejected number when this
// returns false, so callers must not use it then.
bool ParsePort(const std::string& text, int& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && out > 0 && out <= 65535;
}

}  // namespace

const char* BackendUsage() {
    return "usage: pelmar-backend [--host ADDRESS] [--port P] [--db FILE] [--settings FILE]\n"
           "                      [--latest-version V --update-url URL] [--no-sms-limits]\n"
           "       pelmar-backend [--db FILE] --seed\n"
           "       pelmar-backend [--db FILE] --sms-outbox [--phone NUMBER]\n"
           "  --host ADDRESS        listen on this address only (default 127.0.0.1)\n"
           "  --port P              listen on port P (default 8080)\n"
           "  --db FILE             the SQLite database (default: backend/backend.db in the data folder);\n"
           "                        uploaded photos go to <FILE without extension>-photos beside it\n"
           "  --settings FILE       accept SMS-code requests only with the \"appkey\" of this settings file\n"
           "  --latest-version V    the version check offers --update-url to older versions\n"
           "  --seed                fill a fresh database with example users, workouts, posts, notices,\n"
           "                        a team, a wallet and shop goods, then exit\n"
           "  --no-sms-limits       send SMS codes without limit (otherwise: one a minute and ten an hour\n"
           "                        to a number, twenty an hour for one client address)\n"
           "  --sms-outbox          print the newest SMS codes the server sent (of --phone only) and exit\n";
}

std::optional<BackendCommandLine> ParseBackendCommandLine(const std::vector<std::string>& args,
                                                          std::string& error) {
    BackendCommandLine options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Steps `i` onto the value, so the loop's own increment then moves past it. `arg` was
        // bound before the step and still names the option in error messages. At the end of the
        // list this gives null and leaves `i` alone.
        auto value = [&]() -> const std::string* { return i + 1 < args.size() ? &args[++i] : nullptr; };
        // Writes `target` only once a non-empty value is there; an empty argument counts as a
        // missing one.
        auto text = [&](std::string& target, const char* what) {
            const std::string* given = value();
            if (!given || given->empty()) {
                error = arg + " needs " + what;
                return false;
            }
            target = *given;
            return true;
        };
        bool ok = true;
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--port") {
            const std::string* port = value();
            ok = port && ParsePort(*port, options.port);
            if (!ok)
                error = "--port needs a port number from 1 to 65535";
        } else if (arg == "--host") {
            ok = text(options.host, "an address");
        } else if (arg == "--db") {
            ok = text(options.database, "a file");
        } else if (arg == "--settings") {
            ok = text(options.settings, "a file");
        } else if (arg == "--latest-version") {
            ok = text(options.latestVersion, "a version");
        } else if (arg == "--update-url") {
            ok = text(options.updateUrl, "an address");
        } else if (arg == "--seed") {
            options.seed = true;
        } else if (arg == "--no-sms-limits") {
            options.smsLimits = false;
        } else if (arg == "--sms-outbox") {
            options.smsOutbox = true;
        } else if (arg == "--phone") {
            ok = text(options.phone, "a phone number");
        } else {
            error = "unknown option " + arg;
            ok = false;
        }
        // The failing branch has already filled `error`.
        if (!ok)
            return std::nullopt;
    }
    if (options.seed && options.smsOutbox) {
        error = "--seed and --sms-outbox do not go together";
        return std::nullopt;
    }
    // The rule goes one way: --update-url alone is accepted, while --latest-version alone is
    // refused, since older versions would have no address to be sent to.
    if (!options.latestVersion.empty() && options.updateUrl.empty()) {
        error = "--latest-version needs --update-url";
        return std::nullopt;
    }
    return options;
}
