/*
 * Polls the machine's connection flag each frame and advances the scan timers only while it is
 * unset and a search is on. Init caches the row objects, clears the timers and starts the scan;
 * StepScan then refreshes the list at intervals, and GetBleList maps one slice of the shared
 * device lists onto the cached rows. Once connected, ShowConnected schedules ConnectState by name,
 * so that name must stay registered.
 */
#include "games/common/CommonBleConnectControl.h"

#include <algorithm>

#include "app/kit/FoundDeviceList.h"
#include "device/KelvoDeviceAndroid.h"
#include "device/KelvoGlobal.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "games/common/CommonBleConnectButtons.h"
#include "games/common/ObjectSwitch.h"

namespace gamekit {
namespace {

const engine::ResetHook resetConnectPanel{&CommonBleConnectControl::ResetToDefaults};

engine::UILabel* ChildLabel(engine::GameObject& row, const char* name) {
    engine::Transform* child = row.transform().Find(name);
    return child ? child->GetComponent<engine::UILabel>() : nullptr;
}

}  // namespace

void CommonBleConnectControl::ResetToDefaults() {
    isSearch = false;
    isConnect = false;
    index = 0;
}

void CommonBleConnectControl::RegisterMethods(engine::MethodTable& table) {
    Component::RegisterMethods(table);
    table.Add("Init", &CommonBleConnectControl::Init);
    table.Add("GetBleList", &CommonBleConnectControl::GetBleList);
    table.Add("ConnectState", &CommonBleConnectControl::ConnectState);
}

void CommonBleConnectControl::Start() {
    Init();
}

// Clears the static `isConnect`, so a flag left from an earlier scene cannot suppress this panel's
// success message; `index` keeps its value.
void CommonBleConnectControl::Init() {
    BuildRows();
    scanTime_ = 0;
    listTime_ = 0;
    isConnect = false;
    isSearch = true;
    KelvoDeviceAndroid::ScanBluetoothDevice(true);
    SetActive(searching, true);
}

void CommonBleConnectControl::BuildRows() {
    rows_.clear();
    for (const auto& object : bleList) {
        // Empty entries are dropped, so the page size follows rows_, not bleList.
        if (!object)
            continue;
        rows_.push_back({object, ChildLabel(*object, "LabelName"), ChildLabel(*object, "LabelAddress"),
                         object->GetComponent<CommonButtonConnectBle>()});
    }
}

void CommonBleConnectControl::Update() {
    if (KelvoGlobal::connect) {
        if (!isConnect)
            ShowConnected();
        return;
    }
    if (isSearch)
        StepScan(engine::Time::deltaTime());
}

void CommonBleConnectControl::ShowConnected() {
    SetActive(dialogLoading, false);
    SetActive(dialogState, true);
    if (labelHint)
        labelHint->SetText(kConnected);
    Invoke("ConnectState", 1);
    // Without this flag Update would come here again on the next frame and schedule ConnectState
    // once more.
    isConnect = true;
}

void CommonBleConnectControl::StepScan(float seconds) {
    scanTime_ += seconds;
    if (scanTime_ > kScanSeconds) {
        KelvoDeviceAndroid::ScanBluetoothDevice(false);
        scanTime_ = 0;
        SetActive(searching, false);
        SetActive(btnSearch, true);
        isSearch = false;
        return;
    }
    listTime_ += seconds;
    if (listTime_ > kListSeconds) {
        GetBleList();
        listTime_ = 0;
    }
}

std::int32_t CommonBleConnectControl::LastPage(std::size_t devices, int rows) {
    if (devices == 0 || rows <= 0)
        return 0;
    // 13 devices in 6 rows give 12 / 6 = page 2, and 12 devices give 11 / 6 = page 1; without the
    // minus one, a full last page would be followed by an empty one.
    return static_cast<std::int32_t>((devices - 1) / static_cast<std::size_t>(rows));
}

void CommonBleConnectControl::GetBleList() {
    if (!FoundDeviceList::CopyAll())
        return;  // no lists from the plug-in: the rows keep what they show
    const std::size_t devices = KelvoGlobal::deviceAddressList.size();
    index = std::clamp(index, 0, LastPage(devices, rowCount()));
    // On page 2 with 6 rows `first` is 12, so of 13 devices the first row shows device 12 and the
    // other five are hidden.
    const std::size_t first = static_cast<std::size_t>(index) * rows_.size();
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const Row& row = rows_[i];
        if (first + i < devices)
            ShowRow(row, first + i);
        else
            SetActive(row.object, false);
    }
}

// Both lists are read at the same index, so names and addresses must run in parallel.
void CommonBleConnectControl::ShowRow(const Row& row, std::size_t device) const {
    if (row.name)
        row.name->SetText(KelvoGlobal::deviceNameList[device]);
    if (row.address)
        row.address->SetText(KelvoGlobal::deviceAddressList[device]);
    if (row.button) {
        row.button->bleId = static_cast<std::int32_t>(device);
        row.button->address = row.address ? row.address->text() : KelvoGlobal::deviceAddressList[device];
    }
    SetActive(row.object, true);
}

void CommonBleConnectControl::ConnectState() {
    SetActive(dialogLoading, true);
    SetActive(dialogState, false);
    SetActive(pannelMain, true);
    gameObject().SetActive(false);
}

}  // namespace gamekit
