/*
 * Loads the device test scenes by name and checks how their components pass plug-in data on to
 * KelvoGlobal, labels and a moving object. Simulated devices are usually set up before the scene
 * loads, then frames are stepped and the globals or texts read. Because the state is global, a
 * test can change the plug-in while a scene runs and see the effect a few frames later.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/state/AppGlobal.h"
#include "app/views/DeviceTestComponents.h"
#include "app/views/DeviceTestScenes.h"
#include "apps/scenes/SceneRegistry.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UILabel.h"
#include "tests/device/DeviceTest.h"

namespace {

class DeviceTestScenesTest : public DeviceTest {
protected:
    void SetUp() override {
        DeviceTest::SetUp();
        // Scenes and plug-in have to be in place before a test calls Load, since the scene's
        // components use the plug-in from their first frames.
        RegisterApplicationScenes();
        InstallSimulatedPlugin();
    }
    void TearDown() override {
        engine::HostBridge::Uninstall();
        DeviceTest::TearDown();
    }
    static void Load(const char* scene) {
        ASSERT_TRUE(engine::SceneManager::LoadSceneImmediately(scene));
        // One frame runs here, so labels and globals are already filled when Load returns.
        Step();
    }
    template <class T>
    static T& Component(const char* object) {
        engine::GameObject* found = engine::GameObject::Find(object);
        EXPECT_NE(found, nullptr) << object;
        return *found->GetComponent<T>();
    }
};

TEST_F(DeviceTestScenesTest, EverySceneIsRegisteredUnderItsName) {
    for (const char* name : {"TestData", "TestLaLiCheng", "TestScene", "TestTexture"})
        EXPECT_TRUE(engine::SceneManager::Has(name)) << name;
}

TEST_F(DeviceTestScenesTest, TheDataMonitorChoosesEveryMachineAndScans) {
    Load(DeviceTestScenes::testData);
    StepSeconds(1);  // the hall scans shortly after the choice
    EXPECT_EQ(AppGlobal::deviceType, AppGlobal::DeviceType::More);
    EXPECT_TRUE(plugin_->link().serviceStarted());
    EXPECT_TRUE(plugin_->link().scanning());
    EXPECT_EQ(engine::Screen::sleepTimeout(), engine::SleepTimeout::NeverSleep);
    EXPECT_GE(plugin_->permissionChecks(), 1);
    EXPECT_NE(KelvoDeviceAndroid::debugText(), "msg");
}

TEST_F(DeviceTestScenesTest, WithOnlyAHeartRateBandTheMonitorShowsItsRateAndReadsNoKeys) {
    plugin_->band().connected = true;
    plugin_->band().bpm = 66;
    Load(DeviceTestScenes::testData);
    StepSeconds(2);
    EXPECT_EQ(KelvoGlobal::deviceType, 0);
    EXPECT_EQ(KelvoGlobal::heartrate, 66);
    // Without a machine neither the key reading nor the workout clock runs, although the heart
    // rate still comes through.
    EXPECT_EQ(plugin_->record().CountOf("Kelvo_GetKeys"), 0u);
    EXPECT_EQ(KelvoGlobal::playerStatistics.Second, 0.f);
}

TEST_F(DeviceTestScenesTest, TheDataMonitorAdvancesTheWorkoutOfAConnectedMachine) {
    BindSimulatedMachine("KelvoYN_HC");
    plugin_->rowing().SetStrokeRate(24);
    Load(DeviceTestScenes::testData);
    StepSeconds(3);
    // Three seconds were stepped; the bound of 2.5 leaves room for the frames that pass before the
    // workout starts to count.
    EXPECT_GT(KelvoGlobal::playerStatistics.Second, 2.5f);
    EXPECT_GT(plugin_->record().CountOf("Kelvo_GetKeys"), 0u);
}

TEST_F(DeviceTestScenesTest, TheScaleMonitorShowsTheScaleAndItsButtonsStartAndStopIt) {
    plugin_->scale().address = "AA:BB";
    plugin_->scale().weight = 123;
    Load(DeviceTestScenes::testLaLiCheng);
    auto& monitor = Component<TestLaLiCheng>("TestLaLiCheng");
    ASSERT_TRUE(engine::UIEventSystem::Click(*engine::GameObject::Find("ConnectButton")));
    Step();
    const std::string text = monitor.dataLabel->text();
    EXPECT_NE(text.find("isLLCUse:True"), std::string::npos) << text;
    EXPECT_NE(text.find(",llcAddress:AA:BB"), std::string::npos) << text;
    EXPECT_NE(text.find("llcWeight:123,"), std::string::npos) << text;
    // The comma in front ties the match to the start of a field, so a longer field name ending in
    // connect cannot satisfy it.
    EXPECT_NE(text.find(",connect:True"), std::string::npos) << text;
    // With position 0, rfind can match only at the very start, so the text has to begin with data:
    // and not just contain it.
    EXPECT_EQ(text.rfind("data:", 0), 0u);

    ASSERT_TRUE(engine::UIEventSystem::Click(*engine::GameObject::Find("DisconnectButton")));
    Step();
    EXPECT_FALSE(KelvoGlobal::isLLCUse);
    EXPECT_FALSE(KelvoGlobal::connect);
    EXPECT_NE(monitor.dataLabel->text().find("isLLCUse:False"), std::string::npos);
}

TEST_F(DeviceTestScenesTest, TheDeviceTypeShowsAsTwoUpperCaseHexDigits) {
    BindSimulatedMachine("KelvoYN_HC");
    Load(DeviceTestScenes::testLaLiCheng);
    auto& monitor = Component<TestLaLiCheng>("TestLaLiCheng");
    // D1 is 13 * 16 + 1 = 209. The comma after it closes the field, so a longer value would not
    // pass.
    EXPECT_NE(monitor.dataLabel->text().find("deviceType:D1,"), std::string::npos)
        << monitor.dataLabel->text();
}

TEST_F(DeviceTestScenesTest, TheRowingDriveMovesWithTheStrokesAndTurnsWithTheKeys) {
    BindSimulatedMachine("KelvoYN_HC");
    plugin_->rowing().SetStrokeRate(30);
    Load(DeviceTestScenes::testScene);
    auto& drive = Component<TestScene>("Boat");
    StepSeconds(5);
    const float speed = KelvoGlobal::playerDeviceSpeed;
    EXPECT_GT(speed, 0.f);
    EXPECT_GT(drive.transform().position().z, 0.f);
    // No key has been pressed yet, so the whole way lies along z and x stays at 0.
    EXPECT_NEAR(drive.transform().position().x, 0.f, 1e-4f);

    // Up and down together turn as up does.
    plugin_->keys().Press(standins::SimKey::Up);
    plugin_->keys().Press(standins::SimKey::Down);
    StepFrames(3);
    EXPECT_EQ(drive.rotateDir(), -1);
    StepSeconds(1);
    // Turning in the -1 direction from 0 wraps around, so a turn of 30 degrees reads as 330. A
    // value between 300 and 360 thus means that less than 60 degrees were turned.
    EXPECT_LT(drive.transform().eulerAngles().y, 360.f);
    EXPECT_GT(drive.transform().eulerAngles().y, 300.f);
    // Down is still held, so the direction has to flip to 1 once Up no longer overrules it.
    plugin_->keys().Release(standins::SimKey::Up);
    StepFrames(3);
    EXPECT_EQ(drive.rotateDir(), 1);
    plugin_->keys().Release(standins::SimKey::Down);
    StepFrames(3);
    EXPECT_EQ(drive.rotateDir(), 0);
}

TEST_F(DeviceTestScenesTest, WithoutAStatisticsStepTheStrokeSpeedHoldsUntilTheMachineIsLost) {
    BindSimulatedMachine("KelvoYN_HC");
    plugin_->rowing().SetStrokeRate(30);
    Load(DeviceTestScenes::testScene);
    StepSeconds(4);
    plugin_->rowing().SetStrokeRate(0);
    StepFrames(2);
    // Two frames let the zero stroke rate take effect before the speed is noted. From then on it
    // has to stay exactly the same, which is why the floats are compared without a tolerance.
    const float held = KelvoGlobal::playerDeviceSpeed;
    ASSERT_GT(held, 0.f);
    StepSeconds(5);
    EXPECT_EQ(KelvoGlobal::playerDeviceSpeed, held);
    // The speed falls to 0 because the link is gone; five seconds without strokes did not change
    // it.
    plugin_->link().LoseLink();
    StepSeconds(1);
    EXPECT_EQ(KelvoGlobal::playerDeviceSpeed, 0.f);
}

}  // namespace
