/*
 * Assembles the partner world's avatars and small effects in code, from coloured boxes, colliders
 * and scripts. One table row per avatar type gives the body size and clip names, and bodies,
 * effects, name tag and colliders are all derived from it, so the own and the remote figure of a
 * type have the same shape. Own avatars are built at once under the scene's parent, while remote
 * avatars, the online row and the two effects are registered as builders under a name. Each
 * builder hands its root back inactive, so whoever wants it seen has to activate it.
 */
#include "games/online/partner/PartnerAvatars.h"

#include <string>
#include <vector>

#include "app/kit/ViewBuilder.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Renderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/TextMesh.h"
#include "games/online/partner/Detector.h"
#include "games/online/partner/NameFacing.h"
#include "games/online/partner/NetPlayerControl.h"
#include "games/online/partner/Paddle.h"
#include "games/online/partner/PartnerScenes.h"
#include "games/online/partner/PlayerControler.h"
#include "games/online/partner/PlayerTrigger.h"

namespace partner {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

// What a figure of each type looks like: its body's size, and the clips its bodies carry (every
// figure can tumble and get up, and stand when the account is used elsewhere).
struct Figure {
    // Width, height and length: z runs along the figure's facing, so its back is at -z / 2.
    Vector3 size;
    std::vector<const char*> clips;
};

const Figure& FigureOf(PlayerType type) {
    // The rows are picked by the numeric value of PlayerType, so their order has to follow the
    // enum: bike, boat, runner, ring. The same holds for the colour tables and kNames below.
    static const std::array<Figure, kPlayerTypes> kFigures{{
        {{0.4f, 1.2f, 1.6f},
         {"stand", "move", "move_left", "move_right", "move_left_0", "move_right_0", "fast_move",
          "fast_move_left", "fast_move_right", "fast_move_left_0", "fast_move_right_0", "tumble", "qishen"}},
        {{1.0f, 0.5f, 3.0f},
         {"stand", "double_slow", "right_slow", "left_slow", "double_middle", "right_middle", "left_middle",
          "double_fast", "right_fast", "left_fast", "tumble", "qishen"}},
        {{0.5f, 1.7f, 0.4f}, {"stand", "walk", "run", "tumble", "qishen"}},
        {{0.9f, 0.9f, 0.9f}, {"Idle", "manzou", "kuaizou", "manpao", "kuaipao", "stand", "tumble", "qishen"}},
    }};
    // There is no range check, so the type must lie between 0 and kPlayerTypes - 1.
    return kFigures[static_cast<std::size_t>(type)];
}

// The own avatar in warm colours, each remote avatar type in a cool colour of its own; the
// second body (gender "2") a shade lighter.
Color BodyColor(PlayerType type, bool own, int body) {
    static const std::array<Color, kPlayerTypes> kOwn{
        {{1, 0.45f, 0.1f}, {1, 0.3f, 0.3f}, {1, 0.75f, 0.1f}, {1, 0.4f, 0.7f}}};
    static const std::array<Color, kPlayerTypes> kRemote{
        {{0.2f, 0.6f, 1}, {0.3f, 0.9f, 0.9f}, {0.5f, 0.4f, 1}, {0.6f, 0.9f, 0.5f}}};
    Color color = (own ? kOwn : kRemote)[static_cast<std::size_t>(type)];
    // Lightens by 0.2 a channel, capped at 1: the own bike's (1, 0.45, 0.1) becomes (1, 0.65,
    // 0.3), its red being full already.
    if (body == 1) {
        color.r = std::min(1.0f, color.r + 0.2f);
        color.g = std::min(1.0f, color.g + 0.2f);
        color.b = std::min(1.0f, color.b + 0.2f);
    }
    return color;
}

// The position is local to the parent, so the parts below are all laid out relative to the
// avatar's origin.
GameObject& Node(const std::string& name, engine::Transform& parent, const Vector3& at = Vector3::zero()) {
    GameObject& node = GameObject::Create(name, &parent);
    node.transform().SetLocalPosition(at);
    return node;
}

// A drawn box of its scale in a colour (no collider).
GameObject& Shape(const std::string& name, engine::Transform& parent, const Vector3& at, const Vector3& size,
                  const Color& color) {
    GameObject& shape = Node(name, parent, at);
    shape.transform().SetLocalScale(size);
    shape.AddComponent<engine::Renderer>().material().color = color;
    return shape;
}

// Builds both gender variants on the same spot and leaves both active; the index in the result is
// the one modelObjs uses, [1] being gender "2".
std::array<engine::Ref<GameObject>, 2> Bodies(GameObject& avatar, PlayerType type, bool own) {
    const Figure& figure = FigureOf(type);
    std::array<engine::Ref<GameObject>, 2> bodies;
    for (int i = 0; i < 2; ++i) {
        // Raised by half its height so that the box stands on the avatar's origin: a bike of
        // height 1.2 is centred at 0.6 and spans 0 to 1.2.
        GameObject& body = Shape("Body" + std::to_string(i), avatar.transform(), {0, figure.size.y / 2, 0},
                                 figure.size, BodyColor(type, own, i));
        auto& animation = body.AddComponent<engine::Animation>();
        for (const char* clip : figure.clips) {
            // Compared as strings because == on two char pointers would compare addresses. These
            // two clips play once and hold their last pose, the others repeat.
            const bool once = std::string(clip) == "tumble" || std::string(clip) == "qishen";
            animation.AddClip(clip, 1.0f, once ? engine::WrapMode::ClampForever : engine::WrapMode::Loop);
        }
        bodies[static_cast<std::size_t>(i)] = &body;
    }
    return bodies;
}

// The speed effects (slow, middle, fast: streaks behind the figure) and the tumble effect (stars
// above its head), hidden.
std::array<engine::Ref<GameObject>, 4> Effects(GameObject& avatar, PlayerType type) {
    const Figure& figure = FigureOf(type);
    // The streaks' common front end, 0.4 behind the body: for a bike of length 1.6 that is -0.8 -
    // 0.4 = -1.2.
    const float behind = -figure.size.z / 2 - 0.4f;
    const std::array<Color, 3> streaks{{{0.8f, 1, 0.8f}, {1, 1, 0.4f}, {1, 0.5f, 0.2f}}};
    std::array<engine::Ref<GameObject>, 4> effects;
    const std::array<const char*, 3> names{"EffectSlow", "EffectMiddle", "EffectFast"};
    for (std::size_t i = 0; i < 3; ++i) {
        const float length = 0.4f + 0.4f * static_cast<float>(i);
        // Shifting the centre back by half the length keeps the front end fixed while the streak
        // grows. On a bike the slow one (0.4 long) is centred at -1.4, the fast one (1.2 long) at
        // -1.8, reaching back to -2.4.
        GameObject& streak = Shape(names[i], avatar.transform(), {0, 0.3f, behind - length / 2},
                                   {0.2f, 0.2f, length}, streaks[i]);
        streak.SetActive(false);
        effects[i] = &streak;
    }
    GameObject& stars = Shape("EffectTumble", avatar.transform(), {0, figure.size.y + 0.5f, 0},
                              {0.6f, 0.15f, 0.6f}, {1, 1, 0});
    stars.SetActive(false);
    // The order slow, middle, fast, tumble is the one the texiaos arrays are read by, so the stars
    // have to stay last.
    effects[3] = &stars;
    return effects;
}

// The tag above the figure: a 3D text turned toward the camera.
void NameTag(GameObject& avatar, PlayerType type) {
    // Sits 0.4 above the centre of the tumble stars, so the two don't overlap. The text itself is
    // left unset here.
    GameObject& tag = Node("name", avatar.transform(), {0, FigureOf(type).size.y + 0.9f, 0});
    auto& text = tag.AddComponent<engine::TextMesh>();
    text.SetFontSize(24);
    text.SetCharacterSize(0.05f);
    tag.AddComponent<name>();
}

// As a trigger the sphere reports overlaps without pushing anything away.
void SphereTrigger(GameObject& object, float radius) {
    auto& sphere = object.AddComponent<engine::SphereCollider>();
    sphere.SetRadius(radius);
    sphere.SetIsTrigger(true);
}

void Wheels(GameObject& avatar, PlayerControler& controler) {
    GameObject& front = Node("WheelFront", avatar.transform(), {0, 0.15f, 0.7f});
    SphereTrigger(front, 0.25f);
    controler.wheelFront = &front.AddComponent<WheelFront>();
    GameObject& back = Node("WheelBack", avatar.transform(), {0, 0.15f, -0.7f});
    SphereTrigger(back, 0.25f);
    controler.wheelBack = &back.AddComponent<WheelBack>();
}

void Paddles(GameObject& boat) {
    for (const auto& [side, x] : {std::pair{"PaddleLeft", -0.9f}, std::pair{"PaddleRight", 0.9f}}) {
        GameObject& paddle = Node(side, boat.transform(), {x, -0.1f, 0});
        SphereTrigger(paddle, 0.3f);
        auto& control = paddle.AddComponent<Paddle>();
        // The splash becomes a child of the boat, not of the paddle, so its position below is in
        // the boat's coordinates and it travels with the boat.
        control.parent = &boat;
        control.ShuiHuaObj = PartnerScenes::splash;
        // Mirrors the splash to the paddle's side; the default in Paddle.h is the right-hand one.
        control.position = {x < 0 ? -1.25f : 1.25f, 0, -0.2f};
    }
}

GameObject& OwnAvatar(engine::Transform& parent, PlayerType type) {
    static const std::array<const char*, kPlayerTypes> kNames{"PlayerBike", "PlayerBoat", "PlayerRun",
                                                              "PlayerRing"};
    GameObject& avatar = Node(kNames[static_cast<std::size_t>(type)], parent);
    avatar.SetTag("Player");
    const Figure& figure = FigureOf(type);
    // The boat is driven through a rigid body and the others through a character controller, so
    // each type gets just the one its movement code works on.
    if (type == PlayerType::Boat) {
        auto& hull = avatar.AddComponent<engine::BoxCollider>();
        hull.SetSize(figure.size);
        hull.SetCenter({0, 0, 0});
        auto& body = avatar.AddComponent<engine::Rigidbody>();
        body.SetMass(100);
        body.SetDrag(1);
        // With gravity off and the height frozen, the boat stays at the level where it is placed.
        // Freezing the rotation keeps collisions from tipping or spinning it.
        body.SetUseGravity(false);
        body.SetConstraints(engine::RigidbodyConstraints::FreezePositionY |
                            engine::RigidbodyConstraints::FreezeRotation);
    } else {
        auto& chara = avatar.AddComponent<engine::CharacterController>();
        // Half the width, taken as at least 0.4, plus a margin of 0.1: a bike gets 0.3, a ring
        // figure 0.55. The length of the figure plays no part.
        chara.SetRadius(std::max(figure.size.x, 0.4f) / 2 + 0.1f);
        chara.SetHeight(figure.size.y);
        // The extra 0.05 lifts the capsule's lower end just above the avatar's origin.
        chara.SetCenter({0, figure.size.y / 2 + 0.05f, 0});
    }
    auto& controler = avatar.AddComponent<PlayerControler>();
    controler.playerType = type;
    // The two values are on different scales: the boat is pushed by impulses against its mass of
    // 100, the others are moved by their controller.
    controler.baseSpeed = type == PlayerType::Boat ? 300 : 6;
    controler.modelObjs = Bodies(avatar, type, true);
    controler.texiaos = Effects(avatar, type);
    controler.pengzhuangtexiao = PartnerScenes::packetEffect;
    NameTag(avatar, type);
    // Around the body and a little beyond it, so that the camera close behind sees past it.
    GameObject& trigger = Node("PlayerTrigger", avatar.transform(), {0, figure.size.y / 2, 0});
    auto& reach = trigger.AddComponent<engine::BoxCollider>();
    // Adds 0.2 on each side and 0.1 above and below: a runner of 0.5 x 1.7 x 0.4 gets a trigger of
    // 0.9 x 1.9 x 0.8.
    reach.SetSize(figure.size + Vector3(0.4f, 0.2f, 0.4f));
    reach.SetIsTrigger(true);
    // The trigger script sits on a child object, so it is given the controller it works for.
    trigger.AddComponent<PlayerTrigger>().playerControler = &controler;
    if (type == PlayerType::Bike)
        Wheels(avatar, controler);
    if (type == PlayerType::Boat)
        Paddles(avatar);
    avatar.SetActive(false);
    return avatar;
}

GameObject& NetPlayer(engine::Transform* parent, PlayerType type) {
    GameObject& avatar =
        GameObject::Create(PartnerScenes::netPlayerPrefix + std::to_string(static_cast<int>(type)), parent);
    avatar.SetTag("NetPlayer");
    const Figure& figure = FigureOf(type);
    // A solid body (no trigger of its own, so a crowd costs no overlap tests) that the own
    // avatar's trigger and the packets' triggers meet; it stands clear of the ground.
    auto& box = avatar.AddComponent<engine::BoxCollider>();
    // The underside is 0.3 above the origin for a bike (height 1.0, centre 0.8). A boat, only 0.5
    // high, falls back to the minimum height of 0.4 and spans 0.25 to 0.65.
    box.SetSize({figure.size.x + 0.2f, std::max(figure.size.y - 0.2f, 0.4f), figure.size.z + 0.2f});
    box.SetCenter({0, figure.size.y / 2 + 0.2f, 0});
    auto& control = avatar.AddComponent<NetPlayerControl>();
    control.playerType = type;
    control.modelObjs = Bodies(avatar, type, false);
    control.texiaos = Effects(avatar, type);
    NameTag(avatar, type);
    avatar.SetActive(false);
    return avatar;
}

// The label is on the row object itself and the background on a child; the text starts empty, to
// be filled in for each copy.
GameObject& OnlineRow(engine::Transform* parent) {
    GameObject& row = GameObject::Create(PartnerScenes::onlineRow, parent);
    ViewBuilder::Label(row, "", 260, 44, 2, FontSizes::kBody);
    ViewBuilder::Sprite(ViewBuilder::Node("Background", row.transform()), "row_bg", 280, 48, 1);
    row.SetActive(false);
    return row;
}

// Sets no position or name of its own; Paddle gives both to its copy.
GameObject& Splash(engine::Transform* parent) {
    GameObject& splash = GameObject::Create(PartnerScenes::splash, parent);
    splash.transform().SetLocalScale({0.6f, 0.3f, 0.6f});
    splash.AddComponent<engine::Renderer>().material().color = Color(0.85f, 0.95f, 1);
    splash.SetActive(false);
    return splash;
}

// The own avatar's pengzhuangtexiao holds this same template name, which is why both take it from
// PartnerScenes.
GameObject& PacketEffect(engine::Transform* parent) {
    GameObject& effect = GameObject::Create(PartnerScenes::packetEffect, parent);
    effect.transform().SetLocalScale({1.2f, 1.2f, 1.2f});
    effect.AddComponent<engine::Renderer>().material().color = Color(1, 0.2f, 0.2f);
    effect.SetActive(false);
    return effect;
}

}  // namespace

// Has to run before a template is instantiated by one of these names, as Paddle does with the
// splash.
void RegisterAvatarTemplates() {
    for (int type = 0; type < kPlayerTypes; ++type)
        engine::Templates::Register(PartnerScenes::netPlayerPrefix + std::to_string(type),
                                    [type](engine::Transform* parent) -> GameObject& {
                                        // The type is captured by value, so the builder still has
                                        // its own number once the loop has moved on.
                                        return NetPlayer(parent, static_cast<PlayerType>(type));
                                    });
    engine::Templates::Register(PartnerScenes::onlineRow, &OnlineRow);
    engine::Templates::Register(PartnerScenes::splash, &Splash);
    engine::Templates::Register(PartnerScenes::packetEffect, &PacketEffect);
}

// The result is indexed by PlayerType value. Its fixed size of 4 has to agree with kPlayerTypes,
// which bounds the loop.
std::array<engine::Ref<GameObject>, 4> BuildOwnAvatars(engine::Transform& parent) {
    std::array<engine::Ref<GameObject>, 4> avatars;
    for (int type = 0; type < kPlayerTypes; ++type)
        avatars[static_cast<std::size_t>(type)] = &OwnAvatar(parent, static_cast<PlayerType>(type));
    return avatars;
}

}  // namespace partner
