#pragma once
// The cycling hall as a person meets it: the application's scenes registered as `pelmar`
// registers them, the stand-in cycling room server running in the test process on a free
// loopback port with a clock the test moves, and the client template aimed at it.

#include <memory>
#include <string>

#include "apps/scenes/SceneRegistry.h"
#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "games/rooms/cycling/CCCreateRoomControl.h"
#include "games/rooms/cycling/CCHallButtons.h"
#include "games/rooms/cycling/CCHallControl.h"
#include "games/rooms/cycling/CCRequests.h"
#include "games/rooms/cycling/CCRoomControl.h"
#include "games/rooms/cycling/CCTipsControl.h"
#include "standins/gameservers/cycling/CyclingServer.h"
#include "tests/games/rooms/cycling/CCClientFixture.h"
#include "tests/support/gameserver/CyclingPeer.h"
#include "tests/support/gameserver/SteppedClock.h"

namespace cyclingrooms::testing {

class CCHallTest : public CCClientTest {
protected:
    void SetUp() override {
        CCClientTest::SetUp();
        engine::Screen::SetResolution(1080, 1920);
        engine::Screen::SetOrientation(engine::ScreenOrientation::Portrait);
        RegisterApplicationScenes();
    }
    void TearDown() override {
        CCClientTest::TearDown();
        roomServer.reset();
    }

    // The stand-in with simulated riders, and the client template aimed at it.
    void StartServer(cyclingserver::Simulation simulation) {
        cyclingserver::CyclingOptions options;
        options.port = 0;
        options.simulation = simulation;
        options.now = clock.Reader();
        roomServer = std::make_unique<cyclingserver::CyclingServer>(std::move(options));
        ASSERT_TRUE(roomServer->Start());
        const int port = roomServer->port();
        engine::Templates::Replace(
            CCClient::kTemplate, [port](engine::Transform* parent) -> engine::GameObject& {
                engine::GameObject& object = engine::GameObject::Create(CCClient::kObjectName, parent);
                object.AddComponent<CCClient>().LocalPort = port;
                return object;
            });
    }

    // The hall, its client connected and its first room list drawn (the hall asks after 5 s).
    void EnterHall() {
        ASSERT_TRUE(engine::SceneManager::LoadSceneImmediately(CCScenes::kHall));
        Step();
        ASSERT_TRUE(StepUntil([] { return CCClient::Instance && CCClient::Instance->connected(); }));
        RefreshRooms();
    }
    // Steps past the next room request and until its reply is drawn.
    static void RefreshRooms() {
        auto* hall = CCHallControl::Instance.get();
        ASSERT_NE(hall, nullptr);
        StepSeconds(CCHallControl::kRefreshPeriod + 0.1f - hall->refreshTime);
        ASSERT_TRUE(StepUntil([] { return !CCTipsControl::Instance->dataLoadingObj->activeSelf(); }));
    }

    // A rider of the stand-in beside the user, logged in.
    [[nodiscard]] std::unique_ptr<engine::testing::CyclingPeer> Rider(std::int32_t userid,
                                                                      const char* name) const {
        auto rider = std::make_unique<engine::testing::CyclingPeer>();
        EXPECT_TRUE(rider->Connect(roomServer->port()));
        rider->Send(CCRequests::Connect(1, userid, name, -1));
        return rider;
    }

    static void Press(engine::KeyCode key) {
        engine::Input::SetKey(key, true);
        Step();
        engine::Input::SetKey(key, false);
        Step();
    }

    // An object of the hall scene by its path under the UI root ("HallPanel/Room0/RoomName").
    [[nodiscard]] static engine::GameObject* At(const std::string& path) {
        engine::GameObject* root = engine::GameObject::Find("UI Root");
        engine::Transform* found = root ? root->transform().Find(path) : nullptr;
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
    [[nodiscard]] static std::string Sprite(const std::string& path) {
        const engine::GameObject* object = At(path);
        const auto* sprite = object ? object->GetComponent<engine::UISprite>() : nullptr;
        return sprite ? sprite->spriteName() : "<none>";
    }
    [[nodiscard]] static std::string Tip() {
        return Shown("Tips/TipsSprite") ? Text("Tips/TipsSprite/TipsLabel") : "";
    }

    engine::testing::SteppedClock clock;
    // Last, so that it stops before what it uses goes.
    std::unique_ptr<cyclingserver::CyclingServer> roomServer;
};

}  // namespace cyclingrooms::testing
