#pragma once
// The ski course's lap counter: the line the skier (a collider tagged "Player") crosses. It counts
// from -1, so with the skier starting just before the line the first crossing opens lap 1; the
// crossing that brings the count to `lines` ends the run.

#include "engine/core/Component.h"

namespace ski {

class SKIEndPoint : public engine::Component {
public:
    int lines = 2;
    int curLine = -1;

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace ski
