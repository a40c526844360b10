#pragma once
// The ride screen's buttons: send the typed chat line, apply the settings, show the report again.

#include "app/kit/KelvoButtonBase.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIInput.h"

namespace scenic {

class SCSendMessageButton : public KelvoButtonBase {
public:
    engine::Ref<engine::UIInput> input;
    void DoOnClick() override;
};

class SCSettingButton : public KelvoButtonBase {
public:
    void DoOnClick() override;
};

class SCShowReportButton : public KelvoButtonBase {
public:
    void DoOnClick() override;
};

}  // namespace scenic
