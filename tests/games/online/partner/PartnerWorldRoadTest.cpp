// The road through the partner world as a user takes it: from the hall with a machine bound, the
// More kind's Base mode, the loading scene, the world against pelmar-partner with simulated users
// and the stand-in back end, and back with Escape to the application scene.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/state/AppGlobal.h"
#include "app/views/HallControl.h"
#include "device/KelvoGlobal.h"
#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "games/online/partner/AudioController.h"
#include "games/online/partner/Client.h"
#include "games/online/partner/GameControl.h"
#include "games/online/partner/GameUIControl.h"
#include "games/online/partner/Hongbao.h"
#include "games/online/partner/NetPlayerControl.h"
#include "games/online/partner/PartnerRequests.h"
#include "games/online/partner/PartnerScenes.h"
#include "games/online/partner/PlayerControler.h"
#include "games/online/partner/SpecialEfficiencyControl.h"
#include "games/online/partner/TamsuGlobal.h"
#include "net/TcpSocket.h"
#include "standins/gameservers/partner/PartnerServer.h"
#include "tests/support/http/WebSteps.h"
#include "tests/support/standin/StandinAppTest.h"

namespace partner::testing {
namespace {

using namespace std::chrono_literals;
using standins::SimMachineKind;

class PartnerWorldRoadTest : public engine::testing::StandinAppTest {
protected:
    void StartServer(const std::function<void(partnerserver::PartnerOptions&)>& change = {}) {
        partnerserver::PartnerOptions options;
        options.port = 0;
        options.bots = 2;  // a cyclist and a boat
        if (change)
            change(options);
        options.log = [this](const std::string& line) {
            std::lock_guard lock(serverLogMutex);
            serverLog.push_back(line);
        };
        server = std::make_unique<partnerserver::PartnerServer>(std::move(options));
        ASSERT_TRUE(server->Start());
    }

    std::size_t ServerLines(const std::string& part) {
        std::lock_guard lock(serverLogMutex);
        return static_cast<std::size_t>(
            std::count_if(serverLog.begin(), serverLog.end(),
                          [&](const std::string& l) { return l.find(part) != std::string::npos; }));
    }

    // Binds the simulated machine of that kind, as the hall's connection does.
    void BindMachine(SimMachineKind kind, const char* name) {
        plugin->link().SetNearbyMachines({{name, "CC:01", kind, 0}});
        plugin->link().StartService();
        plugin->link().Bind("CC:01");
        StepSeconds(1.0f);
        ASSERT_TRUE(plugin->link().connected());
    }

    // From the hall: the More kind's Base mode, through "TamsuLoadingScene" into the world, whose
    // client is aimed at the test's server before its first frame.
    void EnterWorld() {
        ASSERT_NE(HallControl::Instance.get(), nullptr);
        AppGlobal::deviceType = AppGlobal::DeviceType::More;
        HallControl::Instance->StartGame(AppGlobal::GameMode::Base);
        Step();
        EXPECT_EQ(engine::SceneManager::activeSceneName(), PartnerScenes::loadingScene);
        for (int frame = 0;
             frame < 600 && engine::SceneManager::activeSceneName() != PartnerScenes::worldScene; ++frame)
            Step();
        ASSERT_EQ(engine::SceneManager::activeSceneName(), PartnerScenes::worldScene);
        ASSERT_NE(Client::Instance.get(), nullptr);
        Client::Instance->LocalIP = "127.0.0.1";
        Client::Instance->LocalPort = server->port();
    }

    // Steps frames, sleeping a little between them so that the server's threads get their turn;
    // at most `timeout` of real time.
    static bool StepUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout = 10s) {
        return StepWhileThreadsWork(condition, timeout);
    }

    static std::vector<engine::GameObject*> RemoteAvatars() {
        std::vector<engine::GameObject*> avatars;
        for (const Client::Userdata& user : Client::userList)
            if (user.personNode)
                avatars.push_back(user.personNode.get());
        return avatars;
    }

    // Placed where the server said, and the two simulated users shown, the cyclist as a cyclist.
    void MeetTheSimulatedUsers(int ownType) {
        ASSERT_TRUE(StepUntil([] { return GameControl::Instance && GameControl::Instance->initPlayer; }));
        // The overlay is laid out for a landscape screen.
        EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::LandscapeLeft);
        GameControl& control = *GameControl::Instance.get();
        EXPECT_EQ(TamsuGlobal::startPoint, 0);  // the first start point the server hands out
        EXPECT_EQ(control.PlayerObj.get(), control.PlayerObjs[static_cast<std::size_t>(ownType)].get());
        const engine::Vector3 start =
            control.startPoints[static_cast<std::size_t>(ownType)][0]->transform().position();
        EXPECT_LT(engine::Vector3::Distance(control.PlayerObj->transform().position(), start), 0.5f);
        ASSERT_TRUE(StepUntil([] { return RemoteAvatars().size() == 2; }));
        std::vector<std::string> templates;
        for (engine::GameObject* avatar : RemoteAvatars()) templates.push_back(avatar->name());
        std::sort(templates.begin(), templates.end());
        EXPECT_EQ(templates, (std::vector<std::string>{"PartnerNetPlayer0", "PartnerNetPlayer1"}));
        // They glide: the cyclist's shown position follows the server's.
        engine::GameObject* cyclist = Cyclist();
        const engine::Vector3 before = cyclist->transform().position();
        ASSERT_TRUE(StepUntil(
            [&] { return engine::Vector3::Distance(cyclist->transform().position(), before) > 1; }));
        EXPECT_NE(GameUIControl::s_instance->OnlineRow(TamsuGlobal::playerid), nullptr);
    }

    static engine::GameObject* Cyclist() {
        for (engine::GameObject* avatar : RemoteAvatars())
            if (avatar->name() == "PartnerNetPlayer0")
                return avatar;
        return nullptr;
    }

    // Steers the own avatar at the simulated cyclist, as its rider would, until it tumbles.
    void DriveIntoTheCyclist() {
        PlayerControler& own = *GameControl::Instance->PlayerObj->GetComponent<PlayerControler>();
        ASSERT_TRUE(StepUntil(
            [&] {
                if (engine::GameObject* cyclist = Cyclist()) {
                    engine::Transform& me = own.transform();
                    engine::Vector3 towards = cyclist->transform().position() - me.position();
                    towards.y = 0;
                    if (towards.sqrMagnitude() > 0.01f)
                        me.SetRotation(engine::Quaternion::LookRotation(towards));
                }
                return own.isTumble;
            },
            30s));
        // The machine's speed band takes the id back at once; the tumble effect stays.
        EXPECT_TRUE(own.texiaos[3]->activeSelf());
    }

    // The server drops the connection abruptly: the client connects anew, sends its record once
    // on the new connection, and the avatars are made again.
    void SurviveAReset() {
        // Held by reference: a new avatar may take the place in memory of a removed one.
        std::vector<engine::Ref<engine::GameObject>> before;
        for (engine::GameObject* avatar : RemoteAvatars()) before.emplace_back(avatar);
        const std::size_t joined = ServerLines("joined");
        ASSERT_TRUE(server->Reset(TamsuGlobal::playerid));
        // Connecting again may take the client's retry period (5 s) and more on a loaded machine.
        ASSERT_TRUE(StepUntil(
            [&] {
                return RemoteAvatars().size() == 2 &&
                       std::none_of(before.begin(), before.end(),
                                    [](const auto& old) { return old.get() != nullptr; });
            },
            30s));
        StepFrames(30);
        EXPECT_EQ(ServerLines("joined"), joined + 1);
        EXPECT_EQ(GameUIControl::s_instance->onlineUsers.size(), 3u);  // the user and the two
    }

    // Leaves with Escape: the workout is uploaded once and the application scene comes back.
    void LeaveWithEscape() {
        const std::size_t stored = Served("SaveStatistics");
        ASSERT_GT(KelvoGlobal::playerStatistics.Distance, 0);
        for (int press = 0; press < 2; ++press) {
            engine::Input::SetKey(engine::KeyCode::Escape, true);
            Step();
            engine::Input::SetKey(engine::KeyCode::Escape, false);
            Step();
        }
        ASSERT_TRUE(engine::testing::StepWebUntil(
            [] { return engine::SceneManager::activeSceneName() == "AppScene"; }));
        ASSERT_TRUE(Settle());
        EXPECT_EQ(Served("SaveStatistics"), stored + 1);
    }

    std::mutex serverLogMutex;
    std::vector<std::string> serverLog;
    // Last, so that it stops (and its threads stop logging) before the log goes.
    std::unique_ptr<partnerserver::PartnerServer> server;
};

TEST_F(PartnerWorldRoadTest, ASkierMeetsTheSimulatedUsersTumblesSurvivesAResetAndSeesASecondLogin) {
    StartServer();
    const Account account = RegisterUser("13800000035", "滑雪者");
    StartWithLogin(account);
    BindMachine(SimMachineKind::SkiMachine, "KelvoYN_HX0001");
    plugin->ski().SetCadence(160);
    EnterWorld();
    MeetTheSimulatedUsers(2);
    EXPECT_EQ(TamsuGlobal::model, 21);
    DriveIntoTheCyclist();
    SurviveAReset();

    // The same account logs in again elsewhere.
    net::TcpSocket other;
    std::string error;
    std::stop_source stop;
    ASSERT_TRUE(other.Connect("127.0.0.1", server->port(), 2s, stop.get_token(), error));
    const net::Bytes join = PartnerRequests::UserList({}, engine::Quaternion::identity(), "滑雪者", 0, 21,
                                                      std::stoi(account.userid));
    ASSERT_TRUE(other.SendAll(join, error));
    ASSERT_TRUE(StepUntil([] { return !Client::CanControl(); }));
    StepFrames(5);
    EXPECT_TRUE(GameControl::Instance->OtherLogin->activeSelf());
    const float distance = KelvoGlobal::playerStatistics.Distance;
    StepSeconds(1.0f);
    EXPECT_EQ(KelvoGlobal::playerStatistics.Distance, distance);
    EXPECT_TRUE(GameControl::Instance->OtherLogin->activeSelf());

    LeaveWithEscape();
}

std::vector<engine::GameObject*> ShownPackets() {
    std::vector<engine::GameObject*> shown;
    for (engine::Transform* child : GameUIControl::s_instance->hongbaoPar->transform().children())
        if (child->gameObject().activeInHierarchy())
            shown.push_back(&child->gameObject());
    return shown;
}

bool AnyWinnerLine(const std::string& part) {
    for (const TamsuGlobal::HongBaoHuoDe& line : TamsuGlobal::hongbaolist)
        if (line.username.find(part) != std::string::npos)
            return true;
    return false;
}

TEST_F(PartnerWorldRoadTest, AUserReadsTheNoticesChatsAndCatchesRedPacketsAmongTheSimulatedUsers) {
    StartServer([](partnerserver::PartnerOptions& options) {
        options.notice = "服务器公告：红包雨开始";
        options.noticeDelay = 1;
        options.packets.interval = 8;
        options.packets.packets = 4;
        options.botGrabPeriod = 2;
        options.botChatPeriod = 1.5f;
    });
    Seed();
    const Account account = RegisterUser("13800000037", "[FF0000]骑手");
    StartWithLogin(account);
    BindMachine(SimMachineKind::Bicycle, "KelvoYN_PT0001");
    EnterWorld();
    GameUIControl& ui = *GameUIControl::s_instance.get();

    // The back end's notice first, then the server's.
    ASSERT_TRUE(StepUntil([&] { return ui.noticeLabel->text() == "红包雨每分钟一轮，快去抢红包吧！"; }));
    ASSERT_TRUE(StepUntil([&] { return ui.noticeLabel->text() == "服务器公告：红包雨开始"; }));

    // A chat line comes back from the server and is drawn with the name's mark-up shown as text;
    // a second line within 10 s stays in the input.
    ui.fasongkuangin->SetValue("大家好");
    ui.Fasongxinxi();
    ui.fasongkuangin->SetValue("再来一句");
    ui.Fasongxinxi();
    EXPECT_EQ(ui.fasongkuangin->value(), "再来一句");
    const std::string mine = GameUIControl::ChatLineText("[FF0000]骑手", "大家好");
    ASSERT_TRUE(StepUntil([&] {
        for (engine::Transform* line : ui.zuo->transform().children())
            if (line->gameObject().GetComponent<engine::UILabel>()->text() == mine)
                return true;
        return false;
    }));
    // A simulated user talks too.
    ASSERT_TRUE(StepUntil([] {
        return std::any_of(TamsuGlobal::umlist.begin(), TamsuGlobal::umlist.end(),
                           [](const auto& line) { return line.username != "[FF0000]骑手"; });
    }));

    // The next batch comes out with the start sound and the effect, and its packets show.
    const std::int32_t before = ui.id;
    ASSERT_TRUE(StepUntil([&] { return ui.id != before; }, 15s));
    EXPECT_TRUE(SpecialEfficiencyControl::Instance->hbcxObj->activeSelf());
    EXPECT_TRUE(ui.hongbaoObj->activeSelf());
    EXPECT_NE(AudioController::Instance->transform().Find("HongBaoStart"), nullptr);
    ASSERT_TRUE(StepUntil([] { return !ShownPackets().empty(); }));
    // The user's avatar touches one and wins it.
    engine::GameObject& packet = *ShownPackets().front();
    const std::int32_t index = packet.GetComponent<hongbao>()->index;
    const float money = TamsuGlobal::redPacketList.at(static_cast<std::size_t>(index)).money;
    GameControl::Instance->PlayerObj->transform().SetPosition(packet.transform().position());
    ASSERT_TRUE(StepUntil([&] { return ui.wodehongbaonum > 0; }));
    EXPECT_TRUE(AnyWinnerLine("[FF0000]骑手"));
    StepSeconds(0.3f);
    // Packets may share a point: the total holds this one's money at least.
    EXPECT_GE(ui.wodehongbaonum, money - 1e-4f);
    EXPECT_EQ(ui.wodehongbao->text(), engine::text::Fixed(ui.wodehongbaonum, 2));
    ASSERT_GT(ui.hongbaohuode->transform().childCount(), 0);
    // A simulated user wins another.
    ASSERT_TRUE(StepUntil([] { return AnyWinnerLine("1"); }));
    // The batch runs out: 1011 takes what is left, and the next batch follows.
    const std::int32_t batch = ui.id;
    ASSERT_TRUE(StepUntil([&] { return ui.id != batch; }, 15s));
    EXPECT_TRUE(log().Contains("EPT_REDPACKETSTIMEUP"));

    plugin->bicycle().SetWheelSpeed(8);  // rides on, so that there is a workout to save
    // The link lost and made again: the packets show again with the batch the server sends.
    ASSERT_TRUE(server->Reset(TamsuGlobal::playerid));
    ASSERT_TRUE(StepUntil([] { return Client::Instance->connected() && !ShownPackets().empty(); }));
    StepSeconds(2);
    LeaveWithEscape();
}

TEST_F(PartnerWorldRoadTest, ACyclistRidesIntoTheSimulatedCyclistAndAKilledServerEndsTheClientForGood) {
    StartServer();
    const Account account = RegisterUser("13800000036", "骑行者");
    StartWithLogin(account);
    BindMachine(SimMachineKind::Bicycle, "KelvoYN_PT0001");
    plugin->bicycle().SetWheelSpeed(8);
    EnterWorld();
    MeetTheSimulatedUsers(0);
    EXPECT_EQ(TamsuGlobal::model, 1);
    DriveIntoTheCyclist();

    Client& client = *Client::Instance.get();
    server->Stop();  // as a killed process: its connections end
    ASSERT_TRUE(StepUntil([&] { return !client.connected(); }));
    StepSeconds(3.1f);
    EXPECT_TRUE(client.errorObj->activeSelf());
    StartServer();  // on another port; the client has ended and tries no more
    StepFrames(30);
    EXPECT_FALSE(client.connected());
    EXPECT_TRUE(log().Contains("the server closed the connection"));

    LeaveWithEscape();
}

}  // namespace
}  // namespace partner::testing
