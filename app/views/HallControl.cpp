// HallControl: creation, the frame, the device panels, the notices and the resting-heart-rate
// prompt.

#include "app/views/HallControl.h"

#include "app/backend/AppPhp.h"
#include "app/backend/AppUrl.h"
#include "app/kit/AppControl.h"
#include "app/kit/AssetBundleControl.h"
#include "app/kit/TipsControl.h"
#include "app/state/AppPrefs.h"
#include "app/state/ConstString.h"
#include "app/views/QuitDialog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/ui/UIPanel.h"

namespace {

constexpr float kResetUIDelay = 0.2f;
constexpr float kDotStep = 0.2f;
// Must equal the length of leftPoints, rightPoints and changeScale. The loops below index those
// arrays up to this bound, so raising it alone would run past their ends.
constexpr std::size_t kDotCount = 4;

// Skips a reference that is not set, so the panel functions can switch each part without checking
// the wiring themselves.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

void ShowSprite(const engine::Ref<engine::UISprite>& sprite, bool shown) {
    if (sprite)
        sprite->gameObject().SetActive(shown);
}

void SetSpriteName(const engine::Ref<engine::UISprite>& sprite, const std::string& name) {
    if (sprite)
        sprite->SetSpriteName(name);
}

TipsControl* Tips() {
    return TipsControl::Instance.get();
}

}  // namespace

void HallControl::Register() {
    RegisterTemplates();
    // The hall is looked up when the hook is called, not when it is registered. The hook therefore
    // works for a hall created later and does nothing while there is none.
    AppControl::hooks.showSetRestingHR = [] {
        if (HallControl* hall = Instance.get())
            hall->ShowSetResingHR();
    };
    AppControl::hooks.unloadBundle = &AssetBundleControl::ClearAB;
}

// Invoke, StartRoutine and StopRoutine are given methods by name, so the text here must match the
// text used there. Start relies on "SetResetUI" and DrawSearchingPanel on "DynamicPoints";
// renaming one side only breaks the link.
void HallControl::RegisterMethods(engine::MethodTable& table) {
    BaseView::RegisterMethods(table);
    table.Add("SetResetUI", &HallControl::SetResetUI);
    table.Add("DynamicPoints", &HallControl::DynamicPoints);
    table.Add("SearchDevice", &HallControl::SearchDevice);
    table.Add("StopScan", &HallControl::StopScan);
    table.Add("ConnectFail", &HallControl::ConnectFail);
    table.Add("SkipConnectDevice", &HallControl::SkipConnectDevice);
    table.Add("ShowSetResingHR", &HallControl::ShowSetResingHR);
    table.Add("SaveRestingHR", &HallControl::SaveRestingHR);
    table.Add("SaveRestingHRSuccess", &HallControl::SaveRestingHRSuccess);
    table.Add("ShowNewMessageTips", &HallControl::ShowNewMessageTips);
    table.Add("InitView", &HallControl::InitView);
    table.Add("DownloadGame", &HallControl::DownloadGame);
}

// --- Creation and the frame ----------------------------------------------------------------

void HallControl::Awake() {
    // The first hall keeps the slot while it is set; the account views' slot below is set by each
    // hall that awakes.
    if (!Instance)
        Instance.Set(this);
    AccountViews::hall.Set(this);
}

void HallControl::OnDestroy() {
    Instance.Clear(this);
    AccountViews::hall.Clear(this);
}

void HallControl::Start() {
    InitData();
    InitDeviceButtons();
    Invoke("SetResetUI", kResetUIDelay);
}

void HallControl::InitData() {
    AppPhp* php = AppPhp::Instance.get();
    // A stored id is used only while no user is logged in, and the loading notice appears only
    // when the login request really starts. With no stored id or no client this step is passed
    // over.
    if (AppGlobal::userid.empty()) {
        const std::string stored = AppPrefs::userid();
        if (!stored.empty() && php) {
            StartRoutine(php->CheckUserLogin(stored));
            if (TipsControl* tips = Tips())
                tips->ShowDataLoading();
        }
    }
    igameMode = 0;
    download = false;
    resetUI = false;
    state = State::Free;
    // None differs from Free, so the first ShowCurrentState sees a change and draws the game
    // panel. Setting both to the same value would leave the panels as the template built them.
    lastState = State::None;
    gamescene.clear();
    subpath.clear();
    abname.clear();
    skipDevice = false;
    if (bluetoothView)
        if (const auto* panel = bluetoothView->GetComponent<engine::UIPanel>())
            bluetoothBasePos = panel->clipOffset();
    // Asked for whether or not a login was started above; the stored message id is what the
    // request carries.
    if (php)
        StartRoutine(php->GetMessageState(AppPrefs::messageID()));
}

// Turns the chosen kind into a position in deviceButtons, which BuildDeviceButtons fills in the
// order rowing, bicycle, ski, more. A treadmill has no button of its own: it gives index 2 and
// marks the ski button. The kind None returns early, so the starting value -1 never reaches the
// array.
void HallControl::InitDeviceButtons() {
    int index = -1;
    switch (AppGlobal::deviceType) {
        case AppGlobal::DeviceType::Rowing:
            index = 0;
            break;
        case AppGlobal::DeviceType::Bicycle:
            index = 1;
            break;
        case AppGlobal::DeviceType::SkiMachine:
        case AppGlobal::DeviceType::Treadmill:
            index = 2;
            break;
        case AppGlobal::DeviceType::More:
            index = 3;
            break;
        case AppGlobal::DeviceType::None:
            return;
    }
    DeviceButton* button = deviceButtons[static_cast<std::size_t>(index)].get();
    if (!button)
        return;
    button->isSelected = true;
    button->UpdateSelectStatus();
    currentDeviceButton = button;
}

void HallControl::InitView() {
    InitDeviceButtons();
}

void HallControl::SetResetUI() {
    resetUI = true;
}

// The panel is drawn before the list and the link are looked at, so a state set by those later
// steps is drawn in the next frame. UpdateProgress stands outside the condition because a download
// must be followed also when the user goes on without a machine.
void HallControl::Update() {
    if (resetUI && engine::Screen::width() < engine::Screen::height())
        ResizeUI();
    KeyControl();
    ShowCurrentState();
    if (!AppGlobal::isSpecial && !skipDevice) {
        UpdateBluetoothList();
        ConnectState();
    }
    UpdateProgress();
}

void HallControl::KeyControl() {
    QuitDialog::AskOnEscape(*this);
}

// --- Device panels -------------------------------------------------------------------------

void HallControl::ShowCurrentState() {
    // Overrides whatever the scan has set. If the user skips while Searching (1), the state
    // becomes Binded (4), differs from lastState and brings up the game panel in this same call.
    if (AppGlobal::isSpecial || skipDevice)
        state = State::Binded;
    if (state == lastState)
        return;
    lastState = state;
    switch (state) {
        case State::Free:
        case State::Binded:
            DrawGamePanel();
            break;
        case State::Searching:
            DrawSearchingPanel();
            break;
        case State::Empty:
            DrawEmptyPanel();
            break;
        case State::Devices:
            DrawListPanel();
            break;
        case State::None:
            break;
    }
}

// The rows and their drag area are separate objects under the content, so both have to be switched
// together.
void HallControl::ShowList(bool shown) {
    Show(bluetoothView, shown);
    Show(btDragScroll, shown);
}

void HallControl::DrawGamePanel() {
    // Pictures and enabled buttons depend on the chosen kind, so they are set anew on each entry,
    // before the panel is shown.
    SetGameButton();
    Show(searchView, false);
    ShowList(false);
    Show(searchButtonView, false);
    Show(gameView, true);
}

// Puts back the searching pictures, which DrawEmptyPanel replaces with the "-1" ones, and hides
// the dots so that DynamicPoints can reveal them one by one.
void HallControl::DrawSearchingPanel() {
    SetSpriteName(bluetoothSprite, "lanya");
    for (std::size_t i = 0; i < kDotCount; ++i) {
        const std::string dot = "dian" + std::to_string(i + 1);
        SetSpriteName(leftPoints[i], dot);
        SetSpriteName(rightPoints[i], dot);
        ShowSprite(leftPoints[i], false);
        ShowSprite(rightPoints[i], false);
    }
    // One animation at a time, also when a scan restarts before the last one noticed.
    StopRoutine("DynamicPoints");
    // Started by name so that the StopRoutine above can find it the next time. The state is
    // already Searching here, which the routine's loop needs in order to begin.
    StartRoutine("DynamicPoints");
    if (searchStateLabel)
        searchStateLabel->SetText("搜索设备中");
    Show(searchView, true);
    ShowList(false);
    Show(searchButtonView, false);
    Show(gameView, false);
}

void HallControl::DrawEmptyPanel() {
    SetSpriteName(bluetoothSprite, "lanya1");
    for (std::size_t i = 0; i < kDotCount; ++i) {
        // Gives "dian1-1" to "dian4-1", the counterparts of the "dian1" to "dian4" used while
        // searching.
        const std::string dot = "dian" + std::to_string(i + 1) + "-1";
        SetSpriteName(leftPoints[i], dot);
        SetSpriteName(rightPoints[i], dot);
        ShowSprite(leftPoints[i], true);
        ShowSprite(rightPoints[i], true);
    }
    if (searchStateLabel)
        searchStateLabel->SetText("未搜索到设备，请重新搜索");
    Show(searchView, true);
    ShowList(false);
    Show(searchButtonView, true);
    Show(gameView, false);
}

void HallControl::DrawListPanel() {
    Show(searchView, false);
    ShowList(true);
    Show(searchButtonView, false);
    Show(gameView, false);
}

// Reveals the dots from the last index down, which the design data places nearest the icon, so the
// row grows outwards on both sides. Step 0 shows index 3, step 1 shows 3 and 2, and step 3 shows
// all four, while the icon takes the scale of the same step.
engine::Routine HallControl::DynamicPoints() {
    std::size_t step = 0;
    while (state == State::Searching) {
        if (bluetoothSprite)
            bluetoothSprite->transform().SetLocalScale(changeScale[step]);
        for (std::size_t i = 0; i <= step; ++i) {
            ShowSprite(leftPoints[kDotCount - 1 - i], true);
            ShowSprite(rightPoints[kDotCount - 1 - i], true);
        }
        co_await engine::WaitForSeconds(kDotStep);
        // Wrapping comes after the wait, so the full row stays visible for one step before the
        // dots are hidden and the count starts again at 0.
        if (++step >= kDotCount) {
            step = 0;
            for (std::size_t i = 0; i < kDotCount; ++i) {
                ShowSprite(leftPoints[i], false);
                ShowSprite(rightPoints[i], false);
            }
        }
    }
}

// --- Notices and the resting-heart-rate prompt ----------------------------------------------

void HallControl::ShowNewMessageTips(bool active) {
    Show(newMessageSprite, active);
}

void HallControl::ShowSetResingHR() {
    Show(restinghrView, true);
}

// An unset input field counts as empty and leads to the same tip. Nothing here closes the prompt:
// it stays open through the request until SaveRestingHRSuccess hides it, and also when there is no
// client to send with.
void HallControl::SaveRestingHR() {
    const std::string input = restinghrInput ? restinghrInput->value() : "";
    if (input.empty()) {
        if (TipsControl* tips = Tips())
            tips->ShowTips(ConstString::RestingHREmpty, ConstString::Ensure);
        return;
    }
    if (AppPhp* php = AppPhp::Instance.get())
        StartRoutine(php->SaveUserRestingHR(input));
    else
        engine::Log::Warning("views", "HallControl: no back-end client, the resting heart rate was not sent");
}

void HallControl::SaveRestingHRSuccess() {
    Show(restinghrView, false);
}
