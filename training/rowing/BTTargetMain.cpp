/*
 * Fetches the user's own plans and shows them in a fixed set of slots. Awake resets the shared
 * state and schedules the request; Update then waits for BTGlobal::isGetSelfData before it fills
 * the slots.
 */
#include "training/rowing/BTTargetMain.h"

#include "engine/core/Transform.h"
#include "engine/ui/UILabel.h"
#include "training/rowing/BTGlobal.h"
#include "training/rowing/BTPhp.h"

namespace rowing {

void BTTargetMain::RegisterMethods(engine::MethodTable& table) {
    Component::RegisterMethods(table);
    // Invoke in Awake finds the method by this name, so the two strings must stay the same.
    table.Add("GetSelfTrainingData", &BTTargetMain::GetSelfTrainingData);
}

void BTTargetMain::Awake() {
    BTGlobal::Init();
    Invoke("GetSelfTrainingData", kFetchDelay);
}

void BTTargetMain::Update() {
    SetUserSelfTrainingUI();
}

void BTTargetMain::GetSelfTrainingData() {
    if (BTPhp* php = BTPhp::Require("BTTargetMain"))
        php->GetUserTrainingData();
}

void BTTargetMain::SetUserSelfTrainingUI() {
    if (!BTGlobal::isGetSelfData)
        return;
    const std::size_t plans = BTGlobal::targetListSelfStr.size();
    for (std::size_t i = 0; i < selfTargets.size(); ++i) {
        engine::GameObject* slot = selfTargets[i].get();
        if (!slot)
            continue;
        // With 2 plans and 5 slots, slots 0 and 1 show and the rest hide; plans beyond the last
        // slot are not shown.
        slot->SetActive(i < plans);
        if (i >= plans)
            continue;
        if (engine::Transform* title = slot->transform().Find("LabelTitle"))
            if (auto* label = title->gameObject().GetComponent<engine::UILabel>())
                label->SetText(BTGlobal::targetListSelfStr[i].targetTitle);
    }
    // Cleared after filling, so the slots are written once per arrival and not every frame.
    BTGlobal::isGetSelfData = false;
}

}  // namespace rowing
