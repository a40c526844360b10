/*
 * Takes the partner client through the life of a connection: failing to connect, being placed,
 * losing the link, reconnecting and ending. A case starts from EnterWorld, ConnectedWorld or
 * PlacedWorld, which carry the handshake successively further, then steps frames or delivers bytes
 * and reads what comes back. Messages share one byte stream, so a case must read the body of a
 * message before it asks for the next code. Timers run on stepped engine time, while waits on the
 * server or peer run on the wall clock, since the client receives on a thread of its own.
 */
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Templates.h"
#include "engine/gui/GUI.h"
#include "engine/ui/UILabel.h"
#include "games/online/partner/NetPlayerControl.h"
#include "games/online/partner/PlayerControler.h"
#include "tests/games/online/partner/PartnerClientFixture.h"

namespace partner::testing {
namespace {

// The two steps bracket the 3 s limit: nothing shows at 2.9 s, the indicator is on at 3.1 s.
// Placement may come one frame after the indicator, hence the extra Step before initPlayer is
// read.
TEST_F(PartnerClientTest, WithTheServerUnreachableTheIndicatorShowsAfter3sAndTheAvatarTakesStartPoint0) {
    server.Stop();
    Client& client = EnterWorld(server.port());
    StepSeconds(2.9f);
    EXPECT_FALSE(client.errorObj->activeSelf());
    EXPECT_FALSE(GameControl::Instance->initPlayer);
    StepSeconds(0.2f);
    EXPECT_TRUE(client.errorObj->activeSelf());
    Step();
    GameControl& control = *GameControl::Instance.get();
    ASSERT_TRUE(control.initPlayer);
    // No machine: the boat, at the first boat start, 0.2 below it.
    const engine::Vector3 start = control.startPoints[1][0]->transform().position();
    // Index 1 is the boat in both PlayerObjs and startPoints; the second index of startPoints is
    // the start point, 0 here.
    EXPECT_EQ(control.PlayerObj.get(), control.PlayerObjs[1].get());
    EXPECT_NEAR(control.PlayerObj->transform().position().y, start.y - 0.2f, 1e-4f);
    EXPECT_NEAR(control.PlayerObj->transform().position().x, start.x, 1e-4f);
}

// A reconnect needs no frame, as the reset case shows, so 800 ms of waiting without stepping is
// enough to notice one.
TEST_F(PartnerClientTest, Command0EndsTheClientForGood) {
    Client& client = ConnectedWorld();
    ASSERT_TRUE(peer->Send(WireBytes().I32(0)));
    EXPECT_TRUE(StepUntil([&] { return !client.connected(); }));
    EXPECT_EQ(server.Accept(800ms), nullptr);
    StepSeconds(3.1f);
    EXPECT_TRUE(client.errorObj->activeSelf());
}

// An orderly close counts as a final goodbye, like command 0; a reset, in the next case, is
// answered with a new connection.
TEST_F(PartnerClientTest, AnOrderlyCloseByTheServerEndsTheClientForGood) {
    Client& client = ConnectedWorld();
    peer->Close();
    EXPECT_TRUE(StepUntil([&] { return !client.connected(); }));
    EXPECT_EQ(server.Accept(800ms), nullptr);
}

TEST_F(PartnerClientTest, AResetReconnectsWithout1001AndThePlacedAvatarSendsOne1004) {
    Client& client = PlacedWorld();
    Deliver(AddUser(5, u"小红", 11));
    ASSERT_NE(User(5), nullptr);
    ASSERT_TRUE(User(5)->personNode);
    ASSERT_NE(GameUIControl::s_instance->OnlineRow(5), nullptr);
    // Taken before the reset, because the receive thread may have counted the new connection by
    // the time Reset returns.
    const long before = client.connections();
    peer->Reset();
    // The receive thread connects anew at once; no frame runs in between.
    auto again = server.Accept();
    ASSERT_NE(again, nullptr);
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    // The server can accept before the client has counted the connection. Stepping earlier could
    // run the frame before the client knows it has reconnected, and the 1004 would not be due yet.
    while (client.connections() == before && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(1ms);
    Step();
    // No start point is asked for; the record comes once, after the list and its rows are gone.
    EXPECT_EQ(ReadUserList(*again), 11);  // a boat of gender "1"
    EXPECT_EQ(User(5), nullptr);
    EXPECT_EQ(GameUIControl::s_instance->OnlineRow(5), nullptr);
    // The reads below go through peer, so it has to be the new connection from here on.
    peer = std::move(again);
    // The same id again: a 1003 for a listed id is ignored, so a fresh avatar and row prove that
    // the old entry was really dropped.
    Deliver(AddUser(5, u"小红", 11));
    ASSERT_NE(User(5), nullptr);
    EXPECT_TRUE(User(5)->personNode);
    EXPECT_NE(GameUIControl::s_instance->OnlineRow(5), nullptr);
    StepFrames(3);
    // Nothing but poses follows on the new connection.
    for (int i = 0; i < 3; ++i) {
        // Up to three messages are looked at, and 200 ms of silence ends the loop early. A 1001 or
        // a second 1004 would fail here.
        const auto code = peer->ReadInt(200ms);
        if (!code)
            break;
        EXPECT_EQ(*code, 1005);
        EXPECT_TRUE(peer->Read(30).has_value());
    }
}

TEST_F(PartnerClientTest, APoseGoesOutOnlyOnAChangeAndAtMostEvery10ms) {
    PlacedWorld();
    engine::GameObject& avatar = *GameControl::Instance->PlayerObj;
    Step();
    // The first check after the record compares with the empty last pose.
    ASSERT_EQ(peer->ReadInt(), 1005);
    ASSERT_TRUE(peer->Read(30));
    // Five frames last far longer than 10 ms, so the silence comes from the unchanged pose and not
    // from the rate limit.
    StepFrames(5);
    EXPECT_EQ(peer->ReadInt(200ms), std::nullopt);
    avatar.transform().SetPosition(avatar.transform().position() + engine::Vector3(0, 0, 1));
    Step(0.004f);
    Step(0.005f);  // 0.009 s since the last check: none yet
    EXPECT_EQ(peer->ReadInt(100ms), std::nullopt);
    // 0.004 + 0.005 + 0.002 = 0.011 s, past the 10 ms, so the move made before these steps goes
    // out now.
    Step(0.002f);
    EXPECT_EQ(peer->ReadInt(), 1005);
}

TEST_F(PartnerClientTest, ArrivalsInTheFirst3sAreNotAnnouncedALaterOneKeepsTheBanner3s) {
    PlacedWorld();
    engine::UILabel& banner = *GameControl::Instance->gameClient->jiaruyouxi;
    EXPECT_EQ(banner.text(), "小明");
    Deliver(AddUser(5, u"小红", 11));
    EXPECT_EQ(banner.text(), "小明");
    // Runs out the first 3 s, after which the banner is hidden and arrivals are announced.
    StepSeconds(3.0f);
    EXPECT_FALSE(banner.gameObject().activeSelf());
    Deliver(AddUser(6, u"小刚", 21));
    EXPECT_EQ(banner.text(), "小刚");
    EXPECT_TRUE(banner.gameObject().activeSelf());
    StepSeconds(2.0f);
    // Comes 2 s into the first announcement and restarts the 3 s: the banner goes 3.1 s after this
    // one, not 3 s after the first.
    Deliver(AddUser(8, u"阿强", 1));
    EXPECT_EQ(banner.text(), "阿强");
    StepSeconds(2.0f);  // 4 s after the first announcement, 2 s after the second
    EXPECT_TRUE(banner.gameObject().activeSelf());
    StepSeconds(1.1f);
    EXPECT_FALSE(banner.gameObject().activeSelf());
}

// A model code with the template and body expected from it. The tens digit picks the template and
// the units digit less one the body: 12 gives template 1, body 1, and 21 gives template 2, body 0.
struct ModelCase {
    std::int16_t model;
    int templateType;
    int body;
};

TEST_F(PartnerClientTest, AReceivedModelCodeNamesTheTemplateAndTheBody) {
    PlacedWorld();
    // 45 fits no template, so it falls back to template 1, body 0, and leaves a log line.
    const std::vector<ModelCase> cases{{1, 0, 0}, {2, 0, 1}, {12, 1, 1}, {21, 2, 0}, {45, 1, 0}};
    std::int32_t id = 100;
    for (const ModelCase& c : cases) {
        SCOPED_TRACE(c.model);
        // A new id per case, from 101 on, since a repeated id would be ignored and leave the first
        // avatar in place.
        Deliver(AddUser(++id, u"某人", c.model));
        const Client::Userdata* user = User(id);
        ASSERT_NE(user, nullptr);
        ASSERT_TRUE(user->personNode);
        EXPECT_EQ(user->personNode->name(), "PartnerNetPlayer" + std::to_string(c.templateType));
        const auto* control = user->personNode->GetComponent<NetPlayerControl>();
        ASSERT_NE(control, nullptr);
        EXPECT_TRUE(control->modelObjs[static_cast<std::size_t>(c.body)]->activeSelf());
        EXPECT_FALSE(control->modelObjs[static_cast<std::size_t>(1 - c.body)]->activeSelf());
    }
    EXPECT_TRUE(log().Contains("model code 45"));
}

TEST_F(PartnerClientTest, ReturningFromTheBackgroundLogsAndAsksForTheRedPackets) {
    PlacedWorld();
    Step();
    // The first pose is read away so that the next code on the stream is the answer to the return.
    ASSERT_EQ(peer->ReadInt(), 1005);
    ASSERT_TRUE(peer->Read(30));
    engine::Application::SetPaused(true);
    // A frame runs while paused, so that the pause and the return are seen as two changes.
    Step();
    engine::Application::SetPaused(false);
    Step();
    EXPECT_TRUE(log().Contains("pause:True"));
    EXPECT_TRUE(log().Contains("pause:False"));
    EXPECT_EQ(peer->ReadInt(), 1007);
}

TEST_F(PartnerClientTest, EndClientSendsOne1002AndJoinsItsThreads) {
    Client& client = PlacedWorld();
    client.EndClient();
    EXPECT_TRUE(client.ThreadEnd());
    EXPECT_FALSE(client.connected());
    // Whatever poses went before, the last message is the one 1002, and then the end.
    std::vector<std::int32_t> codes;
    // Ends when the stream closes or stays silent for 1 s; pose bodies are skipped so that the
    // codes stay aligned.
    while (const auto code = peer->ReadInt(1s)) {
        codes.push_back(*code);
        if (*code == 1005) {
            ASSERT_TRUE(peer->Read(30));
        }
    }
    ASSERT_FALSE(codes.empty());
    EXPECT_EQ(codes.back(), 1002);
    EXPECT_EQ(std::count(codes.begin(), codes.end(), 1002), 1);
    // After the end, neither a heartbeat nor a second EndClient puts anything on the wire.
    client.SendHeartPacket();
    client.EndClient();
    EXPECT_EQ(peer->ReadInt(200ms), std::nullopt);
}

TEST_F(PartnerClientTest, LeavingTheSceneEndsTheClient) {
    PlacedWorld();
    // The test never calls EndClient: the scene change alone has to close the connection.
    ASSERT_TRUE(engine::SceneManager::LoadSceneImmediately(AppScene::kName));
    Step();
    EXPECT_FALSE(Client::Instance);
    EXPECT_FALSE(GameControl::Instance);
    EXPECT_TRUE(peer->WaitForEnd());
}

}  // namespace
}  // namespace partner::testing

namespace partner::testing {
namespace {

TEST_F(PartnerClientTest, TheTestPanelSendsAStartRequestAChatLineAndEndsTheClient) {
    Client& client = PlacedWorld();
    client.test = true;
    Step();
    // The panel is drawn in the Step before, and the click takes effect in the Step after.
    ASSERT_TRUE(engine::GUI::ClickButton("SendInGameMsg"));
    Step();
    ASSERT_TRUE(engine::GUI::ClickButton("SendMessageMsg"));
    Step();
    std::vector<std::int32_t> codes;
    while (codes.size() < 2) {
        const auto code = peer->ReadInt();
        ASSERT_TRUE(code.has_value());
        // Poses may fall between the two messages, so they are skipped and not counted.
        if (*code == 1005) {
            ASSERT_TRUE(peer->Read(30).has_value());
            continue;
        }
        codes.push_back(*code);
        if (*code == 1006) {
            const auto name = peer->ReadInt();
            ASSERT_TRUE(name && peer->Read(static_cast<std::size_t>(*name)));
            const auto text = peer->ReadInt();
            // The length counts bytes, not characters: 8 UTF-16 units make 16.
            EXPECT_EQ(text, static_cast<std::int32_t>(std::u16string(u"测试test12").size() * 2));
            ASSERT_TRUE(text && peer->Read(static_cast<std::size_t>(*text)));
        }
    }
    EXPECT_EQ(codes, (std::vector<std::int32_t>{1001, 1006}));
    ASSERT_TRUE(engine::GUI::ClickButton("SendQuitGameMsg"));
    Step();
    EXPECT_TRUE(client.ThreadEnd());
}

TEST_F(PartnerClientTest, AUserIdThatIsNoNumberMakesNoConnection) {
    AppGlobal::userid = "abc";
    Client& client = EnterWorld(server.port());
    // The server is listening here, so the missing connection is the client's own doing. The scene
    // still ends up as with an unreachable server: indicator on, start point 0.
    EXPECT_EQ(server.Accept(300ms), nullptr);
    StepSeconds(3.1f);
    EXPECT_TRUE(client.errorObj->activeSelf());
    EXPECT_EQ(TamsuGlobal::startPoint, 0);
}

}  // namespace
}  // namespace partner::testing
