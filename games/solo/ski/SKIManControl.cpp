/*
 * Moves the skier along a ring of nodes and derives its animation, labels and lap progress. Each
 * frame of the run SetSpeed picks the speed and a default clip code, Move and RotateTo apply the
 * motion, Roll may override the code, and SetAnimation plays the result, so that order matters.
 * Trigger entries advance the target node and start rolls between updates. Progress is measured
 * separately, from the checkpoint sums in SKIGlobal, which have to be filled before it can show
 * anything.
 */
#include "games/solo/ski/SKIManControl.h"

#include <cmath>

#include "device/KelvoGlobal.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/text/NumberFormat.h"
#include "games/common/ObjectSwitch.h"
#include "games/solo/ski/KeySteering.h"
#include "games/solo/ski/SKIGlobal.h"
#include "games/solo/ski/SpeedFactor.h"

namespace ski {
namespace {

// Codes 5 and 11 share one clip, and an unknown code falls back to "idle", so the caller gets a
// valid name for any number.
const char* ClipOf(int code) {
    switch (code) {
        case 1:
            return "move_start";
        case 2:
            return "move_slow";
        case 3:
            return "move_start_left";
        case 4:
            return "move_start_right";
        case 5:
        case 11:
            return "move_fast";
        case 6:
            return "move_fast_left";
        case 7:
            return "move_fast_right";
        case 8:
            return "move_go";
        case 9:
            return "move_fast_roll2";
        case 10:
            return "left";
        case 12:
            return "right";
        default:
            return "idle";
    }
}

}  // namespace

void SKIManControl::Start() {
    index = 0;
    curNode = Node(0);
    // A controller assigned beforehand is kept; the lookup only fills an empty reference.
    if (!controller)
        controller = GetComponent<engine::CharacterController>();
    rollTime = 0;
    count = 0;
    curCount = NodesToNextRoll();
    isCreate = false;
    SKIGlobal::speed = 2;
    SKIGlobal::distance = 0;
    SKIGlobal::calories = 0;
    playerDistanceCheck = 0;
    curLine = 1;
    isMove = false;
}

int SKIManControl::NodesToNextRoll() {
    // The integer Range leaves out its upper bound, so the + 1 is what makes kMostNodes possible:
    // Range(6, 10) gives 6 to 9.
    return engine::Random::Range(kFewestNodes, kMostNodes + 1);
}

// Looks the node up by name, pathName followed by the number. The result is null without a path or
// a match; RotateTo then keeps the present heading and OnTriggerEnter ignores all nodes.
engine::GameObject* SKIManControl::Node(int node) const {
    engine::Transform* found = path ? path->transform().Find(pathName + std::to_string(node)) : nullptr;
    return found ? &found->gameObject() : nullptr;
}

engine::GameObject* SKIManControl::CheckPoint(int checkPoint) const {
    engine::Transform* found =
        checkPoints ? checkPoints->transform().Find("Cube" + std::to_string(checkPoint)) : nullptr;
    return found ? &found->gameObject() : nullptr;
}

void SKIManControl::Update() {
    if (SKIGlobal::start && !SKIGlobal::over) {
        SetSpeed();
        Move();
        RotateTo();
        Roll();
        SetAnimation();
        // Comes after Roll and SetAnimation, so a roll asked for by key first shows in the next
        // frame.
        if (engine::Input::GetKeyUp(engine::KeyCode::F))
            StartRoll();
        SetData();
        GetPlayerDistance();
    }
    if (SKIGlobal::over && !SKIGlobal::start) {
        myAnimation = kIdle;
        moveSpeed = 0;
    }
}

void SKIManControl::SetSpeed() {
    using engine::Input;
    using engine::KeyCode;
    if (!SKIGlobal::keyControl) {
        SKIGlobal::speed = KelvoGlobal::playerDeviceSpeed;
        // The shown speed is the machine's own reading, while the movement comes from its level
        // through `speedTimes`; the two need not agree.
        moveSpeed = baseSpeed * SpeedFactor(speedTimes, KelvoGlobal::playerSpeed, warnedLevel_);
        if (KelvoGlobal::playerSpeed <= 0) {
            isMove = false;
            StopMoving();
        } else {
            isMove = true;
            if (!isCreate)
                CreateEffect();
        }
    } else if (playerId == 0) {
        // The keys act on the press alone, so the speed then holds without a key: with the default
        // base speed 70, W gives 70 * 0.2 = 14 until S sets 0.
        if (Input::GetKeyDown(KeyCode::W)) {
            moveSpeed = baseSpeed * kKeyboardFactor;
            if (!isCreate)
                CreateEffect();
        }
        if (Input::GetKeyDown(KeyCode::S)) {
            moveSpeed = 0;
            StopMoving();
        }
    }
    if (moveSpeed != 0)
        lastSpeed = moveSpeed;
    // The ski machine's pedals: the left one arrives as its right-bottom key, the right one as its
    // right-top key.
    if (Input::GetKey(KeyCode::A) || KelvoGlobal::playerRBKey)
        myAnimation = kLeft;
    else if (Input::GetKey(KeyCode::D) || KelvoGlobal::playerRTKey)
        myAnimation = kRight;
    else if (KelvoGlobal::playerDeviceSpeed > 0)
        myAnimation = kMoveFast;
    else
        myAnimation = kIdle;
}

// Runs on every frame in which the machine's level is 0 or less, so it has to cope with an effect
// that is already gone. Clearing isCreate lets the next moving frame create a new one.
void SKIManControl::StopMoving() {
    myAnimation = kIdle;
    if (labelSpeed)
        labelSpeed->SetText("0.0km/h");
    if (effect_)
        engine::Destroy(effect_.get());
    effect_ = nullptr;
    isCreate = false;
}

void SKIManControl::CreateEffect() {
    engine::GameObject* effect = engine::Templates::Instantiate(texiao, &transform());
    if (effect) {
        effect->SetName(texiao + "(Clone)");
        engine::Transform& node = effect->transform();
        node.SetLocalPosition(engine::Vector3(0, 0.89f, 3.61f));
        node.SetLocalScale(engine::Vector3::one());
        node.SetLocalEulerAngles(engine::Vector3(1, 180, 90));
        effect_ = effect;
    }
    // Set even when no effect could be made, so a missing template is not tried again on every
    // frame of movement.
    isCreate = true;
}

void SKIManControl::Move() {
    if (!controller)
        return;
    // Gravity goes per frame, not per second: enough to hold the skier on the ground.
    controller->Move(transform().forward() * moveSpeed * engine::Time::deltaTime() +
                     engine::Vector3(0, -gravity, 0));
}

void SKIManControl::RotateTo() {
    if (!curNode)
        return;
    const engine::Vector3 to = curNode->transform().position() - transform().position();
    float yaw = KeySteering::Yaw(transform());
    // A node straight above or below gives no heading, so the yaw is kept.
    if (to.x != 0 || to.z != 0) {
        // The x goes first because yaw 0 looks along +z and 90 along +x: an offset of (1, 0, 1)
        // gives 45 degrees.
        const float target = std::atan2(to.x, to.z) * engine::Mathf::Rad2Deg;
        // Takes the shorter way round and limits the step: at 0.02 s a frame, at most 2 degrees.
        yaw = engine::Mathf::MoveTowardsAngle(yaw, target, kTurnPerSecond * engine::Time::deltaTime());
    }
    transform().SetEulerAngles(engine::Vector3(0, yaw, 0));
}

void SKIManControl::OnTriggerEnter(engine::Collider& other) {
    // Only the node now aimed at counts. Touching another node, or the same one again after the
    // target has moved on, changes nothing.
    if (!other.CompareTag(nodeTag) || !curNode || &other.gameObject() != curNode.get())
        return;
    // The course is a ring of nodes 0 to 20: after 20 comes 0.
    index = index >= kLastNode ? 0 : index + 1;
    curNode = Node(index);
    count += 1;
    // With curCount at 7, the seventh node reached starts the roll and a new target count is
    // drawn.
    if (count >= curCount) {
        count = 0;
        curCount = NodesToNextRoll();
        StartRoll();
        gamekit::SetActive(sound, true);
    }
}

void SKIManControl::StartRoll() {
    // Roll puts this code back when it ends, since it overwrites myAnimation meanwhile.
    myLastAnimation = myAnimation;
    isRoll = true;
}

void SKIManControl::Roll() {
    if (!isRoll)
        return;
    // Written anew each frame, because SetSpeed has just replaced it with a steering or speed
    // code.
    myAnimation = kRoll;
    rollTime += engine::Time::deltaTime();
    if (rollTime > kRollSeconds) {
        rollTime = 0;
        isRoll = false;
        myAnimation = myLastAnimation;
        gamekit::SetActive(sound, false);
    }
}

void SKIManControl::SetAnimation() {
    if (!animation)
        return;
    const char* clip = ClipOf(myAnimation);
    // The test keeps a clip that is already playing from being faded in again every frame.
    if (!animation->IsPlaying(clip))
        animation->CrossFade(clip);
}

void SKIManControl::SetData() {
    if (labelSpeed)
        labelSpeed->SetText(engine::text::Fixed(SKIGlobal::speed, 1) + "km/h");
    SKIGlobal::distance = KelvoGlobal::playerStatistics.Distance;
    if (labelDistace)
        labelDistace->SetText(engine::text::Fixed(SKIGlobal::distance, 0) + "m");
    SKIGlobal::calories = KelvoGlobal::playerStatistics.Calories;
    if (labelCalories)
        labelCalories->SetText(engine::text::Fixed(SKIGlobal::calories, 1) + "kcal");
}

// Estimates the distance along the course as the distance up to the last checkpoint plus the
// straight line from it to the skier. With legs of 100 and 150 the sums are 100 and 250. Once
// curDis passes 100, Cube1 becomes the reference with a base of 100; past 250 the index returns to
// 0, the lap becomes 2 and the base is 250. With two laps the bar is then half full.
void SKIManControl::GetPlayerDistance() {
    const std::vector<float>& sums = SKIGlobal::cubePointDisAdd;
    // A course without checkpoints has no laps to show.
    if (sums.empty() || SKIGlobal::totalDis <= 0)
        return;
    const float lapsBefore = SKIGlobal::oneLineTotalDis * static_cast<float>(curLine - 1);
    // Compares the previous frame's curDis, since the new one is worked out further down from the
    // checkpoint chosen here.
    if (curDis - lapsBefore > sums[static_cast<std::size_t>(curIndex)]) {
        curIndex += 1;
        if (curIndex >= static_cast<int>(sums.size())) {
            curIndex = 0;
            curLine += 1;
        }
        distanceCheckPoint = CheckPoint(curIndex);
    }
    if (curIndex != lastIndex) {
        // The sum at curIndex ends the leg being skied, so the base is the sum before it, or 0 at
        // the start of a lap, plus the full laps done.
        playerDistanceCheck = (curIndex > 0 ? sums[static_cast<std::size_t>(curIndex - 1)] : 0) +
                              SKIGlobal::oneLineTotalDis * static_cast<float>(curLine - 1);
        lastIndex = curIndex;
    }
    const float fromCheckPoint =
        distanceCheckPoint
            ? engine::Vector3::Distance(transform().position(), distanceCheckPoint->transform().position())
            : 0;
    curDis = fromCheckPoint + playerDistanceCheck;
    if (lineFront)
        lineFront->SetFillAmount(curDis / SKIGlobal::totalDis);
}

void SKIManControl::SetRotate() {
    KeySteering::Steer(transform(), engine::Input::GetKey(engine::KeyCode::A) || KelvoGlobal::playerRBKey,
                       engine::Input::GetKey(engine::KeyCode::D) || KelvoGlobal::playerRTKey, rotate_,
                       myAnimation, myLastAnimation);
}

void SKIManControl::RotateStatus() {
    if (!KeySteering::Turn(transform(), rotate_, rotateSpeed_, engine::Time::deltaTime()))
        engine::Log::Warning("ski", "Unknow GetRotate:" + std::to_string(rotate_));
}

void SKIManControl::SetRotateSpeed(float degreesPerSecond) {
    rotateSpeed_ = degreesPerSecond;
}

void SKIManControl::PlayAnimation(const std::string& animationName, float speed) {
    if (!animation)
        return;
    if (!animation->IsPlaying(animationName))
        animation->CrossFade(animationName);
    // The speed is set even when the clip was already playing, so a repeated call can change the
    // pace without a new fade.
    if (engine::AnimationState* state = (*animation)[animationName])
        state->SetSpeed(speed);
}

}  // namespace ski
