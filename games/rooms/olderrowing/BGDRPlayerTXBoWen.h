#pragma once
// The wakes of a boat of the older race, by the boat's animation id while the race runs: none at
// 0, the slow wake `man` at 1 to 3, the fast wake `kuai` at 4 and above. The id is the own-boat
// component's while that is switched on, else the remote boat's while that is; a negative id
// changes nothing.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace olderrowing {

class BGDRPlayerTXBoWen : public engine::Component {
public:
    engine::Ref<engine::GameObject> man;
    engine::Ref<engine::GameObject> kuai;
    int id = 0;  // the last animation id read

    // Shows the wakes of that id.
    void ShowWakes(int animationId);

protected:
    void Update() override;
};

}  // namespace olderrowing
