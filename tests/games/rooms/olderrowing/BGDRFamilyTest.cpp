// The shared lobby and race are a second family's as well: the same classes instantiated with the
// older family's statics and names make its scenes, which meet on the stand-in room-race server and
// race to the end view while the newer family's statics stay untouched.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "app/state/AppGlobal.h"
#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/ui/UIEventSystem.h"
#include "games/common/KitScenes.h"
#include "games/rooms/common/BJSSTLoading.h"
#include "games/rooms/olderrowing/BGDRClient.h"
#include "games/rooms/olderrowing/BGDRCreateRoomControl.h"
#include "games/rooms/olderrowing/BGDRGlobal.h"
#include "games/rooms/olderrowing/BGDRScenes.h"
#include "games/rooms/rowing/BJSSTClient.h"
#include "games/rooms/rowing/BJSSTGlobal.h"
#include "standins/gameservers/roomrace/RoomRaceServer.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace std::chrono_literals;
using Scenes = rooms::RoomScenes;
using olderrowing::BGDRFamily;
using olderrowing::BGDRGlobal;
using rowingrooms::BJSSTGlobal;

// Hosts a race server inside the test process and lets the lobby's client connect to it, so a room
// is created, started and raced to its end through the client and server together. The fixture
// registers the scenes and swaps the client template before a scene loads; the test then clicks
// through the lobby and steps frames until the next expected state appears. The server answers in
// real time, so progress is polled rather than counted in frames. The statics of both families are
// read side by side to show that only one of them moves.
class BGDRFamilyTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        AppGlobal::userid = "7";
        AppGlobal::username = "小明";
        roomraceserver::RoomRaceOptions options;
        // Port 0 lets the system pick a free port, so the real number can be read only after
        // Start.
        options.port = 0;
        server = std::make_unique<roomraceserver::RoomRaceServer>(std::move(options));
        ASSERT_TRUE(server->Start());
        gamekit::Register();
        olderrowing::BGDRScenes::Register();
        // The loading scene is shared between families and learns from this static which race to
        // open, so it is set before a room can start.
        rooms::BJSSTLoading::roomRace = BGDRFamily::kRaceScene;
        const int port = server->port();
        // The port is captured by value because the factory runs later, when the lobby scene is
        // built and this local is gone.
        engine::Templates::Replace(rooms::RoomRaceScenes<BGDRFamily>::ClientTemplate(),
                                   [port](engine::Transform* parent) -> engine::GameObject& {
                                       engine::GameObject& object =
                                           engine::GameObject::Create("Client", parent);
                                       object.AddComponent<BGDRFamily::Client>().LocalPort = port;
                                       return object;
                                   });
    }
    void TearDown() override {
        // The engine side goes down first, while the server its client talks to still exists.
        EngineTest::TearDown();
        server.reset();
    }

    // Tests the condition before stepping, so one that already holds costs no frame. After 10 s of
    // real time it returns false, which makes the caller's ASSERT fail instead of hanging; the 1
    // ms sleep gives the server time to answer between frames.
    static bool StepUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(1ms);
            Step();
        }
        return true;
    }
    static bool Click(const std::string& path) {
        engine::Transform* found = engine::GameObject::Find("UI Root")->transform().Find(path);
        return found && engine::UIEventSystem::Click(found->gameObject());
    }
    // False for a missing path as well as for an object hidden by an inactive parent.
    static bool Shown(const std::string& path) {
        engine::Transform* found = engine::GameObject::Find("UI Root")->transform().Find(path);
        return found && found->gameObject().activeInHierarchy();
    }

    std::unique_ptr<roomraceserver::RoomRaceServer> server;
};

TEST_F(BGDRFamilyTest, ItsLobbyAndRaceRunOnItsOwnStatics) {
    ASSERT_TRUE(engine::SceneManager::LoadSceneImmediately(Scenes::kLobby));
    ASSERT_TRUE(
        StepUntil([] { return BGDRFamily::Client::Instance && BGDRFamily::Client::Instance->connected(); }));
    // The shared lobby must have created this family's client and not the other's.
    EXPECT_EQ(rowingrooms::BJSSTClient::Instance.get(), nullptr);

    ASSERT_TRUE(Click("HallPanel/CreateRoom"));
    // Called directly instead of through the panel's inputs; the click above comes first, as it
    // opens the panel.
    BGDRFamily::CreateRoomControl::Instance->CreateRoom(rooms::TargetMode::Distance, 5);
    ASSERT_TRUE(StepUntil([] { return Shown("RoomPanel/Start"); }));
    EXPECT_GT(BGDRGlobal::myRoomInfo.roomid, 0);
    EXPECT_EQ(BJSSTGlobal::myRoomInfo.roomid, 0);
    ASSERT_TRUE(Click("RoomPanel/Start"));
    ASSERT_TRUE(StepUntil([] { return engine::SceneManager::activeSceneName() == BGDRFamily::kRaceScene; }));
    ASSERT_TRUE(StepUntil([] { return BGDRGlobal::gameStart; }));

    // The key is down for exactly one step, so it counts as a single press.
    engine::Input::SetKey(engine::KeyCode::Alpha6, true);
    Step();
    engine::Input::SetKey(engine::KeyCode::Alpha6, false);
    ASSERT_TRUE(StepUntil([] { return BGDRGlobal::gameOver; }));
    EXPECT_TRUE(Shown("EndView/Row 0"));
    // Checked after a whole race, when a write to the wrong family's statics would have shown.
    EXPECT_FALSE(BJSSTGlobal::gameOver);
    EXPECT_FALSE(BJSSTGlobal::gameStart);
}

}  // namespace
