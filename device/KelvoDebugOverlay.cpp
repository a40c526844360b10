/*
 * Draws the debug text and a grid of buttons in immediate mode: each Draw call lays everything out
 * again, and a button's call returns true when it is pressed. Presses go straight to the static
 * KelvoDeviceAndroid methods. KelvoGlobal::deviceType selects whether rowing or bicycle controls
 * appear.
 */
#include "device/KelvoDebugOverlay.h"

#include "app/state/AppGlobal.h"
#include "device/KelvoDeviceAndroid.h"
#include "device/KelvoGlobal.h"
#include "engine/core/Screen.h"
#include "engine/text/NumberFormat.h"

namespace {

constexpr float kButtonWidth = 200;
constexpr float kButtonHeight = 100;

// A button rectangle by its left edge and the height of its top edge above the screen's bottom.
engine::Rect ButtonRect(float x, float topAboveBottom) {
    // GUI y grows downwards from the top. On a screen 1920 high, 100 gives y 1820 and 250 gives y
    // 1670, leaving a gap of 50 between the 100-high buttons.
    return engine::Rect(x, static_cast<float>(engine::Screen::height()) - topAboveBottom, kButtonWidth,
                        kButtonHeight);
}

bool Button(float x, float topAboveBottom, const char* caption) {
    return engine::GUI::Button(ButtonRect(x, topAboveBottom), caption);
}

}  // namespace

void KelvoDebugOverlay::Draw(const engine::GUIStyle& style, std::string& resistance) {
    using K = KelvoDeviceAndroid;
    const auto screen = engine::Rect(0, 0, static_cast<float>(engine::Screen::width()),
                                     static_cast<float>(engine::Screen::height()));
    engine::GUI::Label(screen, K::debugText(), style);
    if (Button(100, 100, "连接设备"))
        K::ConnectDevice(K::HardwareType::BLE);
    if (Button(350, 100, "停止连接"))
        K::StopDevice();
    if (Button(100, 250, "搜索蓝牙"))
        K::ScanBluetoothDevice(true);
    if (Button(100, 400, "停止搜索蓝牙"))
        K::ScanBluetoothDevice(false);
    if (KelvoGlobal::deviceType == static_cast<std::int32_t>(AppGlobal::DeviceType::Rowing)) {
        if (Button(600, 100, "清除运动数据"))
            K::KelvoDataInit();
    }
    if (KelvoGlobal::deviceType == static_cast<std::int32_t>(AppGlobal::DeviceType::Bicycle)) {
        // The field returns the edited text, which must be stored back or typing would be lost on
        // the next pass.
        resistance = engine::GUI::TextField(ButtonRect(600, 250), resistance);
        if (Button(600, 100, "设置阻力")) {
            // The text is parsed only on a press; if it is not an integer, no resistance is sent.
            if (const auto level = engine::text::TryParseInt(resistance))
                K::SetCurrentResistance(*level);
        }
    }
    if (Button(850, 100, "开启悬浮窗"))
        K::StartFloatData();
    if (Button(850, 250, "初始化心率带"))
        K::InitHeartRateDevice();
    if (Button(850, 400, "扫描设备"))
        K::ShowHRDeviceScanningDialog();
}
