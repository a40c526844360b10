/*
 * Aims the tag at the cached camera, then turns it by 180 degrees about y; with no camera it keeps
 * its rotation.
 */
#include "games/online/partner/NameFacing.h"

#include "engine/core/GameObject.h"

namespace partner {

void name::LateUpdate() {
    // A disabled camera is replaced too, not only a destroyed one.
    if (!camera_ || !camera_->enabled())
        camera_ = engine::Camera::main();
    const engine::Camera* camera = camera_.get();
    if (!camera)
        return;
    engine::Transform& tag = transform();
    tag.LookAt(camera->transform().position());
    engine::Vector3 euler = tag.localEulerAngles();
    euler.y -= 180;
    tag.SetLocalEulerAngles(euler);
}

}  // namespace partner
