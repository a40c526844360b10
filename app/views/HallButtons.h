#pragma once
// The buttons of the hall: machine kinds, scan, skip, a list row's bind button, clearing the
// plug-in's bound machine, the mode buttons and the tabs of the four main views. Each acts on the
// live hall (HallControl::Instance) or the application controller, and does nothing without it.

#include <string>

#include "app/kit/KelvoButtonBase.h"
#include "app/state/AppGlobal.h"
#include "engine/core/Ref.h"
#include "engine/ui/UILabel.h"

// Chooses its machine kind.
class DeviceButton : public KelvoButtonBase {
public:
    AppGlobal::DeviceType deviceType = AppGlobal::DeviceType::None;

    void DoOnClick() override;
};

// Starts a new scan.
class SearchBTButton : public KelvoButtonBase {
public:
    void DoOnClick() override;
};

// Goes on without a machine.
class SkipDeviceButton : public KelvoButtonBase {
public:
    void DoOnClick() override;
};

// The button of one row of the machine list ("BindButton"): binds the row's machine.
class BindBTButton : public KelvoButtonBase {
public:
    std::string address;
    engine::Ref<engine::UILabel> addressLabel;
    engine::Ref<engine::UILabel> nameLabel;

    // Keeps the address and shows it with the name.
    void SetButtonAddress(const std::string& deviceAddress, const std::string& name);
    void DoOnClick() override;
};

// Makes the plug-in forget its bound machine, then says so.
class ClearBindDeviceButton : public KelvoButtonBase {
public:
    void DoOnClick() override;
};

// Starts its mode for the chosen machine kind; its picture follows the kind.
class GameModeButton : public KelvoButtonBase {
public:
    AppGlobal::GameMode gameMode = AppGlobal::GameMode::Base;

    // The sprite name of the picture on the button's target.
    void SetSprite(const std::string& spritename);
    void DoOnClick() override;
};

// A tab of the four main views; the view it shows replaces the whole view stack.
class FunctionButton : public KelvoButtonBase {
public:
    enum class Function { Sports = 0, Class = 1, Rank = 2, Personal = 3 };

    Function function = Function::Sports;

    void ToFunctionView();
    void DoOnClick() override;

protected:
    void Start() override;
};
