// The road of the cycling rooms as a person rides it: from the application's hall, where the
// simulated bicycle is bound and the multiplayer mode chosen, through the competition menu to the
// cycling hall; a time room made with two simulated riders and started; a simulated host's room
// joined from the second page by keys and started by that host; the server killed and back.

#include <filesystem>
#include <fstream>
#include <string>

#include "app/state/AppPrefs.h"
#include "app/state/AppSettings.h"
#include "app/views/AppScene.h"
#include "app/views/HallButtons.h"
#include "app/views/HallControl.h"
#include "device/KelvoGlobal.h"
#include "engine/core/Loop.h"
#include "engine/core/Prefs.h"
#include "engine/host/HostBridge.h"
#include "engine/web/WebTransport.h"
#include "games/rooms/cycling/CCGameControl.h"
#include "standins/plugin/SimulatedPlugin.h"
#include "tests/games/rooms/cycling/CCHallFixture.h"
#include "tests/support/HallBinding.h"
#include "tests/support/http/TestHttpServer.h"
#include "tests/support/http/WebSteps.h"

namespace cyclingrooms::testing {
namespace {

using engine::KeyCode;

constexpr const char* kBicycleAddress = "C4:7F:51:00:00:02";
constexpr int kMultiMode = 2;

class CCRoadTest : public CCHallTest {
protected:
    void SetUp() override {
        CCHallTest::SetUp();
        const std::filesystem::path settings = AppSettings::DefaultFile();
        std::filesystem::create_directories(settings.parent_path());
        std::ofstream(settings) << R"({"backendHost": "127.0.0.1:)" << web.port() << "\"}";
        AppSettings::Reload();
        plugin = std::make_shared<standins::SimulatedPlugin>();
        engine::HostBridge::Install(plugin);
    }
    void TearDown() override {
        CCHallTest::TearDown();
        engine::HostBridge::Uninstall();
    }

    // The application's hall with the user logged in and the bicycle bound.
    static HallControl& HallWithBicycle() {
        engine::testing::BindMachineInHall(1, kBicycleAddress);
        return *HallControl::Instance.get();
    }

    engine::testing::TestHttpServer web;
    std::shared_ptr<standins::SimulatedPlugin> plugin;
};

TEST_F(CCRoadTest, FromTheApplicationsHallToTheRaceInAnOwnRoomAndInASimulatedHostsRoom) {
    StartServer({.bots = 2, .rooms = 6});
    HallControl& hall = HallWithBicycle();
    ASSERT_TRUE(KelvoGlobal::connect);
    ASSERT_TRUE(engine::UIEventSystem::Click(hall.gameButtons[kMultiMode]->gameObject()));
    Step();
    ASSERT_EQ(engine::SceneManager::activeSceneName(), CCHallControl::kBackScene);
    // Its cycling-hall button opens the hall.
    engine::GameObject* toHall = engine::GameObject::Find("CyclingHallButton");
    ASSERT_NE(toHall, nullptr);
    ASSERT_TRUE(engine::UIEventSystem::Click(*toHall));
    Step();
    ASSERT_EQ(engine::SceneManager::activeSceneName(), CCScenes::kHall);
    // What the application's hall asked before it was left is answered first.
    ASSERT_TRUE(engine::testing::StepWebUntil([] { return engine::WebTransport::inFlight() == 0; }));
    const std::size_t backEndRequests = web.requestCount();
    ASSERT_TRUE(StepUntil([] { return CCClient::Instance && CCClient::Instance->connected(); }));
    RefreshRooms();
    EXPECT_EQ(CCClient::roomList.size(), 6u);

    // An own time room of 20 minutes with the two simulated riders.
    Press(KeyCode::Space);  // the create button is selected
    ASSERT_TRUE(Shown("CreateRoomPanel"));
    ASSERT_TRUE(Click("CreateRoomPanel/TimeTargets/Target2"));
    CCCreateRoomControl::Instance->nameInput->SetValue("小明的房间");
    ASSERT_TRUE(Click("CreateRoomPanel/Create"));
    ASSERT_TRUE(StepUntil([] { return Text("RoomPanel/Count") == "3/8"; }));
    EXPECT_EQ(Text("RoomPanel/UserName0"), AppGlobal::username);
    EXPECT_TRUE(Shown("RoomPanel/UserName2"));
    EXPECT_EQ(Text("RoomPanel/Target"), "20分钟");
    ASSERT_TRUE(Shown("RoomPanel/Start"));
    EXPECT_EQ(Sprite("RoomPanel/Start"), "kaishi1");
    ASSERT_TRUE(Click("RoomPanel/Start"));
    ASSERT_TRUE(StepUntil([] { return engine::SceneManager::activeSceneName() == CCScenes::kLoading; }));

    // The race scene loads; Escape leaves the race's room and goes back to the hall. Then into the
    // simulated host's room on page 2.
    ASSERT_TRUE(StepUntil([] { return CCGameControl::Instance.get() != nullptr; }));
    Press(KeyCode::Escape);
    ASSERT_TRUE(StepUntil([] { return engine::SceneManager::activeSceneName() == CCScenes::kHall; }));
    RefreshRooms();
    for (int i = 0; i < 10 && CCClient::roomList.size() != 6u; ++i) RefreshRooms();
    ASSERT_EQ(CCClient::roomList.size(), 6u);  // the own room closed with its person gone
    for (int i = 0; i < 5; ++i) Press(KeyCode::D);
    ASSERT_EQ(CCHallControl::pageId, 1);
    ASSERT_EQ(CCHallControl::buttonID, 0);
    const std::string joined = Text("HallPanel/Room0/RoomName");
    Press(KeyCode::Space);
    ASSERT_TRUE(StepUntil([] { return Shown("RoomPanel"); }));
    EXPECT_EQ(Text("RoomPanel/RoomName"), joined);
    ASSERT_TRUE(StepUntil([] { return Text("RoomPanel/Count") == "3/8"; }));
    EXPECT_TRUE(Shown("RoomPanel/WaitSprite"));
    EXPECT_FALSE(CCRoomControl::Instance->isHost);
    clock.Advance(cyclingserver::CyclingRooms::kHostStartDelay);
    ASSERT_TRUE(StepUntil([] { return engine::SceneManager::activeSceneName() == CCScenes::kLoading; }));
    EXPECT_EQ(web.requestCount(), backEndRequests)
        << "the rooms ask nothing of the web back end: " << web.requests().back().path;
}

TEST_F(CCRoadTest, TheClientComesBackAfterTheServerWasKilled) {
    StartServer({.rooms = 6});
    EnterHall();
    const int port = roomServer->port();
    roomServer.reset();
    ASSERT_TRUE(StepUntil([] { return CCClient::Instance->ShowsNotice(); }, 10s));
    cyclingserver::CyclingOptions options;
    options.port = port;
    options.simulation = {.rooms = 6};
    roomServer = std::make_unique<cyclingserver::CyclingServer>(std::move(options));
    ASSERT_TRUE(roomServer->Start());
    ASSERT_TRUE(StepUntil([] { return CCClient::Instance->connected(); }, 10s));
    RefreshRooms();
    EXPECT_EQ(CCClient::roomList.size(), 6u);
    EXPECT_FALSE(CCClient::Instance->ShowsNotice());
}

}  // namespace
}  // namespace cyclingrooms::testing
