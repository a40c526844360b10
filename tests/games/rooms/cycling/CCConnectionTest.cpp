/*
 * Checks how the cycling client opens, keeps, loses and ends its connection, seen from a scripted
 * server that reads the client's bytes. A typical test makes the client, steps a frame so that it
 * connects, reads the CONNECT, disturbs the connection and then looks at what arrives next.
 * Attempts and reads run in real time, so waits use StepUntil or timeouts, while the notice and
 * the test panel need a stepped frame to be drawn. The connection under test is held in the
 * fixture's peer, and tests that reconnect put the new one in its place.
 */
#include <algorithm>
#include <string>

#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/gui/GUI.h"
#include "net/HostSocket.h"
#include "tests/games/rooms/cycling/CCClientFixture.h"

namespace cyclingrooms::testing {
namespace {

// The client template aimed at the port, as the hall makes the client.
void AimClientTemplate(int port) {
    // The port is captured by value because the template runs later, when the hall loads. The
    // address is left at its default, which the first test relies on.
    engine::Templates::Replace(CCClient::kTemplate, [port](engine::Transform* parent) -> engine::GameObject& {
        engine::GameObject& object = engine::GameObject::Create(CCClient::kObjectName, parent);
        object.AddComponent<CCClient>().LocalPort = port;
        return object;
    });
}

// Enters the hall twice with another scene between. The same pointer and the absence of a second
// connection show that the second visit reuses the client.
TEST_F(CCClientTest, TheHallMakesTheClientOnceAndItOutlivesSceneLoads) {
    AimClientTemplate(server.port());
    engine::SceneManager::LoadScene(CCScenes::kHall);
    StepFrames(2);
    CCClient* client = CCClient::Instance.get();
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(client->gameObject().name(), "CCClient");
    EXPECT_EQ(client->ip, "127.0.0.1");  // the back-end host of the default settings
    peer = server.Accept();
    ASSERT_NE(peer, nullptr);
    ReadConnect(*peer);
    engine::SceneManager::LoadScene(CCScenes::kLoading);
    StepFrames(2);
    engine::SceneManager::LoadScene(CCScenes::kHall);
    StepFrames(2);
    EXPECT_EQ(CCClient::Instance.get(), client);
    // Proving that nothing connects means waiting for it, so the timeout is kept short.
    EXPECT_EQ(server.Accept(200ms), nullptr);
}

TEST_F(CCClientTest, TheDefaultPortIsTheCyclingServers) {
    engine::Templates::Instantiate(CCClient::kTemplate);
    // No frame is stepped, so the port is read as the template sets it.
    EXPECT_EQ(CCClient::Instance->LocalPort, 25023);
}

TEST_F(CCClientTest, TheNoticeShowsAfterTheFirstFailedAttemptAndAttemptsFollowEveryThreeSeconds) {
    // The port is remembered before the server stops, so that a new server can open on the same
    // one later and the client can find it without being told.
    const int port = server.port();
    server.Stop();
    // The notice is laid out from the screen size, so a fixed size makes its rectangle
    // predictable: 100 down from the top, and as wide and high as the screen.
    engine::Screen::SetResolution(1080, 1920);
    CCClient& client = MakeClient(port);
    Step();
    EXPECT_FALSE(NoticeShown());
    ASSERT_TRUE(StepUntil([&] { return client.socketCount() == 1; }, 10s));
    const auto first = std::chrono::steady_clock::now();
    // The notice is drawn by a frame, so one has to pass after the failed attempt before it can be
    // seen.
    Step();
    EXPECT_TRUE(NoticeShown());
    const auto& label =
        *std::find_if(engine::GUI::lastPass().begin(), engine::GUI::lastPass().end(),
                      [](const engine::GUIControl& c) { return c.text == CCClient::kNotice; });
    EXPECT_EQ(label.rect.x, 0.0f);
    EXPECT_EQ(label.rect.y, 100.0f);
    EXPECT_EQ(label.rect.width, 1080.0f);
    EXPECT_EQ(label.rect.height, 1920.0f);
    ASSERT_TRUE(StepUntil([&] { return client.socketCount() == 2; }, 10s));
    // Slightly under 3 seconds, because the clock was started when the test noticed the first
    // failure, a little after it happened.
    EXPECT_GE(std::chrono::steady_clock::now() - first, 2900ms);

    engine::testing::ScriptedServer back(port);
    auto again = back.Accept(10s);
    ASSERT_NE(again, nullptr);
    ReadConnect(*again);
    ASSERT_TRUE(StepUntil([&] { return client.connected(); }));
    Step();
    EXPECT_FALSE(NoticeShown());
}

// The server accepts the connection, but without a user there is nothing to announce: the client
// closes it and treats it like a failed attempt, with the same notice and retries.
TEST_F(CCClientTest, WithoutAUserNoConnectIsSentAndTheAttemptCountsAsFailed) {
    AppGlobal::userid = "";
    CCClient& client = MakeClient(server.port());
    Step();
    peer = server.Accept();
    ASSERT_NE(peer, nullptr);
    EXPECT_TRUE(peer->WaitForEnd());  // closed without a byte
    ASSERT_TRUE(StepUntil([&] { return client.socketCount() >= 1; }, 10s));
    Step();
    EXPECT_TRUE(NoticeShown());
    const auto& lines = log().lines();
    // The message is logged once, so a client waiting for a login does not fill the log.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const engine::LogLine& line) {
                                return line.text.find("no user id to connect with") != std::string::npos;
                            }),
              1);
    // Logged in now: the next attempt announces the user.
    AppGlobal::userid = "7";
    Step();
    // Attempts made before it are closed without a byte.
    while (auto again = server.Accept(10s)) {
        if (auto code = again->ReadInt(200ms)) {
            EXPECT_EQ(*code, C::EPT_CONNECT);
            return;
        }
    }
    ADD_FAILURE() << "no CONNECT after the login";
}

TEST_F(CCClientTest, DestroyingTheObjectSendsOneDisconnectAndTheHeartbeatStops) {
    CCClient& client = ConnectedClient();
    engine::Destroy(client.gameObject());
    Step();
    EXPECT_EQ(CCClient::Instance.get(), nullptr);
    // One code and then the end of the stream: the goodbye goes out before the socket closes.
    EXPECT_EQ(peer->ReadInt(), C::EPT_DISCONNECT);
    EXPECT_TRUE(peer->WaitForEnd());
}

// Ending has to be repeatable, because more than one path can lead to it. After the first call
// neither a second goodbye nor a heartbeat may reach the server, and no new attempt follows.
TEST_F(CCClientTest, EndingTwiceSendsOneDisconnectAndAHeartbeatAfterItNothing) {
    CCClient& client = ConnectedClient();
    client.EndClient();
    client.EndClient();
    client.SendHeartPacket();
    EXPECT_EQ(peer->ReadInt(), C::EPT_DISCONNECT);
    EXPECT_TRUE(peer->WaitForEnd());
    StepSeconds(1.5f);
    EXPECT_EQ(server.Accept(200ms), nullptr);
}

TEST_F(CCClientTest, TheHeartbeatAndTheTestPanelSendTheirMessages) {
    CCClient& client = ConnectedClient();
    client.SendHeartPacket();
    EXPECT_EQ(peer->ReadInt(), 999);
    client.test = true;
    // The panel's buttons exist once a frame has drawn them with test switched on, and a click
    // takes effect in the frame after it, hence a Step on both sides of ClickButton.
    Step();
    ASSERT_TRUE(engine::GUI::ClickButton("InRoomMsg"));
    Step();
    // 8 bytes are the code and one 32-bit number.
    EXPECT_EQ(peer->Read(8), (net::Bytes(WireBytes().I32(C::EPT_INROOM).I32(1))));
    ASSERT_TRUE(engine::GUI::ClickButton("StartRoomMsg"));
    Step();
    EXPECT_EQ(peer->Read(8), (net::Bytes(WireBytes().I32(C::EPT_ROOMPLAYERSTART).I32(1))));
    ASSERT_TRUE(engine::GUI::ClickButton("SendQuitGameMsg"));
    Step();
    EXPECT_EQ(peer->ReadInt(), C::EPT_DISCONNECT);
    EXPECT_TRUE(client.ThreadEnd());
}

TEST_F(CCClientTest, AnOwnDisconnectReconnectsAndAnnouncesTheLastRoomAlsoAfterLeavingIt) {
    ConnectedClient();
    CCGameGlobal::myRoomInfo.roomid = 12;
    // Gives the client a frame to take note of the room before the connection goes.
    Step();
    ASSERT_TRUE(peer->Send(WireBytes().I32(C::EPT_DISCONNECT).I32(kOwnId)));
    EXPECT_TRUE(peer->WaitForEnd());
    auto again = server.Accept();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(ReadConnect(*again), 12);
}

TEST_F(CCClientTest, TheFourthFailedReadInARowReconnectsWithTheLastRoom) {
    CCClient& client = ConnectedClient();
    CCGameGlobal::myRoomInfo.roomid = 31;
    Step();
    TimeOutReadsAfter(30ms);
    // The server sends nothing after this code, so the reads that follow run into the short
    // timeout set above, and four in a row come quickly.
    ASSERT_TRUE(peer->Send(WireBytes().I32(1013)));
    EXPECT_TRUE(peer->WaitForEnd());
    auto again = server.Accept();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(ReadConnect(*again), 31);
    EXPECT_TRUE(StepUntil([&] { return client.connected(); }));
}

TEST_F(CCClientTest, BrokenMessagesReconnectWithNothingApplied) {
    const std::vector<WireBytes> cases = {
        WireBytes().I32(C::EPT_ROOMLIST).I32(1).I32(4).I32(3).I32(0),
        // The second member's name is broken: the first is not applied either.
        WireBytes().I32(C::EPT_ROOMPLAYERLIST).I32(2).I32(9).Text(u"a").I32(0).I32(0).I32(8).I32(5),
        WireBytes().I32(C::EPT_ROOMPLAYERLIST).I32(1001),
        WireBytes()
            .I32(C::EPT_GAMEDATA)
            .Body(WireBytes().I32(8).Text(u"a").Pose(0, 0, 0, 1, 0, 0, 0).I32(0).F32(0).F32(0).I32(0).I32(0)),
    };
    ConnectedClient();
    // The lists start with one room and no members. A message applied in part would change one of
    // these sizes, and so would a list cleared before its message was read completely.
    CCClient::roomList = {ClientData::CCRoomData{}};
    CCClient::roomplayerList.clear();
    for (const WireBytes& broken : cases) {
        ASSERT_TRUE(peer->Send(broken));
        EXPECT_TRUE(peer->WaitForEnd());
        // The connection that replaces the broken one carries the next case.
        peer = server.Accept();
        ASSERT_NE(peer, nullptr);
        ReadConnect(*peer);
        // Gives the loop a frame in which anything wrongly handed over would be applied.
        Step();
        EXPECT_EQ(CCClient::roomList.size(), 1u);
        EXPECT_TRUE(CCClient::roomplayerList.empty());
    }
}

// Leaving the hall by Escape and entering it again at once: the old client has ended (its
// receive thread joined) before the new one connects, so the server never sees two connections
// and the socket never has two readers, whether the old client was connected or between attempts.
TEST_F(CCClientTest, LeavingAndReEnteringTheHallQuicklyKeepsOneConnection) {
    engine::SceneManager::Register("BikeCompetionSelectScene", [] {});
    AimClientTemplate(server.port());
    // Escape is down for one frame and up for the next, so the key is not still held when the hall
    // loads again. The old client must be gone before that load makes a new one.
    const auto escapeAndReturn = [] {
        engine::Input::SetKey(engine::KeyCode::Escape, true);
        Step();
        engine::Input::SetKey(engine::KeyCode::Escape, false);
        Step();
        EXPECT_EQ(CCClient::Instance.get(), nullptr);
        engine::SceneManager::LoadScene(CCScenes::kHall);
        StepFrames(2);
    };
    engine::SceneManager::LoadScene(CCScenes::kHall);
    StepFrames(2);
    peer = server.Accept();
    ASSERT_NE(peer, nullptr);
    ReadConnect(*peer);
    for (int round = 0; round < 3; ++round) {
        escapeAndReturn();
        // The old connection is read to its end before the new one is accepted, which shows that
        // the goodbye was sent even though the hall was entered again at once.
        EXPECT_EQ(peer->ReadInt(), C::EPT_DISCONNECT);
        EXPECT_TRUE(peer->WaitForEnd());
        peer = server.Accept();
        ASSERT_NE(peer, nullptr);
        ReadConnect(*peer);
        EXPECT_EQ(server.Accept(100ms), nullptr);
    }

    // With the server down, the old client waits between attempts when it ends.
    const int port = server.port();
    // The server stops before the connection is closed, so the client's next attempt has nothing
    // to reach and it stays between attempts.
    server.Stop();
    peer->Close();
    ASSERT_TRUE(StepUntil([] { return CCClient::Instance && CCClient::Instance->socketCount() >= 1; }, 10s));
    escapeAndReturn();
    // The second round ends the client that the first round has just made, so it is caught even
    // earlier in its life.
    escapeAndReturn();
    engine::testing::ScriptedServer back(port);
    auto again = back.Accept(10s);
    ASSERT_NE(again, nullptr);
    ReadConnect(*again);
    // Two clients were ended while the server was down. A second connection here would mean that
    // one of them was still trying.
    EXPECT_EQ(back.Accept(500ms), nullptr);
}

}  // namespace
}  // namespace cyclingrooms::testing
