// HallControl: the machine kind, the scan and its list, binding, and the link watched every frame.

#include "app/kit/FoundDeviceList.h"
#include "app/kit/TipsControl.h"
#include "app/state/AppPrefs.h"
#include "app/state/ConstString.h"
#include "app/views/HallControl.h"
#include "app/views/HallNameFilter.h"
#include "device/KelvoDeviceAndroid.h"
#include "device/KelvoGlobal.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/UIPanel.h"

namespace {

// How long after a kind is chosen its scan starts.
constexpr float kSearchDelay = 0.5f;
constexpr const char* kBindButton = "BindButton";

}  // namespace

// Switches the hall to another machine kind and schedules a scan for it. Choosing the kind already
// in force only checks the permission again and starts no new scan.
void HallControl::SelectDeviceType(AppGlobal::DeviceType kind) {
    KelvoDeviceAndroid::CheckPermission();
    if (kind == AppGlobal::deviceType)
        return;
    if (currentDeviceButton) {
        currentDeviceButton->isSelected = false;
        currentDeviceButton->UpdateSelectStatus();
    }
    KelvoDeviceAndroid::ConnectDevice(KelvoDeviceAndroid::HardwareType::BLE);
    // The kind is stored before the buttons are set up and the connected name is tested, so that
    // the steps after it work with the new kind.
    AppGlobal::deviceType = kind;
    skipDevice = false;
    InitDeviceButtons();
    // A machine that is already connected and serves "More" needs no scan, so the game buttons are
    // set up at once.
    if (kind == AppGlobal::DeviceType::More && KelvoGlobal::connect &&
        HallNameFilter::ServesMore(KelvoGlobal::deviceName)) {
        SetGameButton();
        return;
    }
    // A second choice restarts the wait: kinds chosen at 0 and 0.3 seconds give one scan at 0.8
    // seconds, not two.
    CancelInvoke("SearchDevice");
    Invoke("SearchDevice", kSearchDelay);
}

void HallControl::SearchDevice() {
    if (bluetoothView) {
        for (engine::Transform* row : bluetoothView->transform().children())
            engine::Destroy(&row->gameObject());
        // The list's position and the panel's clip offset are put back together; resetting only
        // one would shift the new rows against the visible window.
        bluetoothView->transform().SetLocalPosition(engine::Vector3::zero());
        if (auto* panel = bluetoothView->GetComponent<engine::UIPanel>())
            panel->SetClipOffset(bluetoothBasePos);
    }
    // The found machines are cleared along with the rows, since AddNewDevice uses a machine's
    // place in the list as its row number.
    FoundDeviceList::Clear();
    state = State::Searching;
    KelvoDeviceAndroid::SetAutoScan(false);
    KelvoDeviceAndroid::ScanBluetoothDevice(true);
    // A stop still pending from an earlier search would cut this scan short, so it is dropped
    // before the new one is set.
    CancelInvoke("StopScan");
    Invoke("StopScan", static_cast<float>(SCAN_PERIOD));
}

void HallControl::StopScan() {
    KelvoDeviceAndroid::ScanBluetoothDevice(false);
}

// Turns the scan's progress into the hall's state: rows are added while scanning, and afterwards
// either the search button is offered or the list is declared empty.
void HallControl::UpdateBluetoothList() {
    const AppGlobal::DeviceType kind = AppGlobal::deviceType;
    if (kind == AppGlobal::DeviceType::None)
        return;
    if (KelvoGlobal::isScaning) {
        FoundDeviceList::AppendNew(
            [kind](const std::string& name) { return HallNameFilter::Lists(kind, name); },
            [this](int count) { AddNewDevice(count); });
        // Only Searching moves on to Devices, so finding machines does not overwrite another state
        // such as Binded.
        if (state == State::Searching && !KelvoGlobal::deviceAddressList.empty())
            state = State::Devices;
        return;
    }
    if (!KelvoGlobal::deviceAddressList.empty()) {
        if (!KelvoGlobal::connect && searchButtonView && !searchButtonView->activeSelf())
            searchButtonView->SetActive(true);
        return;
    }
    // A connected machine of the kind keeps the game panel: leaving Binded here would only bring
    // the connection step back to it, running the success steps again every frame.
    if (state == State::Binded && KelvoGlobal::connect && ConnectedMachineServes())
        return;
    state = State::Empty;
}

void HallControl::AddNewDevice(int count) {
    if (!bluetoothView)
        return;
    engine::GameObject* row = engine::Templates::Instantiate(bluetoothItem, &bluetoothView->transform());
    if (!row)
        return;
    // The count starts at 1, so the first row sits at btStartPosition and the third two intervals
    // further on, reading index 2 of both lists. A count of 0 would give an index far out of
    // range.
    row->transform().SetLocalPosition(btStartPosition + btInterval * static_cast<float>(count - 1));
    row->transform().SetLocalScale(engine::Vector3::one());
    engine::Transform* child = row->transform().Find(kBindButton);
    auto* bind = child ? child->gameObject().GetComponent<BindBTButton>() : nullptr;
    if (!bind)
        return;
    const auto index = static_cast<std::size_t>(count - 1);
    const std::string& address = KelvoGlobal::deviceAddressList[index];
    bind->SetButtonAddress(address, KelvoGlobal::deviceNameList[index]);
    // The connected machine is listed but cannot be chosen again.
    if (address == KelvoDeviceAndroid::GetConnectedAddress())
        bind->gameObject().SetActive(false);
}

void HallControl::BindBluetooth(const std::string& address) {
    StopScan();
    if (TipsControl* tips = TipsControl::Instance.get())
        tips->ShowDataLoading();
    KelvoDeviceAndroid::ConnectBluetoothDevice(address);
    // The time limit is restarted for each attempt, so an earlier attempt's timer cannot report
    // this one as failed.
    CancelInvoke("ConnectFail");
    Invoke("ConnectFail", static_cast<float>(CONNECT_PERIOD));
}

// While an attempt runs, success or a reported end settles it, and otherwise the next call looks
// again. With no attempt running, the same step watches for a lost link or a machine that already
// serves the kind.
void HallControl::ConnectState() {
    KelvoDeviceAndroid::GetConnect();
    if (KelvoGlobal::isConnecting) {
        if (KelvoGlobal::connect)
            ConnectSuccess();
        else if (KelvoDeviceAndroid::GetConnectOver())
            ConnectOver();
        return;
    }
    // SearchDevice sets the state to Searching, so one lost link starts one search and not a new
    // one on each call.
    if (!KelvoGlobal::connect) {
        // The link was lost: scan again at once, without a message.
        if (state == State::Binded)
            SearchDevice();
        return;
    }
    // The type is refreshed first because ConnectedMachineServes tests it together with the name.
    KelvoDeviceAndroid::GetDeviceType();
    if (state != State::Binded && ConnectedMachineServes())
        ConnectSuccess();
}

bool HallControl::ConnectedMachineServes() const {
    return HallNameFilter::Serves(AppGlobal::deviceType, KelvoGlobal::deviceType, KelvoGlobal::deviceName);
}

// Dropping the time limit comes first, or its failure message could appear after the machine is
// connected. Setting Binded keeps ConnectState from running these steps again.
void HallControl::ConnectSuccess() {
    CancelInvoke("ConnectFail");
    KelvoGlobal::isConnecting = false;
    if (TipsControl* tips = TipsControl::Instance.get())
        tips->HideDataLoading();
    state = State::Binded;
    ConnectHRDevice();
}

// Reached by the time limit or through ConnectOver. Clearing isConnecting ends the attempt, while
// the state is left as it was.
void HallControl::ConnectFail() {
    KelvoGlobal::isConnecting = false;
    if (TipsControl* tips = TipsControl::Instance.get())
        tips->ShowTips(ConstString::ConnectFail, ConstString::Ensure);
}

void HallControl::ConnectOver() {
    // The plug-in gave up before the time limit, so the timer is dropped to avoid a second failure
    // message.
    CancelInvoke("ConnectFail");
    ConnectFail();
}

// Shared by a successful connection and a skipped one, so a band can be used without a machine.
// The dialog is left out if the preference is off or a band is already connected.
void HallControl::ConnectHRDevice() {
    if (AppPrefs::openHeartRateDevice() && !KelvoDeviceAndroid::GetHeartRateDeviceConnect())
        KelvoDeviceAndroid::ShowHRDeviceScanningDialog();
}

void HallControl::SkipConnectDevice() {
    skipDevice = true;
    ConnectHRDevice();
}
