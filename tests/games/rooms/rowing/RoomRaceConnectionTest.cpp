/*
 * Drives the room-race client through the life of its connection over loopback sockets: made once,
 * connected, dropped, reconnected and ended. Most tests begin with ConnectedClient, after which
 * peer is the server's end of the connection with the CONNECT already read, so the next bytes on
 * it are what the test provoked. A reconnect shows up as a further Accept, and the CONNECT read
 * from it tells which room the client remembers. Frames have to be stepped for the client's loop
 * work and its drawn controls, while socket events are waited for with time limits.
 */
#include <algorithm>
#include <string>

#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Templates.h"
#include "engine/gui/GUI.h"
#include "net/HostSocket.h"
#include "tests/games/rooms/rowing/RoomRaceClientFixture.h"

namespace rowingrooms::testing {
namespace {

using C = BJSSTProtocolCommand;

TEST_F(RoomRaceClientTest, TheLobbyFindsTheClientItMadeBefore) {
    BJSSTClient* first = BJSSTClient::FindOrCreate();
    BJSSTClient* again = BJSSTClient::FindOrCreate();
    EXPECT_EQ(first, again);
    EXPECT_EQ(first->gameObject().name(), "Client");
    EXPECT_EQ(BJSSTClient::Instance.get(), first);
    EXPECT_EQ(first->LocalPort, 25005);
    EXPECT_EQ(first->ip, "127.0.0.1");  // the back-end host of the default settings
}

TEST_F(RoomRaceClientTest, TheClientOutlivesSceneLoads) {
    // An empty scene under this name is enough, as only the switch matters: the client must keep
    // both its instance and its open connection across it.
    engine::SceneManager::Register("BoatGameDuoRenLoadingScene", [] {});
    BJSSTClient& client = ConnectedClient();
    engine::SceneManager::LoadScene("BoatGameDuoRenLoadingScene");
    StepFrames(2);
    EXPECT_EQ(BJSSTClient::Instance.get(), &client);
    EXPECT_TRUE(client.connected());
}

TEST_F(RoomRaceClientTest, AHostThatDoesNotResolveLeavesTheClientWithoutAnAddress) {
    // The address is emptied inside a template because the error is expected as soon as the object
    // is instantiated, before any frame runs. The later Step then shows that the client without an
    // address does not connect.
    engine::Templates::Register("UnresolvedClient", [](engine::Transform* parent) -> engine::GameObject& {
        engine::GameObject& object = engine::GameObject::Create("Client", parent);
        object.AddComponent<BJSSTClient>().ip = "";
        return object;
    });
    engine::Templates::Instantiate("UnresolvedClient");
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "IP Address Error"));
    EXPECT_EQ(BJSSTClient::Instance->LocalIP, "");
    Step();
    EXPECT_FALSE(BJSSTClient::Instance->connected());
}

TEST_F(RoomRaceClientTest, TheNoticeShowsAfterTheFirstFailedAttemptUntilTheServerAnswers) {
    // The port is read before the server stops, so that the client is refused there now and a
    // second server can take the same port further down.
    const int port = server.port();
    server.Stop();
    engine::Screen::SetResolution(1080, 1920);
    BJSSTClient& client = MakeClient(port);
    Step();
    EXPECT_TRUE(client.startThread() || StepUntil([&] { return client.startThread(); }));
    // A running attempt alone shows no notice; the count of failed attempts has to reach one
    // first.
    EXPECT_FALSE(NoticeShown());
    // The count rises after the 3 s pause that follows the failed attempt.
    ASSERT_TRUE(StepUntil([&] { return client.socketCount() == 1; }, 10s));
    Step();
    EXPECT_TRUE(NoticeShown());
    const auto& label =
        *std::find_if(engine::GUI::lastPass().begin(), engine::GUI::lastPass().end(),
                      [](const engine::GUIControl& c) { return c.text == BJSSTClient::kNotice; });
    // The label starts 100 units down and takes its width and height from the screen, which is why
    // the resolution was fixed at 1080 by 1920 above.
    EXPECT_EQ(label.rect.x, 0.0f);
    EXPECT_EQ(label.rect.y, 100.0f);
    EXPECT_EQ(label.rect.width, 1080.0f);
    EXPECT_EQ(label.rect.height, 1920.0f);

    engine::testing::ScriptedServer back(port);
    // The client may be in the middle of its 3 s pause when the server returns, so the wait for
    // its next attempt must be longer than that.
    auto again = back.Accept(10s);
    ASSERT_NE(again, nullptr);
    ASSERT_TRUE(StepUntil([&] { return client.connected(); }));
    Step();
    EXPECT_FALSE(NoticeShown());
}

TEST_F(RoomRaceClientTest, TheTestPanelJoinsAndStartsRoomOneAndEndsTheClient) {
    BJSSTClient& client = ConnectedClient();
    client.test = true;
    // The buttons exist only once a frame has drawn them with the test flag set. Clicking before
    // this Step would find nothing.
    Step();
    for (const char* caption : {"InRoomMsg", "StartRoomMsg", "SendQuitGameMsg"})
        EXPECT_TRUE(Drawn(engine::GUIControlKind::Button, caption)) << caption;
    ASSERT_TRUE(engine::GUI::ClickButton("InRoomMsg"));
    Step();
    // Eight bytes are the whole request: a four-byte code and a four-byte room number, here 1.
    EXPECT_EQ(peer->Read(8), (net::Bytes(WireBytes().I32(C::EPT_INROOM).I32(1))));
    ASSERT_TRUE(engine::GUI::ClickButton("StartRoomMsg"));
    Step();
    EXPECT_EQ(peer->Read(8), (net::Bytes(WireBytes().I32(C::EPT_ROOMPLAYERSTART).I32(1))));
    ASSERT_TRUE(engine::GUI::ClickButton("SendQuitGameMsg"));
    Step();
    EXPECT_EQ(peer->ReadInt(), C::EPT_DISCONNECT);
    EXPECT_TRUE(peer->WaitForEnd());
    EXPECT_TRUE(client.ThreadEnd());
}

TEST_F(RoomRaceClientTest, EndingTwiceSendsOneDisconnectAndTheHeartbeatStops) {
    BJSSTClient& client = ConnectedClient();
    client.EndClient();
    client.EndClient();
    // After the first EndClient, neither the second call nor the heartbeat may send anything. The
    // server reads one DISCONNECT and then meets the end of the stream.
    client.SendHeartPacket();
    EXPECT_EQ(peer->ReadInt(), C::EPT_DISCONNECT);
    EXPECT_TRUE(peer->WaitForEnd());
    // The pending restart check does not bring the ended client back.
    StepSeconds(1.5f);
    EXPECT_EQ(server.Accept(200ms), nullptr);
}

TEST_F(RoomRaceClientTest, DestroyingTheObjectEndsTheClient) {
    BJSSTClient& client = ConnectedClient();
    engine::Destroy(client.gameObject());
    // The destruction is carried out by the frame, so the instance and the socket are checked only
    // after it.
    Step();
    EXPECT_EQ(BJSSTClient::Instance.get(), nullptr);
    EXPECT_EQ(peer->ReadInt(), C::EPT_DISCONNECT);
    EXPECT_TRUE(peer->WaitForEnd());
}

TEST_F(RoomRaceClientTest, TheRestartCheckLeavesARunningReceiveLoopAlone) {
    ConnectedClient();
    StepSeconds(1.5f);
    // ConnectedClient has already accepted the first connection. A null result therefore means
    // that the restart check opened no second one.
    EXPECT_EQ(server.Accept(200ms), nullptr);
}

TEST_F(RoomRaceClientTest, AnOwnDisconnectDropsTheConnectionAndTheClientComesBack) {
    ConnectedClient();
    // The id decides whom the message concerns: 7 is the user's own, so the client closes its side
    // and then connects anew.
    ASSERT_TRUE(peer->Send(WireBytes().I32(C::EPT_DISCONNECT).I32(kOwnId)));
    EXPECT_TRUE(peer->WaitForEnd());
    auto again = server.Accept();
    ASSERT_NE(again, nullptr);
    ReadConnect(*again);
}

TEST_F(RoomRaceClientTest, AReconnectAnnouncesTheLastRoomAlsoAfterLeavingIt) {
    BJSSTClient& client = ConnectedClient();
    // The room is remembered before the server closes, because the new CONNECT carries the id
    // known by then. ReadConnect returns it as the last field, 12.
    BJSSTGlobal::RememberRoom(12);
    Step();
    peer->Close();
    auto again = server.Accept();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(ReadConnect(*again), 12);
    EXPECT_TRUE(StepUntil([&] { return client.connected(); }));
}

TEST_F(RoomRaceClientTest, TheFourthFailedReadInARowReconnectsWithTheLastRoom) {
    BJSSTClient& client = ConnectedClient();
    BJSSTGlobal::RememberRoom(31);
    Step();
    // Every read of a command code from the next one on fails after 30 ms without data.
    TimeOutReadsAfter(30ms);
    // The read already waiting began without the short limit. Code 1013 has no fields, so it
    // completes that read and nothing more, and the reads after it time out until the fourth
    // failure drops the connection.
    ASSERT_TRUE(peer->Send(WireBytes().I32(1013)));
    EXPECT_TRUE(peer->WaitForEnd());
    auto again = server.Accept();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(ReadConnect(*again), 31);
    EXPECT_TRUE(StepUntil([&] { return client.connected(); }));
}

TEST_F(RoomRaceClientTest, EndingWhileTheClientWaitsToTryAgainReturnsAtOnce) {
    const int port = server.port();
    server.Stop();
    BJSSTClient& client = MakeClient(port);
    Step();
    ASSERT_TRUE(StepUntil([] { return static_cast<bool>(net::HostSocket::mSocket); }));
    std::this_thread::sleep_for(50ms);  // the refused attempt is over: the 3 s pause runs
    const auto before = std::chrono::steady_clock::now();
    client.EndClient();
    // The bound lies below the 3 s pause. An EndClient that sat the pause out would need about
    // 2.95 s more and fail here.
    EXPECT_LT(std::chrono::steady_clock::now() - before, 2s);
    EXPECT_TRUE(client.ThreadEnd());
}

TEST_F(RoomRaceClientTest, BrokenMessagesReconnectWithNothingApplied) {
    struct Broken {
        const char* what;
        WireBytes bytes;
    };
    BJSSTClient& client = ConnectedClient();
    auto& game = Show<BJSSTGameControl>("Game");
    // Names are made of two-byte units, so a length of 3 cannot be right. The race body declares
    // 56 bytes while its fields fill 52, which leaves the final 99 unread. The last case is well
    // formed as far as it goes: it promises two results and stops after the first id.
    const std::vector<Broken> cases = {
        {"odd name length", WireBytes().I32(C::EPT_BARRAGE).I32(8).I32(3).I32(0)},
        {"member list of 5000", WireBytes().I32(C::EPT_ROOMPLAYERLIST).I32(5000)},
        {"race body longer than its fields", WireBytes()
                                                 .I32(C::EPT_GAMEDATA)
                                                 .Body(WireBytes()
                                                           .I32(8)
                                                           .Text(u"")
                                                           .I32(1011)
                                                           .Pose(0, 0, 0, 1, 0, 0, 0)
                                                           .I32(0)
                                                           .F32(0)
                                                           .F32(0)
                                                           .I32(99))},
        {"race body of 100000 bytes", WireBytes().I32(C::EPT_GAMEDATA).I32(100000)},
        {"results cut short by the server closing", WireBytes().I32(C::EPT_GAMEOVER).F32(1).I32(2).I32(8)},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(peer->Send(c.bytes)) << c.what;
        // Cut-short results look like a message still on its way, so the client would go on
        // waiting. The server has to close here; in the other cases the client drops the
        // connection itself.
        if (std::string(c.what) == "results cut short by the server closing")
            peer->Close();
        else
            EXPECT_TRUE(peer->WaitForEnd()) << c.what;
        // The new connection replaces peer, so the next case is sent on it, and its CONNECT is
        // read to keep the stream in step.
        peer = server.Accept();
        ASSERT_NE(peer, nullptr) << c.what;
        ReadConnect(*peer);
        // A message wrongly let through would be applied by this frame and be seen in the checks
        // after the loop.
        Step();
    }
    EXPECT_TRUE(BJSSTClient::roomplayerList.empty());
    EXPECT_FALSE(game.getOver);
    EXPECT_TRUE(StepUntil([&] { return client.connected(); }));
}

}  // namespace
}  // namespace rowingrooms::testing
