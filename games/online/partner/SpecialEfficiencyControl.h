#pragma once
// The partner world's effect for a new batch of red packets.

#include "engine/core/Component.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Ref.h"

namespace partner {

class SpecialEfficiencyControl : public engine::Component {
public:
    static inline engine::InstanceSlot<SpecialEfficiencyControl> Instance;

    engine::Ref<engine::GameObject> hbcxObj;  // scene

    void ShowHongBaoChuXianSE();

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace partner
