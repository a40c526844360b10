// A small world run headless for a minute: a boat pushed by impulses around a walled pool, a
// rider climbing a sloped road through trigger gates (each gate rings a chime), an agent walking
// a road round an obstacle, and a follow camera on the rider.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/camera/SmoothFollow.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collision.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/EngineTest.h"

namespace engine::testing {
namespace {

// Distance from the pool's centre at x 50, z 0 to the inner face of each wall.
constexpr float kPoolHalf = 10;
constexpr float kSlopeDegrees = 8;
// Lies beyond the last gate at 125 and before the end of the road at 145, so the rider stops on
// solid ground with every gate behind it.
constexpr float kFinishZ = 130;
// The climb covers 60 units of z, so the upper flat lies at 60 * tan(8°), about 8.43.
const float kRoadTop = 60 * std::tan(kSlopeDegrees * Mathf::Deg2Rad);

// The road's height along z: flat, a climb from z 20 to 80, flat again.
float RoadHeight(float z) {
    // At z 10 the clamp gives 0, at z 40 it gives 20 and so a height of about 2.81, and from z 80
    // on it stays at 60. The mesh and the gates both take their heights from here, so they stay
    // aligned.
    return std::clamp(z - 20, 0.0f, 60.0f) * std::tan(kSlopeDegrees * Mathf::Deg2Rad);
}

// --- The boat -----------------------------------------------------------------------------

class PoolBoat final : public Component {
public:
    int borderHits = 0;
    // Once false it stays false, so one stray contact anywhere in the run is kept. It is also true
    // when nothing was hit, so it means something only together with borderHits.
    bool contactsOnWalls = true;

protected:
    // Scaling the impulse by the step makes it act like a steady force of 4, whatever the step
    // length. The turn of 30 degrees a second would bring the boat round in 12 s, so the push
    // keeps changing direction and drives it against different walls.
    void FixedUpdate() override {
        transform().Rotate({0, 30 * Time::deltaTime(), 0});
        GetComponent<Rigidbody>()->AddForce(transform().forward() * 4 * Time::deltaTime(),
                                            ForceMode::Impulse);
    }
    void OnCollisionEnter(const Collision& collision) override {
        if (!collision.collider->CompareTag("Border"))
            return;
        ++borderHits;
        for (const ContactPoint& contact : collision.contacts) {
            // The larger of the two distances from the centre tells how far out the contact lies:
            // a point at x 60, z 3 gives max(10, 3) = 10, which is on a wall's face.
            const float edge = std::max(std::fabs(contact.point.x - 50), std::fabs(contact.point.z));
            contactsOnWalls = contactsOnWalls && std::fabs(edge - kPoolHalf) < 0.1f;
        }
    }
};

void BuildPool() {
    for (int side = 0; side < 4; ++side) {
        GameObject& wall = GameObject::Create("Wall");
        wall.SetTag("Border");
        // Sides 0 and 1 run along x at z -10.5 and 10.5; sides 2 and 3 run along z at x 39.5 and
        // 60.5. The extra 0.5 is half the wall's thickness and puts the inner face exactly at
        // kPoolHalf.
        const bool alongX = side < 2;
        const float offset = (side % 2 == 0 ? -1.0f : 1.0f) * (kPoolHalf + 0.5f);
        wall.transform().SetPosition(alongX ? Vector3{50, 0.5f, offset} : Vector3{50 + offset, 0.5f, 0});
        // The length of 22 is the pool's 20 plus one wall thickness at each end, which closes the
        // corners.
        wall.AddComponent<BoxCollider>().SetSize(alongX ? Vector3{22, 2, 1} : Vector3{1, 2, 22});
    }
    GameObject& boat = GameObject::Create("Boat");
    // The rider has this tag too, but the gates stand around x 0, far from the pool, so only the
    // rider sets them off.
    boat.SetTag("Player");
    boat.transform().SetPosition({50, 0.5f, 0});
    boat.AddComponent<BoxCollider>().SetSize({1, 0.5f, 2});
    auto& body = boat.AddComponent<Rigidbody>();
    // The pool has no floor, so without gravity and with y frozen the boat keeps its height of
    // 0.5. Rotation about y stays free because the boat steers by it.
    body.SetUseGravity(false);
    body.SetDrag(0.5f);
    body.SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotationX |
                        RigidbodyConstraints::FreezeRotationZ);
    boat.AddComponent<PoolBoat>();
}

// --- The rider and the gates --------------------------------------------------------------

class Gate final : public Component {
public:
    int entered = 0;
    int left = 0;
    // Points to the gate's child object and does not own it. BuildRoad sets it before any trigger
    // can fire, and the handler uses it unchecked.
    GameObject* chime = nullptr;

protected:
    void OnTriggerEnter(Collider& other) override {
        if (!other.CompareTag("Player"))
            return;
        ++entered;
        // No Play call is made; activating the chime is all that rings it. It stays active
        // afterwards, which the test checks at the end.
        chime->SetActive(true);
    }
    void OnTriggerExit(Collider& other) override {
        if (other.CompareTag("Player"))
            ++left;
    }
};

class Rider final : public Component {
public:
    std::vector<std::string> gates;
    // This flag and the next one start true and can only fall, so a single bad frame shows at the
    // end of the run.
    bool groundedOnRoad = true;
    bool sawRoadBelow = true;

protected:
    void Update() override {
        auto& controller = *GetComponent<CharacterController>();
        const bool riding = transform().position().z < kFinishZ;
        // The downward part stays even at the finish: it presses the rider onto the road each
        // frame, and without it Move would have no ground contact to report.
        const Vector3 velocity = transform().forward() * (riding ? 5.0f : 0.0f) - Vector3{0, 10, 0};
        const CollisionFlags flags = controller.Move(velocity * Time::deltaTime());
        // The rider starts slightly above the road, so the first half second is left out while it
        // settles.
        if (Time::time() > 0.5f)
            groundedOnRoad = groundedOnRoad && HasFlag(flags, CollisionFlags::Below);
        RaycastHit hit;
        // The ray starts 1 above the feet, so it begins over the surface even when they touch it.
        // The layer mask keeps gates and the rider's own capsule from counting as road.
        sawRoadBelow =
            sawRoadBelow && Physics::Raycast(transform().position() + Vector3{0, 1, 0}, Vector3::down(), hit,
                                             100, LayerMask::GetMask({"Terrain"}));
        auto& animation = *GetComponent<Animation>();
        const char* clip = riding ? "move" : "stand";
        // The check starts a fade only when the clip has to change, not on every frame.
        if (!animation.IsPlaying(clip))
            animation.CrossFade(clip);
    }
    void OnTriggerEnter(Collider& other) override { gates.push_back(other.gameObject().name()); }
};

void BuildRoad() {
    // A strip 6 wide along z, on the terrain layer.
    const std::vector<float> profile{-5, 20, 80, 145};
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    // Each z gives a left and a right vertex, so pair i has the indices 2i and 2i + 1. The inner
    // values 20 and 80 are the bends of RoadHeight, so the flat quads between them match it
    // exactly.
    for (float z : profile) vertices.insert(vertices.end(), {{-3, RoadHeight(z), z}, {3, RoadHeight(z), z}});
    for (int i = 0; i + 1 < static_cast<int>(profile.size()); ++i) {
        const int a = 2 * i;
        // Both triangles are wound the same way, (0, 2, 1) and (1, 2, 3) for the first quad, so
        // that the whole strip faces up.
        triangles.insert(triangles.end(), {a, a + 2, a + 1, a + 1, a + 2, a + 3});
    }
    GameObject& road = GameObject::Create("Road");
    road.SetLayer(LayerMask::NameToLayer("Terrain"));
    road.AddComponent<MeshCollider>().SetMesh(vertices, triangles);

    const auto chimeClip = AudioClip::Register("chime", 0.5f);
    // One gate stands before the climb, two on it and two after it. The last zone ends at 125.25,
    // so a rider of radius 0.4 has left it well before the finish.
    const float gateZ[] = {10, 40, 70, 100, 125};
    for (int i = 0; i < 5; ++i) {
        GameObject& gate = GameObject::Create("Gate " + std::to_string(i));
        gate.SetTag("Gate");
        // The zone is 3 high, so raising its centre by 1.5 stands it on the road; its width of 6
        // spans the road, and the rider cannot pass beside it.
        gate.transform().SetPosition({0, RoadHeight(gateZ[i]) + 1.5f, gateZ[i]});
        auto& zone = gate.AddComponent<BoxCollider>();
        zone.SetSize({6, 3, 0.5f});
        zone.SetIsTrigger(true);
        GameObject& chime = GameObject::Create("Chime", &gate.transform());
        // Switched off before the source is added, so that nothing can sound while the scene is
        // being built.
        chime.SetActive(false);
        chime.AddComponent<AudioSource>().SetClip(chimeClip);
        gate.AddComponent<Gate>().chime = &chime;
    }

    GameObject& rider = GameObject::Create("Rider");
    rider.SetTag("Player");
    rider.transform().SetPosition({0, 0.01f, -3});
    auto& controller = rider.AddComponent<CharacterController>();
    controller.SetRadius(0.4f);
    controller.SetHeight(1.8f);
    // Half the height, which puts the object's position at the rider's feet and lets the test
    // compare its y directly with the road.
    controller.SetCenter({0, 0.9f, 0});
    auto& animation = rider.AddComponent<Animation>();
    animation.AddClip("stand", 2, WrapMode::Loop);
    animation.AddClip("move", 1, WrapMode::Loop);
    rider.AddComponent<Rider>();

    GameObject& camera = GameObject::Create("Main Camera");
    camera.SetTag("MainCamera");
    camera.AddComponent<Camera>();
    auto& follow = camera.AddComponent<SmoothFollow>();
    follow.SetTarget(&rider.transform());
    follow.SetDistance(6);
    follow.SetHeight(2);
}

// --- The walker ---------------------------------------------------------------------------

void BuildWalk() {
    // A flat road 8 wide around x -50, well away from the rider's road and the pool.
    std::vector<Vector3> vertices{{-54, 0, 0}, {-54, 0, 60}, {-46, 0, 0}, {-46, 0, 60}};
    std::vector<int> triangles{0, 1, 2, 1, 3, 2};
    // A crate across most of the road at z = 30.
    const float x0 = -52, x1 = -48, y1 = 2, z0 = 29.5f, z1 = 30.5f;
    const int first = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), {{x0, 0, z0},
                                     {x0, y1, z0},
                                     {x1, 0, z0},
                                     {x1, y1, z0},
                                     {x0, 0, z1},
                                     {x0, y1, z1},
                                     {x1, 0, z1},
                                     {x1, y1, z1}});
    // Each quad is split into corners (0, 1, 2) and (1, 3, 2): with first = 4 the top {1, 5, 3, 7}
    // becomes 5, 9, 7 and 9, 11, 7. The bottom is left out, as it rests on the road.
    for (const auto& quad : std::vector<std::array<int, 4>>{
             {1, 5, 3, 7}, {0, 1, 2, 3}, {4, 5, 6, 7}, {0, 1, 4, 5}, {2, 3, 6, 7}})
        triangles.insert(triangles.end(), {first + quad[0], first + quad[1], first + quad[2], first + quad[1],
                                           first + quad[3], first + quad[2]});
    // The crate exists only in this geometry, with no object or collider of its own, so the walker
    // avoids it purely through the mesh. The mesh is built before the agent gets its destination.
    NavMesh::Build(vertices, triangles);

    GameObject& walker = GameObject::Create("Walker");
    walker.transform().SetPosition({-50, 0, 2});
    walker.AddComponent<NavMeshAgent>().SetDestination({-50, 0, 58});
}

using WorldSceneTest = EngineTest;

TEST_F(WorldSceneTest, AMinuteOfTheSmallWorld) {
    // The picture size is fixed so that its middle lies at x 400, which the camera check relies
    // on.
    Screen::SetResolution(800, 600);
    SceneManager::Register("WorldTest", [] {
        BuildPool();
        BuildRoad();
        BuildWalk();
    });
    ASSERT_TRUE(SceneManager::LoadSceneImmediately("WorldTest"));

    auto* walker = GameObject::Find("Walker")->GetComponent<NavMeshAgent>();
    float walkerWidest = 0;
    // 3600 steps make a minute at 60 frames a second; the time check after the loop confirms the
    // step length.
    for (int frame = 0; frame < 60 * 60; ++frame) {
        Step();
        walkerWidest = std::max(walkerWidest, std::fabs(walker->transform().position().x + 50));
    }
    EXPECT_NEAR(Time::time(), 60, 1e-2f);

    // The boat went round the pool, meeting its walls at their faces, and never left it.
    auto* boat = GameObject::Find("Boat");
    const auto& pool = *boat->GetComponent<PoolBoat>();
    EXPECT_GE(pool.borderHits, 3);
    EXPECT_TRUE(pool.contactsOnWalls);
    EXPECT_LT(std::fabs(boat->transform().position().x - 50), kPoolHalf);
    EXPECT_LT(std::fabs(boat->transform().position().z), kPoolHalf);
    EXPECT_NEAR(boat->transform().position().y, 0.5f, 1e-4f);

    // The rider climbed the road, passing every gate once, in order, and stands at the finish.
    auto* rider = GameObject::Find("Rider");
    const auto& ride = *rider->GetComponent<Rider>();
    EXPECT_EQ(ride.gates, (std::vector<std::string>{"Gate 0", "Gate 1", "Gate 2", "Gate 3", "Gate 4"}));
    EXPECT_TRUE(ride.groundedOnRoad);
    EXPECT_TRUE(ride.sawRoadBelow);
    // The rider stops in the first frame at or beyond the finish, so it may overshoot by a frame's
    // travel, about 0.08, and an exact match would fail.
    EXPECT_GE(rider->transform().position().z, kFinishZ);
    EXPECT_NEAR(rider->transform().position().y, kRoadTop, 0.05f);
    for (Gate* gate : std::vector<Gate*>{GameObject::Find("Gate 0")->GetComponent<Gate>(),
                                         GameObject::Find("Gate 4")->GetComponent<Gate>()}) {
        EXPECT_EQ(gate->entered, 1);
        EXPECT_EQ(gate->left, 1);
        EXPECT_TRUE(gate->chime->activeSelf());
        EXPECT_FALSE(gate->chime->GetComponent<AudioSource>()->isPlaying());  // rang once, 0.5 s
    }
    EXPECT_TRUE(rider->GetComponent<Animation>()->IsPlaying("stand"));

    // The camera followed: the rider is in the middle of its picture.
    const Vector3 onScreen =
        Camera::main()->WorldToScreenPoint(rider->transform().position() + Vector3{0, 1, 0});
    EXPECT_NEAR(onScreen.x, 400, 5);
    EXPECT_GT(onScreen.y, 0);
    EXPECT_LT(onScreen.y, 600);
    // The z of a screen point is its depth in front of the camera, so it should be close to the
    // follow distance of 6.
    EXPECT_NEAR(onScreen.z, 6, 1);

    // The walker went round the crate to the end of its road.
    EXPECT_GT(walkerWidest, 2.0f);
    // The crate reaches 2 to each side of the centre line, so a walker that went round it must
    // have strayed further than that, which the check above shows. These lines then confirm that
    // it also arrived.
    EXPECT_FALSE(walker->pathPending());
    EXPECT_EQ(walker->remainingDistance(), 0);
    EXPECT_NEAR(walker->transform().position().z, 58, 0.01f);
}

}  // namespace
}  // namespace engine::testing
