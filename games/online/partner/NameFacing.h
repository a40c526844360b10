#pragma once
// The component `name`: keeps its object (a name tag) turned toward the main camera, so that a
// text on it faces whoever looks.

#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace partner {

class name : public engine::Component {
protected:
    void LateUpdate() override;

private:
    // The main camera, looked up again only when it is gone (a lookup walks every object).
    engine::Ref<engine::Camera> camera_;
};

}  // namespace partner
