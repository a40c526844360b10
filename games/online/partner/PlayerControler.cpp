/*
 * Drives the user's own avatar. While control is allowed, Update turns device or keyboard input
 * into moveSpeed and animationID, then moves the avatar, plays the clip for the id, turns it and
 * sets its effects; a boat is pushed in FixedUpdate by the speed that Move has left. Id 0 stands,
 * 1, 4 and 7 go straight in three bands, the two ids after each of these turn left and right, and
 * 10 and 11 are the tumble. lastAnimationID is what a turn or a tumble returns to.
 */
#include "games/online/partner/PlayerControler.h"

#include <array>

#include "app/state/AppGlobal.h"
#include "device/KelvoGlobal.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/TextMesh.h"
#include "games/online/partner/Client.h"
#include "games/online/partner/Detector.h"
#include "games/online/partner/Hongbao.h"

namespace partner {
namespace {

constexpr std::int32_t kTreadmill = 211;

// The number keys' table, which also gives a runner's speed level: the share of `baseSpeed` and
// the animation id of each level.
struct Level {
    float share;
    std::int16_t id;
};
constexpr std::array<Level, 7> kLevels{
    {{0, 0}, {0.2f, 1}, {0.4f, 1}, {0.6f, 4}, {0.8f, 4}, {1, 7}, {1.5f, 7}}};

constexpr std::array<engine::KeyCode, 7> kNumberKeys{
    engine::KeyCode::Alpha0, engine::KeyCode::Alpha1, engine::KeyCode::Alpha2, engine::KeyCode::Alpha3,
    engine::KeyCode::Alpha4, engine::KeyCode::Alpha5, engine::KeyCode::Alpha6};

// The cyclist's turning clips: the turn-in clip (left, right), how long it plays, the turning
// clip, and their speed (none: the turning clip keeps the speed it has).
struct TurnClips {
    const char* turnInLeft;
    const char* turnInRight;
    float limit;
    const char* left;
    const char* right;
    float turnInSpeed;
    std::optional<float> speed;
};
constexpr std::array<TurnClips, 3> kTurnClips{{
    {"move_left_0", "move_right_0", 1.0f, "move_left", "move_right", 1, 1.0f},
    {"move_left_0", "move_right_0", 0.6f, "move_left", "move_right", 1.5f, 1.5f},
    {"fast_move_left_0", "fast_move_right_0", 1.0f, "fast_move_left", "fast_move_right", 2, std::nullopt},
}};

// Ids 1 to 3 give 0, 4 to 6 give 1 and 7 to 9 give 2. An id of 10 would give 3, past the end of
// kTurnClips, so callers have to keep to 1 to 9.
int Band(int id) {
    return (id - 1) / 3;
}

}  // namespace

void PlayerControler::RegisterMethods(engine::MethodTable& table) {
    Component::RegisterMethods(table);
    table.Add("Tumble", &PlayerControler::Tumble);
}

void PlayerControler::OnEnable() {
    s_instance.Set(this);
}

void PlayerControler::OnDestroy() {
    s_instance.Clear(this);
}

void PlayerControler::Start() {
    if (playerType != PlayerType::Boat)
        chara = GetComponent<engine::CharacterController>();
    // Gender "2" picks the second model, any other value the first. If that model is missing, ani
    // is null and Play does nothing.
    const std::size_t shown = AppGlobal::gender == "2" ? 1 : 0;
    for (std::size_t i = 0; i < modelObjs.size(); ++i)
        if (modelObjs[i])
            modelObjs[i]->SetActive(i == shown);
    ani = modelObjs[shown] ? modelObjs[shown]->GetComponent<engine::Animation>() : nullptr;
    zhuanwan = false;
    if (engine::Transform* child = transform().Find("name")) {
        nameText = &child->gameObject();
        if (auto* text = nameText->GetComponent<engine::TextMesh>())
            text->SetText(AppGlobal::username);
    }
}

void PlayerControler::Update() {
    if (!Client::CanControl()) {
        Stand();
        return;
    }
    if (KelvoGlobal::connect)
        MachineControl();
    else
        KeyboardControl();
    // Move sets the speed that ShowEffects reads for a bike, and PlayClips records the
    // lastAnimationID that DirectionKeys falls back to in a later frame, so this order has to
    // stay.
    Move();
    PlayClips();
    Turn();
    ShowEffects();
}

// Once control is back, a connected bike, boat or runner takes its speed from the device again,
// while on the keyboard the speed stays 0 until a number key is pressed.
void PlayerControler::Stand() {
    for (std::size_t i = 0; i < texiaos.size(); ++i) ShowEffect(i, false);
    moveSpeed = 0;
    speed = 0;
    Play("stand", 1);
    animationID = 0;
}

// Sets the straight-ahead id from the device's speed each frame, then lets DirectionKeys bend it
// into a turn: a bike at 20 gets id 4, and with the left key 1 * 3 + 1 + 1 = 5. A ring takes only
// the keys.
void PlayerControler::MachineControl() {
    const float s = KelvoGlobal::playerDeviceSpeed;
    switch (playerType) {
        case PlayerType::Bike:
            animationID = s <= 0 ? 0 : s < 15 ? 1 : s < 30 ? 4 : 7;
            moveSpeed = s * kBikeSpeedFactor;
            break;
        case PlayerType::Boat:
            animationID = s <= 0 ? 0 : s < 3 ? 1 : s < 6 ? 4 : 7;
            moveSpeed = s * kBoatSpeedFactor;
            break;
        case PlayerType::Run:
            // The ski machine's reader sets the speed level; a treadmill has no poll and stands.
            SpeedLevel(KelvoGlobal::deviceType == kTreadmill ? 0 : KelvoGlobal::playerSpeed);
            break;
        case PlayerType::Ring:
            break;
    }
    DirectionKeys(KelvoGlobal::playerLTKey, KelvoGlobal::playerRTKey);
}

// A level is set when its key goes down and holds without it; if two go down in one frame, the
// higher wins.
void PlayerControler::KeyboardControl() {
    for (std::size_t level = 0; level < kNumberKeys.size(); ++level)
        if (engine::Input::GetKeyDown(kNumberKeys[level]))
            SpeedLevel(static_cast<int>(level));
    DirectionKeys(engine::Input::GetKey(engine::KeyCode::A), engine::Input::GetKey(engine::KeyCode::D));
}

void PlayerControler::SpeedLevel(int level) {
    // Levels outside the table are clamped: 9 counts as 6 and gives 1.5 times baseSpeed with id 7.
    const Level& row = kLevels[static_cast<std::size_t>(std::clamp(level, 0, 6))];
    moveSpeed = row.share * baseSpeed;
    animationID = row.id;
}

// Left wins when both are held. Working from the band keeps a held key stable: id 5 with left
// gives 5 again, with right 6. A boat can turn from rest, where id 0 becomes 2 or 3; other types
// keep the 0 but still rotate through zhuanwan.
void PlayerControler::DirectionKeys(bool left, bool right) {
    if (left || right) {
        zhuanwan = true;
        fangxiang = left;
        const int side = left ? 1 : 2;
        if (animationID >= 1 && animationID <= 9)
            animationID = static_cast<std::int16_t>(Band(animationID) * 3 + 1 + side);
        else if (animationID == 0 && playerType == PlayerType::Boat)
            animationID = static_cast<std::int16_t>(side + 1);
        return;
    }
    zhuanwan = false;
    if (IsTurning(animationID))
        animationID = lastAnimationID;
}

void PlayerControler::Move() {
    // The tumble sets punishSpeed to moveSpeed each frame, which brings the avatar to a stop.
    speed = moveSpeed - punishSpeed;
    const float dt = engine::Time::deltaTime();
    direction = transform().forward() * speed * dt;
    if (playerType == PlayerType::Boat)
        return;  // the physics step gives the boat its impulse
    // Gravity is a steady fall of `gravity` units per second that does not build up.
    if (chara)
        chara->Move(direction + engine::Vector3::down() * gravity * dt);
}

void PlayerControler::FixedUpdate() {
    if (playerType != PlayerType::Boat || !Client::CanControl())
        return;
    if (auto* body = GetComponent<engine::Rigidbody>())
        body->AddForce(transform().forward() * speed * engine::Time::deltaTime(), engine::ForceMode::Impulse);
}

void PlayerControler::Play(const std::string& clip, float playSpeed) {
    if (!ani)
        return;
    ani->Play(clip);
    if (engine::AnimationState* state = (*ani)[clip])
        state->SetSpeed(playSpeed);
    // Kept for the turning clip that has no speed of its own.
    lastClipSpeed_ = playSpeed;
}

void PlayerControler::PlayClips() {
    switch (playerType) {
        case PlayerType::Bike:
            CyclistClips();
            break;
        case PlayerType::Boat:
            BoatClips();
            break;
        case PlayerType::Run:
            RunnerClips();
            break;
        case PlayerType::Ring:
            RingClips();
            break;
    }
}

// Riding straight sets guocheng, which makes the next turn open with the turn-in clip. For id 5,
// band 1, move_left_0 plays at 1.5 until the timer passes 0.6 seconds; then guocheng drops and
// move_left follows while the turn lasts.
void PlayerControler::CyclistClips() {
    const int id = animationID;
    if (id == 1 || id == 4 || id == 7) {
        guocheng = true;
        Play(id == 7 ? "fast_move" : "move", id == 1 ? 1.0f : id == 4 ? 1.5f : 2.0f);
    } else if (IsTurning(id)) {
        const TurnClips& clips = kTurnClips[static_cast<std::size_t>(Band(id))];
        const bool left = (id - 1) % 3 == 1;
        if (guocheng) {
            Play(left ? clips.turnInLeft : clips.turnInRight, clips.turnInSpeed);
            guochengtimer += engine::Time::deltaTime();
            if (guochengtimer > clips.limit) {
                guocheng = false;
                guochengtimer = 0;
            }
        } else {
            Play(left ? clips.left : clips.right, clips.speed.value_or(lastClipSpeed_));
        }
    } else if (id != 10 && id != 11 && id != lastAnimationID) {
        // Ids 10 and 11 do not get here because TumbleRoutine plays their clips itself.
        Play("stand", 1);
    }
    if (const auto base = BaseState(id))
        lastAnimationID = *base;
}

void PlayerControler::BoatClips() {
    const Clip clip = animationID >= 1 && animationID <= 9 ? *BoatClip(animationID) : Clip{"stand", 1};
    Play(clip.name, clip.speed);
    // Only an id that is its own base is remembered, so a turn does not overwrite the state to go
    // back to.
    if (BaseState(animationID) == animationID)
        lastAnimationID = animationID;
}

void PlayerControler::RunnerClips() {
    const int id = animationID;
    if (id == 10 || id == 11)
        return;
    if (id >= 1 && id <= 9) {
        const Clip clip = *RunnerClip(id);
        Play(clip.name, clip.speed);
        if (id >= 4)
            guocheng = true;
    } else if (id != lastAnimationID) {
        Play("stand", 1);
    }
    if (BaseState(id) == id)
        lastAnimationID = animationID;
}

// Unlike the other types, a ring records whichever id it plays.
void PlayerControler::RingClips() {
    const Clip clip = RingClip(animationID);
    Play(clip.name, clip.speed);
    lastAnimationID = animationID;
}

void PlayerControler::Turn() {
    const float dt = engine::Time::deltaTime();
    // Left is a negative yaw. A turning bike with only its front wheel on the floor takes two of
    // these steps a frame instead of one. A missing wheel counts as off the floor.
    const float step = (fangxiang ? -rotateSpeed : rotateSpeed) * dt;
    int steps = zhuanwan ? 1 : 0;
    if (playerType == PlayerType::Bike) {
        const bool front = wheelFront && wheelFront->isFloor;
        const bool back = wheelBack && wheelBack->isFloor;
        // The tilt brings the wheel in the air back toward the ground.
        if (front && !back) {
            transform().Rotate(engine::Vector3::right() * (-rotateSpeed / 5 * dt));
            steps *= 2;
        } else if (!front && back) {
            transform().Rotate(engine::Vector3::right() * (rotateSpeed / 5 * dt));
        }
    }
    for (int i = 0; i < steps; ++i) transform().Rotate(engine::Vector3::up() * step);
    engine::Vector3 euler = transform().eulerAngles();
    // Roll is cleared each frame, turning or not, so that tilt and yaw together cannot build up a
    // lean.
    euler.z = 0;
    transform().SetEulerAngles(euler);
}

// At most one of the first three effects shows: a boat's by its band, a bike's by its speed, so 7
// shows index 1 and 10 shows index 2. Index 3 belongs to TumbleRoutine and is not touched.
void PlayerControler::ShowEffects() {
    std::optional<std::size_t> shown;
    if (playerType == PlayerType::Boat) {
        if (animationID >= 1 && animationID <= 9)
            shown = static_cast<std::size_t>(Band(animationID));
    } else if (playerType == PlayerType::Bike) {
        if (isTumble)
            shown.reset();
        else if (speed > 9)
            shown = 2;
        else if (speed > 6)
            shown = 1;
        else if (speed > 0)
            shown = 0;
    } else {
        return;
    }
    for (std::size_t i = 0; i < 3; ++i) ShowEffect(i, shown == i);
}

void PlayerControler::ShowEffect(std::size_t index, bool shown) {
    if (texiaos[index] && texiaos[index]->activeSelf() != shown)
        texiaos[index]->SetActive(shown);
}

void PlayerControler::Tumble() {
    if (!isTumble)
        StartRoutine(TumbleRoutine());
}

// Falling and getting up take about a second each. For 3 more seconds isTumble stays set, so
// Tumble is ignored and the bike's speed effects stay off, though punishSpeed is already 0 and the
// avatar can move.
engine::Routine PlayerControler::TumbleRoutine() {
    isTumble = true;
    ShowEffect(3, true);
    Play("tumble", 1);
    animationID = 10;
    for (float held = 0; held < 1; held += engine::Time::deltaTime()) {
        // Copied anew each frame because input can change moveSpeed during the fall, and a single
        // copy would then leave some speed over.
        punishSpeed = moveSpeed;
        co_await engine::WaitForEndOfFrame();
    }
    Play("qishen", 1);
    animationID = 11;
    for (float held = 0; held < 1; held += engine::Time::deltaTime()) {
        punishSpeed = moveSpeed;
        co_await engine::WaitForEndOfFrame();
    }
    punishSpeed = 0;
    Play("stand", 1.5f);
    animationID = lastAnimationID;
    co_await engine::WaitForSeconds(3);
    ShowEffect(3, false);
    isTumble = false;
}

// The packet is looked for upwards from the collider that was touched. The effect does not wait
// for a reply and appears even without a Client; the packet itself is not removed here.
void PlayerControler::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag("hongbao"))
        return;
    const auto* packet = other.GetComponentInParent<hongbao>();
    if (!packet)
        return;
    if (auto* client = Client::Instance.get())
        client->SendGrabRedPacketMsg(packet->id, packet->index);
    if (engine::GameObject* effect = engine::Templates::Instantiate(pengzhuangtexiao)) {
        effect->transform().SetPosition(other.transform().position());
        effect->SetActive(true);
        engine::Destroy(*effect, kPacketEffectLength);
    }
}

void PlayerControler::OnControllerColliderHit(const engine::ControllerColliderHit& hit) {
    // A hit is only logged; it changes no speed or state.
    if (hit.gameObject().CompareTag("Border"))
        engine::Log::Info("partner", "Hit Border");
}

}  // namespace partner
