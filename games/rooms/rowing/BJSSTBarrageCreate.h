#pragma once
// The spawner of bullet comments in the multiplayer race. The room-race client hands it every
// comment the server relays, in arrival order, so that none is lost when several arrive in one
// frame.

#include <deque>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/InstanceSlot.h"

namespace rowingrooms {

class BJSSTBarrageCreate : public engine::Component {
public:
    static inline engine::InstanceSlot<BJSSTBarrageCreate> Instance;

    std::deque<std::string> pendingComments;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace rowingrooms
