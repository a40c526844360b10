// The scenic client against a scripted loopback server: when it connects and announces itself,
// its notice, its end, and how a lost framing or an unknown command leaves the stream.

#include "tests/games/online/scenic/SCClientFixture.h"

#include "engine/core/Screen.h"
#include "engine/gui/GUI.h"
#include "games/online/scenic/SCGlobal.h"
#include "games/online/scenic/SCNetGlobal.h"

namespace scenic::testing {
namespace {

// Reads the controls of the last GUI pass, so a change in the client's state shows here only after
// another frame has been stepped.
bool NoticeDrawn() {
    for (const engine::GUIControl& control : engine::GUI::lastPass())
        if (control.text == SCClient::kNotice)
            return true;
    return false;
}

TEST_F(SCClientTest, WithoutAUserIdNothingConnectsAndNoNoticeShows) {
    for (const char* userid : {"", "abc"}) {
        engine::Loop::Reset();
        SCScenes::Register();
        AppGlobal::userid = userid;
        SCClient& client = MakeClient(server.port());
        StepFrames(3);
        EXPECT_EQ(server.Accept(200ms), nullptr) << userid;
        EXPECT_FALSE(client.startThread()) << userid;
        EXPECT_EQ(client.core(), nullptr) << userid;
        EXPECT_FALSE(NoticeDrawn()) << userid;
    }
}

TEST_F(SCClientTest, TheNoticeShowsFromTheFirstFailedConnectToTheFirstSuccess) {
    // The port is noted before the stop, so that the client dials a port nobody listens on and the
    // later server can open on the same one.
    const int port = server.port();
    server.Stop();
    SCClient& client = MakeClient(port);
    Step();
    EXPECT_FALSE(NoticeDrawn());
    // A socketCount() above zero is taken as the sign of a failed connect; one more frame then
    // draws the notice.
    ASSERT_TRUE(StepUntil([&] { return client.socketCount() > 0; }, 6s));
    Step();
    EXPECT_TRUE(NoticeDrawn());
    engine::testing::ScriptedServer back(port);
    auto again = back.Accept(6s);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(ReadConnect(*again), -1);
    ASSERT_TRUE(StepUntil([&] { return client.connected(); }));
    Step();
    EXPECT_FALSE(NoticeDrawn());
}

TEST_F(SCClientTest, AReconnectAnnouncesTheRideTheUserIsIn) {
    ConnectedClient();
    // ConnectedClient() has checked that the first 1000 carried -1, the value outside a ride. 0 is
    // a real scene id, so the second 1000 must carry it and not -1.
    SCNetGlobal::sceneID = 0;  // the hall started the ride
    Step();
    peer->Close();
    auto again = server.Accept();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(ReadConnect(*again), 0);
}

TEST_F(SCClientTest, EndingTwiceSendsOneDisconnect) {
    SCClient& client = ConnectedClient();
    client.EndClient();
    client.EndClient();
    EXPECT_EQ(peer->ReadInt(), 1001);
    EXPECT_TRUE(peer->WaitForEnd());
    EXPECT_TRUE(client.ThreadEnd());
    EXPECT_FALSE(client.startThread());
    // The end removes the "Client" object.
    Step();
    EXPECT_EQ(SCClient::Instance.get(), nullptr);
}

TEST_F(SCClientTest, DestroyingTheObjectEndsTheClientAndClearsInstance) {
    SCClient& client = ConnectedClient();
    // Destroying without EndClient() must still send the 1001 before the stream ends. The object
    // goes during the next frame, so `client` is not used after it.
    engine::Destroy(client.gameObject());
    Step();
    EXPECT_EQ(SCClient::Instance.get(), nullptr);
    EXPECT_EQ(peer->ReadInt(), 1001);
    EXPECT_TRUE(peer->WaitForEnd());
}

TEST_F(SCClientTest, RepeatedStartsRunOneReceiveLoop) {
    SCClient& client = MakeClient(server.port());
    Step();
    for (int i = 0; i < 5; ++i) client.RestartClient();
    // Gives all five restarts time to connect. A second receive loop would show as another
    // connection at the second Accept.
    StepSeconds(1.5f);
    peer = server.Accept();
    ASSERT_NE(peer, nullptr);
    EXPECT_EQ(server.Accept(300ms), nullptr);
}

TEST_F(SCClientTest, ALostFramingReconnectsWithNothingApplied) {
    ConnectedClient();
    // A rider list whose body is longer than its one record.
    const WireBytes record =
        WireBytes().I32(8).Text(u"x").Pose(0, 0, 0, 1, 0, 0, 0).I32(1).I32(0).F32(0).F32(0).I32(0);
    // The trailing I32(0) makes the body four bytes too long. The record itself is complete, so
    // the empty list at the end shows that the message is dropped whole.
    ASSERT_TRUE(peer->Send(WireBytes().I32(1007).I32(1).Body(WireBytes().Then(record).I32(0))));
    auto again = server.Accept();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(ReadConnect(*again), -1);
    StepFrames(2);
    EXPECT_TRUE(SCNetGlobal::userlist.empty());
}

TEST_F(SCClientTest, AnUnknownCommandIsSkippedWithALogLine) {
    ConnectedClient();
    SCNetGlobal::sceneID = 0;
    // 4321 comes without a body, and a like of 6 for the own id follows directly. That like
    // arriving shows that the stream is still read in step after the skip.
    Deliver(WireBytes().I32(4321).I32(1009).I32(kOwnId).I32(6), 2);
    EXPECT_TRUE(log().Contains("4321"));
    EXPECT_EQ(SCGlobal::like, 6);
}

}  // namespace
}  // namespace scenic::testing
