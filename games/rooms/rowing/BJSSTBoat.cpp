/*
 * Runs the frame of a single-player race boat: Update chooses between the spin and the derived
 * class's racing steps, then sets the rower's clip. Flags link the parts: isCollider starts the
 * spin and SetRoll clears it, while isCreateHit asks CreateTXHit for a spark and starts the
 * protection. Both show and hide the same hit zone, so their order within a frame matters.
 */
#include "games/rooms/rowing/BJSSTBoat.h"

#include <array>

#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "games/common/CommonGlobal.h"
#include "games/common/ObjectSwitch.h"
#include "games/common/PathSteering.h"

namespace rowingrooms {
namespace {

using gamekit::CommonGlobal;

constexpr std::array<float, 7> kLevelFactors{0.f, 2.f, 3.f, 3.5f, 4.f, 4.5f, 5.5f};
// Where a hit spark sits on the boat.
const engine::Vector3 kSparkAt{0, 0, 1.65f};

}  // namespace

// Lets these methods be found by their text names; the base class's entries go in first.
void BJSSTBoat::RegisterMethods(engine::MethodTable& table) {
    Component::RegisterMethods(table);
    table.Add("Move", &BJSSTBoat::Move);
    table.Add("WaterEffects", &BJSSTBoat::WaterEffects);
    table.Add("CreateTXHit", &BJSSTBoat::CreateTXHit);
    table.Add("SetRoll", &BJSSTBoat::SetRoll);
    table.Add("SetAnimation", &BJSSTBoat::SetAnimation);
    table.Add("Stop", &BJSSTBoat::Stop);
    table.Add("RotateTo", &BJSSTBoat::RotateTo);
}

float BJSSTBoat::LevelFactor(int level) {
    // Levels outside the table count as a stop: 6 gives 5.5, while 7 and -1 give 0.
    if (level < 1 || level >= static_cast<int>(kLevelFactors.size()))
        return 0;
    return kLevelFactors[static_cast<std::size_t>(level)];
}

// Shows the chosen rower without hiding the other one. Speed, path index and current node are not
// cleared here.
void BJSSTBoat::InitBoat(bool woman) {
    if (engine::Transform* rower = transform().Find(woman ? kWoman : kMan)) {
        rower->gameObject().SetActive(true);
        playerBody = rower->GetComponent<engine::Animation>();
    }
    cc = GetComponent<engine::CharacterController>();
    collisionflags = engine::CollisionFlags::None;
    lines = 0;
    isCollider = false;
    isCreateHit = false;
    isWuDi = false;
    rollDis = 0;
    wuDiTime = 0;
    spinStarted_ = false;
}

void BJSSTBoat::Update() {
    if (CommonGlobal::pause)
        return;
    if (CommonGlobal::start && !CommonGlobal::over) {
        EveryRacingFrame();
        if (isCollider)
            SetRoll();
        else
            RacingSteps();
    } else if (!CommonGlobal::start && CommonGlobal::over) {
        // Reached only with start off and over on; in the other non-racing states the boat keeps
        // its speed value and just its clip is updated.
        curAnimation = 0;
        moveSpeed = 0;
    }
    SetAnimation();
}

void BJSSTBoat::Move() {
    engine::Vector3 motion = transform().forward() * (moveSpeed * engine::Time::deltaTime());
    // The boat keeps pressing onto the water.
    motion.y -= gravity;
    if (cc)
        collisionflags = cc->Move(motion);
}

void BJSSTBoat::WaterEffects() {
    gamekit::SetActive(txShuiHua, moveSpeed > 0);
}

void BJSSTBoat::CreateTXHit() {
    // The request is used up by one call, and the protection starts even when no spark could be
    // made.
    if (isCreateHit) {
        if (engine::GameObject* spark = engine::Templates::Instantiate(txHit, &transform())) {
            spark->transform().SetLocalPosition(kSparkAt);
            spark->transform().SetLocalScale(engine::Vector3::one());
            spark->SetActive(true);
        }
        isWuDi = true;
        gamekit::SetActive(hitTrigger, false);
        isCreateHit = false;
    }
    if (!isWuDi)
        return;
    // Time counts only when this method is called, so it has to be called on every racing frame
    // for the protection to end on time.
    wuDiTime += engine::Time::deltaTime();
    if (wuDiTime > kProtectionSeconds) {
        gamekit::SetActive(hitTrigger, true);
        isWuDi = false;
        wuDiTime = 0;
    }
}

void BJSSTBoat::SetRoll() {
    gamekit::SetActive(txYun, true);
    // The splash and the spin effect are switched once per spin, on its first frame.
    if (!spinStarted_) {
        spinStarted_ = true;
        gamekit::SetActive(txShuiHua, false);
        gamekit::SetActive(txZhuanQuan, true);
    }
    // Hidden again on every frame of the spin, because CreateTXHit may have shown the zone when a
    // protection ran out.
    gamekit::SetActive(hitTrigger, false);
    const float step = rollSpeed * engine::Time::deltaTime();
    // The angle is counted even without a rower, so the spin still ends. At a rollSpeed of 360 the
    // 1080 degrees take about 3 s.
    rollDis += step;
    engine::Transform* rower = playerBody ? &playerBody->transform() : nullptr;
    if (rower)
        rower->Rotate(engine::Vector3(0, step, 0));
    if (rollDis <= kSpinDegrees)
        return;
    // The last step usually turns past the full angle, so the rower is set back to facing straight
    // ahead.
    if (rower)
        rower->SetLocalEulerAngles(engine::Vector3(kRowerPitch, 0, 0));
    rollDis = 0;
    gamekit::SetActive(hitTrigger, true);
    gamekit::SetActive(txYun, false);
    gamekit::SetActive(txZhuanQuan, false);
    gamekit::SetActive(txShuiHua, true);
    // Clearing this lets Update return to the racing steps on the next frame; the cleared counters
    // make the boat ready for another spin.
    isCollider = false;
    spinStarted_ = false;
}

void BJSSTBoat::SetAnimation() {
    static constexpr std::array<const char*, 3> kClips{"Idle", "Left", "Right"};
    // Any value other than 1 or 2 plays "Idle". The check below keeps a running clip from being
    // faded in again each frame.
    const char* clip = curAnimation == 2 ? kClips[2] : (curAnimation == 1 ? kClips[1] : kClips[0]);
    if (playerBody && !playerBody->IsPlaying(clip))
        PlayAnimation(clip);
}

void BJSSTBoat::Stop() {
    moveSpeed = 0;
    curAnimation = 0;
}

void BJSSTBoat::RotateTo() {
    gamekit::PathSteering::TurnTowards(transform(), curNode.get(), rotateSpeed);
}

void BJSSTBoat::PlayAnimation(const std::string& animationName) {
    if (playerBody)
        playerBody->CrossFade(animationName);
}

void BJSSTBoat::PlayAnimation(const std::string& animationName, float speed) {
    if (!playerBody)
        return;
    // A clip the rower does not have leaves the speed unset.
    if (engine::AnimationState* state = (*playerBody)[animationName])
        state->SetSpeed(speed);
    playerBody->CrossFade(animationName);
}

void BJSSTBoat::OnTriggerEnter(engine::Collider& other) {
    if (!path || nodeTag.empty() || !other.CompareTag(nodeTag))
        return;
    // Any collider with the node tag moves the boat on by one node, and the last leads back to the
    // first: with 4 nodes, 3 becomes 0.
    if (++index >= path->childCount())
        index = 0;
    curNode = gamekit::PathSteering::Node(path.get(), pathName, index);
}

}  // namespace rowingrooms
