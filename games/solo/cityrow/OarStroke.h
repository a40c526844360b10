#pragma once
// Scene content of the city row: moves an oar's trigger zone with the rower's clip. While one of
// the stroke clips plays, the zone is lowered to `dipHeight` for the first `dipShare` of every
// round of the clip (the catch) and held at `raisedHeight` for the rest, so it enters the water
// once per stroke; while the rower stands it stays raised.

#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace cityrow {

class OarStroke : public engine::Component {
public:
    engine::Ref<engine::Animation> body;
    std::vector<std::string> strokeClips;
    float raisedHeight = 1;
    float dipHeight = -1;
    float dipShare = 0.3f;

protected:
    void Update() override;

private:
    [[nodiscard]] bool Dipped() const;
};

}  // namespace cityrow
