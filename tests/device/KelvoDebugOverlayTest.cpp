/*
 * Checks the debug overlay by the controls it drew in the last GUI pass: which buttons appear for
 * which device type, where they lie and what a click does. A change to the bridge or to
 * KelvoGlobal shows up only after a Step has drawn a new pass, so the tests change state, step and
 * then look. Clicks go by caption and are followed by a step, and their effect is read from the
 * plug-in's record or from the shared KelvoGlobal state.
 */
#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/gui/GUI.h"
#include "tests/device/DeviceTest.h"

namespace {

class KelvoDebugOverlayTest : public DeviceTest {
protected:
    // The plug-in has to be installed before the bridge is created, because the bridge starts it
    // on waking. The last step draws the first pass with the overlay switched on.
    void SetUp() override {
        DeviceTest::SetUp();
        engine::Screen::SetResolution(1920, 1080);
        InstallSimulatedPlugin();
        bridge = CreateBridge().GetComponent<KelvoDeviceAndroid>();
        bridge->showgui = true;
        Step();
    }
    // Keeps the order in which the buttons were drawn, which the comparison of whole lists relies
    // on.
    static std::vector<std::string> Captions() {
        std::vector<std::string> captions;
        for (const engine::GUIControl& control : engine::GUI::lastPass())
            if (control.kind == engine::GUIControlKind::Button)
                captions.push_back(control.text);
        return captions;
    }
    // An empty text matches the first control of the kind. The pointer leads into the last pass,
    // so it has to be used before the next step.
    static const engine::GUIControl* Control(engine::GUIControlKind kind, const std::string& text = "") {
        for (const engine::GUIControl& control : engine::GUI::lastPass())
            if (control.kind == kind && (text.empty() || control.text == text))
                return &control;
        return nullptr;
    }
    static void Click(const char* caption) {
        ASSERT_TRUE(engine::GUI::ClickButton(caption)) << caption;
        Step();
    }
    KelvoDeviceAndroid* bridge = nullptr;
};

TEST_F(KelvoDebugOverlayTest, HiddenWithoutShowgui) {
    bridge->showgui = false;
    Step();
    EXPECT_TRUE(engine::GUI::lastPass().empty());
}

TEST_F(KelvoDebugOverlayTest, DebugTextCoversTheScreenInLargeBlackType) {
    const engine::GUIControl* label = Control(engine::GUIControlKind::Label);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->rect, engine::Rect(0, 0, 1920, 1080));
    EXPECT_EQ(label->style.fontSize, 50);
    EXPECT_EQ(label->style.textColor, engine::Color::black());
    EXPECT_EQ(label->text, KelvoDeviceAndroid::debugText());
}

TEST_F(KelvoDebugOverlayTest, ButtonsByMachineKindAndTheirPlaces) {
    struct Case {
        int deviceType;
        std::vector<std::string> captions;
    };
    const std::vector<std::string> always = {"连接设备", "停止连接", "搜索蓝牙", "停止搜索蓝牙"};
    const std::vector<std::string> tail = {"开启悬浮窗", "初始化心率带", "扫描设备"};
    // Puts the buttons of one device type between the common ones: type 209 gets 4 + 1 + 3 = 8
    // captions, type 210 only the 7 common ones.
    auto with = [&](std::vector<std::string> middle) {
        std::vector<std::string> all = always;
        all.insert(all.end(), middle.begin(), middle.end());
        all.insert(all.end(), tail.begin(), tail.end());
        return all;
    };
    const std::vector<Case> cases = {
        {209, with({"清除运动数据"})}, {208, with({"设置阻力"})}, {210, with({})}, {0, with({})}};
    for (const Case& c : cases) {
        KelvoGlobal::deviceType = c.deviceType;
        Step();
        EXPECT_EQ(Captions(), c.captions) << c.deviceType;
        // The text field belongs to the resistance button and so appears for type 208 alone among
        // these cases.
        EXPECT_EQ(Control(engine::GUIControlKind::TextField) != nullptr, c.deviceType == 208) << c.deviceType;
    }
    // The loop ended with type 0, which has no resistance button, so the places are checked with
    // 208 drawn anew.
    KelvoGlobal::deviceType = 208;
    Step();
    const std::vector<std::pair<const char*, engine::Rect>> places = {
        {"连接设备", {100, 980, 200, 100}},     {"停止连接", {350, 980, 200, 100}},
        {"搜索蓝牙", {100, 830, 200, 100}},     {"停止搜索蓝牙", {100, 680, 200, 100}},
        {"设置阻力", {600, 980, 200, 100}},     {"开启悬浮窗", {850, 980, 200, 100}},
        {"初始化心率带", {850, 830, 200, 100}}, {"扫描设备", {850, 680, 200, 100}},
    };
    for (const auto& [caption, rect] : places) {
        const engine::GUIControl* button = Control(engine::GUIControlKind::Button, caption);
        ASSERT_NE(button, nullptr) << caption;
        EXPECT_EQ(button->rect, rect) << caption;
    }
    EXPECT_EQ(Control(engine::GUIControlKind::TextField)->rect, engine::Rect(600, 830, 200, 100));
}

TEST_F(KelvoDebugOverlayTest, ButtonsDriveThePlugin) {
    const std::vector<std::pair<const char*, const char*>> sent = {
        {"连接设备", "ConnectDevice"},
        {"搜索蓝牙", "ScanBluetoothDevice"},
        {"开启悬浮窗", "StartFloatData"},
        {"初始化心率带", "InitHeartRateDevice"},
        {"扫描设备", "ShowHRDeviceScanningDialog"},
        {"停止连接", "StopDevice"},
    };
    for (const auto& [caption, method] : sent) {
        // The count is taken before the click and compared by difference, because starting the
        // bridge may already have sent some of these calls.
        const std::size_t before = plugin_->record().CountOf(method);
        Click(caption);
        EXPECT_EQ(plugin_->record().CountOf(method), before + 1) << caption;
    }
    // The scan begun in the loop is still marked as running, which gives the stop button something
    // to switch off.
    EXPECT_TRUE(KelvoGlobal::isScaning);
    Click("停止搜索蓝牙");
    EXPECT_FALSE(KelvoGlobal::isScaning);
}

// Sets no device type, so it relies on the defaults from SetUp showing the clear button.
TEST_F(KelvoDebugOverlayTest, ClearButtonResetsTheWorkout) {
    KelvoGlobal::playerStatistics.Distance = 100;
    KelvoGlobal::rowingcount = 5;
    Click("清除运动数据");
    EXPECT_EQ(KelvoGlobal::playerStatistics.Distance, 0);
    EXPECT_EQ(KelvoGlobal::rowingcount, 0);
}

TEST_F(KelvoDebugOverlayTest, ResistanceFieldSetsAWholeNumberAndIgnoresOtherText) {
    BindSimulatedMachine("KelvoYN_PT");
    // The force is checked through the calculated power, a product with the speed; at speed 0 the
    // expected value would be 0 for each force.
    KelvoGlobal::playerDeviceSpeed = 10;
    struct Case {
        const char* text;
        std::size_t sends;
        float force;
    };
    // The counts add up over the cases, and refused text keeps the last force: "abc" and "3.5"
    // stay at one send and 17, " 20 " is accepted despite its blanks, and the empty text stays at
    // two sends and 40.
    const std::vector<Case> cases = {
        {"12", 1, 17}, {"abc", 1, 17}, {"3.5", 1, 17}, {" 20 ", 2, 40}, {"", 2, 40}};
    for (const Case& c : cases) {
        Step();
        engine::GUI::SetFieldText(0, c.text);
        // The overlay has to draw once with the new text before the button is clicked.
        Step();
        Click("设置阻力");
        EXPECT_EQ(plugin_->record().CountOf("SetResistance"), c.sends) << c.text;
        // A force of 17 at speed 10 gives 17 * 10 * 1000 / 9549 * 3.6, about 64.1.
        EXPECT_FLOAT_EQ(KelvoDeviceAndroid::CalculatePower(), c.force * 10 * 1000 / 9549 * 3.6f) << c.text;
    }
}

}  // namespace
