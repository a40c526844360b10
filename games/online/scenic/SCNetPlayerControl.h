#pragma once
// A remote rider of the scenic ride, made by the ride's client from the remote-rider template: it
// glides to the position the server reported (0.1 s per hand-over), turns towards the reported
// rotation and snaps to it 0.2 s after the hand-over, plays its animation and moves its marker on
// the small map.

#include <cstdint>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/TextMesh.h"
#include "games/common/PoseGlide.h"
#include "games/online/scenic/SCRiderLook.h"

namespace scenic {

class SCNetPlayerControl : public engine::Component {
public:
    std::string username;
    engine::Ref<engine::TextMesh> nameText;  // optional
    gamekit::PoseGlide glide;
    float rotateDetail = 0;
    engine::Quaternion baseRotation = engine::Quaternion::identity();
    engine::Quaternion changeRotation = engine::Quaternion::identity();
    float rotateLength = 0.2f;
    std::int32_t animationID = 0;
    engine::Ref<engine::Animation> myAnimation;
    SCRiderLook look;
    engine::Ref<engine::GameObject> smallmapSprite;

    void InitPlayer(const std::string& name, std::int32_t model);
    void UpdatePosition(const engine::Vector3& pos);
    void UpdateRotation(const engine::Quaternion& rot);
    void BikeAnimation(std::int32_t animation);
    void UpdateAnimation(std::int32_t animation);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};

}  // namespace scenic
