/*
 * Checks how room-race arguments become server options: the defaults for an empty list, the given
 * values for a full one, and a refusal with an error text for each bad list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "standins/gameservers/roomrace/RoomRaceCommandLine.h"

namespace {

using roomraceserver::ParseRoomRaceCommandLine;

TEST(RoomRaceCommandLineTest, DefaultsToLoopbackOnTheProtocolsPort) {
    std::string error;
    const auto command = ParseRoomRaceCommandLine({}, error);
    ASSERT_TRUE(command);
    EXPECT_EQ(command->options.host, "127.0.0.1");
    EXPECT_EQ(command->options.port, 25005);
    EXPECT_EQ(command->options.simulatedRowers, 0);
}

TEST(RoomRaceCommandLineTest, ReadsItsOptions) {
    std::string error;
    const auto command =
        ParseRoomRaceCommandLine({"--port", "26000", "--bots", "3", "--host", "127.0.0.2"}, error);
    ASSERT_TRUE(command) << error;
    EXPECT_EQ(command->options.port, 26000);
    EXPECT_EQ(command->options.simulatedRowers, 3);
    EXPECT_EQ(command->options.host, "127.0.0.2");
}

TEST(RoomRaceCommandLineTest, RefusesBadOptions) {
    // Each list breaks one rule: a missing or empty value, a number out of range, or an unknown
    // name. "12ab" starts as a number, so the whole text has to be one.
    const std::vector<std::vector<std::string>> bad = {
        {"--port"},      {"--port", "0"},  {"--port", "70000"}, {"--port", "12ab"},
        {"--bots", "6"}, {"--bots", "-1"}, {"--host", ""},      {"--frobnicate"},
    };
    for (const auto& args : bad) {
        // A fresh string for each list, so that an earlier error cannot stand in for this one's.
        std::string error;
        EXPECT_FALSE(ParseRoomRaceCommandLine(args, error)) << args[0];
        EXPECT_FALSE(error.empty()) << args[0];
    }
}

}  // namespace
