// Without a reachable host activity every bridge operation takes its fallback.

#include <functional>
#include <string>
#include <vector>

#include "tests/device/DeviceTest.h"

namespace {

// The fixture puts the shared static state into a known condition and checks that an operation
// left it alone. A field added to SetSentinels needs its comparison in SentinelsIntact as well, or
// a stray write to it goes unnoticed.
class KelvoDeviceAndroidFallbackTest : public DeviceTest {
protected:
    // Distinctive values in the fields that the readers and wrappers would write.
    static void SetSentinels() {
        // With connect true, the missing host and not a missing machine is what holds the calls
        // back.
        KelvoGlobal::connect = true;
        KelvoGlobal::deviceType = 208;
        KelvoGlobal::deviceName = "sentinel";
        // 12.5 has an exact binary form, so the plain == in SentinelsIntact is reliable. The
        // SetCurrentResistance case also takes this speed for its expected power.
        KelvoGlobal::playerDeviceSpeed = 12.5f;
        KelvoGlobal::playerSpeed = 3;
        KelvoGlobal::heartrate = 77;
        KelvoGlobal::pullforce = 5;
        KelvoGlobal::resistance = 4;
        KelvoGlobal::speedSignal = 1;
        KelvoGlobal::playerRTKey = true;
        KelvoGlobal::playerKey2 = 20;
        KelvoGlobal::llcAddress = "scale";
        AppGlobal::wxCode = "code";
    }
    // The debug text is compared although SetSentinels does not set it: "msg" is what it holds
    // until some text is built, so a reader that writes debug output without a host fails here.
    static bool SentinelsIntact() {
        return KelvoGlobal::connect && KelvoGlobal::deviceType == 208 &&
               KelvoGlobal::deviceName == "sentinel" && KelvoGlobal::playerDeviceSpeed == 12.5f &&
               KelvoGlobal::playerSpeed == 3 && KelvoGlobal::heartrate == 77 && KelvoGlobal::pullforce == 5 &&
               KelvoGlobal::resistance == 4 && KelvoGlobal::speedSignal == 1 && KelvoGlobal::playerRTKey &&
               KelvoGlobal::playerKey2 == 20 && KelvoGlobal::llcAddress == "scale" &&
               AppGlobal::wxCode == "code" && KelvoDeviceAndroid::debugText() == "msg";
    }
};

TEST_F(KelvoDeviceAndroidFallbackTest, EveryPlainWrapperSendsNothingAndYieldsItsFallback) {
    // A plug-in is installed but the bridge never obtained the activity: nothing may reach it.
    standins::SimulatedPlugin& plugin = InstallSimulatedPlugin();
    // The name goes into the failure message, since the checks share one loop and their line alone
    // would not tell which operation failed.
    struct Case {
        const char* name;
        std::function<bool()> fallbackHolds;  // runs the operation
    };
    using K = KelvoDeviceAndroid;
    // The comma expressions run the operation, drop its result and yield the right-hand side.
    // Where that is just true, the sentinel and call-record checks in the loop are the real test.
    // ScanBluetoothDevice and ConnectBluetoothDevice do raise their flags without a host, so these
    // flags are not sentinels. SetCurrentResistance(20) sets a force of 40 for the power, 40 *
    // 12.5 * 1000 / 9549 * 3.6, about 188.5, while the resistance field keeps its sentinel 4.
    const std::vector<Case> cases = {
        {"InitHeartRateDevice", [] { return K::InitHeartRateDevice(), true; }},
        {"InitRowingData", [] { return K::InitRowingData(), true; }},
        {"StopDevice", [] { return K::StopDevice(), true; }},
        {"CheckPermission", [] { return K::CheckPermission(), true; }},
        {"ClearLocalData", [] { return K::ClearLocalData(), true; }},
        {"SetAutoScan", [] { return K::SetAutoScan(true), true; }},
        {"ScanBluetoothDevice", [] { return K::ScanBluetoothDevice(true), KelvoGlobal::isScaning; }},
        {"GetBluetoothDeviceNameList", [] { return !K::GetBluetoothDeviceNameList().has_value(); }},
        {"GetBluetoothDeviceAddressList", [] { return !K::GetBluetoothDeviceAddressList().has_value(); }},
        {"GetConnectedAddress", [] { return K::GetConnectedAddress().empty(); }},
        {"ConnectBluetoothDevice", [] { return K::ConnectBluetoothDevice("AA"), KelvoGlobal::isConnecting; }},
        {"SetCurrentResistance",
         [] { return K::SetCurrentResistance(20), K::CalculatePower() == 40 * 12.5f * 1000 / 9549 * 3.6f; }},
        {"GetWXCode", [] { return K::GetWXCode(), true; }},
        {"WXQrcodeAuth", [] { return K::WXQrcodeAuth(), true; }},
        {"ShowHRDeviceScanningDialog", [] { return K::ShowHRDeviceScanningDialog(), true; }},
        {"DisconnectHeartRateDevice", [] { return K::DisconnectHeartRateDevice(), true; }},
        {"GetHeartRateDeviceConnect", [] { return !K::GetHeartRateDeviceConnect(); }},
        {"GetHeartRateDeviceHR", [] { return K::GetHeartRateDeviceHR() == 0; }},
        {"HideSoftKeyboard", [] { return K::HideSoftKeyboard(), true; }},
        {"TakeLocalPhoto", [] { return K::TakeLocalPhoto(), true; }},
        {"GetPhotoPath", [] { return K::GetPhotoPath().empty(); }},
        {"GetConnect", [] { return K::GetConnect(), true; }},
        {"GetConnectOver", [] { return !K::GetConnectOver(); }},
        {"GetDeviceType", [] { return K::GetDeviceType(), true; }},
        {"SetHideConnectView", [] { return K::SetHideConnectView(true), true; }},
        {"SendWechatShareImage", [] { return K::SendWechatShareImage(1, "/tmp/a.png"), true; }},
        {"StartFloatData", [] { return K::StartFloatData(), true; }},
        {"StopFloatData", [] { return K::StopFloatData(), true; }},
        {"GetDeviceDataText", [] { return K::GetDeviceDataText().empty(); }},
        {"GetRowingData", [] { return K::GetRowingData(), true; }},
        {"GetBicycleData", [] { return K::GetBicycleData(), true; }},
        {"GetSkiMachineData", [] { return K::GetSkiMachineData(), true; }},
        {"GetDeviceData", [] { return K::GetDeviceData(), true; }},
        {"GetKeyData", [] { return K::GetKeyData(), true; }},
    };
    for (const Case& c : cases) {
        // Set again for each case, so that a field changed by one operation is blamed on that one
        // and not on those after it.
        SetSentinels();
        EXPECT_TRUE(c.fallbackHolds()) << c.name;
        EXPECT_TRUE(SentinelsIntact()) << c.name;
        EXPECT_TRUE(plugin.record().calls().empty()) << c.name;
    }
    // Checked last: none of the operations above has fetched the activity by itself, even with a
    // plug-in installed.
    EXPECT_FALSE(KelvoDeviceAndroid::hostReachable());
}

// Kept apart from the table above because StopUseLaLiCheng clears connect, which SentinelsIntact
// requires to be true.
TEST_F(KelvoDeviceAndroidFallbackTest, TensionScaleStartAndStopSetTheirFlags) {
    KelvoDeviceAndroid::StartUseLaLiCheng();
    EXPECT_TRUE(KelvoGlobal::isLLCUse);
    // Raised by hand so that the false read below can only come from StopUseLaLiCheng.
    KelvoGlobal::connect = true;
    KelvoDeviceAndroid::StopUseLaLiCheng();
    EXPECT_FALSE(KelvoGlobal::isLLCUse);
    EXPECT_FALSE(KelvoGlobal::connect);
}

// No plug-in is installed, so set-up fails in AndroidInit and again in each operation that retries
// it. WXLogin empties wxCode when the host is there; here the old code has to stay.
TEST_F(KelvoDeviceAndroidFallbackTest, SetUpFailureIsLoggedAndRetriedByTheThreeRetryingOperations) {
    KelvoDeviceAndroid::AndroidInit();
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "no host player class"));
    AppGlobal::wxCode = "kept";
    struct Case {
        const char* name;
        std::function<void()> run;
    };
    const std::vector<Case> cases = {
        {"RegisterToWX", [] { KelvoDeviceAndroid::RegisterToWX(); }},
        {"WXLogin", [] { KelvoDeviceAndroid::WXLogin(); }},
        {"ConnectDevice", [] { KelvoDeviceAndroid::ConnectDevice(KelvoDeviceAndroid::HardwareType::BLE); }},
    };
    for (const Case& c : cases) {
        // Without clearing, the warning from AndroidInit or from the previous case would satisfy
        // the check even if this operation never retried.
        log().Clear();
        c.run();
        EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "no host player class")) << c.name;
    }
    EXPECT_EQ(AppGlobal::wxCode, "kept");
}

// The failed first call must not use up the once-per-run start of the device service. CreateBridge
// is not called, so it is the second ConnectDevice that completes the set-up, logs it and sends
// the one call.
TEST_F(KelvoDeviceAndroidFallbackTest, ConnectDeviceWithoutHostTriesAgainLater) {
    KelvoDeviceAndroid::ConnectDevice(KelvoDeviceAndroid::HardwareType::BLE);
    standins::SimulatedPlugin& plugin = InstallSimulatedPlugin();
    KelvoDeviceAndroid::ConnectDevice(KelvoDeviceAndroid::HardwareType::BLE);
    EXPECT_EQ(plugin.record().CountOf("ConnectDevice"), 1u);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "jo init ok"));
}

TEST_F(KelvoDeviceAndroidFallbackTest, StatisticsOnlyAddTimeUnlessATestModeSetsConnect) {
    struct Case {
        int deviceType;
        bool connect;
        float distance;
    };
    // One frame of 0.25 s at 10 (m/s for the rowing machine, km/h otherwise), resistance 0. A rowing
    // speed without a stroke has no hold time left, so the rowing step drops it before adding.
    const std::vector<Case> cases = {{209, false, 0},
                                     {209, true, 0},
                                     {208, false, 0},
                                     {208, true, 10 * 0.25f * 1 / 3.6f},
                                     {210, true, 10 * 0.25f * 1 / 3.6f},
                                     {0, true, 0}};
    for (const Case& c : cases) {
        // Second and Distance add up from call to call, so each case has to start from zero.
        KelvoGlobal::ResetToDefaults();
        KelvoGlobal::deviceType = c.deviceType;
        KelvoGlobal::connect = c.connect;
        KelvoGlobal::playerDeviceSpeed = 10;
        // The step sets the frame time that CalculateStatistics then adds. For 208 at 10 km/h that
        // gives 10 / 3.6 * 0.25, about 0.694 m, and only when connect is true.
        Step(0.25f);
        KelvoDeviceAndroid::CalculateStatistics();
        // Types 208, 209 and 210 count time even when not connected; type 0 counts nothing.
        EXPECT_FLOAT_EQ(KelvoGlobal::playerStatistics.Second, c.deviceType == 0 ? 0 : 0.25f) << c.deviceType;
        EXPECT_FLOAT_EQ(KelvoGlobal::playerStatistics.Distance, c.distance) << c.deviceType << c.connect;
    }
}

}  // namespace
