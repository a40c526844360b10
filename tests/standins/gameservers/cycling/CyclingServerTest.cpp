// The stand-in cycling room server, spoken to with the cycling client's own messages and decoder.

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "net/MessageBuilder.h"
#include "standins/gameservers/cycling/CyclingCommandLine.h"
#include "tests/standins/gameservers/cycling/CyclingServerFixture.h"

namespace cyclingtests {
namespace {

// Checks a running cycling room server from the outside: riders connect over loopback, send the
// client's requests, and the decoded replies are compared with what the room rules demand. The
// server tests first call Start, because a rider connects to the port of the running server, and
// then build up rooms through Create and Join. Delays that belong to the game are crossed by
// moving the test's clock, while short real waits give the server's own threads time to act. The
// last test needs no server: it feeds argument lists to the command line parser and checks the
// options or the error text.
class CyclingServerTest : public CyclingServerFixture {};

TEST_F(CyclingServerTest, ARoomIsMadeListedAndItsMembersInSeatOrderWithTheHostFirst) {
    Start({.bots = 2});
    auto host = Rider(7, "小明");
    const std::int32_t id = Create(*host);
    const auto rooms = Rooms(*host);
    ASSERT_EQ(rooms.size(), 1u);
    EXPECT_EQ(rooms[0].roomid, id);
    EXPECT_EQ(rooms[0].roomname, "周末骑行");
    EXPECT_EQ(rooms[0].status, 0);
    EXPECT_EQ(rooms[0].targetvalue, 600);
    EXPECT_EQ(rooms[0].sceneid, 2);
    // The host and the two simulated riders of the Start options: 1 + 2 = 3 people.
    EXPECT_EQ(rooms[0].roomPeoples, 3);
    EXPECT_EQ(rooms[0].roomMaxPeoples, 8);
    const auto members = Members(*host);
    ASSERT_EQ(members.size(), 3u);
    EXPECT_EQ(members[0].userid, 7);
    EXPECT_EQ(members[0].index, 0);
    EXPECT_EQ(members[1].userid, 900001);
    EXPECT_EQ(members[1].index, 1);
    EXPECT_EQ(members[2].userid, 900002);
    // The list carries the members' names joined by commas in seat order. The simulated riders'
    // names are taken from the member list, so the test holds whatever they are called.
    EXPECT_EQ(rooms[0].roomplaynames, "小明," + members[1].username + "," + members[2].username);
}

TEST_F(CyclingServerTest, ACreateRequestOutsideTheRulesIsRefused) {
    Start();
    struct Case {
        const char* what;
        net::Bytes request;
    };
    // One unit more than the 32 that the last request of this test gets through with.
    const std::string longName(33, 'a');
    // Each row breaks a single rule and keeps its other values acceptable, so a refusal can only
    // come from the value that the row names.
    const std::vector<Case> cases = {
        {"empty name", CCRequests::CreateRoom("", 0, 600, 0, 8)},
        {"name of 33 units", CCRequests::CreateRoom(longName, 0, 600, 0, 8)},
        {"mode 2", CCRequests::CreateRoom("a", 2, 600, 0, 8)},
        {"scene 3", CCRequests::CreateRoom("a", 0, 600, 3, 8)},
        {"scene -1", CCRequests::CreateRoom("a", 0, 600, -1, 8)},
        {"target 0", CCRequests::CreateRoom("a", 1, 0, 0, 8)},
        {"no seat", CCRequests::CreateRoom("a", 0, 600, 0, 0)},
        {"nine seats", CCRequests::CreateRoom("a", 0, 600, 0, 9)},
    };
    // One rider can try all the rows, since a refused request leaves it without a room.
    auto rider = Rider(7);
    for (const Case& c : cases) {
        ASSERT_TRUE(rider->Send(c.request));
        const auto reply = rider->NextOf<received::CreateRoom>();
        ASSERT_TRUE(reply) << c.what;
        EXPECT_EQ(reply->result, C::EPT_CREATEROOM_FAIL) << c.what;
    }
    // This request has nothing wrong in its values; it is refused because the peer never sent
    // Connect and so has no identity.
    auto stranger = Unnamed();
    ASSERT_TRUE(stranger->Send(CCRequests::CreateRoom("a", 0, 600, 0, 8)));
    const auto refused = stranger->NextOf<received::CreateRoom>();
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->result, C::EPT_CREATEROOM_FAIL);
    // 32 units (a character outside the basic plane takes two) are allowed.
    ASSERT_TRUE(rider->Send(CCRequests::CreateRoom(std::string(30, 'a') + "\U0001F6B4", 0, 600, 0, 8)));
    // In UTF-8 this name takes 30 + 4 = 34 bytes, so a limit counted in bytes instead of UTF-16
    // units would refuse it.
    EXPECT_EQ(rider->NextOf<received::CreateRoom>()->result, C::EPT_CREATEROOM_SUCCESS);
    // Exactly one room is listed, which also shows that the nine refused requests left none
    // behind.
    EXPECT_TRUE(Rooms(*rider).size() == 1);
}

TEST_F(CyclingServerTest, AJoinIsAnnouncedToTheRoomOrRefusedForItsReason) {
    Start({.rooms = 4});
    // The rider is a temporary that is gone after this statement; it joins nothing, so the list
    // shows the standing rooms as the server set them up.
    const auto standing = Rooms(*Rider(1));
    ASSERT_EQ(standing.size(), 4u);
    EXPECT_EQ(standing[0].roomPeoples, 8);  // full
    EXPECT_NE(standing[1].status, 0);       // racing
    EXPECT_NE(standing[2].status, 0);
    EXPECT_EQ(standing[3].status, 0);

    auto host = Rider(7, "小明");
    const std::int32_t id = Create(*host);
    auto stranger = Unnamed();
    // The room exists and has free seats, as the later join shows; only the missing identity
    // stands in the way.
    EXPECT_EQ(Join(*stranger, id), C::EPT_INROOM_FAIL);
    auto rider = Rider(8, "阿花");
    EXPECT_EQ(Join(*rider, 999), C::EPT_INROOM_FAIL_NOTEXIST);
    EXPECT_EQ(Join(*rider, standing[0].roomid), C::EPT_INROOM_FAIL_FULL);
    EXPECT_EQ(Join(*rider, standing[1].roomid), C::EPT_INROOM_FAIL_START);

    // Sent by hand because Join hands back only the result, and here the whole reply matters.
    ASSERT_TRUE(rider->Send(CCRequests::InRoom(id)));
    const auto joined = rider->NextOf<received::InRoom>();
    ASSERT_TRUE(joined);
    EXPECT_EQ(joined->result, C::EPT_INROOM_SUCCESS);
    EXPECT_EQ(joined->userid, 8);
    EXPECT_EQ(joined->index, 1);
    EXPECT_EQ(joined->room.roomid, id);
    EXPECT_EQ(joined->room.sceneid, 2);
    // The same message tells the members already seated; the user id in it says who came in.
    const auto seen = host->NextOf<received::InRoom>();
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->userid, 8);
    // Joining the room one is in already is refused.
    EXPECT_EQ(Join(*rider, id), C::EPT_INROOM_FAIL);
}

TEST_F(CyclingServerTest, TheHostPassesOnWhenItLeavesAndOnlyTheHostStartsAWaitingRoom) {
    Start();
    auto host = Rider(7, "小明");
    auto second = Rider(8, "阿花");
    const std::int32_t id = Create(*host);
    ASSERT_EQ(Join(*second, id), C::EPT_INROOM_SUCCESS);
    ASSERT_TRUE(second->Send(CCRequests::RoomStart(id)));
    // A member that is not the host gets the refusal, although the room is waiting and the id is
    // right.
    EXPECT_EQ(second->NextOf<received::RoomPlayerStart>()->result, C::EPT_ROOMPLAYERSTART_FAIL);

    ASSERT_TRUE(host->Send(CCRequests::OutRoom()));
    const auto left = second->NextOf<received::OutRoom>();
    ASSERT_TRUE(left);
    EXPECT_EQ(left->result, C::EPT_OUTROOM_SUCCESS);
    EXPECT_EQ(left->userid, 7);
    EXPECT_EQ(host->NextOf<received::OutRoom>()->userid, 7);
    ASSERT_TRUE(host->Send(CCRequests::OutRoom()));
    // The first leave took the rider out of its room, so a second one has nothing to leave.
    EXPECT_EQ(host->NextOf<received::OutRoom>()->result, C::EPT_OUTROOM_FAIL);
    const auto members = Members(*second);
    ASSERT_EQ(members.size(), 1u);
    EXPECT_EQ(members[0].userid, 8);
    // Seats close up after a leave: rider 8 moves from index 1 to 0, and the first seat makes it
    // the host.
    EXPECT_EQ(members[0].index, 0);

    // A newcomer sits after the new host.
    ASSERT_EQ(Join(*host, id), C::EPT_INROOM_SUCCESS);
    EXPECT_EQ(Members(*host).back().userid, 7);
    // The sender is a host, but not of the room it names, so being a host somewhere is not enough.
    ASSERT_TRUE(second->Send(CCRequests::RoomStart(id + 1)));
    EXPECT_EQ(second->NextOf<received::RoomPlayerStart>()->result, C::EPT_ROOMPLAYERSTART_FAIL);
    ASSERT_TRUE(second->Send(CCRequests::RoomStart(id)));
    EXPECT_EQ(second->NextOf<received::RoomPlayerStart>()->result, C::EPT_ROOMPLAYERSTART_SUCCESS);
    EXPECT_EQ(host->NextOf<received::RoomPlayerStart>()->result, C::EPT_ROOMPLAYERSTART_SUCCESS);
    EXPECT_NE(Rooms(*host)[0].status, 0);
    for (const auto& member : Members(*host)) EXPECT_EQ(member.status, 1010);
    // A racing room starts no more.
    ASSERT_TRUE(second->Send(CCRequests::RoomStart(id)));
    EXPECT_EQ(second->NextOf<received::RoomPlayerStart>()->result, C::EPT_ROOMPLAYERSTART_FAIL);
}

TEST_F(CyclingServerTest, ADroppedConnectionLeavesItsRoomAndARoomWithoutPeopleCloses) {
    Start({.bots = 3});
    auto host = Rider(7);
    auto second = Rider(8);
    const std::int32_t id = Create(*host);
    ASSERT_EQ(Join(*second, id), C::EPT_INROOM_SUCCESS);
    // No OutRoom is sent before the close, and the room hears of it as a Disconnect instead.
    second->Close();
    const auto gone = host->NextOf<received::Disconnect>();
    ASSERT_TRUE(gone);
    EXPECT_EQ(gone->userid, 8);
    // Two people and three simulated riders made five; the dropped one leaves four.
    EXPECT_EQ(Rooms(*host)[0].roomPeoples, 4);
    // The simulated riders alone keep no room.
    ASSERT_TRUE(host->Send(CCRequests::Disconnect()));
    auto watcher = Rider(9);
    // The watcher gets no message when the room closes, so it asks again, up to 100 times with 10
    // ms between.
    for (int i = 0; i < 100 && !Rooms(*watcher).empty(); ++i) std::this_thread::sleep_for(10ms);
    EXPECT_TRUE(Rooms(*watcher).empty());
}

TEST_F(CyclingServerTest, ASimulatedHostStartsItsRoomTenSecondsAfterAPersonJoined) {
    Start({.rooms = 6});
    auto rider = Rider(8);
    const auto rooms = Rooms(*rider);
    ASSERT_EQ(rooms.size(), 6u);
    // The first three standing rooms are full or racing; the fourth is the first that still waits.
    const std::int32_t waiting = rooms[3].roomid;
    ASSERT_EQ(Join(*rider, waiting), C::EPT_INROOM_SUCCESS);
    const auto members = Members(*rider);
    ASSERT_GE(members.size(), 2u);
    EXPECT_GE(members[0].userid, 900001);  // the simulated host keeps the first seat
    EXPECT_EQ(members.back().userid, 8);
    clock.Advance(9s);
    // The 300 ms are real time, in which the server could send an early start; on the test's clock
    // only 9 of the 10 seconds have passed.
    EXPECT_FALSE(rider->NextOf<received::RoomPlayerStart>(300ms));
    clock.Advance(1s);
    const auto started = rider->NextOf<received::RoomPlayerStart>();
    ASSERT_TRUE(started);
    EXPECT_EQ(started->result, C::EPT_ROOMPLAYERSTART_SUCCESS);
    // When the person leaves, the room waits for the next one.
    ASSERT_TRUE(rider->Send(CCRequests::OutRoom()));
    // The list is polled because the room's return to waiting may come a little after the leave
    // was sent.
    for (int i = 0; i < 100 && Rooms(*rider)[3].status != 0; ++i) std::this_thread::sleep_for(10ms);
    EXPECT_EQ(Rooms(*rider)[3].status, 0);
}

TEST_F(CyclingServerTest, AListSliceASearchAndTheReadyMark) {
    Start({.rooms = 6});
    auto rider = Rider(8);
    const auto all = Rooms(*rider);
    const auto slice = Rooms(*rider, 2, 3);
    ASSERT_EQ(slice.size(), 3u);
    EXPECT_EQ(slice[0].roomid, all[2].roomid);
    // A slice that runs past the end is cut short: from index 5 of six rooms only one is left,
    // though ten were asked for.
    EXPECT_EQ(Rooms(*rider, 5, 10).size(), 1u);
    ASSERT_TRUE(rider->Send(CCRequests::SearchRoom("骑行")));
    const auto found = rider->NextOf<received::RoomList>();
    ASSERT_TRUE(found);
    // The search matches a part of the name: the two characters sought are the end of the one
    // found.
    ASSERT_EQ(found->rooms.size(), 1u);
    EXPECT_EQ(found->rooms[0].roomname, "周末骑行");

    ASSERT_TRUE(rider->Send(CCRequests::RoomReady()));
    // Outside a room there is nothing to be ready for, so the mark is refused until the join
    // below.
    EXPECT_EQ(rider->NextOf<received::RoomPlayerReady>()->result, C::EPT_ROOMPLAYERREADY_FAIL);
    ASSERT_EQ(Join(*rider, all[3].roomid), C::EPT_INROOM_SUCCESS);
    ASSERT_TRUE(rider->Send(CCRequests::RoomReady()));
    const auto ready = rider->NextOf<received::RoomPlayerReady>();
    ASSERT_TRUE(ready);
    EXPECT_EQ(ready->result, C::EPT_ROOMPLAYERREADY_SUCCESS);
    EXPECT_EQ(ready->userid, 8);
}

TEST_F(CyclingServerTest, RaceMessagesAndUnknownCodesKeepTheStreamInStep) {
    Start();
    auto rider = Rider(8);
    // The rider is in no room, so these messages have no race to act on, but the server must still
    // consume their bodies whole. A byte too few or too many would garble what follows, and the
    // room list below would not be answered.
    ASSERT_TRUE(rider->Send(CCRequests::GameData({1, 2, 3}, {}, 1, 0.5f, 3)));
    ASSERT_TRUE(rider->Send(CCRequests::GameOver(600)));
    ASSERT_TRUE(rider->Send(net::MessageBuilder(4242).Take()));
    EXPECT_TRUE(Rooms(*rider).empty());
    // A broken text loses the framing: the server ends the connection.
    ASSERT_TRUE(rider->Send(net::MessageBuilder(1003).Int(3).Take()));
    EXPECT_FALSE(rider->Next(2s));
}

TEST(CyclingCommandLineTest, OptionsAndTheirBounds) {
    std::string error;
    const auto parsed = cyclingserver::ParseCyclingCommandLine(
        {"--port", "26000", "--bots", "3", "--rooms", "6", "--bot-speed", "25"}, error);
    ASSERT_TRUE(parsed) << error;
    EXPECT_EQ(parsed->options.port, 26000);
    EXPECT_EQ(parsed->options.simulation.bots, 3);
    EXPECT_EQ(parsed->options.simulation.rooms, 6);
    EXPECT_FLOAT_EQ(parsed->options.simulation.botSpeedKmh, 25);
    const auto defaults = cyclingserver::ParseCyclingCommandLine({}, error);
    ASSERT_TRUE(defaults);
    EXPECT_EQ(defaults->options.port, 25023);
    EXPECT_EQ(defaults->options.host, "127.0.0.1");
    EXPECT_FLOAT_EQ(defaults->options.simulation.botSpeedKmh, 20);
    // Help comes back as a parsed result with a flag set, not as an error.
    EXPECT_TRUE(cyclingserver::ParseCyclingCommandLine({"--help"}, error)->help);
    struct Refused {
        std::vector<std::string> args;
        const char* error;
    };
    // The numbers lie just outside the bounds, and an option without its value gets the same text
    // as one out of range. Seven simulated riders and the person make up the eight seats that a
    // room can have.
    const std::vector<Refused> cases = {
        {{"--bots", "8"}, "--bots needs a number from 0 to 7"},
        {{"--rooms", "-1"}, "--rooms needs a number from 0 to 100"},
        {{"--rooms", "101"}, "--rooms needs a number from 0 to 100"},
        {{"--bot-speed", "0"}, "--bot-speed needs a number from 1 to 60"},
        {{"--bot-speed", "61"}, "--bot-speed needs a number from 1 to 60"},
        {{"--bot-speed"}, "--bot-speed needs a number from 1 to 60"},
        {{"--port", "0"}, "--port needs a port number from 1 to 65535"},
        {{"--what"}, "unknown option --what"},
    };
    for (const Refused& c : cases) {
        EXPECT_FALSE(cyclingserver::ParseCyclingCommandLine(c.args, error)) << c.args[0];
        EXPECT_EQ(error, c.error);
    }
}

}  // namespace
}  // namespace cyclingtests
