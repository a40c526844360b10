#pragma once
// The voice clips of the target run: four clip objects (0 start, 1 and 2 relax, 3 end), each
// playing when its object is switched on. The run never switches them off, so a clip already on
// does not play again.

#include <array>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Ref.h"

namespace rowing {

class BTTargetVoiceControl : public engine::Component {
public:
    static inline engine::InstanceSlot<BTTargetVoiceControl> Instance;

    std::array<engine::Ref<engine::GameObject>, 4> voice;

    void VoiceStart();
    // One of the two relax clips, each with even chance.
    void VoiceRelax();
    void VoiceEnd();

protected:
    void Awake() override { Instance.Set(this); }
    void OnDestroy() override { Instance.Clear(this); }
};

}  // namespace rowing
