#pragma once
// The own avatar: a cyclist, a boat, a runner or a ring figure. It turns the machine's speed and
// direction keys (or the number and letter keys without a machine) into an animation id, a
// forward speed and turning; plays the avatar type's clips and speed effects; tumbles when
// another user's avatar runs into it; and asks the server for a red packet it touches. The boat
// moves by impulses on its rigid body in the physics step, the others by their character
// controller with gravity. While the account is logged in elsewhere the avatar stands.

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "games/online/partner/AvatarClips.h"

namespace engine {
class Animation;
class CharacterController;
}  // namespace engine

namespace partner {

class WheelFront;
class WheelBack;

class PlayerControler : public engine::Component {
public:
    static constexpr float kBikeSpeedFactor = 0.3f;
    static constexpr float kBoatSpeedFactor = 70;
    static constexpr float kPacketEffectLength = 3;

    // The avatar object last activated.
    static inline engine::InstanceSlot<PlayerControler> s_instance;

    PlayerType playerType = PlayerType::Bike;                  // scene
    std::array<engine::Ref<engine::GameObject>, 2> modelObjs;  // scene: [1] for gender "2"
    engine::Ref<engine::Animation> ani;
    engine::Ref<engine::CharacterController> chara;
    float gravity = 10;
    engine::Vector3 direction;
    float baseSpeed = 10;  // scene
    float moveSpeed = 0;
    float punishSpeed = 0;
    float speed = 0;
    bool zhuanwan = false;
    bool fangxiang = false;  // left
    float rotateSpeed = 30;
    std::int16_t animationID = 0;
    std::int16_t lastAnimationID = 0;
    bool huodehongbao = false;
    std::string pengzhuangtexiao;                            // scene: template of the touch effect
    std::array<engine::Ref<engine::GameObject>, 4> texiaos;  // scene: slow, middle, fast, tumble
    engine::Ref<engine::GameObject> nameText;
    bool guocheng = false;
    float guochengtimer = 0;
    bool isTumble = false;
    engine::Ref<WheelFront> wheelFront;  // scene
    engine::Ref<WheelBack> wheelBack;    // scene

    void Tumble();

protected:
    void RegisterMethods(engine::MethodTable& table) override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnControllerColliderHit(const engine::ControllerColliderHit& hit) override;

private:
    void Stand();
    void MachineControl();
    void KeyboardControl();
    void SpeedLevel(int level);
    void DirectionKeys(bool left, bool right);
    void Move();
    void PlayClips();
    void CyclistClips();
    void BoatClips();
    void RunnerClips();
    void RingClips();
    void Turn();
    void ShowEffects();
    void Play(const std::string& clip, float playSpeed);
    void ShowEffect(std::size_t index, bool shown);
    engine::Routine TumbleRoutine();

    float lastClipSpeed_ = 1;
};

}  // namespace partner
