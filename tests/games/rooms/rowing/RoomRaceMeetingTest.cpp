// Two rowers meet in a room of the stand-in room-race server: the client of the engine loop and a
// second participant that speaks the protocol on the test's thread.

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "games/rooms/common/RoomRaceRequests.h"
#include "standins/gameservers/roomrace/RoomRaceServer.h"
#include "tests/games/rooms/rowing/RoomRaceClientFixture.h"
#include "tests/support/gameserver/RoomRacePeer.h"

namespace rowingrooms::testing {
namespace {

using C = BJSSTProtocolCommand;
using Player = BJSSTClientData::BJSSTRoomPlayer;
using rooms::RoomRaceRequests;
namespace received = rooms::received;

constexpr std::int32_t kPeerId = 8;

class RoomRaceMeetingTest : public RoomRaceClientTest {
protected:
    // Port 0 lets the system pick a free port; the tests ask the running server for the real one.
    void SetUp() override {
        RoomRaceClientTest::SetUp();
        StartServer(0);
    }
    // The base class is torn down while the server still runs; the server goes after it.
    void TearDown() override {
        RoomRaceClientTest::TearDown();
        roomServer.reset();
    }

    // Also used to bring a server back on a known port. The assignment destroys any earlier server
    // before the new one starts. A failed ASSERT leaves only this function, so the caller carries
    // on.
    void StartServer(int port) {
        roomraceserver::RoomRaceOptions options;
        options.port = port;
        // Lines can arrive while the test is reading them, hence the lock here and in
        // ServerLogged. The callback holds this, so the fixture's log and mutex must outlive the
        // server.
        options.log = [this](const std::string& line) {
            std::lock_guard lock(serverLogMutex);
            serverLog.push_back(line);
        };
        roomServer = std::make_unique<roomraceserver::RoomRaceServer>(std::move(options));
        ASSERT_TRUE(roomServer->Start());
    }
    // Finds the part anywhere in a line. The log is not cleared when a server is restarted, so
    // lines of the earlier one count as well.
    bool ServerLogged(const std::string& part) {
        std::lock_guard lock(serverLogMutex);
        for (const auto& line : serverLog)
            if (line.find(part) != std::string::npos)
                return true;
        return false;
    }

    // A connection that does not come up is a non-fatal failure, and the client is returned all
    // the same.
    BJSSTClient& ConnectedToServer() {
        BJSSTClient& client = MakeClient(roomServer->port());
        EXPECT_TRUE(StepUntil([&] { return client.connected(); }));
        return client;
    }

    // The second rower, logged in.
    static std::unique_ptr<engine::testing::RoomRacePeer> Rower(int port, std::int32_t userid,
                                                                const char* name) {
        auto rower = std::make_unique<engine::testing::RoomRacePeer>();
        EXPECT_TRUE(rower->Connect(port));
        // The login is sent without waiting for an answer, so a test can send its first request
        // straight after it.
        rower->Send(RoomRaceRequests::Connect(userid, name, true, 0));
        return rower;
    }

    // The client's own room, made through the create panel; its id.
    std::int32_t MakeRoom(BJSSTClient& client, std::int32_t maxPeople) {
        auto& panel = Show<BJSSTCreateRoomControl>("CreateRoom");
        // The client fills its room record from these globals and not from the server's reply, so
        // they must match the mode 0 and target 500 sent below.
        BJSSTGlobal::targetMode = BJSSTGlobal::TargetMode::Distance;
        BJSSTGlobal::targetValue = 500;
        client.SendCreateRoomMsg(0, 500, 0, maxPeople);
        // The panel's flag is the sign that the reply has been applied; the room id read before
        // that would be an old one.
        EXPECT_TRUE(StepUntil([&] { return panel.toRoom; }));
        return BJSSTGlobal::myRoomInfo.roomid;
    }

    std::mutex serverLogMutex;
    std::vector<std::string> serverLog;
    // Last, so that it stops before the log it writes to goes.
    std::unique_ptr<roomraceserver::RoomRaceServer> roomServer;
};

// Null when the user is not listed. The pointer goes stale once the list changes, so the waits
// below look the record up again in every frame instead of keeping it.
const Player* Listed(std::int32_t userid) {
    for (const auto& member : BJSSTClient::roomplayerList)
        if (member.userid == userid)
            return &member;
    return nullptr;
}

TEST_F(RoomRaceMeetingTest, TwoRowersMeetStartRaceSeeEachOtherAndOneLeaves) {
    BJSSTClient& client = ConnectedToServer();
    auto& hall = Show<BJSSTHallControl>("Hall");
    auto& room = Show<BJSSTRoomControl>("Room");
    // Making the room puts the user in it as owner on seat 0, which is why the list shows one
    // person and the second rower gets seat 1.
    const std::int32_t roomid = MakeRoom(client, 6);
    ASSERT_GT(roomid, 0);

    // The second rower finds the room in the list and joins it.
    auto rower = Rower(roomServer->port(), kPeerId, "小红");
    rower->Send(RoomRaceRequests::RoomList());
    const auto list = rower->NextOf<received::RoomList>();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->rooms.size(), 1u);
    EXPECT_EQ(list->rooms[0].roomid, roomid);
    EXPECT_EQ(list->rooms[0].roomPeoples, 1);
    EXPECT_EQ(list->rooms[0].targetvalue, 500);
    rower->Send(RoomRaceRequests::InRoom(roomid));
    const auto joined = rower->NextOf<received::InRoom>();
    ASSERT_TRUE(joined);
    EXPECT_EQ(joined->result, C::EPT_INROOM_SUCCESS);
    EXPECT_EQ(joined->member.index, 1);

    // The client learns of the join, and its member list shows both seats and statuses.
    EXPECT_TRUE(StepUntil([&] { return Listed(kPeerId) != nullptr; }));
    EXPECT_TRUE(room.refresh);
    // The join notice brings no name, so the client has to ask for the member list before the name
    // can be checked.
    client.SendRoomPlayerMsg();
    ASSERT_TRUE(StepUntil([&] { return Listed(kOwnId) != nullptr && Listed(kPeerId)->username == "小红"; }));
    EXPECT_EQ(Listed(kOwnId)->index, 0);
    EXPECT_EQ(Listed(kPeerId)->index, 1);
    EXPECT_EQ(Listed(kPeerId)->model, 1);
    // Statuses are compared by size: up to this value the member is still in the room, above
    // EPT_GAMESTART it is racing.
    EXPECT_LE(Listed(kPeerId)->status, C::EPT_ROOMPLAYERSTART);

    // Only the owner starts; the start reaches both.
    rower->Send(RoomRaceRequests::RoomStart(roomid));
    // The refusal is read before the owner starts the race, so the next start answer the rower
    // reads is the successful one.
    EXPECT_EQ(rower->NextOf<received::RoomPlayerStart>()->result, C::EPT_ROOMPLAYERSTART_FAIL);
    client.SendRoomStartMsg(roomid);
    EXPECT_TRUE(StepUntil([&] { return room.startGame; }));
    EXPECT_EQ(rower->NextOf<received::RoomPlayerStart>()->result, C::EPT_ROOMPLAYERSTART_SUCCESS);

    // In the race scene both ask for the start states, then relay their boats.
    client.SendGetRoomPlayerDataMsg(roomid);
    // The wait length comes with the start states, so a value above 0 shows that the reply has
    // been applied.
    ASSERT_TRUE(StepUntil([] { return BJSSTGlobal::waitlength > 0; }));
    // Position, rotation, animation, distance and race seconds. No user id is passed; the relayed
    // message the rower reads has id and name with it.
    client.SendGameDataMsg({0, 0, 12}, {0, 0, 0, 1}, 2, 12, 1.5f);
    const auto seen = rower->NextOf<received::GameData>();
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->member.userid, kOwnId);
    EXPECT_EQ(seen->member.username, "小明");
    EXPECT_GT(seen->member.status, C::EPT_GAMESTART);
    EXPECT_EQ(seen->member.distance, 12.0f);
    // This request names no sender either, yet the client must find the boat under the second
    // rower's id.
    rower->Send(RoomRaceRequests::GameData({3, 0, 20}, {0, 0, 0, 1}, 3, 20, 2));
    ASSERT_TRUE(StepUntil([&] { return Listed(kPeerId)->status > C::EPT_GAMESTART; }));
    EXPECT_EQ(Listed(kPeerId)->distance, 20.0f);
    EXPECT_EQ(Listed(kPeerId)->position.x, 3.0f);

    // A bullet comment and a like reach the race.
    auto& barrage = Show<BJSSTBarrageCreate>("Barrage");
    auto& stage = Show<BJSSTStageDRControl>("Stage");
    rower->Send(RoomRaceRequests::Barrage("加油"));
    rower->Send(RoomRaceRequests::Like(kOwnId, true));
    // The comment and the like are separate messages and may be applied in different frames, so
    // the wait is for both.
    EXPECT_TRUE(StepUntil([&] { return !barrage.pendingComments.empty() && !stage.pendingLikes.empty(); }));
    EXPECT_EQ(barrage.pendingComments.front(), "加油");
    EXPECT_EQ(stage.pendingLikes.front().likeid, kOwnId);

    // The second rower leaves during the race: its boat stays, finished.
    rower->Send(RoomRaceRequests::OutRoom());
    EXPECT_TRUE(StepUntil([&] { return Listed(kPeerId)->status == C::EPT_GAMEOVER2; }));
    EXPECT_EQ(Listed(kPeerId)->animation, 0);
    // The user made this room and never joined one from the hall, so the hall's flag stays down.
    EXPECT_FALSE(hall.toRoom);
}

TEST_F(RoomRaceMeetingTest, RefusedJoinsShowTheirTexts) {
    BJSSTClient& client = ConnectedToServer();
    auto& hall = Show<BJSSTHallControl>("Hall");
    auto owner = Rower(roomServer->port(), 20, "房主");
    // A room for one person is full with its owner alone, so no third rower is needed.
    owner->Send(RoomRaceRequests::CreateRoom(0, 500, 0, 1));
    const auto made = owner->NextOf<received::CreateRoom>();
    ASSERT_TRUE(made);
    ASSERT_EQ(made->result, C::EPT_CREATEROOM_SUCCESS);

    // Clears the old text, asks to join and steps until a new text appears. Without the clearing,
    // the wait would end at once on the previous refusal. The text is returned as a copy, which
    // the next clearing does not touch.
    auto refusedWith = [&](std::int32_t roomid) {
        hall.failMsg.clear();
        client.SendInRoomMsg(roomid);
        EXPECT_TRUE(StepUntil([&] { return !hall.failMsg.empty(); }));
        return hall.failMsg;
    };
    EXPECT_EQ(refusedWith(made->roomid), "该房间人数已满");
    EXPECT_EQ(refusedWith(999), "房间不存在");

    auto second = Rower(roomServer->port(), 21, "二号");
    // This room has space for six, so being full cannot be the reason for the refusal; only the
    // started race can.
    second->Send(RoomRaceRequests::CreateRoom(1, 10, 0, 6));
    const auto racing = second->NextOf<received::CreateRoom>();
    second->Send(RoomRaceRequests::RoomStart(racing->roomid));
    // The start is confirmed before the client asks to join, since requests on two connections
    // have no fixed order.
    ASSERT_EQ(second->NextOf<received::RoomPlayerStart>()->result, C::EPT_ROOMPLAYERSTART_SUCCESS);
    EXPECT_EQ(refusedWith(racing->roomid), "房间正在游戏中");

    // Joining the room the user is already in gets the general failure text.
    const std::int32_t own = MakeRoom(client, 6);
    EXPECT_EQ(refusedWith(own), "进入房间失败");
    EXPECT_FALSE(hall.toRoom);
}

TEST_F(RoomRaceMeetingTest, AJoinIsAcceptedAndTheRoomPanelOpens) {
    BJSSTClient& client = ConnectedToServer();
    auto& hall = Show<BJSSTHallControl>("Hall");
    auto owner = Rower(roomServer->port(), 20, "房主");
    owner->Send(RoomRaceRequests::CreateRoom(0, 500, 0, 6));
    const auto made = owner->NextOf<received::CreateRoom>();
    ASSERT_TRUE(made);
    client.SendInRoomMsg(made->roomid);
    EXPECT_TRUE(StepUntil([&] { return hall.toRoom; }));
    // The join is seen from both sides: the hall's flag at the client, and a notice with the
    // user's id at the owner.
    const auto notice = owner->NextOf<received::InRoom>();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->member.userid, kOwnId);
}

TEST_F(RoomRaceMeetingTest, AServerKilledMidRoomIsReconnectedToWhenItComesBack) {
    BJSSTClient& client = ConnectedToServer();
    const std::int32_t roomid = MakeRoom(client, 6);
    // Read before the server is destroyed, because the new one must listen on the same port for
    // the client to find it.
    const int port = roomServer->port();
    roomServer.reset();
    ASSERT_TRUE(StepUntil([&] { return !client.connected(); }));
    StartServer(port);
    // Nothing here tells the client to reconnect; it has to retry by itself, and ten seconds leave
    // time for that.
    ASSERT_TRUE(StepUntil([&] { return client.connected(); }, 10s));
    // The test sends no room id after the restart, so the client itself must report the last room
    // it remembers when it connects again.
    EXPECT_TRUE(StepUntil([&] { return ServerLogged("last room " + std::to_string(roomid)); }));
}

}  // namespace
}  // namespace rowingrooms::testing
