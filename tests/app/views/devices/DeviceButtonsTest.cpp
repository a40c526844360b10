/*
 * Checks device buttons that stand on bare objects instead of inside their views. A click changes
 * a stored preference, calls the plug-in or raises a tip, and the band switch's label follows in
 * the next frame. The tests therefore read preferences and plug-in state right after the click,
 * but step once before they read the label.
 */
#include <gtest/gtest.h>

#include "app/kit/ViewBuilder.h"
#include "app/state/AppPrefs.h"
#include "app/state/ConstString.h"
#include "app/views/DeviceButtons.h"
#include "engine/core/Prefs.h"
#include "tests/app/views/devices/DeviceViewsTest.h"

namespace {

class DeviceButtonsTest : public DeviceViewsTest {
protected:
    // A button of that class with a label, under the widget root.
    template <class Button>
    static Button& MakeButton() {
        engine::GameObject& object = engine::GameObject::Create("Button");
        ViewBuilder::Sprite(object, "button", 300, 100, 1);
        ViewBuilder::TouchArea(object);
        // The component comes last, so the sprite and the touch area are already on the object
        // when it starts.
        return object.AddComponent<Button>();
    }
    static ConnectChileafWearDeviceButton& MakeBandSwitch() {
        auto& button = MakeButton<ConnectChileafWearDeviceButton>();
        // The label is set before the Step, because the button writes its state text into it in
        // that first frame.
        button.stateLabel = &ViewBuilder::Label(button.gameObject(), "", 300, 100, 2);
        Step();
        return button;
    }
};

TEST_F(DeviceButtonsTest, TheBandSwitchStartsOffWithoutThePreference) {
    auto& button = MakeBandSwitch();
    EXPECT_FALSE(button.connected());
    EXPECT_EQ(button.stateLabel->text(), "打开心率带链接");
}

TEST_F(DeviceButtonsTest, SwitchingTheBandOnStoresItAndShowsTheBandsHeartRate) {
    // The band has to be in reach before the click, so that the scan it starts finds one to
    // connect.
    plugin().band().nearby = true;
    plugin().band().bpm = 80;
    auto& button = MakeBandSwitch();
    ASSERT_TRUE(engine::UIEventSystem::Click(button.gameObject()));
    EXPECT_EQ(engine::Prefs::GetInt(AppPrefs::OpenHeartRateDevice), 1);
    EXPECT_EQ(plugin().record().CountOf("ShowHRDeviceScanningDialog"), 1u);
    EXPECT_TRUE(button.connected());
    Step();
    EXPECT_EQ(button.stateLabel->text(), "关闭心率带连接/当前心率:80");

    ASSERT_TRUE(engine::UIEventSystem::Click(button.gameObject()));
    EXPECT_EQ(engine::Prefs::GetInt(AppPrefs::OpenHeartRateDevice), 0);
    EXPECT_FALSE(plugin().band().connected);
    Step();
    EXPECT_EQ(button.stateLabel->text(), "打开心率带链接");
}

TEST_F(DeviceButtonsTest, SwitchedOnWithoutABandItShowsOnlyItsState) {
    engine::Prefs::SetInt(AppPrefs::OpenHeartRateDevice, 1);
    auto& button = MakeBandSwitch();
    // No band is set up here, so the true result rests on the stored preference alone, and the
    // label below carries no heart rate.
    EXPECT_TRUE(button.connected());
    Step();
    EXPECT_EQ(button.stateLabel->text(), "关闭心率带连接");
}

TEST_F(DeviceButtonsTest, TheFloatButtonOpensTheFloatingWindow) {
    auto& button = MakeButton<OpenFloatButton>();
    Step();
    ASSERT_TRUE(engine::UIEventSystem::Click(button.gameObject()));
    EXPECT_TRUE(plugin().floatWindowShown());
}

TEST_F(DeviceButtonsTest, SavingAnEmptyRestingHeartRateIsRefusedByTheHall) {
    // The hall is opened before the button is made, and no resting heart rate is entered, which is
    // the empty input that the tip refuses.
    AppControl::Instance->ChangeView("HallView", true);
    Step();
    auto& button = MakeButton<SaveRestingHRButton>();
    Step();
    ASSERT_TRUE(engine::UIEventSystem::Click(button.gameObject()));
    EXPECT_EQ(TipText(), ConstString::RestingHREmpty);
}

}  // namespace
