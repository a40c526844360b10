#pragma once
// A remote avatar: another user's copy of the template of its avatar type. It shows the user's
// name and body, glides to the pushed position (the kit's pose glide), turns toward the pushed
// rotation by frame time × damping, plays the clip of the pushed animation id and shows the
// speed effects (and a cyclist's tumble effect).

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "games/common/PoseGlide.h"
#include "games/online/partner/AvatarClips.h"

namespace engine {
class Animation;
}

namespace partner {

class NetPlayerControl : public engine::Component {
public:
    PlayerType playerType = PlayerType::Bike;  // scene
    std::string username;
    std::int32_t playerID = 0;
    float damping = 10;
    engine::Ref<engine::GameObject> nameText;
    float timeLength = 0.1f;
    std::int32_t animationID = 0;
    std::array<engine::Ref<engine::GameObject>, 4> texiaos;    // scene: slow, middle, fast, tumble
    std::array<engine::Ref<engine::GameObject>, 2> modelObjs;  // scene
    engine::Ref<engine::Animation> myAnimation;

    void InitPlayer(const std::string& name, int gender);
    void UpdatePosition(const engine::Vector3& pos);
    void UpdateRotation(const engine::Quaternion& rot);
    void UpdateAnimation(int animation);
    void SetAnimation(const std::string& anim, float speed, int lastanimation);
    void Quit();

protected:
    void RegisterMethods(engine::MethodTable& table) override;
    void Start() override;
    void Update() override;

private:
    void ShowEffects();

    gamekit::PoseGlide glide_;
};

}  // namespace partner
