#pragma once
// The message box and loading indicator of the cycling hall scene, which the hall, the create
// form and the room view share. The indicator hides itself 5 s after it was last shown.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Ref.h"
#include "engine/ui/UILabel.h"

namespace cyclingrooms {

class CCTipsControl : public engine::Component {
public:
    static constexpr float kLoadingLimit = 5;

    static inline engine::InstanceSlot<CCTipsControl> Instance;

    engine::Ref<engine::GameObject> TipsSprite;
    engine::Ref<engine::UILabel> tipsLabel;
    engine::Ref<engine::GameObject> dataLoadingObj;
    bool showTip = false;

    // Hides the indicator and shows the text in the box.
    void ShowTips(const std::string& text);
    void HideTips();
    void ShowDataLoading();
    void HideDataLoading();

protected:
    void RegisterMethods(engine::MethodTable& table) override;
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace cyclingrooms
