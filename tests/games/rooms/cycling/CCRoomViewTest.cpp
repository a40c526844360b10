/*
 * Drives the room panel through clicks and keys and reads back its labels, sprites and tips. The
 * first group runs against a real room server: a room is made through the form or joined from the
 * hall, and the panel then has to follow members coming, leaving and starting. The second group
 * puts a scripted peer behind the client, so that the requests on the wire can be counted and
 * member lists sent that are longer than the panel. Answers arrive over a connection, so the tests
 * wait for a visible change before they check.
 */
#include <string>
#include <vector>

#include "tests/games/rooms/cycling/CCHallFixture.h"

namespace cyclingrooms::testing {
namespace {

using engine::KeyCode;

class CCRoomViewTest : public CCHallTest {
protected:
    // The user's own room, made through the form with the form's choices.
    void CreateRoom(const std::vector<std::string>& choices, const std::string& name = "周末骑行") {
        // A failed ASSERT leaves just this helper, not the test that called it; the checks after
        // the call still run and report the missing panel.
        ASSERT_TRUE(Click("HallPanel/CreateRoom"));
        Step();
        for (const std::string& choice : choices) ASSERT_TRUE(Click("CreateRoomPanel/" + choice));
        CCCreateRoomControl::Instance->nameInput->SetValue(name);
        ASSERT_TRUE(Click("CreateRoomPanel/Create"));
        ASSERT_TRUE(StepUntil([] { return Shown("RoomPanel"); }));
        // The panel appears before its members are known. Without this wait a caller could read
        // the count while it is still 0/8.
        ASSERT_TRUE(StepUntil([] { return Text("RoomPanel/Count") != "0/8"; }));
    }
    static std::vector<std::string> Names() {
        std::vector<std::string> names;
        // Hidden labels are skipped, so the size of the result is the number of members shown and
        // the order is that of the seats.
        for (int s = 0; s < CCRoomControl::kSeats; ++s)
            if (Shown("RoomPanel/UserName" + std::to_string(s)))
                names.push_back(Text("RoomPanel/UserName" + std::to_string(s)));
        return names;
    }
};

TEST_F(CCRoomViewTest, TheRoomShowsItsTargetSceneAndMembersAndTheHostItsStartButton) {
    struct Case {
        std::vector<std::string> choices;
        const char* target;
        const char* picture;
    };
    const std::vector<Case> cases = {
        {{"ModeTime", "TimeTargets/Target1", "Scene3"}, "10分钟", "3-1"},
        {{"ModeDistance", "DistanceTargets/Target4", "Scene1"}, "5公里", "1-1"},
    };
    // Two simulated riders join the user's room, which is why the count is 3/8 with the user in
    // the first seat.
    StartServer({.bots = 2});
    EnterHall();
    for (const Case& c : cases) {
        CreateRoom(c.choices);
        EXPECT_EQ(Text("RoomPanel/Target"), c.target);
        EXPECT_EQ(Sprite("RoomPanel/ScenePicture"), c.picture);
        EXPECT_EQ(Text("RoomPanel/RoomName"), "周末骑行");
        EXPECT_EQ(Text("RoomPanel/Count"), "3/8");
        const auto names = Names();
        ASSERT_EQ(names.size(), 3u);
        EXPECT_EQ(names[0], "小明");
        EXPECT_TRUE(Shown("RoomPanel/Start"));
        EXPECT_EQ(Sprite("RoomPanel/Start"), "kaishi1");
        EXPECT_FALSE(Shown("RoomPanel/WaitSprite"));
        EXPECT_TRUE(CCRoomControl::Instance->isHost);
        // Leaving brings the hall back, where CreateRoom of the next case finds its button.
        ASSERT_TRUE(Click("RoomPanel/Leave"));
        Step();
        EXPECT_TRUE(Shown("HallPanel"));
    }
}

TEST_F(CCRoomViewTest, AMemberWaitsSpaceSendsNothingAndTheNextSeatBecomesHost) {
    StartServer({});
    auto host = Rider(8, "阿花");
    host->Send(CCRequests::CreateRoom("阿花的房间", 1, 10, 1, 8));
    // The server's answer is awaited before the user enters the hall, so the room exists by then
    // and can be clicked as Room0.
    ASSERT_TRUE(host->NextOf<received::CreateRoom>());
    EnterHall();
    ASSERT_TRUE(Click("HallPanel/Room0/BgSprite"));
    ASSERT_TRUE(StepUntil([] { return Shown("RoomPanel"); }));
    ASSERT_TRUE(StepUntil([] { return Text("RoomPanel/Count") == "2/8"; }));
    EXPECT_EQ(Names(), (std::vector<std::string>{"阿花", "小明"}));
    EXPECT_TRUE(Shown("RoomPanel/WaitSprite"));
    EXPECT_FALSE(Shown("RoomPanel/Start"));
    Press(KeyCode::Space);
    // Half a second gives a refusal time to arrive. A check made at once would find no tip even if
    // a start had been sent.
    StepSeconds(0.5f);
    EXPECT_EQ(Tip(), "");  // no start was asked for, so none was refused
    EXPECT_TRUE(Shown("RoomPanel"));

    // The host drops its connection without leaving the room first. The server has to notice this
    // and move the user up, hence the longer limit of ten seconds.
    host->Close();
    ASSERT_TRUE(StepUntil([] { return Shown("RoomPanel/Start"); }, 10s));
    EXPECT_EQ(Names(), (std::vector<std::string>{"小明"}));
    EXPECT_TRUE(CCRoomControl::Instance->isHost);
}

TEST_F(CCRoomViewTest, TheHostsStartLoadsTheLoadingSceneAndReachesTheOtherMembers) {
    StartServer({});
    EnterHall();
    CreateRoom({"ModeTime", "TimeTargets/Target2"});
    auto rider = Rider(8, "阿花");
    // The second member joins by the id that making the room stored in myRoomInfo.
    rider->Send(CCRequests::InRoom(CCGameGlobal::myRoomInfo.roomid));
    ASSERT_TRUE(StepUntil([] { return Text("RoomPanel/Count") == "2/8"; }));
    Press(KeyCode::Space);
    ASSERT_TRUE(StepUntil([] { return engine::SceneManager::activeSceneName() == CCScenes::kLoading; }));
    const auto started = rider->NextOf<received::RoomPlayerStart>();
    ASSERT_TRUE(started);
    EXPECT_EQ(started->result, C::EPT_ROOMPLAYERSTART_SUCCESS);
    // The target is kept in seconds: the form's 20 minutes become 20 * 60 = 1200.
    EXPECT_EQ(CCGameGlobal::target, 1200);
    EXPECT_EQ(CCGameGlobal::mode, CCMode::Time);
    // The client has to outlive the change of scene, since the race goes on over the same
    // connection.
    EXPECT_NE(CCClient::Instance.get(), nullptr);
}

TEST_F(CCRoomViewTest, ARefusedStartShowsItsTip) {
    StartServer({});
    EnterHall();
    CreateRoom({});
    // The refusal is written straight into the field, so no server has to refuse a start. The next
    // step turns it into the tip, and the room stays open.
    CCRoomControl::Instance->errorNum = C::EPT_ROOMPLAYERSTART_FAIL;
    Step();
    EXPECT_EQ(Tip(), "开始游戏失败");
    EXPECT_TRUE(Shown("RoomPanel"));
}

// Against a scripted server: what the view asks for, and a list longer than the room.
class CCRoomViewScriptTest : public CCClientTest {
protected:
    void SetUp() override {
        CCClientTest::SetUp();
        const int port = server.port();
        // The template has to be replaced before the hall loads, because the client made with the
        // scene takes its port from here. The port is captured by value, as the factory outlives
        // this method.
        engine::Templates::Replace(
            CCClient::kTemplate, [port](engine::Transform* parent) -> engine::GameObject& {
                engine::GameObject& object = engine::GameObject::Create(CCClient::kObjectName, parent);
                object.AddComponent<CCClient>().LocalPort = port;
                return object;
            });
        ASSERT_TRUE(engine::SceneManager::LoadSceneImmediately(CCScenes::kHall));
        Step();
        peer = server.Accept();
        ASSERT_NE(peer, nullptr);
        ReadConnect(*peer);
        ASSERT_TRUE(StepUntil([] { return CCClient::Instance->connected(); }));
        // The room state is set by hand instead of by a join, and the step after it opens the
        // panel. What the peer receives from then on is the room's own traffic.
        CCGameGlobal::myRoomInfo = {5, "房", 0, 600, 0, 1};
        CCHallControl::Instance->inRoom = true;
        Step();
    }
    // Member-list requests among what the client sent in about that long.
    int MemberRequests(std::chrono::milliseconds within) {
        // The wait applies to each read, so counting ends after a silence of that length. A room
        // list request carries two integers, 8 bytes, which must be taken off or they would be
        // read as codes. Other codes are passed over.
        int requests = 0;
        while (auto code = peer->ReadInt(within)) {
            if (*code == C::EPT_ROOMPLAYERLIST)
                ++requests;
            else if (*code == C::EPT_ROOMLIST)
                (void)peer->Read(8, within);
        }
        return requests;
    }
};

TEST_F(CCRoomViewScriptTest, TheMembersAreAskedForAtOnceAndEveryThreeSecondsWhileShown) {
    ASSERT_TRUE(
        engine::GameObject::Find("UI Root")->transform().Find("RoomPanel")->gameObject().activeSelf());
    EXPECT_EQ(MemberRequests(200ms), 1);
    // The extra 0.05 s puts the three-second mark inside the stretch. Exactly one request then
    // also shows that the timer does not fire twice.
    StepSeconds(3.05f);
    EXPECT_EQ(MemberRequests(200ms), 1);
    StepSeconds(3.05f);
    EXPECT_EQ(MemberRequests(200ms), 1);
    CCRoomControl::Instance->OutRoom();
    Step();
    EXPECT_EQ(peer->ReadInt(), C::EPT_OUTROOM);
    // Seven seconds would hold two more requests if the timer went on after leaving.
    StepSeconds(7);
    EXPECT_EQ(MemberRequests(300ms), 0);
}

TEST_F(CCRoomViewScriptTest, NineMembersShowAsEightOfEight) {
    WireBytes list;
    list.I32(C::EPT_ROOMPLAYERLIST).I32(9);
    for (int i = 0; i < 9; ++i)
        list.I32(100 + i).Text(u"骑手" + std::u16string(1, static_cast<char16_t>(u'A' + i))).I32(i).I32(0);
    Deliver(list);
    Step();
    const auto* room = engine::GameObject::Find("UI Root")->transform().Find("RoomPanel");
    EXPECT_EQ(room->Find("Count")->gameObject().GetComponent<engine::UILabel>()->text(), "8/8");
    for (int s = 0; s < 8; ++s) {
        const auto& label = room->Find("UserName" + std::to_string(s))->gameObject();
        EXPECT_TRUE(label.activeSelf()) << s;
        EXPECT_EQ(label.GetComponent<engine::UILabel>()->text(),
                  "骑手" + std::string(1, static_cast<char>('A' + s)))
            << s;
    }
    // Names go into the labels escaped.
    Deliver(WireBytes().I32(C::EPT_ROOMPLAYERLIST).I32(1).I32(1).Text(u"[ff0000]红").I32(-1).I32(0));
    Step();
    // Square brackets are markup to the label. An unescaped name could colour the text, so the
    // stored text must differ from the name as sent.
    EXPECT_NE(room->Find("UserName0")->gameObject().GetComponent<engine::UILabel>()->text(), "[ff0000]红");
}

}  // namespace
}  // namespace cyclingrooms::testing
