#pragma once
// The rowing room races as a person meets them: the application's scenes registered as `pelmar`
// registers them, the simulated plug-in installed, the stand-in room-race server on a free
// loopback port (with `Bots()` simulated rowers in every room) and the family's client template
// aimed at it, and the web back end a recording server on loopback that the races must leave alone.

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/kit/AppControl.h"
#include "app/state/AppPrefs.h"
#include "app/state/AppSettings.h"
#include "app/views/AppScene.h"
#include "app/views/HallButtons.h"
#include "app/views/HallControl.h"
#include "apps/scenes/SceneRegistry.h"
#include "device/KelvoGlobal.h"
#include "engine/core/Loop.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/host/HostBridge.h"
#include "engine/ui/UIEventSystem.h"
#include "games/rooms/common/RoomFamily.h"
#include "games/rooms/common/RoomRaceRequests.h"
#include "games/rooms/rowing/BJSSTScenes.h"
#include "standins/gameservers/roomrace/RoomRaceServer.h"
#include "standins/plugin/SimulatedPlugin.h"
#include "tests/games/rooms/rowing/RoomRaceClientFixture.h"
#include "tests/support/HallBinding.h"
#include "tests/support/gameserver/RoomRacePeer.h"
#include "tests/support/http/TestHttpServer.h"

namespace rowingrooms::testing {

class RoomSceneTest : public RoomRaceClientTest {
protected:
    using Scenes = rooms::RoomScenes;
    static constexpr const char* kRowingAddress = "C4:7F:51:00:00:01";

    // Simulated rowers the server seats in every room it makes.
    virtual int Bots() { return 0; }
    // The family the settings compose into the lobby and its loading scene.
    virtual const char* RoomRaceFamily() { return AppSettings::kNewerRoomRace; }

    void SetUp() override {
        RoomRaceClientTest::SetUp();
        // The application's portrait screen.
        engine::Screen::SetResolution(1080, 1920);
        engine::Screen::SetOrientation(engine::ScreenOrientation::Portrait);
        const std::filesystem::path settings = AppSettings::DefaultFile();
        std::filesystem::create_directories(settings.parent_path());
        std::ofstream(settings) << R"({"backendHost": "127.0.0.1:)" << web.port()
                                << R"(", "roomRaceFamily": ")" << RoomRaceFamily() << "\"}";
        AppSettings::Reload();
        plugin = std::make_shared<standins::SimulatedPlugin>();
        engine::HostBridge::Install(plugin);
        RegisterApplicationScenes();
        roomraceserver::RoomRaceOptions options;
        options.port = 0;
        options.simulatedRowers = Bots();
        roomServer = std::make_unique<roomraceserver::RoomRaceServer>(std::move(options));
        ASSERT_TRUE(roomServer->Start());
        AimClientAt(roomServer->port());
    }

    // The family's client template makes clients of that loopback port.
    static void AimClientAt(int port) {
        engine::Templates::Replace(
            BJSSTScenes::ClientTemplate(), [port](engine::Transform* parent) -> engine::GameObject& {
                engine::GameObject& object = engine::GameObject::Create("Client", parent);
                object.AddComponent<BJSSTClient>().LocalPort = port;
                return object;
            });
    }
    void TearDown() override {
        RoomRaceClientTest::TearDown();
        roomServer.reset();
        engine::HostBridge::Uninstall();
    }

    // The hall with the user logged in and the simulated rowing machine bound.
    static HallControl& HallWithMachine() {
        AppGlobal::userid = "7";
        engine::testing::BindMachineInHall(0, kRowingAddress);
        return *HallControl::Instance.get();
    }

    // Loads a scene of the races and runs its first frame.
    static void Enter(const char* scene) {
        ASSERT_TRUE(engine::SceneManager::LoadSceneImmediately(scene));
        Step();
    }
    // The lobby, its client connected to the stand-in.
    void EnterLobby() {
        Enter(Scenes::kLobby);
        lobbyOpened = engine::Time::time();
        ASSERT_TRUE(StepUntil([] { return BJSSTClient::Instance && BJSSTClient::Instance->connected(); }));
    }

    // A second rower on the stand-in, logged in.
    [[nodiscard]] std::unique_ptr<engine::testing::RoomRacePeer> Rower(std::int32_t userid, const char* name,
                                                                       bool woman = false) const {
        auto rower = std::make_unique<engine::testing::RoomRacePeer>();
        EXPECT_TRUE(rower->Connect(roomServer->port()));
        rower->Send(rooms::RoomRaceRequests::Connect(userid, name, woman, 0));
        return rower;
    }

    // An object of the running scenes by name, or by path under one ("HallPanel/Room 0").
    [[nodiscard]] static engine::GameObject* At(const std::string& path) {
        const auto slash = path.find('/');
        engine::GameObject* root = engine::GameObject::Find(path.substr(0, slash));
        if (!root || slash == std::string::npos)
            return root;
        engine::Transform* found = root->transform().Find(path.substr(slash + 1));
        return found ? &found->gameObject() : nullptr;
    }
    [[nodiscard]] static bool Shown(const std::string& path) {
        const engine::GameObject* object = At(path);
        return object && object->activeInHierarchy();
    }
    static bool Click(const std::string& path) {
        engine::GameObject* object = At(path);
        EXPECT_NE(object, nullptr) << path;
        return object && engine::UIEventSystem::Click(*object);
    }
    [[nodiscard]] static std::string Text(const std::string& path) {
        const engine::GameObject* object = At(path);
        const auto* label = object ? object->GetComponent<engine::UILabel>() : nullptr;
        return label ? label->text() : "<none>";
    }

    float lobbyOpened = 0;  // the engine time at which the lobby's first frame ran
    engine::testing::TestHttpServer web;
    std::shared_ptr<standins::SimulatedPlugin> plugin;
    // Last, so that it stops before what it logs to goes.
    std::unique_ptr<roomraceserver::RoomRaceServer> roomServer;
};

}  // namespace rowingrooms::testing
