/*
 * Runs tables of argument lists through the parser and compares either the values it returns or
 * the exact text of its refusal. The parser gets a set of defaults along with the list: they
 * supply what the list leaves out, the upper bound for --bots, and the extra number options that a
 * server adds for itself. The last test covers those extra options.
 */
#include "standins/gameservers/common/ServerCommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gameservers {
namespace {

// One bot by default, so that "--bots 0" shows as a value that was read. maxBots is the 7 that
// appears in the error texts below.
const ServerCommandLine kDefaults{.host = "127.0.0.1", .port = 25000, .bots = 1, .maxBots = 7};

// A row holds the arguments and the whole expected result, so options that were not given are
// checked to keep their defaults.
struct Accepted {
    std::vector<std::string> args;
    std::string host;
    int port;
    int bots;
    bool help;
};

TEST(ServerCommandLineTest, ReadsItsOptionsOverTheDefaults) {
    // Ports 1 and 65535 and bots 0 and 7 are the ends of their ranges and still accepted. Help
    // does not stop the reading: "-h --port 26001" gives both the help flag and the port.
    const std::vector<Accepted> cases = {
        {{}, "127.0.0.1", 25000, 1, false},
        {{"--port", "1"}, "127.0.0.1", 1, 1, false},
        {{"--port", "65535"}, "127.0.0.1", 65535, 1, false},
        {{"--bots", "0"}, "127.0.0.1", 25000, 0, false},
        {{"--bots", "7"}, "127.0.0.1", 25000, 7, false},
        {{"--host", "127.0.0.2", "--port", "26000", "--bots", "3"}, "127.0.0.2", 26000, 3, false},
        {{"--help"}, "127.0.0.1", 25000, 1, true},
        {{"-h", "--port", "26001"}, "127.0.0.1", 26001, 1, true},
    };
    for (const Accepted& c : cases) {
        std::string error;
        const auto command = ParseServerCommandLine(c.args, kDefaults, error);
        ASSERT_TRUE(command) << testing::PrintToString(c.args) << ": " << error;
        EXPECT_EQ(command->host, c.host) << testing::PrintToString(c.args);
        EXPECT_EQ(command->port, c.port) << testing::PrintToString(c.args);
        EXPECT_EQ(command->bots, c.bots) << testing::PrintToString(c.args);
        EXPECT_EQ(command->help, c.help) << testing::PrintToString(c.args);
    }
}

struct Refused {
    std::vector<std::string> args;
    std::string error;
};

TEST(ServerCommandLineTest, RefusesABadCommandLineWithItsReason) {
    // The neighbours of those ends, 0, 65536, -1 and 8, are refused. A missing value and a bad one
    // give the same text. A valid option ahead of an unknown one does not save the line, and a
    // bare "26000" counts as an unknown option.
    const std::vector<Refused> cases = {
        {{"--port"}, "--port needs a port number from 1 to 65535"},
        {{"--port", "0"}, "--port needs a port number from 1 to 65535"},
        {{"--port", "65536"}, "--port needs a port number from 1 to 65535"},
        {{"--port", "12ab"}, "--port needs a port number from 1 to 65535"},
        {{"--port", ""}, "--port needs a port number from 1 to 65535"},
        {{"--bots"}, "--bots needs a number from 0 to 7"},
        {{"--bots", "8"}, "--bots needs a number from 0 to 7"},
        {{"--bots", "-1"}, "--bots needs a number from 0 to 7"},
        {{"--host"}, "--host needs an address"},
        {{"--host", ""}, "--host needs an address"},
        {{"--port", "26000", "--frobnicate"}, "unknown option --frobnicate"},
        {{"26000"}, "unknown option 26000"},
    };
    for (const Refused& c : cases) {
        std::string error;
        EXPECT_FALSE(ParseServerCommandLine(c.args, kDefaults, error)) << testing::PrintToString(c.args);
        EXPECT_EQ(error, c.error) << testing::PrintToString(c.args);
    }
}

TEST(ServerCommandLineTest, ReadsAServersOwnNumberOptionsWithinTheirBounds) {
    // A copy, so that the extra options do not reach the tests that share kDefaults.
    ServerCommandLine defaults = kDefaults;
    // The order matters, as the checks below read the results by position: 0 is --rooms and 1 is
    // --pace.
    defaults.numbers = {{.name = "--rooms", .low = 0, .high = 100, .value = 4},
                        {.name = "--pace", .low = 1, .high = 60, .value = 20}};
    struct Case {
        std::vector<std::string> args;
        int rooms;  // -1: refused
        int pace;
        std::string error;
    };
    // Extra options mix with the common ones in any order. A shortened name such as "--room" is
    // not matched to "--rooms".
    const std::vector<Case> cases = {
        {{}, 4, 20, ""},
        {{"--rooms", "0", "--pace", "60"}, 0, 60, ""},
        {{"--pace", "7", "--bots", "2", "--rooms", "100"}, 100, 7, ""},
        {{"--rooms", "101"}, -1, 0, "--rooms needs a number from 0 to 100"},
        {{"--pace", "0"}, -1, 0, "--pace needs a number from 1 to 60"},
        {{"--pace", "2x"}, -1, 0, "--pace needs a number from 1 to 60"},
        {{"--pace"}, -1, 0, "--pace needs a number from 1 to 60"},
        {{"--room", "3"}, -1, 0, "unknown option --room"},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto command = ParseServerCommandLine(c.args, defaults, error);
        // A refused row has no command to look into, so its error is checked and the rest of the
        // loop is skipped.
        if (c.rooms < 0) {
            EXPECT_FALSE(command) << testing::PrintToString(c.args);
            EXPECT_EQ(error, c.error) << testing::PrintToString(c.args);
            continue;
        }
        ASSERT_TRUE(command) << testing::PrintToString(c.args) << ": " << error;
        // The results keep the order of the defaults, not of the arguments: in the third row
        // --rooms comes last and its 100 is still at position 0.
        EXPECT_EQ(command->numbers[0].value, c.rooms) << testing::PrintToString(c.args);
        EXPECT_EQ(command->numbers[1].value, c.pace) << testing::PrintToString(c.args);
    }
}

}  // namespace
}  // namespace gameservers
