#include "games/online/partner/NameFacing.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"

namespace partner {

void name::LateUpdate() {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera)
        return;
    engine::Transform& tag = transform();
    tag.LookAt(camera->transform().position());
    engine::Vector3 euler = tag.localEulerAngles();
    euler.y -= 180;
    tag.SetLocalEulerAngles(euler);
}

}  // namespace partner
