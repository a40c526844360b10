/*
 * Passes each click to the object that owns the action: the live hall, the application controller
 * or the device plug-in. The instance is looked up at click time and not stored, so a button does
 * not hold on to a hall that has gone. The list row's button also carries its machine's address,
 * and the tabs choose the view to switch to.
 */
#include "app/views/HallButtons.h"

#include "app/kit/AppControl.h"
#include "app/kit/TipsControl.h"
#include "app/state/ConstString.h"
#include "app/views/HallControl.h"
#include "device/KelvoDeviceAndroid.h"
#include "engine/ui/UISprite.h"

void DeviceButton::DoOnClick() {
    if (HallControl* hall = HallControl::Instance.get())
        hall->SelectDeviceType(deviceType);
}

void SearchBTButton::DoOnClick() {
    if (HallControl* hall = HallControl::Instance.get())
        hall->SearchDevice();
}

void SkipDeviceButton::DoOnClick() {
    if (HallControl* hall = HallControl::Instance.get())
        hall->SkipConnectDevice();
}

void BindBTButton::SetButtonAddress(const std::string& deviceAddress, const std::string& name) {
    // The address is kept apart from the label because DoOnClick binds from this field; a row
    // without labels can therefore still bind.
    address = deviceAddress;
    if (addressLabel)
        addressLabel->SetText(deviceAddress);
    if (nameLabel)
        nameLabel->SetText(name);
}

void BindBTButton::DoOnClick() {
    if (HallControl* hall = HallControl::Instance.get())
        hall->BindBluetooth(address);
}

void ClearBindDeviceButton::DoOnClick() {
    KelvoDeviceAndroid::ClearLocalData();
    if (TipsControl* tips = TipsControl::Instance.get())
        tips->ShowTips(ConstString::ClearData, ConstString::Ensure);
}

void GameModeButton::SetSprite(const std::string& spritename) {
    // The picture is changed on the tween target, which may be another object than the button;
    // without a target or a sprite on it the call does nothing.
    if (!tweenTarget)
        return;
    if (auto* sprite = tweenTarget->GetComponent<engine::UISprite>())
        sprite->SetSpriteName(spritename);
}

void GameModeButton::DoOnClick() {
    if (HallControl* hall = HallControl::Instance.get())
        hall->StartGame(gameMode);
}

// The builder sets isSelected before this runs, so the marked tab shows its selected picture from
// the start.
void FunctionButton::Start() {
    UpdateSelectStatus();
}

void FunctionButton::ToFunctionView() {
    AppControl* control = AppControl::Instance.get();
    if (!control)
        return;
    // The cases cover each value of the enum and there is no default, so a new tab needs its own
    // case here or its click has no effect.
    switch (function) {
        case Function::Sports:
            control->ChangeView(control->hallView, true);
            break;
        case Function::Class:
            control->ChangeView(control->classView, true);
            break;
        case Function::Rank:
            control->ChangeView(control->rankView, true);
            break;
        case Function::Personal:
            control->ChangeView(control->personalView, true);
            break;
    }
}

void FunctionButton::DoOnClick() {
    ToFunctionView();
}
