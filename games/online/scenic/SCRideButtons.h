#pragma once
// The ride's small controls: leave the ride, cycle the camera, show or hide an object, and a
// mover for scenery that drifts.

#include "app/kit/KelvoButtonBase.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "games/online/scenic/SCCameraFollow.h"

namespace scenic {

class SCExitButton : public KelvoButtonBase {
public:
    void DoOnClick() override;
};

class SCCamerModeButton : public KelvoButtonBase {
public:
    engine::Ref<SCCameraFollow> cameraFollow;
    void DoOnClick() override;
};

class SCActiveObjButton : public KelvoButtonBase {
public:
    engine::Ref<engine::GameObject> obj;
    void DoOnClick() override;
};

class SCAutoMove : public engine::Component {
public:
    float moveSpeed = 5;
    engine::Vector3 moveDirection = engine::Vector3::zero();

protected:
    void Update() override;
};

}  // namespace scenic
