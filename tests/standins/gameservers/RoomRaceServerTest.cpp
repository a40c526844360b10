// The stand-in room-race server, spoken to with the client's own messages and decoder.

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "games/rooms/common/ProtocolCommand.h"
#include "games/rooms/common/RoomRaceRequests.h"
#include "net/MessageBuilder.h"
#include "standins/gameservers/roomrace/RoomRaceServer.h"
#include "tests/support/gameserver/RoomRacePeer.h"

namespace {

using namespace std::chrono_literals;
using C = rooms::ProtocolCommand;
using engine::testing::RoomRacePeer;
using rooms::RoomRaceRequests;
namespace received = rooms::received;

// Runs a real server on loopback for each test and talks to it through peers, each with its own
// connection. The helpers wait for the server's answer before they return, except Rower, so the
// steps of different peers happen in the order in which the test writes them.
class RoomRaceServerTest : public ::testing::Test {
protected:
    void Start(int simulatedRowers = 0) {
        roomraceserver::RoomRaceOptions options;
        // Port 0 lets the system pick a free port; port() then tells the peers which one it was.
        options.port = 0;
        options.simulatedRowers = simulatedRowers;
        // The lock lets the server write a line while the test searches them in Logged.
        options.log = [this](const std::string& line) {
            std::lock_guard lock(logMutex);
            logLines.push_back(line);
        };
        server = std::make_unique<roomraceserver::RoomRaceServer>(std::move(options));
        ASSERT_TRUE(server->Start());
    }
    void SetUp() override { Start(); }

    // A rower that has connected and claimed its identity.
    std::unique_ptr<RoomRacePeer> Rower(std::int32_t userid, const char* name = "rower", bool woman = false) {
        // The helpers that return a value use EXPECT, as GoogleTest's ASSERT macros return without
        // one and fit only void functions.
        auto rower = std::make_unique<RoomRacePeer>();
        EXPECT_TRUE(rower->Connect(server->port()));
        // No answer is awaited. What the rower sends next travels on the same connection, so the
        // server reads it after this claim.
        rower->Send(RoomRaceRequests::Connect(userid, name, woman, 0));
        return rower;
    }
    // A room made by the rower; its id.
    static std::int32_t MakeRoom(RoomRacePeer& owner, std::int32_t mode = 0, std::int32_t target = 500,
                                 std::int32_t seats = 6) {
        owner.Send(RoomRaceRequests::CreateRoom(mode, target, 0, seats));
        // Waiting for the answer means that the room exists before another peer tries to enter it.
        // If none comes, the failure is recorded and 0 is returned instead of reading an empty
        // result.
        const auto made = owner.NextOf<received::CreateRoom>();
        EXPECT_TRUE(made && made->result == C::EPT_CREATEROOM_SUCCESS);
        return made ? made->roomid : 0;
    }
    static void Join(RoomRacePeer& rower, std::int32_t roomid) {
        rower.Send(RoomRaceRequests::InRoom(roomid));
        // This reads the joiner's own copy of the notice. The copies sent to the other members
        // stay with their peers until a test reads them or looks past them for another type.
        const auto joined = rower.NextOf<received::InRoom>();
        EXPECT_TRUE(joined && joined->result == C::EPT_INROOM_SUCCESS);
    }
    // Takes the sender's own answer only; the other members' copies are left for the test to read.
    static void StartRace(RoomRacePeer& owner, std::int32_t roomid) {
        owner.Send(RoomRaceRequests::RoomStart(roomid));
        const auto started = owner.NextOf<received::RoomPlayerStart>();
        EXPECT_TRUE(started && started->result == C::EPT_ROOMPLAYERSTART_SUCCESS);
    }
    bool Logged(const std::string& part) {
        std::lock_guard lock(logMutex);
        for (const auto& line : logLines)
            if (line.find(part) != std::string::npos)
                return true;
        return false;
    }

    std::mutex logMutex;
    std::vector<std::string> logLines;
    // Last, so that it stops before the log it writes to goes.
    std::unique_ptr<roomraceserver::RoomRaceServer> server;
};

TEST_F(RoomRaceServerTest, ARoomIsMadeWithItsModeTargetAndSeatsAndListed) {
    auto owner = Rower(1);
    // Mode 1, target 10 and 4 seats all differ from MakeRoom's defaults and from each other, so a
    // default or a swapped field would show in the list.
    const std::int32_t roomid = MakeRoom(*owner, 1, 10, 4);
    owner->Send(RoomRaceRequests::RoomList());
    const auto list = owner->NextOf<received::RoomList>();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->rooms.size(), 1u);
    const auto& room = list->rooms[0];
    EXPECT_EQ(room.roomid, roomid);
    EXPECT_EQ(room.mode, 1);
    EXPECT_EQ(room.targetvalue, 10);
    // The maker sits in the room without a Join, so one person is counted.
    EXPECT_EQ(room.roomPeoples, 1);
    EXPECT_EQ(room.roomMaxPeoples, 4);
    EXPECT_EQ(room.status, 0);
}

TEST_F(RoomRaceServerTest, RoomsAreRefusedToStrangersAndForImpossibleSettings) {
    RoomRacePeer stranger;
    ASSERT_TRUE(stranger.Connect(server->port()));
    // These are the settings that MakeRoom gets accepted by default. The stranger never sent
    // Connect, so the missing identity is what the refusal rests on.
    stranger.Send(RoomRaceRequests::CreateRoom(0, 500, 0, 6));
    EXPECT_EQ(stranger.NextOf<received::CreateRoom>()->result, C::EPT_CREATEROOM_FAIL);
    stranger.Send(RoomRaceRequests::InRoom(1));
    EXPECT_EQ(stranger.NextOf<received::InRoom>()->result, C::EPT_INROOM_FAIL);

    auto rower = Rower(1);
    // Starting from the accepted 0, 500, 0, 6, each request spoils one setting: mode 2, target 0,
    // then seven seats.
    for (const auto& request :
         {RoomRaceRequests::CreateRoom(2, 500, 0, 6), RoomRaceRequests::CreateRoom(0, 0, 0, 6),
          RoomRaceRequests::CreateRoom(0, 500, 0, 7)}) {
        rower->Send(request);
        EXPECT_EQ(rower->NextOf<received::CreateRoom>()->result, C::EPT_CREATEROOM_FAIL);
    }
}

TEST_F(RoomRaceServerTest, MembersGetTheLowestFreeSeatAndEveryoneHearsOfAJoin) {
    auto owner = Rower(1, "一");
    const std::int32_t roomid = MakeRoom(*owner);
    auto second = Rower(2, "二", true);
    Join(*second, roomid);
    // The owner already used up the answer to its own request in MakeRoom, which has another type,
    // so the first InRoom it finds is the one about the second rower.
    const auto notice = owner->NextOf<received::InRoom>();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->member.userid, 2);
    // Model 1 comes from the woman flag given to Rower, and seat 1 is the lowest free one because
    // the owner holds seat 0.
    EXPECT_EQ(notice->member.model, 1);
    EXPECT_EQ(notice->member.index, 1);

    owner->Send(RoomRaceRequests::RoomPlayerList());
    const auto members = owner->NextOf<received::RoomPlayerList>();
    ASSERT_TRUE(members);
    ASSERT_EQ(members->members.size(), 2u);
    // The list runs in seat order, and the names come back with their UTF-8 bytes unchanged.
    EXPECT_EQ(members->members[0].username, "一");
    EXPECT_EQ(members->members[1].username, "二");
    EXPECT_LE(members->members[1].status, C::EPT_ROOMPLAYERSTART);
}

TEST_F(RoomRaceServerTest, ALeaverIsToldToEveryoneAndTheNextPersonOwnsTheRoom) {
    auto owner = Rower(1);
    const std::int32_t roomid = MakeRoom(*owner);
    auto second = Rower(2);
    Join(*second, roomid);
    // The request names no room; the server knows where the sender sits. The owner still has the
    // notice of the join waiting, so NextOf has to pass over it to find the OutRoom.
    owner->Send(RoomRaceRequests::OutRoom());
    EXPECT_EQ(owner->NextOf<received::OutRoom>()->userid, 1);
    EXPECT_EQ(second->NextOf<received::OutRoom>()->userid, 1);
    // A second leave fails, since the owner is in no room by now.
    owner->Send(RoomRaceRequests::OutRoom());
    EXPECT_EQ(owner->NextOf<received::OutRoom>()->result, C::EPT_OUTROOM_FAIL);
    // The start succeeding for the second rower is how the test sees that the room has passed to
    // it.
    StartRace(*second, roomid);
}

TEST_F(RoomRaceServerTest, AMemberWhoseConnectionDropsLeavesAndTheLastOneClosesTheRoom) {
    auto owner = Rower(1);
    const std::int32_t roomid = MakeRoom(*owner);
    auto second = Rower(2);
    Join(*second, roomid);
    // The connection ends without an OutRoom, so the notice below must come from the server
    // noticing the drop.
    second->Close();
    EXPECT_EQ(owner->NextOf<received::OutRoom>()->userid, 2);
    // Nothing confirms this request, and the watcher uses another connection, so its first list
    // may still hold the room. That is why the list is polled below.
    owner->Send(RoomRaceRequests::Disconnect());
    auto watcher = Rower(3);
    // The room goes once nobody is left in it.
    for (int attempt = 0; attempt < 100; ++attempt) {
        watcher->Send(RoomRaceRequests::RoomList());
        if (watcher->NextOf<received::RoomList>()->rooms.empty())
            break;
        std::this_thread::sleep_for(10ms);
    }
    // The loop can also end by running out of tries, so the list is asked for once more and
    // checked.
    watcher->Send(RoomRaceRequests::RoomList());
    EXPECT_TRUE(watcher->NextOf<received::RoomList>()->rooms.empty());
}

TEST_F(RoomRaceServerTest, TheRaceRelaysBoatsToEveryMemberAndTellsEachFinish) {
    auto owner = Rower(1, "一");
    const std::int32_t roomid = MakeRoom(*owner);
    auto second = Rower(2, "二");
    Join(*second, roomid);
    StartRace(*owner, roomid);
    // The start is told to each member, not just to the owner who asked for it.
    EXPECT_EQ(second->NextOf<received::RoomPlayerStart>()->result, C::EPT_ROOMPLAYERSTART_SUCCESS);

    second->Send(RoomRaceRequests::GetRoomPlayerData(roomid));
    const auto states = second->NextOf<received::GetRoomPlayerData>();
    ASSERT_TRUE(states);
    EXPECT_GT(states->waitLength, 0.0f);
    ASSERT_EQ(states->members.size(), 2u);
    EXPECT_EQ(states->members[1].status, C::EPT_GAMESTART);
    EXPECT_EQ(states->members[1].position.x, 3.0f);  // the second lane

    owner->Send(RoomRaceRequests::GameData({0, 0, 40}, {0, 0, 0, 1}, 2, 40, 3));
    // The sender is in the loop too: its own boat comes back to it from the server.
    for (RoomRacePeer* member : {owner.get(), second.get()}) {
        const auto boat = member->NextOf<received::GameData>();
        ASSERT_TRUE(boat);
        EXPECT_EQ(boat->member.userid, 1);
        EXPECT_EQ(boat->member.status, 1011);
        EXPECT_EQ(boat->member.distance, 40.0f);
        // The clock starts only after the ready and go, so a boat sent right after the start
        // carries time 0.
        EXPECT_EQ(boat->member.sportstime, 0.0f);
    }

    // 500 is the room's default target, so this report is a finish.
    owner->Send(RoomRaceRequests::GameOver2({0, 0, 500}, {0, 0, 0, 1}, 0, 500, 30));
    // The second rower is still on its way, yet hears of the finish: here each one is told as it
    // happens, unlike the results of a time race.
    const auto finish = second->NextOf<received::GameOver2>();
    ASSERT_TRUE(finish);
    EXPECT_EQ(finish->member.userid, 1);
    EXPECT_EQ(finish->member.status, C::EPT_GAMEOVER2);
    EXPECT_EQ(finish->member.distance, 500.0f);
    EXPECT_EQ(finish->member.calorie, 30.0f);
}

TEST_F(RoomRaceServerTest, ATimeRacesResultsGoOutOnceEveryMemberHasEnded) {
    auto owner = Rower(1, "一");
    const std::int32_t roomid = MakeRoom(*owner, 1, 1);
    auto second = Rower(2, "二");
    Join(*second, roomid);
    StartRace(*owner, roomid);
    owner->Send(RoomRaceRequests::GameOver(60.5f, {0, 0, 300}, {0, 0, 0, 1}, 0, 300, 20));
    // Only one of two members has ended, so nothing may arrive. The short limit keeps this check
    // from taking the usual wait.
    EXPECT_FALSE(second->NextOf<received::GameOver>(200ms));
    second->Send(RoomRaceRequests::GameOver(60.0f, {3, 0, 280}, {0, 0, 0, 1}, 0, 280, 18));
    const auto results = second->NextOf<received::GameOver>();
    ASSERT_TRUE(results);
    // The result carries 60.5, the longer of the two times, and not the 60.0 of the report that
    // completed the race.
    EXPECT_EQ(results->gameTime, 60.5f);
    ASSERT_EQ(results->results.size(), 2u);
    // Entry 0 is the owner's with its 300 and entry 1 the second rower's with its 18, each kept
    // from its own report.
    EXPECT_EQ(results->results[0].distance, 300.0f);
    EXPECT_EQ(results->results[1].calorie, 18.0f);
    EXPECT_TRUE(owner->NextOf<received::GameOver>());
}

TEST_F(RoomRaceServerTest, CommentsAndLikesReachEveryMemberOfTheRoom) {
    auto owner = Rower(1);
    const std::int32_t roomid = MakeRoom(*owner);
    auto second = Rower(2);
    Join(*second, roomid);
    // The escaped bytes form one four-byte UTF-8 character, which must pass through the server
    // unchanged after the three-byte ones.
    second->Send(RoomRaceRequests::Barrage("加油\xF0\x9F\x98\x80"));
    // Sent without waiting for the comment to come back. One connection's messages are handled in
    // order, so each member can read the comment first and the like second.
    second->Send(RoomRaceRequests::Like(1, true));
    for (RoomRacePeer* member : {owner.get(), second.get()}) {
        const auto comment = member->NextOf<received::Barrage>();
        ASSERT_TRUE(comment);
        EXPECT_EQ(comment->writer.userid, 2);
        EXPECT_EQ(comment->writer.barrage, "加油\xF0\x9F\x98\x80");
        const auto like = member->NextOf<received::Like>();
        ASSERT_TRUE(like);
        EXPECT_EQ(like->likeid, 1);
        EXPECT_EQ(like->like, 1);
    }
}

TEST_F(RoomRaceServerTest, AnUnknownCommandIsSkippedAndABrokenOneEndsTheConnection) {
    auto rower = Rower(1);
    // This message has a code and no fields, so the next one begins right after it and the server
    // can go on reading.
    rower->Send(net::MessageBuilder(4242).Take());
    rower->Send(RoomRaceRequests::RoomList());
    EXPECT_TRUE(rower->NextOf<received::RoomList>());
    // The -2 stands where the text's length belongs. With no usable length the server cannot tell
    // where the next message begins, so it has to end the connection.
    rower->Send(net::MessageBuilder(C::EPT_BARRAGE).Int(-2).Take());
    EXPECT_FALSE(rower->Next(2s));
}

TEST_F(RoomRaceServerTest, SimulatedRowersSitInEveryNewRoomAndRowToTheFinish) {
    // SetUp has already started a server without simulated rowers; it is stopped before another
    // takes its place.
    server.reset();
    Start(2);
    auto rower = Rower(1);
    // A target of 3 keeps the race short enough to be rowed in the test.
    const std::int32_t roomid = MakeRoom(*rower, 0, 3);
    rower->Send(RoomRaceRequests::RoomPlayerList());
    const auto members = rower->NextOf<received::RoomPlayerList>();
    ASSERT_TRUE(members);
    ASSERT_EQ(members->members.size(), 3u);
    // Seat 1 holds a simulated rower. Its negative id cannot clash with the positive ids that the
    // people here use.
    EXPECT_LT(members->members[1].userid, 0);
    StartRace(*rower, roomid);
    rower->Send(RoomRaceRequests::GetRoomPlayerData(roomid));
    // The person's boat stays at 0. It is sent because the clock waits until every member races.
    rower->Send(RoomRaceRequests::GameData({0, 0, 0}, {0, 0, 0, 1}, 0, 0, 0));
    // Both rowers row once the clock starts (every member races, then the ready and go) and
    // finish the 3 m.
    std::vector<std::int32_t> finished;
    // Boats of the race arrive between the finishes and are passed over. The limit of 10 s applies
    // to each finish and leaves time for the ready and go.
    while (finished.size() < 2) {
        const auto finish = rower->NextOf<received::GameOver2>(10s);
        ASSERT_TRUE(finish);
        EXPECT_EQ(finish->member.distance, 3.0f);
        // Where the race scene's boats are after 3 m: two scene units to the metre.
        EXPECT_EQ(finish->member.position.z, 6.0f);
        EXPECT_GT(finish->member.sportstime, 0.0f);
        finished.push_back(finish->member.userid);
    }
    // Two different ids show that both simulated rowers finished, and not that one finish was told
    // twice.
    EXPECT_NE(finished[0], finished[1]);
}

}  // namespace
