#pragma once
// Buttons that work directly on the device link: the heart-rate band switch, the floating data
// window and the save button of the hall's resting-heart-rate prompt.

#include "app/kit/KelvoButtonBase.h"
#include "engine/core/Ref.h"
#include "engine/ui/UILabel.h"

// Switches the heart-rate band on (the plug-in's band dialog) or off, and keeps the choice in the
// preference "OpenHeartRateDevice", which the hall reads after a machine connects. While on, the
// label also shows the band's heart rate once the band is connected.
class ConnectChileafWearDeviceButton : public KelvoButtonBase {
public:
    static constexpr const char* kOnText = "关闭心率带连接";
    static constexpr const char* kOffText = "打开心率带链接";
    static constexpr const char* kHeartRatePrefix = "/当前心率:";

    engine::Ref<engine::UILabel> stateLabel;

    void DoOnClick() override;
    [[nodiscard]] bool connected() const { return connected_; }

protected:
    void Start() override;
    void Update() override;

private:
    void ShowState();

    bool connected_ = false;
};

// Opens the plug-in's floating data window.
class OpenFloatButton : public KelvoButtonBase {
public:
    void DoOnClick() override;
};

// Saves the resting heart rate typed into the hall's prompt.
class SaveRestingHRButton : public KelvoButtonBase {
public:
    void DoOnClick() override;
};
