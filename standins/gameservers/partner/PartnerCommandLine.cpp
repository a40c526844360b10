#include "standins/gameservers/partner/PartnerCommandLine.h"

#include <charconv>

#include "net/MessageBuilder.h"
#include "net/TypeConvert.h"

namespace partnerserver {
namespace {

bool ParseNumber(const std::string& text, int low, int high, int& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && out >= low && out <= high;
}

bool ParseSeconds(const std::string& text, float low, float high, float& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && out >= low && out <= high;
}

constexpr float kMostSeconds = 24 * 60 * 60;
constexpr float kShortestInterval = 1;

}  // namespace

const char* PartnerUsage() {
    return "usage: pelmar-partner [--host ADDRESS] [--port P] [--bots N] [--notice TEXT] [--notice-delay S]\n"
           "                     [--packet-interval S] [--packets N]\n"
           "  --host ADDRESS   listen on this address only (default 127.0.0.1)\n"
           "  --port P         listen on port P (default 25012)\n"
           "  --bots N         add N simulated users (0 to 30): a cyclist, a boat, a runner, in turn,\n"
           "                   roaming the world past its start areas; now and then one takes a red\n"
           "                   packet or says a chat line\n"
           "  --notice TEXT    send TEXT as the world's notice to each user after it joins\n"
           "  --notice-delay S seconds from a user's join to the notice (default 10)\n"
           "  --packet-interval S  a new batch of red packets every S seconds (default 60)\n"
           "  --packets N      red packets per batch (1 to 100, default 5)\n"
           "The server trusts the user id and name that every client claims.\n";
}

std::optional<PartnerCommandLine> ParsePartnerCommandLine(const std::vector<std::string>& args,
                                                          std::string& error) {
    PartnerCommandLine command;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const std::string* value = i + 1 < args.size() ? &args[i + 1] : nullptr;
        if (arg == "--help" || arg == "-h") {
            command.help = true;
            continue;
        }
        bool ok = value != nullptr;
        if (arg == "--port") {
            ok = ok && ParseNumber(*value, 1, 65535, command.options.port);
            if (!ok)
                error = "--port needs a port number from 1 to 65535";
        } else if (arg == "--bots") {
            ok = ok && ParseNumber(*value, 0, PartnerOptions::kMaxBots, command.options.bots);
            if (!ok)
                error = "--bots needs a number from 0 to " + std::to_string(PartnerOptions::kMaxBots);
        } else if (arg == "--notice") {
            ok = ok && net::TypeConvert::GetBytes(std::string_view(*value)).size() <=
                           net::MessageBuilder::kMaxShortTextBytes;
            if (ok)
                command.options.notice = *value;
            else
                error = "--notice needs a text of at most " +
                        std::to_string(net::MessageBuilder::kMaxShortTextBytes / 2) + " UTF-16 units";
        } else if (arg == "--notice-delay") {
            ok = ok && ParseSeconds(*value, 0, kMostSeconds, command.options.noticeDelay);
            if (!ok)
                error = "--notice-delay needs seconds from 0 to 86400";
        } else if (arg == "--packet-interval") {
            ok =
                ok && ParseSeconds(*value, kShortestInterval, kMostSeconds, command.options.packets.interval);
            if (!ok)
                error = "--packet-interval needs seconds from 1 to 86400";
        } else if (arg == "--packets") {
            ok = ok && ParseNumber(*value, 1, PacketOptions::kMaxPackets, command.options.packets.packets);
            if (!ok)
                error = "--packets needs a number from 1 to " + std::to_string(PacketOptions::kMaxPackets);
        } else if (arg == "--host") {
            ok = ok && !value->empty();
            if (ok)
                command.options.host = *value;
            else
                error = "--host needs an address";
        } else {
            error = "unknown option " + arg;
            ok = false;
        }
        if (!ok)
            return std::nullopt;
        ++i;
    }
    return command;
}

}  // namespace partnerserver
