#pragma once
// The stage of the multiplayer race, which shows the values, the ranking and the end view. The
// room-race client hands it the like events the server relays, in arrival order, so that none
// is lost when several arrive in one frame.

#include <cstdint>
#include <deque>

#include "engine/core/Component.h"
#include "engine/core/InstanceSlot.h"

namespace rowingrooms {

class BJSSTStageDRControl : public engine::Component {
public:
    struct LikeEvent {
        std::int32_t likeid = 0;  // the liked member's user id
        std::int32_t like = 0;    // 1 like, 0 taken back
    };

    static inline engine::InstanceSlot<BJSSTStageDRControl> Instance;

    std::deque<LikeEvent> pendingLikes;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace rowingrooms
