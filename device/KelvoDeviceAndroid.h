#pragma once
// The one door between the application and the device plug-in of the host. Every operation is
// static: it calls the plug-in's method by name when the host activity is reachable and otherwise
// takes its fallback (false, 0, "", an absent list, or the target left as it was). The readers
// turn the plug-in's values into the live training state (KelvoGlobal) once per frame.
//
// The component on the persistent object "KelvoDeviceAndroid" starts the plug-in once, survives
// scene loads, stops the device service when the application quits and draws the debug overlay.
//
// Sections of the implementation: KelvoDeviceAndroid.cpp (lifecycle, resets, plug-in calls) and
// KelvoDeviceAndroidReading.cpp (machine readers, statistics, power, tension scale, keys).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "device/KelvoSpeedMeter.h"
#include "engine/core/Component.h"
#include "engine/gui/GUI.h"
#include "engine/host/HostActivity.h"
#include "engine/host/HostPlayerClass.h"
#include "engine/host/HostValue.h"

class KelvoDeviceAndroid : public engine::Component {
public:
    enum class HardwareType : std::int32_t { BLE = 1 };

    // Name of the persistent object and of its template.
    static constexpr const char* kObjectName = "KelvoDeviceAndroid";
    // Registers the template "KelvoDeviceAndroid" (the overlay hidden).
    static void RegisterTemplate();

    // --- Set-up and resets -----------------------------------------------------------------
    // Obtains the player class and then the host activity, each once; a failure is logged.
    static void AndroidInit();
    // The device reset and then the statistics reset.
    static void KelvoDataInit();
    static void KelvoInitDevice();
    static void InitStatistics();
    // Starts the plug-in's device service, at most once until StopDevice.
    static void ConnectDevice(HardwareType type);
    static void StopDevice();

    // --- Plug-in calls ---------------------------------------------------------------------
    static void RegisterToWX();
    static void InitHeartRateDevice();
    static void InitRowingData();
    static void CheckPermission();
    static void ClearLocalData();
    static void SetAutoScan(bool on);
    static void ScanBluetoothDevice(bool start);
    [[nodiscard]] static engine::HostStringArray GetBluetoothDeviceNameList();
    [[nodiscard]] static engine::HostStringArray GetBluetoothDeviceAddressList();
    [[nodiscard]] static std::string GetConnectedAddress();
    static void ConnectBluetoothDevice(const std::string& address);
    static void WXLogin();
    static void GetWXCode();
    static void WXQrcodeAuth();
    static void ShowHRDeviceScanningDialog();
    static void DisconnectHeartRateDevice();
    [[nodiscard]] static bool GetHeartRateDeviceConnect();
    [[nodiscard]] static std::int32_t GetHeartRateDeviceHR();
    static void HideSoftKeyboard();
    static void TakeLocalPhoto();
    [[nodiscard]] static std::string GetPhotoPath();
    static void GetConnect();
    [[nodiscard]] static bool GetConnectOver();
    static void GetDeviceType();
    static void SetHideConnectView(bool hide);
    static void SendWechatShareImage(std::int32_t flag, const std::string& imgpath);
    static void StartFloatData();
    static void StopFloatData();
    static void StartUseLaLiCheng();
    static void StopUseLaLiCheng();
    // The plug-in's raw machine data text ("" without the plug-in), for the scale test screen.
    [[nodiscard]] static std::string GetDeviceDataText();

    // --- Machine reading, statistics, power, tension scale ---------------------------------
    static void GetRowingData();
    static void GetBicycleData();
    static void GetSkiMachineData();
    static void GetDeviceData();
    static void CalculateStatistics();
    static void CalculateRowingStatistics();
    static void CalculateBicycleStatistics(float radio);
    static void CalculateSkiStatistics(float radio);
    [[nodiscard]] static float CalculatePower();
    static void SetCurrentResistance(std::int32_t level);
    static void CalculateLLCData();
    // Rebuilds the header of the debug text only.
    static void TestData();

    // --- Keys ------------------------------------------------------------------------------
    static void GetKeyData();
    // True once per press of the key; `id` is not used.
    [[nodiscard]] static bool SimulateKeyDownUp(std::int16_t id);
    [[nodiscard]] static bool SimulateKeyDownDown(std::int16_t id);
    [[nodiscard]] static bool SimulateKeyDownLeft(std::int16_t id);
    [[nodiscard]] static bool SimulateKeyDownRight(std::int16_t id);

    // The debug text the readers rebuild every frame while an overlay shows it (a bridge object
    // with `showgui` set) and the header that TestData() builds.
    [[nodiscard]] static const std::string& debugText() { return str; }
    [[nodiscard]] static bool hostReachable() { return jo.has_value(); }
    // Back to the state of a fresh process: no host handles, the service not started, the speed
    // algorithms and the power force at rest (for tests).
    static void ResetToDefaults();

    // The overlay is drawn while this is set.
    bool showgui = false;
    // Text style of the overlay's debug text.
    engine::GUIStyle style{50, engine::Color::black()};

protected:
    void Awake() override;
    void Update() override;
    void OnApplicationQuit() override;
    void OnGUI() override;

private:
    // The common start of the three machine readers; false without the host activity.
    static bool BeginMachineRead();
    static void RebuildDebugHeader();
    static void ApplyHeartRateBand(bool setsSensorState);
    static void AppendPedalMachineLines();
    static void AppendStatisticsLine();

    static inline std::optional<engine::HostPlayerClass> jc;
    static inline std::optional<engine::HostActivity> jo;
    static inline std::string str = "msg";
    // Building the text costs more than the reading itself, so it is built only while shown.
    static inline bool debugTextShown = false;
    static constexpr std::int16_t pid = 0;
    static inline HardwareType hardwareType = HardwareType::BLE;
    static inline bool connect = false;  // the device service was started in this run
    static inline KelvoSpeedMeter speedMeter;
    static inline float force = 0;  // of the current resistance level, for the power estimate

    std::string resistance = "0";  // text of the overlay's resistance field
};
