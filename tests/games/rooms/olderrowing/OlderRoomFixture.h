#pragma once
// The rowing room races with the settings choosing the older family: the application's scenes
// registered as `pelmar` registers them, the stand-in room-race server with `Bots()` simulated
// rowers, and the older family's client template aimed at it.

#include <chrono>
#include <string>

#include "engine/core/Templates.h"
#include "games/rooms/olderrowing/BGDRClient.h"
#include "games/rooms/olderrowing/BGDRFamily.h"
#include "games/rooms/olderrowing/BGDRGameControl.h"
#include "games/rooms/olderrowing/BGDRGlobal.h"
#include "games/rooms/olderrowing/BGDRScenes.h"
#include "games/rooms/olderrowing/BGDRStageControl.h"
#include "tests/games/rooms/rowing/RoomSceneFixture.h"

namespace olderrowing::testing {

using namespace std::chrono_literals;

class OlderRoomTest : public rowingrooms::testing::RoomSceneTest {
protected:
    const char* RoomRaceFamily() override { return AppSettings::kOlderRoomRace; }

    void SetUp() override {
        RoomSceneTest::SetUp();
        const int port = roomServer->port();
        engine::Templates::Replace(
            BGDRScenes::ClientTemplate(), [port](engine::Transform* parent) -> engine::GameObject& {
                engine::GameObject& object = engine::GameObject::Create("Client", parent);
                object.AddComponent<BGDRClient>().LocalPort = port;
                return object;
            });
    }

    [[nodiscard]] static bool Connected() {
        return BGDRClient::Instance && BGDRClient::Instance->connected();
    }
    [[nodiscard]] static bool In(const char* scene) {
        return engine::SceneManager::activeSceneName() == scene;
    }

    // The older lobby, its client connected.
    static void EnterOlderLobby() {
        Enter(Scenes::kLobby);
        ASSERT_TRUE(StepUntil(&Connected));
    }
    // A room made for a race of `metres`, the simulated rowers seated, and the race started: returns
    // when the race runs.
    static void RaceInNewRoom(int metres) {
        ASSERT_TRUE(Click("UI Root/HallPanel/CreateRoom"));
        ASSERT_TRUE(Click("UI Root/CreateRoomPanel/Target " + std::to_string(metres) + "M"));
        ASSERT_TRUE(StepUntil([] { return Text("UI Root/RoomPanel/Seat 1/NameLabel") == "陪练1"; }));
        ASSERT_TRUE(Click("UI Root/RoomPanel/Start"));
        ASSERT_TRUE(StepUntil([] { return In(BGDRFamily::kRaceScene); }, 10s));
        ASSERT_TRUE(StepUntil([] { return BGDRGlobal::gameStart; }, 10s));
    }
};

}  // namespace olderrowing::testing
