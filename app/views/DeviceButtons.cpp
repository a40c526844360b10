/*
 * Turns clicks into calls on the device plug-in or the live hall. The band switch starts from the
 * stored preference, flips it with each click and redraws its label, while Update adds the live
 * reading. The other two buttons keep no state and pass the click on.
 */
#include "app/views/DeviceButtons.h"

#include "app/state/AppPrefs.h"
#include "app/views/HallControl.h"
#include "device/KelvoDeviceAndroid.h"
#include "engine/core/Prefs.h"

// --- Heart-rate band switch --------------------------------------------------------------------

void ConnectChileafWearDeviceButton::Start() {
    connected_ = AppPrefs::openHeartRateDevice();
    ShowState();
}

void ConnectChileafWearDeviceButton::DoOnClick() {
    // connected_ is the user's choice, not the state of the link: it turns true as soon as the
    // scan dialog is asked for, even if no band is ever found.
    if (connected_) {
        KelvoDeviceAndroid::DisconnectHeartRateDevice();
        engine::Prefs::SetInt(AppPrefs::OpenHeartRateDevice, 0);
    } else {
        KelvoDeviceAndroid::ShowHRDeviceScanningDialog();
        engine::Prefs::SetInt(AppPrefs::OpenHeartRateDevice, 1);
    }
    connected_ = !connected_;
    ShowState();
}

void ConnectChileafWearDeviceButton::Update() {
    if (!connected_ || !stateLabel)
        return;
    // The text is rebuilt from kOnText each frame so that readings do not pile up; at 72 beats it
    // ends in "/当前心率:72", and without a band only kOnText remains.
    std::string text = kOnText;
    if (KelvoDeviceAndroid::GetHeartRateDeviceConnect())
        text += kHeartRatePrefix + std::to_string(KelvoDeviceAndroid::GetHeartRateDeviceHR());
    stateLabel->SetText(std::move(text));
}

void ConnectChileafWearDeviceButton::ShowState() {
    if (stateLabel)
        stateLabel->SetText(connected_ ? kOnText : kOffText);
}

// --- Floating window and resting heart rate ----------------------------------------------------

void OpenFloatButton::DoOnClick() {
    KelvoDeviceAndroid::StartFloatData();
}

void SaveRestingHRButton::DoOnClick() {
    if (HallControl* hall = HallControl::Instance.get())
        hall->SaveRestingHR();
}
