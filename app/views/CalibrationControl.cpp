/*
 * Switches a live readout of the rowing machine on and off. A click on CalibrationButton reaches
 * the view through Instance, Calibration() flips the mode and changes the button's sprite, and
 * Update() polls the machine in each frame while the mode is on.
 */
#include "app/views/CalibrationControl.h"

#include "app/kit/TipsControl.h"
#include "app/state/ConstString.h"
#include "device/KelvoDeviceAndroid.h"
#include "device/KelvoGlobal.h"
#include "engine/ui/UISprite.h"

// --- Button ------------------------------------------------------------------------------------

void CalibrationButton::SetButtonSprite(const std::string& spriteName) {
    if (!tweenTarget)
        return;
    if (auto* sprite = tweenTarget->GetComponent<engine::UISprite>())
        sprite->SetSpriteName(spriteName);
}

void CalibrationButton::DoOnClick() {
    if (CalibrationControl* view = CalibrationControl::Instance.get())
        view->Calibration();
}

// --- View --------------------------------------------------------------------------------------

void CalibrationControl::RegisterMethods(engine::MethodTable& table) {
    // The base class enters its methods first; the view then adds its own, so that Calibration can
    // also be called by name.
    BaseView::RegisterMethods(table);
    table.Add("Calibration", &CalibrationControl::Calibration);
}

void CalibrationControl::Awake() {
    // The first view to wake keeps the slot; a second one alive at the same time does not replace
    // it.
    if (!Instance)
        Instance.Set(this);
}

void CalibrationControl::Start() {
    ResizeUI();
}

void CalibrationControl::OnDestroy() {
    Instance.Clear(this);
}

void CalibrationControl::Calibration() {
    // Switching off is handled before the connection test, so it still works after the machine has
    // dropped out. Switching on without a machine shows the hint and leaves both mode and sprite
    // unchanged.
    if (isCalibration_) {
        isCalibration_ = false;
        if (calibrationButton)
            calibrationButton->SetButtonSprite(CalibrationButton::kIdleSprite);
        return;
    }
    if (!KelvoGlobal::connect) {
        if (TipsControl* tips = TipsControl::Instance.get())
            tips->ShowTips(ConstString::PleaseConnectDevice, ConstString::Ensure);
        return;
    }
    isCalibration_ = true;
    if (calibrationButton)
        calibrationButton->SetButtonSprite(CalibrationButton::kCalibratingSprite);
}

void CalibrationControl::Update() {
    KeyControl();
    if (!isCalibration_)
        return;
    // The request comes before the labels are filled, since they show what KelvoGlobal holds. Once
    // calibration is off, this part is no longer reached and the labels keep their last figures.
    KelvoDeviceAndroid::GetRowingData();
    if (tempoLabel)
        tempoLabel->SetText(std::to_string(KelvoGlobal::tempo));
    if (pullforceLabel)
        pullforceLabel->SetText(std::to_string(KelvoGlobal::pullforce));
}

// --- Explanation -------------------------------------------------------------------------------

void CalibrationExplainControl::Start() {
    ResizeUI();
}
