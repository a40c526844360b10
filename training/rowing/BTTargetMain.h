#pragma once
// The target-training menu: created, it starts the shared rowing state afresh and, half a second
// later, asks the back end for the user's self-made plans; every frame after they arrived it shows
// one slot per plan with the plan's name in the slot's "LabelTitle", hiding the slots left over.

#include <string>

#include "engine/core/Component.h"
#include "games/common/ObjectSwitch.h"

namespace rowing {

class BTTargetMain : public engine::Component {
public:
    static constexpr float kFetchDelay = 0.5f;

    gamekit::ObjectList selfTargets;

    void GetSelfTrainingData();
    void SetUserSelfTrainingUI();

protected:
    void RegisterMethods(engine::MethodTable& table) override;
    void Awake() override;
    void Update() override;
};

}  // namespace rowing
