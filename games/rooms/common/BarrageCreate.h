#pragma once
// The bullet comments of the room race: every comment the server relays becomes a label, made
// from the template `labelBarrage` under `parent` at (startX, a random height in [minY, maxY]),
// that drifts across the race screen (BGDRBarrageControl). The room-race client hands the
// comments over in `pendingComments`, in arrival order, so that every one is shown, also when
// several arrive in one frame. The labels stay until the scene is left.

#include <deque>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "games/rooms/common/RoomFamily.h"

namespace rooms {

template <class Family>
class BarrageCreate : public engine::Component {
public:
    static inline engine::InstanceSlot<BarrageCreate> Instance;

    std::string labelBarrage;  // the template of one comment's label
    engine::Ref<engine::Transform> parent;
    float maxY = 330;
    float minY = -280;
    float startX = -1200;
    std::deque<std::string> pendingComments;

    void CreateBarrage(const std::string& msg);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};

}  // namespace rooms
