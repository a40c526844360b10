#pragma once
// The race control of the multiplayer race. The room-race client hands it the server's race clock
// and the arrival of a time race's results.

#include "engine/core/Component.h"
#include "engine/core/InstanceSlot.h"

namespace rowingrooms {

class BJSSTGameControl : public engine::Component {
public:
    static inline engine::InstanceSlot<BJSSTGameControl> Instance;

    float gameTime = 0;    // the race clock, in seconds
    bool getOver = false;  // the race is over for the user

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace rowingrooms
