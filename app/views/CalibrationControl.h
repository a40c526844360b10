#pragma once
// The rowing calibration view: while calibration is on it reads the rowing machine every frame and
// shows the stroke rate and the pull force, so the user can check the machine's readings; and its
// explanation page.

#include <string>

#include "app/kit/BaseView.h"
#include "app/kit/KelvoButtonBase.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Ref.h"
#include "engine/ui/UILabel.h"

// Starts and stops the calibration; shows its state by the sprite of its feedback target.
class CalibrationButton : public KelvoButtonBase {
public:
    static constexpr const char* kIdleSprite = "jiaozhun";
    static constexpr const char* kCalibratingSprite = "zhangzai";

    void SetButtonSprite(const std::string& spriteName);
    void DoOnClick() override;
};

class CalibrationControl : public BaseView {
public:
    static constexpr const char* kTemplate = "CalibrationView";
    static inline engine::InstanceSlot<CalibrationControl> Instance;

    // Wired in the template.
    engine::Ref<engine::UILabel> tempoLabel;
    engine::Ref<engine::UILabel> pullforceLabel;
    engine::Ref<CalibrationButton> calibrationButton;

    // Switches calibration off, or on when a machine is connected.
    void Calibration();
    [[nodiscard]] bool isCalibration() const { return isCalibration_; }

protected:
    void RegisterMethods(engine::MethodTable& table) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool isCalibration_ = false;
};

// The page that explains the calibration.
class CalibrationExplainControl : public BaseView {
public:
    static constexpr const char* kTemplate = "CalibrationExplainView";

protected:
    void Start() override;
};
