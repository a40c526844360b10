/*
 * Turns the program's arguments into PartnerOptions and supplies the usage text. The shared reader
 * gets the bot count and its limit directly, and a table of further options from here. Each table
 * entry pairs a flag with a function that checks and stores the value and with the message for a
 * bad one.
 */
#include "standins/gameservers/partner/PartnerCommandLine.h"

#include "net/MessageBuilder.h"
#include "net/TypeConvert.h"
#include "standins/gameservers/common/ServerCommandLine.h"

namespace partnerserver {
namespace {

// A day, 86400 seconds. The option messages below spell the number out, so change them together.
constexpr float kMostSeconds = 24 * 60 * 60;
// At an interval of 0 PartnerPackets::Advance would start a new batch on every call after the
// first.
constexpr float kShortestInterval = 1;

// The options of this server's own: the notice and the red packets.
std::vector<gameservers::ServerOption> PartnerOwnOptions(PartnerOptions& options) {
    using gameservers::ParseBounded;
    // The functions hold a reference to `options`, so the returned table must not outlive it.
    return {
        {"--notice",
         [&options](const std::string& value) {
             // The limit applies to the encoded bytes, not to the length of the argument. The
             // message halves it because a UTF-16 unit takes two bytes. A text that is too long is
             // refused before options.notice changes.
             if (net::TypeConvert::GetBytes(std::string_view(value)).size() >
                 net::MessageBuilder::kMaxShortTextBytes)
                 return false;
             options.notice = value;
             return true;
         },
         "--notice needs a text of at most " + std::to_string(net::MessageBuilder::kMaxShortTextBytes / 2) +
             " UTF-16 units"},
        {"--notice-delay",
         [&options](const std::string& value) {
             return ParseBounded(value, 0.0f, kMostSeconds, options.noticeDelay);
         },
         "--notice-delay needs seconds from 0 to 86400"},
        {"--packet-interval",
         [&options](const std::string& value) {
             return ParseBounded(value, kShortestInterval, kMostSeconds, options.packets.interval);
         },
         "--packet-interval needs seconds from 1 to 86400"},
        {"--packets",
         [&options](const std::string& value) {
             return ParseBounded(value, 1, PacketOptions::kMaxPackets, options.packets.packets);
         },
         "--packets needs a number from 1 to " + std::to_string(PacketOptions::kMaxPackets)},
    };
}

}  // namespace

// The limits and defaults here are plain text that nothing ties to the constants, so a new
// kMaxBots or kDefaultPort must be repeated by hand.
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
    // `command` outlives this call, which keeps the references in the option table valid. On
    // failure the partly filled command is dropped.
    if (!gameservers::ReadServerCommandLine(args, command, command.options.bots, PartnerOptions::kMaxBots,
                                            error, PartnerOwnOptions(command.options)))
        return std::nullopt;
    return command;
}

}  // namespace partnerserver
