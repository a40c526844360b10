// The application's loading screen: the wait, the bar one step per frame behind the background
// load, the switch when the bar is full, and a load that stalls.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/kit/LoadingScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "tests/support/EngineTest.h"

namespace {

constexpr const char* kLoading = "Loading";
constexpr const char* kTarget = "Target";

class LoadingSceneTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::SceneManager::Register(kTarget, [] { engine::GameObject::Create("TargetMark"); });
    }

    // The loading scene, with or without a bar, entered and its first frame run.
    static LoadingScene& Enter(bool withBar, float wait) {
        engine::SceneManager::Register(kLoading, [withBar, wait] {
            engine::GameObject& screen = engine::GameObject::Create("Screen");
            auto& loading = screen.AddComponent<LoadingScene>();
            loading.sceneName = kTarget;
            loading.waitLength = wait;
            if (!withBar)
                return;
            engine::GameObject& bar = engine::GameObject::Create("Bar", &screen.transform());
            auto& fill = bar.AddComponent<engine::UISprite>();
            fill.SetType(engine::UISprite::Type::Filled);
            auto& progress = bar.AddComponent<engine::UIProgressBar>();
            progress.SetForeground(&fill);
            progress.SetValue(0);
            loading.progressBar = &progress;
        });
        EXPECT_TRUE(engine::SceneManager::LoadSceneImmediately(kLoading));
        Step();
        return *engine::GameObject::Find("Screen")->GetComponent<LoadingScene>();
    }
    static bool InTarget() { return engine::SceneManager::activeSceneName() == kTarget; }
};

TEST_F(LoadingSceneTest, AnInstantLoadTakesAHundredFramesOfBarThenSwitches) {
    engine::SceneManager::SetBackgroundProgressPerFrame(1);
    LoadingScene& loading = Enter(true, 0.5f);
    std::vector<float> shown;  // the bar after each frame, until the switch
    while (!InTarget() && shown.size() < 300) {
        shown.push_back(loading.progressBar->value());
        Step();
    }
    ASSERT_TRUE(InTarget());
    const auto first = std::find_if(shown.begin(), shown.end(), [](float v) { return v > 0; });
    // Half a second of wait, then one step a frame to exactly 1, and the switch in the next frame.
    EXPECT_NEAR(static_cast<double>(first - shown.begin()), 30, 1);
    ASSERT_EQ(shown.end() - first, 100);
    for (int i = 0; i < 100; ++i) EXPECT_FLOAT_EQ(first[i], static_cast<float>(i + 1) / 100) << i;
    EXPECT_NE(engine::GameObject::Find("TargetMark"), nullptr);
}

TEST_F(LoadingSceneTest, AStalledLoadHoldsTheBarAtItsProgress) {
    engine::SceneManager::SetBackgroundProgressPerFrame(0.3f);
    LoadingScene& loading = Enter(true, 0);  // the load starts at once and reaches 0.3
    engine::SceneManager::SetBackgroundProgressPerFrame(0);
    StepFrames(120);
    EXPECT_FALSE(InTarget());
    EXPECT_FLOAT_EQ(loading.toProgress, 0.3f);
    EXPECT_NEAR(loading.displayProgress, 0.3f, 0.011f);
    EXPECT_NEAR(loading.progressBar->value(), 0.3f, 0.011f);

    engine::SceneManager::SetBackgroundProgressPerFrame(1);
    ASSERT_TRUE(engine::Loop::StepUntil(InTarget, 100));
}

TEST_F(LoadingSceneTest, WithoutABarItStillLoadsAndSwitches) {
    Enter(false, 1);
    EXPECT_TRUE(engine::Loop::StepUntil(InTarget, 60 + 120));
}

TEST_F(LoadingSceneTest, LoadLevelSwitchesAtOnce) {
    engine::SceneManager::Register(kLoading, [] {
        engine::GameObject::Create("Screen").AddComponent<LoadingScene>().sceneName = kTarget;
    });
    ASSERT_TRUE(engine::SceneManager::LoadSceneImmediately(kLoading));
    engine::GameObject::Find("Screen")->GetComponent<LoadingScene>()->LoadLevel();
    Step();
    EXPECT_TRUE(InTarget());
}

}  // namespace
