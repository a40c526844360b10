#pragma once
// The buttons of the ranking: a period tab, a machine of the machine panel, and the control that
// opens and closes that panel. Each acts on the live ranking and does nothing without it.

#include "app/kit/KelvoButtonBase.h"
#include "app/state/AppGlobal.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace community {

enum class RankDateType { Today = 0, Week = 1, Total = 2 };

class RankDateButton : public KelvoButtonBase {
public:
    RankDateType dateType = RankDateType::Today;
    // Shown while the tab is selected.
    engine::Ref<engine::GameObject> activeObj;

    void DoOnClick() override;
    void UpdateSelectStatus() override;
};

class RankDeviceButton : public KelvoButtonBase {
public:
    AppGlobal::DeviceType deviceType = AppGlobal::DeviceType::Rowing;

    void DoOnClick() override;
};

class RankShowDeviceButton : public KelvoButtonBase {
public:
    void DoOnClick() override;
};

}  // namespace community
