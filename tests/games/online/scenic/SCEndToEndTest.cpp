// The scenic ride from the application's hall, against pelmar-scenic with two simulated riders and
// the stand-in back end: the bicycle's Multi mode, the scenic hall with the server's count, a ride
// on the simulated bicycle to the terminal among the riders and a second person, chat and likes
// both ways, the best time in the report, and the way back with one statistics row stored and the
// bicycle's resistance at 0.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <thread>

#include "app/state/AppGlobal.h"
#include "app/views/HallControl.h"
#include "device/KelvoDeviceAndroid.h"
#include "device/KelvoGlobal.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/text/TimeFormat.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "games/online/scenic/SCClient.h"
#include "games/online/scenic/SCGameControl.h"
#include "games/online/scenic/SCGameUIControl.h"
#include "games/online/scenic/SCGlobal.h"
#include "games/online/scenic/SCHallControl.h"
#include "games/online/scenic/SCNetGlobal.h"
#include "games/online/scenic/SCRequests.h"
#include "games/online/scenic/SCScenes.h"
#include "standins/backend/SceneRideTable.h"
#include "standins/backend/StatisticsTable.h"
#include "standins/gameservers/scenic/ScenicServer.h"
#include "tests/support/SimulatedMachine.h"
#include "tests/support/gameserver/ScenicPeer.h"
#include "tests/support/standin/StandinAppTest.h"

namespace scenic {
namespace {

using namespace std::chrono_literals;

constexpr const char* kRide = "20210330mountain road_1";
constexpr float kShortRoad = 60;

class SCEndToEndTest : public engine::testing::StandinAppTest {
protected:
    void SetUp() override {
        StandinAppTest::SetUp();
        ASSERT_TRUE(game.Start());
        engine::SceneManager::Replace(kRide, [] { SCScenes::BuildRide(kShortRoad); });
        const int port = game.port();
        engine::Templates::Replace(
            SCClient::kTemplate, [port](engine::Transform* parent) -> engine::GameObject& {
                engine::GameObject& object = engine::GameObject::Create(SCClient::kObjectName, parent);
                object.AddComponent<SCClient>().port = port;
                return object;
            });
    }

    // Steps frames until the condition holds, waiting for the game server between frames.
    static bool StepUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout = 10s) {
        return StepWhileThreadsWork(condition, timeout);
    }

    std::int64_t Rows(bool sceneRides) {
        return backend->database().Transact([&](standins::backend::Connection& c) {
            return sceneRides ? standins::backend::SceneRideTable(c).Count()
                              : standins::backend::StatisticsTable(c).Count();
        });
    }

    static std::string HallCount() { return SCHallControl::Instance->onlineLabel->text(); }

    scenicserver::ScenicServer game{{.port = 0, .simulatedRiders = 2, .log = {}}};
};

TEST_F(SCEndToEndTest, FromTheHallToTheTerminalAndBack) {
    const Account me = RegisterUser("13800000001", "小明");
    StartWithLogin(me);
    engine::testing::BindSimulatedMachine("KelvoYN_PT");

    // The bicycle's Multi mode opens the competition menu.
    AppGlobal::deviceType = AppGlobal::DeviceType::Bicycle;
    HallControl::Instance->StartGame(AppGlobal::GameMode::Multi);
    Step();
    ASSERT_EQ(engine::SceneManager::activeSceneName(), "BikeCompetionSelectScene");
    // Its scenic-ride button opens the hall.
    engine::GameObject* toHall = engine::GameObject::Find("ScenicRideButton");
    ASSERT_NE(toHall, nullptr);
    ASSERT_TRUE(Click(*toHall));
    Step();
    ASSERT_EQ(engine::SceneManager::activeSceneName(), SCHallControl::kSceneName);
    ASSERT_TRUE(StepUntil([] { return HallCount() == "目前有2在线"; })) << HallCount();

    // A second person rides already.
    engine::testing::ScenicPeer ben;
    ASSERT_TRUE(ben.Connect(game.port()));
    ASSERT_TRUE(ben.Send(SCRequests::Connect(9001, "Ben", -1)));
    ASSERT_TRUE(ben.Send(SCRequests::InGame(0)));
    ASSERT_TRUE(ben.Send(
        SCRequests::GameStart(engine::Vector3(0, 0, 0), engine::Quaternion::identity(), 0, 2, 0, 0)));
    ASSERT_TRUE(StepUntil([] { return HallCount() == "目前有3在线"; })) << HallCount();

    ASSERT_TRUE(Click(*engine::GameObject::Find("StartGameButton")));
    ASSERT_TRUE(StepUntil([] { return engine::SceneManager::activeSceneName() == kRide; }));
    // The riders appear, all three in one frame, and glide.
    ASSERT_TRUE(
        StepUntil([] { return engine::GameObject::Find("NetPlayers")->transform().childCount() == 3; }));
    engine::Transform* bot = nullptr;
    for (const auto& user : SCNetGlobal::userlist)
        if (user.userid == scenicserver::ScenicRides::kFirstBotId)
            bot = &user.playerObj->transform();
    ASSERT_NE(bot, nullptr);
    const engine::Vector3 botStart = bot->position();

    plugin->bicycle().SetWheelSpeed(8);
    // The user's own echo puts it in the list; the rows rank everyone by distance.
    const std::int32_t own = std::stoi(me.userid);
    ASSERT_TRUE(StepUntil(
        [&] { return SCNetGlobal::FindUser(own) && SCGameUIControl::Instance->useritems[3]->userid > 0; }));
    for (std::size_t row = 1; row < 4; ++row) {
        const auto* above = SCNetGlobal::FindUser(SCGameUIControl::Instance->useritems[row - 1]->userid);
        const auto* below = SCNetGlobal::FindUser(SCGameUIControl::Instance->useritems[row]->userid);
        ASSERT_TRUE(above && below);
        EXPECT_GE(above->distance, below->distance);
    }
    EXPECT_TRUE(StepUntil([&] { return engine::Vector3::Distance(bot->position(), botStart) > 0.5f; }));

    // Chat and a like each way.
    auto* input = engine::GameObject::Find("ChatInput")->GetComponent<engine::UIInput>();
    input->SetValue("你好");
    ASSERT_TRUE(Click(*engine::GameObject::Find("SendMessageButton")));
    const auto line = ben.NextOf<received::Chat>();
    ASSERT_TRUE(line);
    EXPECT_EQ(line->username, "小明");
    EXPECT_EQ(line->message, "你好");
    ASSERT_TRUE(ben.Send(SCRequests::Like(own)));
    ASSERT_TRUE(StepUntil([] { return SCGlobal::like == 1; }));

    // To the terminal; the report shows the best time the back end keeps.
    ASSERT_TRUE(StepUntil([] { return SCGlobal::gameOver; }, 30s));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Rows(true), 1);
    const SCGameUIControl& screen = *SCGameUIControl::Instance.get();
    EXPECT_TRUE(screen.endView->activeSelf());
    EXPECT_EQ(screen.resultMyBestRankLabel->text(), "1");
    EXPECT_EQ(screen.resultMyBestTimeLabel->text(),
              engine::text::MinutesSeconds(std::floor(SCGameControl::Instance->gameTime + 0.5f)));
    EXPECT_EQ(screen.resultBestNameLabel->text(), "小明");

    // Leaving: one statistics row, the resistance at 0, and back through the hall.
    ASSERT_TRUE(Click(*engine::GameObject::Find("ReportExitButton")));
    EXPECT_EQ(plugin->bicycle().resistance(), 0);
    ASSERT_TRUE(
        StepUntil([] { return engine::SceneManager::activeSceneName() == SCHallControl::kSceneName; }));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Rows(false), 1);
    EXPECT_EQ(SCClient::Instance->connected(), true);
    ASSERT_TRUE(Click(*engine::GameObject::Find("BackButton")));
    ASSERT_TRUE(
        StepUntil([] { return engine::SceneManager::activeSceneName() == "BikeCompetionSelectScene"; }));
    EXPECT_EQ(SCClient::Instance.get(), nullptr);
}

}  // namespace
}  // namespace scenic
