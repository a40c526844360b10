/*
 * Carries application calls to the host's device plug-in by method name and keeps the state around
 * them. AndroidInit obtains the player class and from it the activity through which the calls go;
 * without the activity they take a fallback. The handles, the service flag and the speed meter are
 * static, so the static methods work without a component instance. The component's Awake performs
 * the set-up, and quitting stops the service.
 */
#include "device/KelvoDeviceAndroid.h"

#include "app/state/AppGlobal.h"
#include "device/KelvoDebugOverlay.h"
#include "device/KelvoGlobal.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/Templates.h"

// --- Component ---------------------------------------------------------------------------------

void KelvoDeviceAndroid::RegisterTemplate() {
    engine::Templates::Register(kObjectName, [](engine::Transform* parent) -> engine::GameObject& {
        engine::GameObject& object = engine::GameObject::Create(kObjectName, parent);
        object.AddComponent<KelvoDeviceAndroid>();
        return object;
    });
}

void KelvoDeviceAndroid::Awake() {
    engine::DontDestroyOnLoad(gameObject());
    // This flag records that the service was started here, while KelvoGlobal::connect holds the
    // plug-in's own answer, fetched by GetConnect. Both are static and could carry over from an
    // earlier object.
    connect = false;
    KelvoGlobal::connect = false;
    KelvoGlobal::deviceName.clear();
    // The activity has to be obtained first, since the calls below reach the plug-in through it.
    AndroidInit();
    KelvoDataInit();
    RegisterToWX();
    InitHeartRateDevice();
}

void KelvoDeviceAndroid::Update() {
    // The static readers cannot see the member showgui, so it is copied to a static flag each
    // frame.
    debugTextShown = showgui;
}

void KelvoDeviceAndroid::OnApplicationQuit() {
    StopDevice();
}

void KelvoDeviceAndroid::OnGUI() {
    if (showgui)
        KelvoDebugOverlay::Draw(style, resistance);
}

// Resets only the static members; KelvoGlobal and the component's own fields stay as they are, and
// no stop call goes to the host.
void KelvoDeviceAndroid::ResetToDefaults() {
    jc.reset();
    jo.reset();
    str = "msg";
    debugTextShown = false;
    hardwareType = HardwareType::BLE;
    connect = false;
    speedMeter = KelvoSpeedMeter();
    force = 0;
}

// --- Set-up and resets -------------------------------------------------------------------------

void KelvoDeviceAndroid::AndroidInit() {
    // Each handle is checked by itself, so a repeated call fetches only what is missing. If the
    // class was found but the activity was not, the next call goes straight to the activity.
    if (!jc) {
        auto found = engine::HostPlayerClass::Find();
        if (!found.ok()) {
            engine::Log::Warning("device", found.error());
            return;
        }
        jc = std::move(found).value();
        engine::Log::Info("device", "jc init ok");
    }
    // jc is certainly set here, because a failed lookup has already returned.
    if (!jo) {
        auto activity = jc->CurrentActivity();
        if (!activity.ok()) {
            engine::Log::Warning("device", activity.error());
            return;
        }
        jo = std::move(activity).value();
        engine::Log::Info("device", "jo init ok");
    }
}

void KelvoDeviceAndroid::KelvoDataInit() {
    KelvoInitDevice();
    InitStatistics();
}

// Puts the live readings and keys to rest. The device type, its name, the connection flags and
// playerStatistics are left alone, so StopDevice can call this without wiping the training totals.
void KelvoDeviceAndroid::KelvoInitDevice() {
    KelvoGlobal::playerSpeed = 0;
    KelvoGlobal::playerDeviceSpeed = 0;
    KelvoGlobal::playerLTKey = KelvoGlobal::playerLBKey = KelvoGlobal::playerRTKey =
        KelvoGlobal::playerRBKey = false;
    KelvoGlobal::playerKey = 0;
    KelvoGlobal::playerKey1 = KelvoGlobal::playerKey2 = KelvoGlobal::playerKey3 = KelvoGlobal::playerKey4 = 0;
    KelvoGlobal::playerKeyDown1 = KelvoGlobal::playerKeyDown2 = false;
    KelvoGlobal::playerKeyDown3 = KelvoGlobal::playerKeyDown4 = false;
    KelvoGlobal::pullforce = KelvoGlobal::tempo = KelvoGlobal::heartrate = KelvoGlobal::spo = 0;
    KelvoGlobal::battery = KelvoGlobal::calorie = KelvoGlobal::rowingcount = KelvoGlobal::lastrowingcount = 0;
    KelvoGlobal::realforce = KelvoGlobal::shstate = 0;
    speedMeter.ResetDevice();
    KelvoGlobal::resistance = KelvoGlobal::speedSignal = 0;
    force = 0;
    KelvoGlobal::leftForce = KelvoGlobal::rightForce = 0;
    // The resting position is 1, unlike the zeroed values around it.
    KelvoGlobal::position = 1;
    KelvoGlobal::skicount = 0;
}

// Clears the training totals and the speed list. For a rowing machine the plug-in is also told to
// reset its rowing data, so deviceType must be current when this runs.
void KelvoDeviceAndroid::InitStatistics() {
    speedMeter.ResetStatistics();
    if (KelvoGlobal::deviceType == static_cast<std::int32_t>(AppGlobal::DeviceType::Rowing))
        InitRowingData();
    KelvoGlobal::playerSpeed = 0;
    KelvoGlobal::playerDeviceSpeed = 0;
    KelvoGlobal::Statistics& statistics = KelvoGlobal::playerStatistics;
    statistics.Speed = statistics.Distance = statistics.Calories = statistics.Second = statistics.Power = 0;
    KelvoGlobal::speedlist.clear();
}

// A second call while the service is marked as started does nothing, even with another type.
void KelvoDeviceAndroid::ConnectDevice(HardwareType type) {
    if (connect)
        return;
    // Retries the set-up once. If the activity is still missing, connect stays false and a later
    // call can try again.
    if (!jo) {
        AndroidInit();
        if (!jo)
            return;
    }
    hardwareType = type;
    jo->Call("ConnectDevice", static_cast<std::int32_t>(type));
    // Set once the call has been made; it does not mean that a machine has answered.
    connect = true;
}

void KelvoDeviceAndroid::StopDevice() {
    if (!connect)
        return;
    if (jo)
        jo->Call("StopDevice");
    // The flag falls even if the activity is gone, so ConnectDevice can start the service again.
    // The reset after it keeps the last readings from lingering as live values.
    connect = false;
    KelvoInitDevice();
}

// --- Plug-in calls -----------------------------------------------------------------------------

void KelvoDeviceAndroid::RegisterToWX() {
    if (!jo) {
        // Without the activity this call only tries to obtain it; the registration itself goes out
        // on a later call.
        AndroidInit();
        return;
    }
    jo->Call("RegisterToWX");
}

void KelvoDeviceAndroid::InitHeartRateDevice() {
    if (jo)
        jo->Call("InitHeartRateDevice");
}

void KelvoDeviceAndroid::InitRowingData() {
    if (jo)
        jo->Call("InitRowingData");
}

void KelvoDeviceAndroid::CheckPermission() {
    if (jo)
        jo->Call("CheckPermission");
}

void KelvoDeviceAndroid::ClearLocalData() {
    if (jo)
        jo->Call("ClearLocalData");
}

void KelvoDeviceAndroid::SetAutoScan(bool on) {
    if (jo)
        jo->Call("SetAutoScan", on);
}

void KelvoDeviceAndroid::ScanBluetoothDevice(bool start) {
    // The scan flag follows the request, not the plug-in, and changes even without the activity.
    KelvoGlobal::isScaning = start;
    if (jo)
        jo->Call("ScanBluetoothDevice", start);
}

engine::HostStringArray KelvoDeviceAndroid::GetBluetoothDeviceNameList() {
    if (!jo)
        return std::nullopt;
    return jo->Call<engine::HostStringArray>("GetBluetoothDeviceNameList");
}

engine::HostStringArray KelvoDeviceAndroid::GetBluetoothDeviceAddressList() {
    if (!jo)
        return std::nullopt;
    return jo->Call<engine::HostStringArray>("GetBluetoothDeviceAddressList");
}

std::string KelvoDeviceAndroid::GetConnectedAddress() {
    if (!jo)
        return "";
    return jo->Call<std::string>("GetConnectedAddress");
}

void KelvoDeviceAndroid::ConnectBluetoothDevice(const std::string& address) {
    // Raised before the call, and also when no activity is there to receive it.
    KelvoGlobal::isConnecting = true;
    if (jo)
        jo->Call("ConnectBluetoothDevice", address);
}

void KelvoDeviceAndroid::WXLogin() {
    if (!jo) {
        AndroidInit();
        // As in RegisterToWX, this path only retries the set-up: no login starts, and the stored
        // code is kept.
        return;
    }
    jo->Call("WXLogin");
    // Drops the code of an earlier login, so that a code found afterwards comes from a later
    // GetWXCode.
    AppGlobal::wxCode.clear();
}

void KelvoDeviceAndroid::GetWXCode() {
    // Overwrites the stored code with whatever the plug-in returns, including an empty string.
    if (jo)
        AppGlobal::wxCode = jo->Call<std::string>("GetWXCode");
}

void KelvoDeviceAndroid::WXQrcodeAuth() {
    // Sends the ticket as it stands in AppGlobal, so it must be filled in beforehand.
    if (jo)
        jo->Call("WXQrcodeAuth", AppGlobal::sdk_ticket);
}

void KelvoDeviceAndroid::ShowHRDeviceScanningDialog() {
    if (jo)
        jo->Call("ShowHRDeviceScanningDialog");
}

void KelvoDeviceAndroid::DisconnectHeartRateDevice() {
    if (jo)
        jo->Call("DisconnectHeartRateDevice");
}

bool KelvoDeviceAndroid::GetHeartRateDeviceConnect() {
    // The short circuit keeps the call from running without an activity, which then reads as not
    // connected.
    return jo && jo->Call<bool>("GetHeartRateDeviceConnect");
}

std::int32_t KelvoDeviceAndroid::GetHeartRateDeviceHR() {
    return jo ? jo->Call<std::int32_t>("GetHeartRateDeviceHR") : 0;
}

void KelvoDeviceAndroid::HideSoftKeyboard() {
    if (jo)
        jo->Call("HideSoftKeyboard");
}

void KelvoDeviceAndroid::TakeLocalPhoto() {
    if (jo)
        jo->Call("TakeLocalPhoto");
}

std::string KelvoDeviceAndroid::GetPhotoPath() {
    return jo ? jo->Call<std::string>("GetPhotoPath") : "";
}

void KelvoDeviceAndroid::GetConnect() {
    // Updates the shared flag only; the private connect that guards ConnectDevice is not touched.
    // Without the activity the previous answer stays.
    if (jo)
        KelvoGlobal::connect = jo->Call<bool>("Kelvo_ConnectSuccess");
}

bool KelvoDeviceAndroid::GetConnectOver() {
    return jo && jo->Call<bool>("Kelvo_ConnectOver");
}

// Refreshes type and name together, so both keep their old values without the activity. The type
// then steers InitStatistics and the debug overlay.
void KelvoDeviceAndroid::GetDeviceType() {
    if (!jo)
        return;
    KelvoGlobal::deviceType = jo->Call<std::int32_t>("Kelvo_GetDeviceType");
    KelvoGlobal::deviceName = jo->Call<std::string>("GetDeviceName");
}

void KelvoDeviceAndroid::SetHideConnectView(bool hide) {
    if (jo)
        jo->Call("HideConnectView", hide);
}

void KelvoDeviceAndroid::SendWechatShareImage(std::int32_t flag, const std::string& imgpath) {
    if (jo)
        jo->Call("SendWechatShareImage", flag, imgpath);
}

void KelvoDeviceAndroid::StartFloatData() {
    if (jo)
        jo->Call("StartFloatData");
}

void KelvoDeviceAndroid::StopFloatData() {
    if (jo)
        jo->Call("StopFloatData");
}

void KelvoDeviceAndroid::StartUseLaLiCheng() {
    // The mode flag is set whether or not the plug-in can be told.
    KelvoGlobal::isLLCUse = true;
    if (jo)
        jo->Call("StartUseLaLiCheng");
}

void KelvoDeviceAndroid::StopUseLaLiCheng() {
    KelvoGlobal::isLLCUse = false;
    // Clears the shared connection state but not the private service flag, so a running device
    // service still has to be ended through StopDevice.
    KelvoGlobal::connect = false;
    if (jo)
        jo->Call("StopUseLaLiCheng");
}

std::string KelvoDeviceAndroid::GetDeviceDataText() {
    return jo ? jo->Call<std::string>("Kelvo_GetDeviceData") : "";
}

namespace {

// Every engine reset forgets the host activity and the reading state.
const engine::ResetHook resetKelvoDeviceAndroid{&KelvoDeviceAndroid::ResetToDefaults};

}  // namespace
