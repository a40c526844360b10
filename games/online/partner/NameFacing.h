#pragma once
// The component `name`: keeps its object (a name tag) turned toward the main camera, so that a
// text on it faces whoever looks.

#include "engine/core/Component.h"

namespace partner {

class name : public engine::Component {
protected:
    void LateUpdate() override;
};

}  // namespace partner
