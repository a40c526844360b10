// The small race frame in its own scene: the 3-2-1 starts the race, the HUD shows the workout
// (the speed in km/h from the metres and the race time), the end text, the effects.

#include <gtest/gtest.h>

#include <cmath>

#include "app/backend/AppPhp.h"
#include "device/KelvoGlobal.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "games/rooms/cycling/CCScenes.h"
#include "games/rooms/cycling/TMGameControl.h"
#include "games/rooms/cycling/TMGameGlobal.h"
#include "games/rooms/cycling/TMGameUIControl.h"
#include "games/rooms/cycling/TMTimedEffects.h"
#include "tests/support/EngineTest.h"

namespace cyclingrooms::testing {
namespace {

// Plays the race scene through simulated time and reads the result back from labels found by path
// under "UI Root". The inputs are statics: the tests write distance and calories into KelvoGlobal
// and read gameStart from TMGameGlobal, while the clock and the end of the race belong to the
// TMGameControl instance. That instance and the labels are read only after a scene load and a
// step. The effects test needs no scene and steps one bare object instead.
class TMFrameTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        cyclingrooms::Register();
        KelvoGlobal::deviceType = 208;  // the bicycle
    }
    static std::string Text(const char* path) {
        engine::Transform* found = engine::GameObject::Find("UI Root")->transform().Find(path);
        return found ? found->gameObject().GetComponent<engine::UILabel>()->text() : "<none>";
    }
    static bool Shown(const char* path) {
        engine::Transform* found = engine::GameObject::Find("UI Root")->transform().Find(path);
        return found && found->gameObject().activeInHierarchy();
    }
};

TEST_F(TMFrameTest, TheCountdownStartsTheRaceAndTheHudShowsKilometresPerHour) {
    ASSERT_TRUE(engine::SceneManager::LoadSceneImmediately(CCScenes::kSmallRace));
    Step();
    EXPECT_TRUE(Shown("Step3"));
    EXPECT_FALSE(TMGameGlobal::gameStart);
    StepSeconds(2.5f);
    EXPECT_TRUE(Shown("Step1"));
    StepSeconds(2);
    ASSERT_TRUE(TMGameGlobal::gameStart);
    EXPECT_EQ(TMGameGlobal::pointIndex, -1);

    KelvoGlobal::playerStatistics.Distance = 1000;
    KelvoGlobal::playerStatistics.Calories = 41.6f;
    auto* game = TMGameControl::Instance.get();
    // Part of the race clock has already run since the countdown ended, so only the remainder to
    // 100 s is stepped.
    StepSeconds(100 - game->gameTime);
    StepSeconds(1.05f);
    // 1000 m in about 101 s: about 10 m/s, 35.6 km/h.
    const float expected = 1000 / game->gameTime * 3.6f;
    const std::string speed = Text("Speed");
    ASSERT_TRUE(speed.ends_with(" km/h")) << speed;
    // A time one second off would move the speed by about 0.36 km/h (35.98 at 100.05 s, 35.63 at
    // 101.05 s), so 0.2 still catches it.
    EXPECT_NEAR(std::stof(speed), expected, 0.2f) << speed;
    EXPECT_EQ(Text("Distance"), "1000 m");
    // 41.6 is rounded, not cut to 41.
    EXPECT_EQ(Text("Calorie"), "42 kcal");
    EXPECT_EQ(Text("Time"), game->GetGameTime());

    game->GameWin();
    Step();
    EXPECT_TRUE(Shown("EndEffect"));
    StepSeconds(3.1f);
    EXPECT_TRUE(Shown("EndView"));
    EXPECT_EQ(Text("EndView/Label"), "本次运动用时" + TMGameControl::GetGameTimeChn(game->gameTime) +
                                         "，运动消耗42千卡，运动1.000公里");
}

TEST_F(TMFrameTest, WithTheWebClientTheStartTipShowsAndTheRaceWaits) {
    engine::GameObject& php = engine::GameObject::Create(AppPhp::kObjectName);
    php.AddComponent<AppPhp>();
    // The object has to survive the scene load below; otherwise the race would count down as in
    // the test above.
    engine::DontDestroyOnLoad(php);
    ASSERT_TRUE(engine::SceneManager::LoadSceneImmediately(CCScenes::kSmallRace));
    Step();
    EXPECT_TRUE(Shown("StartTip"));
    // Longer than the 4.5 s after which the other test finds the race started, so a false
    // gameStart means it is held back, not merely late.
    StepSeconds(5);
    EXPECT_FALSE(TMGameGlobal::gameStart);
}

TEST_F(TMFrameTest, TheTimeTextsAndTheWayOut) {
    // 125.7 s is 2 * 60 + 5 with the fraction dropped; rounding would give 6秒.
    EXPECT_EQ(TMGameControl::GetGameTimeChn(125.7f), "2分5秒");
    EXPECT_EQ(TMGameControl::GetGameTimeChn(-3), "0分0秒");
    // An empty scene under this name gives QuitGame somewhere to go.
    engine::SceneManager::Register("CCLoadingScene", [] {});
    ASSERT_TRUE(engine::SceneManager::LoadSceneImmediately(CCScenes::kSmallRace));
    Step();
    TMGameControl::Instance->gameTime = 3725;
    EXPECT_EQ(TMGameControl::Instance->GetGameTime(), "01:02:05");
    TMGameControl::Instance->QuitGame();
    Step();
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "CCLoadingScene");
}

TEST_F(TMFrameTest, TheTimedEffectsGrowMoveAndTurn) {
    engine::GameObject& object = engine::GameObject::Create("Effect");
    // This scale is where the growth from fromScale ends.
    object.transform().SetLocalScale({2, 2, 2});
    auto& scale = object.AddComponent<TMTimedScale>();
    scale.fromScale = {0, 0, 0};
    auto& move = object.AddComponent<TMTimedMove>();
    move.movePosition = {0, 10, 0};
    auto& turn = object.AddComponent<TMTimedRotate>();
    turn.rotateSpeed = {0, 0, 90};
    constexpr float kFrame = 0.25f;
    StepFrames(2, kFrame);
    // Two frames make 0.5 s of a 3 s growth: 2 * 0.5 / 3 is about 0.33.
    EXPECT_NEAR(object.transform().localScale().x, 2.0f * 0.5f / 3, 0.05f);
    EXPECT_NEAR(object.transform().localPosition().y, 5, 0.1f);
    StepFrames(2, kFrame);
    EXPECT_NEAR(object.transform().localPosition().y, 10, 0.1f);  // there
    StepFrames(2, kFrame);
    EXPECT_NEAR(object.transform().localPosition().y, 5, 0.1f);  // and back
    // These frames bring the total to 14 * 0.25 = 3.5 s, past the 3 s growth, so the scale must
    // equal its target exactly and the component must have switched itself off.
    StepFrames(8, kFrame);
    EXPECT_EQ(object.transform().localScale().x, 2.0f);
    EXPECT_FALSE(scale.enabled());
    // 3.5 s at 90° a second.
    EXPECT_NEAR(std::fmod(object.transform().localEulerAngles().z + 360, 360.0f), 315, 1);
}

}  // namespace
}  // namespace cyclingrooms::testing
