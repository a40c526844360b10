// The cycling race as a person rides it: logged in at the stand-in back end with the simulated
// bicycle bound, from the cycling hall into an own distance room of 1 km with two simulated
// riders of the stand-in cycling server, through the race on the bicycle to the own rank and the
// end panel and back to the hall. The race stores one statistics row at the back end. The
// server's clock moves with the frames.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "app/state/AppGlobal.h"
#include "device/KelvoGlobal.h"
#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UILabel.h"
#include "games/rooms/common/RoomMembers.h"
#include "games/rooms/cycling/CCClient.h"
#include "games/rooms/cycling/CCCreateRoomControl.h"
#include "games/rooms/cycling/CCGameControl.h"
#include "games/rooms/cycling/CCGameGlobal.h"
#include "games/rooms/cycling/CCGameUIControl.h"
#include "games/rooms/cycling/CCScenes.h"
#include "standins/gameservers/cycling/CyclingServer.h"
#include "tests/support/gameserver/SteppedClock.h"
#include "tests/support/standin/LoggedInAppTest.h"

namespace cyclingrooms::testing {
namespace {

constexpr const char* kBicycle = "C4:7F:51:00:00:02";
constexpr float kFrame = 1.0f / 30;

class CCRaceRoadTest : public engine::testing::LoggedInAppTest {
protected:
    CCRaceRoadTest() : LoggedInAppTest({.folderName = "cyclingrace-road", .phone = "13800000033"}) {}

    void SetUp() override {
        LoggedInAppTest::SetUp();
        cyclingserver::CyclingOptions options;
        options.port = 0;
        options.simulation = {.bots = 2, .rooms = 0, .botSpeedKmh = 36};
        options.now = clock.Reader();
        server = std::make_unique<cyclingserver::CyclingServer>(std::move(options));
        ASSERT_TRUE(server->Start());
        const int port = server->port();
        engine::Templates::Replace(
            CCClient::kTemplate, [port](engine::Transform* parent) -> engine::GameObject& {
                engine::GameObject& object = engine::GameObject::Create(CCClient::kObjectName, parent);
                object.AddComponent<CCClient>().LocalPort = port;
                return object;
            });
        BindMachine(kBicycle, kFrame);
    }
    void TearDown() override {
        LoggedInAppTest::TearDown();
        server.reset();
    }

    // A frame, with the server's clock moved by it; the receive threads get a moment to answer.
    void Frame() {
        clock.Advance(std::chrono::duration_cast<engine::testing::SteppedClock::Clock::duration>(
            std::chrono::duration<float>(kFrame)));
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        Step(kFrame);
    }
    bool RideUntil(const std::function<bool()>& done, float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds / kFrame); ++frame) {
            if (done())
                return true;
            Frame();
        }
        return done();
    }
    void Ride(float kmh) {
        plugin->bicycle().SetReportsSpeed(true);
        plugin->bicycle().SetWheelSpeed(kmh / 3.6f);
    }
    static bool InScene(const char* scene) { return engine::SceneManager::activeSceneName() == scene; }

    void EnterHall() {
        Load(CCScenes::kHall, kFrame);
        ASSERT_TRUE(RideUntil([] { return CCClient::Instance && CCClient::Instance->connected(); }, 10));
    }

    engine::testing::SteppedClock clock;
    std::unique_ptr<cyclingserver::CyclingServer> server;
};

TEST_F(CCRaceRoadTest, ADistanceRaceOfOneKilometreEndsWithTheOwnRankTheEndPanelAndOneStoredWorkout) {
    EnterHall();
    // An own distance room of 1 km on the racetrack, with the two simulated riders.
    engine::Input::SetKey(engine::KeyCode::Space, true);
    Frame();
    engine::Input::SetKey(engine::KeyCode::Space, false);
    Frame();
    ASSERT_TRUE(Shown("CreateRoomPanel"));
    ASSERT_TRUE(Click("CreateRoomPanel/ModeDistance"));
    ASSERT_TRUE(Click("CreateRoomPanel/DistanceTargets/Target1"));
    CCCreateRoomControl::Instance->nameInput->SetValue("一公里");
    ASSERT_TRUE(Click("CreateRoomPanel/Create"));
    ASSERT_TRUE(RideUntil([] { return Text("RoomPanel/Count") == "3/8"; }, 10));
    ASSERT_TRUE(Click("RoomPanel/Start"));
    ASSERT_TRUE(RideUntil([] { return InScene("CCRacetrackScene"); }, 10));

    // The 3-2-1 once the riders are placed, then the ride.
    ASSERT_TRUE(RideUntil([] { return CCGameGlobal::gameStart; }, 25));
    EXPECT_EQ(CCGameGlobal::mode, CCMode::Distance);
    EXPECT_EQ(CCGameGlobal::target, 1);
    Ride(30);
    ASSERT_TRUE(RideUntil([] { return CCGameGlobal::gameOver; }, 200));
    EXPECT_GE(CCGameGlobal::distance, 1.0f);
    const std::string rank = Text("EndRank/RankLabel");
    EXPECT_TRUE(rank == "第 3 名") << rank << ": both simulated riders ride faster";
    ASSERT_TRUE(RideUntil([] { return Shown("EndPanel"); }, 30));
    // The own row carries the marker.
    const engine::GameObject* marker = engine::GameObject::Find("MyRank");
    ASSERT_NE(marker, nullptr);
    const engine::Transform* row = marker->transform().parent();
    ASSERT_NE(row, nullptr);
    const auto& ranked = CCGameUIControl::Instance->rankList;
    const auto own =
        std::find_if(ranked.begin(), ranked.end(), [](const auto& e) { return rooms::IsOwnUser(e.userid); });
    ASSERT_NE(own, ranked.end());
    EXPECT_EQ(row->gameObject().name(), "Row " + std::to_string(own - ranked.begin()));
    ASSERT_TRUE(Click("EndPanel/Back"));
    ASSERT_TRUE(RideUntil([] { return InScene(CCScenes::kHall); }, 3));
    ASSERT_TRUE(Settle());
    ASSERT_EQ(StoredStatistics().size(), 1u);
    EXPECT_NEAR(std::stof(StoredStatistics()[0].distance), 1.0f, 0.05f);
}

}  // namespace
}  // namespace cyclingrooms::testing
