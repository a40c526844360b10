#pragma once
// The bumper-boat match's effects: the burst at a collision's contact point (placed under the
// effect maker, scaled to the pool), and the display's "nice" (a border push by the user) and
// "great" (a fifth ram in a row) under `uiEffectParent`. Every copy is removed after a second.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace bumperboats {

class PPCEffectControl : public engine::Component {
public:
    static inline engine::InstanceSlot<PPCEffectControl> Instance;
    static constexpr float kBurstScale = 0.01360704f;
    static constexpr float kEffectSeconds = 1;

    std::string pengzhuangEffect;  // templates, "" for none
    std::string niceEffect;
    std::string greatEffect;
    engine::Ref<engine::Transform> uiEffectParent;

    void CreatePengZhuangEffect(const engine::Vector3& position);
    void CreateNiceEffect();
    void CreateGreatEffect();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void CreateDisplayEffect(const std::string& effect);
};

}  // namespace bumperboats
