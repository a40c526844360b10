/*
 * Checks how the user's own avatar turns machine values and keys into a speed, an animation id, a
 * clip and an effect, and how remote avatars follow the poses and ids given to them. World builds
 * the scene and returns the avatar's controller. A test then writes the shared values in
 * KelvoGlobal, and the avatar reads them in the next step, so a step stands between a change and
 * its check. The last test adds a network peer and reads what the client sends when the avatar
 * touches a packet.
 */
#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationState.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Templates.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/TextMesh.h"
#include "games/online/partner/Detector.h"
#include "games/online/partner/Hongbao.h"
#include "games/online/partner/NetPlayerControl.h"
#include "games/online/partner/PartnerScenes.h"
#include "tests/games/online/partner/PartnerClientFixture.h"
#include "tests/games/online/partner/PartnerWorldFixture.h"

namespace partner::testing {
namespace {

// Answers with a clip that is enabled and has practically its full weight. In the middle of a
// cross-fade no clip may reach 0.99 and the result is empty, so tests step far enough before
// asking. A clip the animation lacks gives a null state and is passed over.
std::string PlayingClip(const engine::Animation& animation) {
    for (const char* clip : {"stand",
                             "move",
                             "move_left",
                             "move_right",
                             "move_left_0",
                             "move_right_0",
                             "fast_move",
                             "fast_move_left",
                             "fast_move_right",
                             "fast_move_left_0",
                             "fast_move_right_0",
                             "tumble",
                             "qishen",
                             "double_slow",
                             "right_slow",
                             "left_slow",
                             "double_middle",
                             "walk",
                             "run",
                             "Idle",
                             "manzou",
                             "kuaizou"})
        if (const engine::AnimationState* state = animation[clip];
            state && state->enabled() && state->weight() > 0.99f)
            return clip;
    return "";
}

// Gives the index of the speed effect that is on, -1 for none and 99 for more than one, so two
// effects at once fail every comparison with an expected index. The tumble effect at index 3 is
// left out and checked separately.
int ShownEffect(const PlayerControler& avatar) {
    int shown = -1;
    for (int i = 0; i < 3; ++i)
        if (avatar.texiaos[static_cast<std::size_t>(i)]->activeSelf())
            shown = shown == -1 ? i : 99;
    return shown;
}

struct CyclistCase {
    float machineSpeed;
    std::int16_t id;
    float speed;
    int effect;
};

TEST_F(PartnerWorldTest, TheCyclistsBandSpeedAndEffectFollowTheMachine) {
    PlayerControler& avatar = World(208);
    // The speed is 0.3 times the machine's, for example 14.9 * 0.3 = 4.47. The rows sit on the
    // edges: 15 already has id 4 but still effect 0, while 30 has id 7 with effect 1 and just
    // above it comes effect 2. At 0 there is no effect.
    for (const CyclistCase& c :
         {CyclistCase{14.9f, 1, 4.47f, 0}, CyclistCase{15, 4, 4.5f, 0}, CyclistCase{30, 7, 9, 1},
          CyclistCase{30.1f, 7, 9.03f, 2}, CyclistCase{0, 0, 0, -1}}) {
        SCOPED_TRACE(c.machineSpeed);
        KelvoGlobal::playerDeviceSpeed = c.machineSpeed;
        Step();
        EXPECT_EQ(avatar.animationID, c.id);
        EXPECT_NEAR(avatar.moveSpeed, c.speed, 1e-4f);
        EXPECT_EQ(ShownEffect(avatar), c.effect);
    }
}

TEST_F(PartnerWorldTest, TheBoatAt3GetsImpulsesOf210TimesTheStep) {
    PlayerControler& boat = World(209);
    auto* body = boat.GetComponent<engine::Rigidbody>();
    ASSERT_NE(body, nullptr);
    // Without drag the body keeps all it gains, so the change of velocity can be compared with the
    // impulse alone.
    body->SetDrag(0);
    // The machine's value as the test sets it: the controller does not poll (no plug-in here).
    GameControl::Instance->SetEnabled(false);
    KelvoGlobal::playerDeviceSpeed = 3;
    Step(0.02f);  // the frame sets the speed after its physics step
    EXPECT_EQ(boat.animationID, 4);
    // 3 on the machine gives 210, that is 70 for each unit.
    EXPECT_FLOAT_EQ(boat.moveSpeed, 210);
    const engine::Vector3 before = body->velocity();
    // This is the step whose physics uses the speed set in the frame before. The impulse is 210 *
    // 0.02 = 4.2, and divided by the mass it is the velocity gained along the boat's forward
    // direction.
    Step(0.02f);
    const engine::Vector3 gained = body->velocity() - before;
    const engine::Vector3 forward = boat.transform().forward();
    EXPECT_NEAR(engine::Vector3::Dot(gained, forward), 210 * 0.02f / body->mass(), 1e-4f);
}

TEST_F(PartnerWorldTest, TheRunnerFollowsTheSkiMachinesLevelAndStandsOnATreadmill) {
    PlayerControler& skier = World(210);
    // The ski machine is read through playerSpeed and not through playerDeviceSpeed, which the
    // cyclist and the boat use. Level 3 gives 0.6 of the base speed.
    KelvoGlobal::playerSpeed = 3;
    Step();
    EXPECT_EQ(skier.animationID, 4);
    EXPECT_NEAR(skier.moveSpeed, 0.6f * skier.baseSpeed, 1e-4f);
    EXPECT_EQ(PlayingClip(*skier.ani), "run");

    // The same level on machine 211 must leave the avatar standing. World has built a new scene
    // here, so the skier above is no longer to be used.
    PlayerControler& runner = World(211);
    KelvoGlobal::playerSpeed = 3;
    StepFrames(3);
    EXPECT_EQ(runner.animationID, 0);
    EXPECT_EQ(runner.moveSpeed, 0);
}

TEST_F(PartnerWorldTest, TheLeftKeyTurnsAStandingCyclistOnTheSpotAndGivesAStandingBoatId2) {
    PlayerControler& cyclist = World(208);
    KelvoGlobal::playerDeviceSpeed = 0;
    KelvoGlobal::playerLTKey = true;
    // Taken before the step for comparison. Angles read back lie between 0 and 360, so the plain
    // less-than holds as long as the small turn does not cross 0.
    const float yaw = cyclist.transform().eulerAngles().y;
    Step(0.1f);
    // The cyclist turns while its id stays 0, so the turn shows in the two flags and the angle.
    // The boat below gets an id of its own for the same key.
    EXPECT_EQ(cyclist.animationID, 0);
    EXPECT_TRUE(cyclist.zhuanwan);
    EXPECT_TRUE(cyclist.fangxiang);
    EXPECT_LT(cyclist.transform().eulerAngles().y, yaw);

    PlayerControler& boat = World(209);
    KelvoGlobal::playerDeviceSpeed = 0;
    KelvoGlobal::playerLTKey = true;
    Step();
    EXPECT_EQ(boat.animationID, 2);
    EXPECT_EQ(PlayingClip(*boat.ani), "right_slow");
    KelvoGlobal::playerLTKey = false;
    Step();
    EXPECT_EQ(boat.animationID, 0);
}

TEST_F(PartnerWorldTest, TheNumberKeysSetSpeedAndIdWithoutAMachine) {
    PlayerControler& cyclist = World(208, false);
    // Each row is a key with the share of the base speed and the id it must give. Key 0 comes last
    // and has to undo the speed left by the others.
    const std::vector<std::pair<engine::KeyCode, std::pair<float, std::int16_t>>> rows{
        {engine::KeyCode::Alpha1, {0.2f, 1}}, {engine::KeyCode::Alpha2, {0.4f, 1}},
        {engine::KeyCode::Alpha3, {0.6f, 4}}, {engine::KeyCode::Alpha4, {0.8f, 4}},
        {engine::KeyCode::Alpha5, {1, 7}},    {engine::KeyCode::Alpha6, {1.5f, 7}},
        {engine::KeyCode::Alpha0, {0, 0}},
    };
    for (const auto& [key, expected] : rows) {
        engine::Input::SetKey(key, true);
        Step();
        engine::Input::SetKey(key, false);
        // The check comes after a frame with the key released, so it also shows that the speed
        // stays and does not need the key held.
        Step();
        EXPECT_NEAR(cyclist.moveSpeed, expected.first * cyclist.baseSpeed, 1e-4f);
        EXPECT_EQ(cyclist.animationID, expected.second);
    }
    engine::Input::SetKey(engine::KeyCode::Alpha3, true);
    Step();
    engine::Input::SetKey(engine::KeyCode::Alpha3, false);
    // With id 4 running, D gives 6 while it is held, and releasing it brings back 4. A turning key
    // changes the id for as long as it is down, unlike the number keys.
    engine::Input::SetKey(engine::KeyCode::D, true);
    Step();
    EXPECT_EQ(cyclist.animationID, 6);
    engine::Input::SetKey(engine::KeyCode::D, false);
    Step();
    EXPECT_EQ(cyclist.animationID, 4);
}

TEST_F(PartnerWorldTest, TheCyclistsTurnInClipPlays1sInTheSlowBandAnd0_6sInTheMiddle) {
    struct Case {
        float machineSpeed;
        float limit;
        const char* turnIn;
        const char* turning;
    };
    // At 10 the turn-in lasts 1 s, at 20 it lasts 0.6 s. Both lead from the same turn-in clip to
    // the same turning clip, so only the time tells the bands apart.
    for (const Case& c :
         {Case{10, 1.0f, "move_left_0", "move_left"}, Case{20, 0.6f, "move_left_0", "move_left"}}) {
        SCOPED_TRACE(c.machineSpeed);
        PlayerControler& cyclist = World(208);
        KelvoGlobal::playerDeviceSpeed = c.machineSpeed;
        Step();
        // The flag must be set before the key goes down: it marks the turn-in as still to be
        // played.
        ASSERT_TRUE(cyclist.guocheng);
        KelvoGlobal::playerLTKey = true;
        // Stops 0.1 s before the limit and then goes 0.1 s past it, for example 0.5 s and 0.7 s in
        // the second row. The flag has fallen by then, and one more frame is given for the change
        // of clip.
        StepSeconds(c.limit - 0.1f, 0.05f);
        EXPECT_EQ(PlayingClip(*cyclist.ani), c.turnIn);
        StepSeconds(0.2f, 0.05f);
        EXPECT_FALSE(cyclist.guocheng);
        Step(0.05f);
        EXPECT_EQ(PlayingClip(*cyclist.ani), c.turning);
        // The key is a global value and would otherwise still be down when the next row builds its
        // world.
        KelvoGlobal::playerLTKey = false;
    }
}

TEST_F(PartnerWorldTest, TheWheelsOnTheFloorTellTheTiltAndTheTurnSteps) {
    struct Row {
        bool front;
        bool back;
        float pitchPerSecond;
        int steps;
    };
    PlayerControler& cyclist = World(208);
    // The test says which wheel touches the floor.
    cyclist.wheelFront->SetEnabled(false);
    cyclist.wheelBack->SetEnabled(false);
    KelvoGlobal::playerDeviceSpeed = 0;
    KelvoGlobal::playerLTKey = true;
    // With the front wheel alone on the floor the pitch falls by 6 degrees a second and the turn
    // is applied twice. With the back wheel alone the pitch rises and the turn is applied once.
    // With both or neither there is no tilt.
    for (const Row& row :
         {Row{true, true, 0, 1}, Row{true, false, -6, 2}, Row{false, true, 6, 1}, Row{false, false, 0, 1}}) {
        SCOPED_TRACE(std::to_string(row.front) + std::to_string(row.back));
        // Every row starts level again, and from a yaw of 90, so that the turn stays clear of the
        // jump between 0 and 360.
        cyclist.transform().SetEulerAngles({0, 90, 0});
        cyclist.wheelFront->isFloor = row.front;
        cyclist.wheelBack->isFloor = row.back;
        Step(0.1f);
        engine::Vector3 euler = cyclist.transform().eulerAngles();
        // Angles are read as 0 to 360, so a tilt of -0.6 comes back as 359.4 and is brought back
        // to -0.6 here.
        const float pitch = euler.x > 180 ? euler.x - 360 : euler.x;
        EXPECT_NEAR(pitch, row.pitchPerSecond * 0.1f, 0.05f);
        // One turn step is 3 degrees in 0.1 s, so the row with two steps ends at 84 and the others
        // at 87.
        EXPECT_NEAR(euler.y, 90 - 3.0f * static_cast<float>(row.steps), 0.05f);
        EXPECT_NEAR(euler.z, 0, 1e-3f);
    }
}

// Makes a remote avatar of the given type from its template. It is placed before it is shown, so
// it does not first appear at the template's position and touch something there.
engine::GameObject& RemoteAvatar(int type, const engine::Vector3& at) {
    engine::GameObject* avatar =
        engine::Templates::Instantiate(PartnerScenes::netPlayerPrefix + std::to_string(type));
    avatar->transform().SetPosition(at);
    avatar->SetActive(true);
    avatar->GetComponent<NetPlayerControl>()->InitPlayer("", 1);
    return *avatar;
}

TEST_F(PartnerWorldTest, ARemoteAvatarRunningIntoTheAvatarTumblesItOnceIn5s) {
    PlayerControler& cyclist = World(208);
    KelvoGlobal::playerDeviceSpeed = 20;
    StepFrames(2);
    const engine::Vector3 at = cyclist.transform().position();
    // The other avatar starts 6 units away and is then moved onto the cyclist, so that the contact
    // begins during the steps that follow.
    engine::GameObject& other = RemoteAvatar(0, at + engine::Vector3(0, 0, 6));
    other.transform().SetPosition(at);
    Step();
    Step();
    ASSERT_TRUE(cyclist.isTumble);
    EXPECT_TRUE(cyclist.texiaos[3]->activeSelf());
    // The tumble effect replaces the speed effects, although the machine still reports 20.
    EXPECT_EQ(ShownEffect(cyclist), -1);
    // The machine's band takes the id back in the next frame; the clip stays the tumble's.
    EXPECT_EQ(cyclist.animationID, 4);
    EXPECT_EQ(cyclist.speed, 0);
    // The speed stays 0 at 1.2 s after the tumble and is back at 6 by 2.2 s, so the avatar rides
    // again well before isTumble is cleared.
    StepSeconds(1.2f);
    EXPECT_EQ(cyclist.speed, 0);
    StepSeconds(1.0f);
    EXPECT_NEAR(cyclist.speed, 6, 1e-4f);
    // Away and back within the 5 s: no second tumble.
    other.transform().SetPosition(at + engine::Vector3(0, 0, 40));
    StepFrames(3);
    other.transform().SetPosition(cyclist.transform().position());
    StepFrames(3);
    // A second tumble would have put the speed back to 0, so an unchanged 6 shows that the new
    // contact was ignored.
    EXPECT_NEAR(cyclist.speed, 6, 1e-4f);
    // Together with the 2.2 s and the six frames above this goes past 5 s, when the flag and the
    // effect are cleared.
    StepSeconds(3.0f);
    EXPECT_FALSE(cyclist.isTumble);
    EXPECT_FALSE(cyclist.texiaos[3]->activeSelf());
}

TEST_F(PartnerWorldTest, APaddleInTheWaterSplashesForHalfASecond) {
    World(209);
    StepFrames(2);
    engine::GameObject* splash = engine::GameObject::Find("PaddleLeft(ShuiHua)");
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->activeSelf());
    // Slightly more than the half second, so that the splash's end falls within the steps.
    StepSeconds(0.55f);
    EXPECT_EQ(engine::GameObject::Find("PaddleLeft(ShuiHua)"), nullptr);
}

TEST_F(PartnerWorldTest, ARemoteAvatarGlidesToItsPoseAndHoldsIt) {
    World(209);
    engine::GameObject& avatar = RemoteAvatar(1, {0, 0, 0});
    auto& control = *avatar.GetComponent<NetPlayerControl>();
    Step();
    const engine::Vector3 target(6, 0, 0);
    for (int frame = 0; frame < 60; ++frame) {
        // The pose is given again in every frame, as a stream of equal poses would do it. Sixty
        // frames must bring the avatar within 0.001 of the target.
        control.UpdatePosition(target);
        Step();
    }
    EXPECT_LT(engine::Vector3::Distance(avatar.transform().position(), target), 1e-3f);
    // More of the same poses must not push it past the target or make it swing. The tolerance is
    // ten times finer than before.
    for (int frame = 0; frame < 10; ++frame) {
        control.UpdatePosition(target);
        Step();
    }
    EXPECT_LT(engine::Vector3::Distance(avatar.transform().position(), target), 1e-4f);
    // A frame of 0.1 s covers the whole distance at once.
    control.UpdatePosition({6, 0, 9});
    Step(0.1f);
    EXPECT_LT(engine::Vector3::Distance(avatar.transform().position(), {6, 0, 9}), 1e-4f);
}

TEST_F(PartnerWorldTest, AnUnknownIdLogsAndStandsTheRingFigureIdles) {
    World(209);
    for (int type = 0; type < 4; ++type) {
        SCOPED_TRACE(type);
        auto& control = *RemoteAvatar(type, {0, 0, 0}).GetComponent<NetPlayerControl>();
        control.UpdateAnimation(12);
        // Thirty frames let the cross-fade finish, as PlayingClip accepts a clip only at nearly
        // full weight.
        StepFrames(30);
        // Type 3 has its resting clip under another name, so the fallback for an unknown id
        // depends on the type.
        EXPECT_EQ(PlayingClip(*control.myAnimation), type == 3 ? "Idle" : "stand");
    }
    EXPECT_TRUE(log().Contains("Unknown animation:12"));
}

TEST_F(PartnerWorldTest, ARemoteCyclistShowsTheTumbleEffectAt10AndNoSpeedEffect) {
    World(209);
    auto& control = *RemoteAvatar(0, {0, 0, 0}).GetComponent<NetPlayerControl>();
    // Id 10 turns the tumble effect on, 11 turns it off again, and 5 shows speed effect 1. The
    // effects follow the id alone, as a remote avatar is given no machine speed.
    control.UpdateAnimation(10);
    Step();
    EXPECT_TRUE(control.texiaos[3]->activeSelf());
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(control.texiaos[static_cast<std::size_t>(i)]->activeSelf());
    control.UpdateAnimation(11);
    Step();
    EXPECT_FALSE(control.texiaos[3]->activeSelf());
    control.UpdateAnimation(5);
    Step();
    EXPECT_TRUE(control.texiaos[1]->activeSelf());
}

TEST_F(PartnerWorldTest, ANameTagWithoutANameIsEmptyAndFacesTheCamera) {
    World(209);
    engine::GameObject& avatar = RemoteAvatar(2, {10, 0, 10});
    Step();
    engine::Transform* tag = avatar.transform().Find("name");
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(tag->gameObject().GetComponent<engine::TextMesh>()->text(), "");
    const engine::Vector3 toCamera = engine::Camera::main()->transform().position() - tag->position();
    // Turned half round from looking at the camera: its forward points away from it.
    EXPECT_LT(engine::Vector3::Dot(tag->forward(), toCamera.normalized()), -0.99f);
}

TEST_F(PartnerClientTest, TouchingARedPacketAsksForItAndShowsTheEffectFor3s) {
    PlacedWorld();
    // The packet's index 2 needs a list of at least three entries.
    TamsuGlobal::redPacketList.resize(3);  // the packet's record is in play
    engine::GameObject& avatar = *GameControl::Instance->PlayerObj;
    engine::GameObject& packet = engine::GameObject::Create("Packet");
    // The touch depends on the tag and on a trigger collider, and the packet's id and index are
    // read from its component. All of these are set before the packet is moved onto the avatar.
    packet.SetTag("hongbao");
    auto& sphere = packet.AddComponent<engine::SphereCollider>();
    sphere.SetRadius(0.5f);
    sphere.SetIsTrigger(true);
    auto& fields = packet.AddComponent<hongbao>();
    fields.id = 81;
    fields.index = 2;
    packet.transform().SetPosition(avatar.transform().position());
    StepFrames(3);
    // Poses may come first.
    std::optional<std::int32_t> code;
    while ((code = peer->ReadInt()) && *code == 1005) ASSERT_TRUE(peer->Read(30).has_value());
    // The request is the code 1008 followed by the packet's id and then its index. They have to be
    // read in this order, after any pose messages, each a code 1005 with 30 bytes, have been taken
    // off the stream.
    ASSERT_EQ(code, 1008);
    EXPECT_EQ(peer->ReadInt(), 81);
    EXPECT_EQ(peer->ReadInt(), 2);
    EXPECT_NE(engine::GameObject::Find(PartnerScenes::packetEffect), nullptr);
    // A little over the 3 s, after which the effect must no longer be found.
    StepSeconds(3.1f);
    EXPECT_EQ(engine::GameObject::Find(PartnerScenes::packetEffect), nullptr);
}

}  // namespace
}  // namespace partner::testing
