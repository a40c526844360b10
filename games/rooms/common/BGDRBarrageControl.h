#pragma once
// The mover of one bullet-comment label: it drifts along its own negative x axis at `speed` units
// a second.

#include "engine/core/Component.h"

namespace rooms {

class BGDRBarrageControl : public engine::Component {
public:
    float speed = 100;

protected:
    void Update() override;
};

}  // namespace rooms
