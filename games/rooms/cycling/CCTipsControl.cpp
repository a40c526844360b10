/*
 * Shows a message box and a loading indicator that share one flag, `showTip`. Showing a message
 * first takes the indicator down, while the indicator also goes down through a delayed call made
 * by method name, which is why that method is registered.
 */
#include "games/rooms/cycling/CCTipsControl.h"

#include "engine/core/MethodTable.h"
#include "engine/ui/LabelMarkup.h"

namespace cyclingrooms {

void CCTipsControl::RegisterMethods(engine::MethodTable& table) {
    Component::RegisterMethods(table);
    table.Add("HideDataLoading", &CCTipsControl::HideDataLoading);
}

void CCTipsControl::Awake() {
    Instance.Set(this);
}

void CCTipsControl::OnDestroy() {
    Instance.Clear(this);
}

void CCTipsControl::ShowTips(const std::string& text) {
    // This has to come before the flag is set below, because it clears `showTip`. It also cancels
    // the pending timer, which would otherwise clear the flag while the box is up.
    HideDataLoading();
    if (tipsLabel)
        tipsLabel->SetText(engine::LabelMarkup::Escape(text));
    if (TipsSprite)
        TipsSprite->SetActive(true);
    showTip = true;
}

void CCTipsControl::HideTips() {
    if (TipsSprite)
        TipsSprite->SetActive(false);
    showTip = false;
}

void CCTipsControl::ShowDataLoading() {
    if (dataLoadingObj)
        dataLoadingObj->SetActive(true);
    showTip = true;
    // Each call restarts the limit: shown at 0 s and again at 3 s, the indicator goes down at 8 s.
    CancelInvoke("HideDataLoading");
    Invoke("HideDataLoading", kLoadingLimit);
}

void CCTipsControl::HideDataLoading() {
    CancelInvoke("HideDataLoading");
    showTip = false;
    if (dataLoadingObj && dataLoadingObj->activeSelf())
        dataLoadingObj->SetActive(false);
}

}  // namespace cyclingrooms
