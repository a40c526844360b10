/*
 * Turns the bicycle's speed into the movement, turning, wind effect and pedalling clip of one
 * figure. A running frame reads the speed first, moves the figure by its scene type, then updates
 * the wind and the clip, so the later steps work on that frame's values. Device speed and level
 * live in KelvoGlobal and are shared with the rest of the program. Trigger contacts come in beside
 * this: entering a path node advances the path, and leaving a bend zone starts a routine that sets
 * the heading over several frames while Update goes on moving the figure.
 */
#include "games/rooms/cycling/CCPlayerControl.h"

#include <algorithm>
#include <cmath>

#include "app/state/AppGlobal.h"
#include "device/KelvoGlobal.h"
#include "engine/anim/AnimationState.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "games/rooms/cycling/CCGameGlobal.h"
#include "games/rooms/cycling/CCGameUIControl.h"
#include "games/rooms/cycling/CCNetPlayerControl.h"
#include "games/rooms/cycling/CCRaceTriggers.h"

namespace cyclingrooms {
namespace {

constexpr const char* kTag = "cyclingrooms";
constexpr int kWindLevel = 5;
constexpr int kFastTurnLevel = 4;
constexpr int kTopAnimation = 6;
constexpr float kCappedAnimationSpeed = 2.4f;
constexpr float kBendAngle = 90;
constexpr float kBendEndWindow = 0.1f;

// Degrees in 0 to 360.
float Heading(float degrees) {
    // Negative angles wrap as well, so -90 becomes 270.
    return engine::Mathf::Repeat(degrees, 360);
}

}  // namespace

void CCPlayerControl::RegisterMethods(engine::MethodTable& table) {
    engine::Component::RegisterMethods(table);
    // StartBend starts and stops the routine by this name, so it has to be registered under the
    // same constant.
    table.Add(kBendRoutine, &CCPlayerControl::IEAutoRotate);
}

void CCPlayerControl::Start() {
    if (!myAnimation)
        myAnimation = GetComponent<engine::Animation>();
    if (!myAnimation)
        engine::Log::Warning(kTag, "Animation is null");
    if (!controller)
        controller = GetComponent<engine::CharacterController>();
    animationID = 0;
    moveSpeed = 0;
    rotateDirection = 0;
    isCanControl = true;
    if (usernameText) {
        usernameText->SetText(AppGlobal::username);
        usernameText->SetColor(CCGameUIControl::kOwnColor);
    }
    if (type == Steered) {
        // Equal indices keep CheckWrongWay from looking the checkpoint up again until nxIndex
        // changes.
        nxIndex = lastNXIndex = 0;
        currentPoint = Child(nxPoint.get(), kCheckpointStem, 0);
    }
    index = 0;
    if (type == PathFollowing)
        curNode = Child(path.get(), pathName + " (", index);
}

// The stem brings the opening bracket and this adds the closing one: "CPoint (" and 3 give "CPoint
// (3)". A null parent gives null.
engine::Transform* CCPlayerControl::Child(engine::Transform* parent, const std::string& stem, int n) const {
    return parent ? parent->Find(stem + std::to_string(n) + ")") : nullptr;
}

void CCPlayerControl::Update() {
    // Before the start only the clip is held at 0. After the end the speed and turning are cleared
    // and control is withdrawn too.
    if (!CCGameGlobal::gameStart) {
        if (CCGameGlobal::gameOver) {
            moveSpeed = 0;
            rotateDirection = 0;
            isCanControl = false;
        }
        animationID = 0;
        PlayClip(0);
        return;
    }
    ControlMethod();
    // Only MoveSteered sets it, so the other types must find it cleared.
    turning_ = false;
    switch (type) {
        case Free:
            MoveFree();
            break;
        case Steered:
            MoveSteered();
            break;
        case PathFollowing:
            MovePath();
            break;
        default:
            break;
    }
    UpdateWind();
    OwnAnimation(turning_);
}

// Each step is the lower bound of the next level: 0.5 gives 1, exactly 1 gives 2, 2.7 gives 5, and
// from 3 upwards it is 6.
int CCPlayerControl::SpeedLevel(float kmh) {
    if (kmh <= 0)
        return 0;
    constexpr float kSteps[] = {1, 1.5f, 2, 2.5f, 3};
    int level = 1;
    for (const float step : kSteps) {
        if (kmh < step)
            return level;
        ++level;
    }
    return level;
}

void CCPlayerControl::ControlMethod() {
    // With a machine the device speed is the source and the level follows from it. Without one it
    // is the other way round: the key sets the level, and the speed is derived from that.
    if (KelvoGlobal::connect) {
        SetSpeed();
        KelvoGlobal::playerSpeed = SpeedLevel(KelvoGlobal::playerDeviceSpeed);
        return;
    }
    for (int level = 0; level <= kTopAnimation; ++level) {
        const auto key = static_cast<engine::KeyCode>(static_cast<int>(engine::KeyCode::Alpha0) + level);
        if (engine::Input::GetKeyDown(key)) {
            KelvoGlobal::playerSpeed = level;
            break;
        }
    }
    // The level stays until another digit is pressed, so key 3 keeps giving 15 km/h. This must
    // precede SetSpeed, which reads the device speed.
    KelvoGlobal::playerDeviceSpeed = static_cast<float>(KelvoGlobal::playerSpeed) * kKeyboardLevelSpeed;
    SetSpeed();
}

// baseSpeed is a factor on the device speed, raised by rotateSpeedExtra during a bend. A maxSpeed
// of 0 means no cap; with factor 1, 15 km/h and a maxSpeed of 10 the result is 10.
void CCPlayerControl::SetSpeed() {
    const float speed = (baseSpeed + (isRotate ? rotateSpeedExtra : 0)) * KelvoGlobal::playerDeviceSpeed;
    moveSpeed = maxSpeed != 0 && maxSpeed < speed ? maxSpeed : speed;
}

void CCPlayerControl::MoveFree() {
    if (!isCanControl)
        return;
    const float dt = engine::Time::deltaTime();
    // Gravity is scaled by the frame time here, unlike in MoveForward.
    if (controller)
        controller->Move((transform().forward() * moveSpeed - engine::Vector3(0, gravity, 0)) * dt);
    // The figure tips towards the wheel that is off the ground until both touch.
    const float pitch = wheelFrontOnFloor == wheelBackOnFloor ? 0.f : (wheelFrontOnFloor ? -1.f : 1.f);
    transform().Rotate(engine::Vector3(dt * rotateSpeed.x * pitch, 0, 0));
    // The yaw goes round the world's vertical axis, so a figure pitched on a slope still turns
    // level. The roll that the two rotations can build up is removed below.
    transform().Rotate(engine::Vector3(0, rotateSpeed.y * static_cast<float>(rotateDirection) * dt, 0),
                       engine::Space::World);
    const engine::Vector3 angles = transform().eulerAngles();
    transform().SetEulerAngles(engine::Vector3(angles.x, angles.y, 0));
}

int CCPlayerControl::TurnInput() const {
    const bool left =
        KelvoGlobal::connect ? KelvoGlobal::playerLBKey : engine::Input::GetKey(engine::KeyCode::A);
    const bool right =
        KelvoGlobal::connect ? KelvoGlobal::playerRBKey : engine::Input::GetKey(engine::KeyCode::D);
    // Left wins when both keys are held.
    return left ? -1 : (right ? 1 : 0);
}

// Only the sign of the input counts, and no wheel on the ground is treated like both. Input 1 with
// only the back wheel down is row 1, column 2, so code 7. The codes must match the cases in
// TurnRates.
int CCPlayerControl::TurnCode(int input, bool front, bool back) {
    // Rows: left, right, none; columns: both wheels, front only, back only, neither.
    constexpr int kCodes[3][4] = {{1, 3, 6, 1}, {2, 4, 7, 2}, {0, 5, 8, 0}};
    const int row = input < 0 ? 0 : (input > 0 ? 1 : 2);
    const int column = front && back ? 0 : (front ? 1 : (back ? 2 : 3));
    return kCodes[row][column];
}

engine::Vector3 CCPlayerControl::TurnRates(int code) const {
    const float n = rotateSpeedNeo;
    // The pitch rate is a fifth of the yaw rate: 40 degrees per second of yaw go with 8 of pitch.
    // It is negative with only the front wheel down and positive with only the back one.
    const float tilt = n / 5;
    switch (code) {
        case 0:
            return {0, 0, 0};
        case 1:
            return {0, -n, 0};
        case 2:
            return {0, n, 0};
        case 3:
            return {-tilt, -n, 0};
        case 4:
            return {-tilt, n, 0};
        case 5:
            return {-tilt, 0, 0};
        case 6:
            return {tilt, -n, 0};
        case 7:
            return {tilt, n, 0};
        case 8:
            return {tilt, 0, 0};
        default:
            engine::Log::Warning(kTag, "Unknow GetRotate:" + std::to_string(code));
            return {0, 0, 0};
    }
}

void CCPlayerControl::MoveSteered() {
    const int input = TurnInput();
    // Tells OwnAnimation later in the frame to leave the clip chosen by TurnAnimation alone.
    turning_ = input != 0;
    rotate = TurnCode(input, wheelFrontOnFloor, wheelBackOnFloor);
    TurnAnimation(input);
    const engine::Vector3 rates = TurnRates(rotate) * engine::Time::deltaTime();
    transform().Rotate(engine::Vector3(rates.x, 0, 0));
    transform().Rotate(engine::Vector3(0, rates.y, 0), engine::Space::World);
    const engine::Vector3 angles = transform().eulerAngles();
    transform().SetEulerAngles(engine::Vector3(angles.x, angles.y, 0));
    CheckWrongWay();
    // Comes after the rotation, so the step already follows the new heading.
    MoveForward();
}

void CCPlayerControl::TurnAnimation(int input) {
    if (input == 0) {
        // Ids 7 to 10 are the turning clips. The restored id lasts only while isCanControl is off,
        // since OwnAnimation otherwise picks a new one in the same frame.
        if (animationID >= 7 && animationID <= 10)
            animationID = lastAnimationID;
        return;
    }
    if (moveSpeed <= 0) {
        animationID = 0;
        return;
    }
    const bool fast = KelvoGlobal::playerSpeed >= kFastTurnLevel;
    animationID = input < 0 ? (fast ? 9 : 7) : (fast ? 10 : 8);
}

void CCPlayerControl::CheckWrongWay() {
    // A missing checkpoint is looked up again each frame until it is found.
    if (nxIndex != lastNXIndex || !currentPoint) {
        currentPoint = Child(nxPoint.get(), kCheckpointStem, nxIndex);
        lastNXIndex = nxIndex;
    }
    if (!currentPoint || !spriteNiXing)
        return;
    const float off =
        std::fabs(Heading(currentPoint->eulerAngles().y) - Heading(transform().eulerAngles().y));
    // The band is symmetric about 180, so the difference needs no wrapping: headings 10 and 350
    // differ by 340, which is right, while 10 and 200 differ by 190, which is wrong.
    const bool wrongWay = off >= 90 && off <= 270;
    if (spriteNiXing->activeSelf() != wrongWay)
        spriteNiXing->SetActive(wrongWay);
}

void CCPlayerControl::MovePath() {
    if (curNode) {
        const engine::Vector3 to = curNode->position() - transform().position();
        // Straight above or below the node there is no direction to turn to, so the heading is
        // kept.
        if (to.x != 0 || to.z != 0) {
            const float wanted = engine::Mathf::Atan2(to.x, to.z) * engine::Mathf::Rad2Deg;
            // The turn is limited by autoRotateSpeed: at 100 degrees per second a frame of 0.02 s
            // turns by at most 2 degrees.
            const float yaw = engine::Mathf::MoveTowardsAngle(transform().eulerAngles().y, wanted,
                                                              autoRotateSpeed * engine::Time::deltaTime());
            transform().SetEulerAngles(engine::Vector3(0, yaw, 0));
        }
    }
    MoveForward();
}

void CCPlayerControl::MoveForward() {
    if (!controller)
        return;
    engine::Vector3 step = transform().forward() * moveSpeed * engine::Time::deltaTime();
    // The pull down is a whole gravity each frame, unscaled: it keeps the figure on the ground.
    step.y -= gravity;
    controller->Move(step);
}

void CCPlayerControl::UpdateWind() {
    if (KelvoGlobal::playerSpeed >= kWindLevel) {
        // One effect exists at a time; it is kept while the level stays high enough.
        if (curTXFeng || txFeng.empty())
            return;
        curTXFeng = engine::Templates::Instantiate(txFeng, &transform());
        if (engine::GameObject* wind = curTXFeng.get()) {
            wind->transform().SetLocalPosition(engine::Vector3::zero());
            wind->transform().SetLocalScale(engine::Vector3::one());
            wind->transform().SetLocalEulerAngles(engine::Vector3::zero());
        }
    } else if (engine::GameObject* wind = curTXFeng.get()) {
        engine::Destroy(*wind);
        // Cleared so that the next rise in level creates a new effect.
        curTXFeng = nullptr;
    }
}

void CCPlayerControl::OwnAnimation(bool turning) {
    if (isCanControl && !(type == Steered && turning)) {
        const float speed = KelvoGlobal::playerDeviceSpeed;
        // Rounding up makes any movement pedal: 6 km/h is step 1, 6.1 is step 2. Above 36 the id
        // stays at 6 and the capped speed takes over.
        const int steps = static_cast<int>(std::ceil(speed / kKmhPerAnimationStep));
        animationID = std::clamp(steps, 0, kTopAnimation);
        animationSpeed = steps > kTopAnimation ? kCappedAnimationSpeed : CCBikeClip::MoveSpeed(animationID);
    }
    PlayClip(animationID);
    // Turning ids are not remembered, so TurnAnimation has a pedalling id to go back to.
    if (animationID <= kTopAnimation)
        lastAnimationID = animationID;
}

// Applies the same rule as OwnAnimation, so the two must change together. At 13 km/h the id is 3.
CCPlayerControl::Pedalling CCPlayerControl::PedallingAt(float kmh) {
    const int steps = static_cast<int>(std::ceil(kmh / kKmhPerAnimationStep));
    const int id = std::clamp(steps, 0, kTopAnimation);
    return {id, steps > kTopAnimation ? kCappedAnimationSpeed : CCBikeClip::MoveSpeed(id)};
}

void CCPlayerControl::PlayClip(int id) {
    if (!myAnimation)
        return;
    const CCBikeClip clip = CCBikeClip::Of(id);
    // A negative clip speed means that the clip runs at the current animationSpeed.
    const float speed = clip.speed < 0 ? animationSpeed : clip.speed;
    if (engine::AnimationState* state = (*myAnimation)[clip.name]; state && state->speed() != speed)
        state->SetSpeed(speed);
    // Runs every frame, so a fade is started only for a clip that is not playing yet.
    if (!myAnimation->IsPlaying(clip.name))
        myAnimation->CrossFade(clip.name);
}

void CCPlayerControl::PlayAnimation(const std::string& clip, float speed) {
    if (!myAnimation)
        return;
    if (engine::AnimationState* state = (*myAnimation)[clip])
        state->SetSpeed(speed);
    if (myAnimation->clip() != clip)
        myAnimation->Play(clip);
}

void CCPlayerControl::CollisionBack(const engine::Vector3& velocity) {
    // Lasts only until the next SetSpeed overwrites it.
    moveSpeed = baseSpeed;
    transform().SetPosition(transform().position() + engine::Vector3(velocity.x, 0, velocity.z));
}

void CCPlayerControl::UpdateAnimation() {
    PlayClip(animationID);
}

void CCPlayerControl::OnTriggerEnter(engine::Collider& other) {
    // Nodes are matched by object name, so other objects must not share the name of a node.
    if (type != PathFollowing || !curNode || other.gameObject().name() != curNode->gameObject().name())
        return;
    const int nodes = path ? path->childCount() : 0;
    // The course is a loop: with four nodes, index 3 is followed by 0.
    if (++index >= nodes)
        index = 0;
    curNode = Child(path.get(), pathName + " (", index);
}

void CCPlayerControl::OnTriggerExit(engine::Collider& other) {
    if (!other.CompareTag(kBendTag))
        return;
    if (const auto* zone = other.gameObject().GetComponent<CCAutoRotateTrigger>())
        StartBend(*zone);
}

void CCPlayerControl::StartBend(const CCAutoRotateTrigger& zone) {
    // Must run before startAngles is read: the new bend then starts from the completed heading of
    // the old one.
    if (isRotate) {
        StopRoutine(kBendRoutine);
        EndBend();
    }
    startAngles = transform().eulerAngles();
    startPosition = zone.transform().position();
    roadIndex = zone.roadIndex;
    directionZ = zone.directionZ;
    rotateLength = zone.rotateLength + rotateExtra;
    // Each object is toggled, so leaving the zone a second time restores its state.
    for (const auto& object : zone.exchangeObjs)
        if (object)
            object->SetActive(!object->activeSelf());
    StartRoutine(kBendRoutine);
}

void CCPlayerControl::EndBend() {
    // Counts from the start heading rather than the present one, so a bend begun at 30 degrees
    // ends at exactly 120.
    transform().SetEulerAngles(startAngles + engine::Vector3(0, kBendAngle, 0));
    isRotate = false;
}

engine::Routine CCPlayerControl::IEAutoRotate() {
    isRotate = true;
    rotateDetail = 0;
    for (;;) {
        const engine::Vector3 at = transform().position();
        // Progress is the distance along one axis, not time, so a rider who stops stays part way
        // round. The absolute value lets the bend be ridden in either direction of the axis.
        rotateDetail = std::fabs((directionZ ? at.z - startPosition.z : at.x - startPosition.x) - 0.5f);
        // A step per frame at speed overshoots any window round the end, so the bend ends there.
        if (rotateDetail >= rotateLength - kBendEndWindow) {
            EndBend();
            co_return;
        }
        // With the linear default curve and a length of 4.1, a distance of 2.05 gives 45 degrees.
        const float turned = rotateCurve.Evaluate(rotateDetail / rotateLength) * kBendAngle;
        transform().SetEulerAngles(startAngles + engine::Vector3(0, turned, 0));
        co_await engine::NextFrame();
    }
}

}  // namespace cyclingrooms
