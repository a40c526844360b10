/*
 * Casts downward rays at small scenes and compares each reported hit with values worked out by
 * hand. The first suite puts sloped terrain, a crate and a trigger box on top of each other and
 * varies the ray's origin, length and layer mask. The single tests after it build their own scenes
 * for a zero direction, scaling, a move within the frame and a triangle mesh. A second suite feeds
 * in malformed shapes and expects a logged error and nothing to hit. The last test pins the layer
 * numbers and mask bits that the rays depend on.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/HeightFieldCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsKit.h"
#include "tests/support/EngineTest.h"

namespace engine::testing {
namespace {

// 10 by 10 units of ground rising along x: y = 0.5 x.
GameObject& SlopedTerrain() {
    GameObject& terrain = GameObject::Create("Terrain");
    terrain.SetLayer(LayerMask::NameToLayer("Terrain"));
    // Filled row by row with x running fastest. Eleven samples over 10 units are one unit apart,
    // so the sample at x = 5 is 2.5, the height expected below.
    std::vector<float> heights;
    for (int z = 0; z < 11; ++z)
        for (int x = 0; x < 11; ++x) heights.push_back(0.5f * static_cast<float>(x));
    terrain.AddComponent<HeightFieldCollider>().SetHeights(11, 11, heights, 10, 10);
    return terrain;
}

struct RayCase {
    const char* name;
    Vector3 origin;
    float maxDistance;
    // A function rather than a value, so that layer names are looked up while the test runs and
    // not when the cases are registered.
    int (*mask)();
    bool hits;
    const char* collider;
    // Height of the expected hit. The expected distance is derived from it as origin.y - y, which
    // holds because the rays point straight down.
    float y;
    Vector3 normal;
};

class RaycastCase : public EngineTest, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RaycastCase, HitsTheNearestColliderOfTheMask) {
    const RayCase& c = GetParam();
    SlopedTerrain();
    Box("Crate", {5, 8, 5}, {2, 2, 2});
    // Shares the terrain's layer and hangs above the crate with its top at y = 16, so a terrain
    // ray that stopped at triggers would report 16 instead of 2.5.
    Box("Zone", {5, 15, 5}, {2, 2, 2}, true).SetLayer(LayerMask::NameToLayer("Terrain"));
    StepFrames(1);

    RaycastHit hit;
    const bool found = Physics::Raycast(c.origin, Vector3::down(), hit, c.maxDistance, c.mask());

    // Has to end the test on a mismatch, since the checks below dereference the hit's collider.
    ASSERT_EQ(found, c.hits);
    if (!c.hits)
        return;
    EXPECT_EQ(hit.collider->gameObject().name(), c.collider);
    EXPECT_NEAR(hit.point.y, c.y, 1e-3f);
    EXPECT_NEAR(hit.distance, c.origin.y - c.y, 1e-3f);
    EXPECT_NEAR(hit.normal.x, c.normal.x, 1e-4f);
    EXPECT_NEAR(hit.normal.y, c.normal.y, 1e-4f);
    EXPECT_NEAR(hit.normal.z, c.normal.z, 1e-4f);
    EXPECT_EQ(hit.transform(), &hit.collider->transform());
}

// For y = 0.5 x the upward normal is (-0.5, 1, 0), about (-0.447, 0.894, 0) at unit length.
const Vector3 kSlopeNormal = Vector3{-0.5f, 1, 0}.normalized();

// The crate's top is at 8 + 1 = 9. A ray of length 10 from y = 20 ends at y = 10, above the ground
// at 2.5. A ray that starts inside the crate ignores it and goes on to the slope. At x = 15 the
// ray is past the 10 units of terrain.
INSTANTIATE_TEST_SUITE_P(
    Rays, RaycastCase,
    ::testing::Values(
        RayCase{"TerrainOnly",
                {5, 20, 5},
                100,
                [] { return LayerMask::GetMask({"Terrain"}); },
                true,
                "Terrain",
                2.5f,
                kSlopeNormal},
        RayCase{"EverythingStopsAtTheCrate",
                {5, 20, 5},
                100,
                [] { return LayerMask::kEverything; },
                true,
                "Crate",
                9,
                Vector3::up()},
        RayCase{"DefaultOnly",
                {5, 20, 5},
                100,
                [] { return LayerMask::GetMask({"Default"}); },
                true,
                "Crate",
                9,
                Vector3::up()},
        RayCase{"TooShort", {5, 20, 5}, 10, [] { return LayerMask::GetMask({"Terrain"}); }, false, "", 0, {}},
        RayCase{"StartsInsideTheCrate",
                {5, 8, 5},
                100,
                [] { return LayerMask::kEverything; },
                true,
                "Terrain",
                2.5f,
                kSlopeNormal},
        RayCase{"PastTheTerrainEdge",
                {15, 20, 5},
                100,
                [] { return LayerMask::GetMask({"Terrain"}); },
                false,
                "",
                0,
                {}}),
    [](const auto& info) { return std::string(info.param.name); });

using RaycastTest = EngineTest;

// Terrain lies under the origin, so a miss comes from the direction and not from an empty scene.
TEST_F(RaycastTest, ZeroDirectionHitsNothing) {
    SlopedTerrain();
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({5, 20, 5}, Vector3::zero(), hit));
}

// Doubling y turns the slope into y = x, hence height 5 and normal (-1, 1, 0) at x = 5. No frame
// runs after the scaling, so the cast itself must take it into account.
TEST_F(RaycastTest, ScaledTerrainScalesItsHeights) {
    SlopedTerrain().transform().SetLocalScale({1, 2, 1});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({5, 20, 5}, Vector3::down(), hit, 100, LayerMask::GetMask({"Terrain"})));
    EXPECT_NEAR(hit.point.y, 5, 1e-3f);
    EXPECT_NEAR(hit.normal.x, Vector3(-1, 1, 0).normalized().x, 1e-4f);
}

// The step settles the crate at x = 5. The rays then follow the move without another frame, so the
// old place must already be empty and the new one solid.
TEST_F(RaycastTest, SeesAColliderMovedThisFrame) {
    GameObject& crate = Box("Crate", {5, 8, 5}, {2, 2, 2});
    StepFrames(1);
    crate.transform().SetPosition({20, 8, 5});
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({5, 20, 5}, Vector3::down(), hit, 100));
    EXPECT_TRUE(Physics::Raycast({20, 20, 5}, Vector3::down(), hit, 100));
}

TEST_F(RaycastTest, HitsATriangleMeshFromAbove) {
    auto& road = GameObject::Create("Road").AddComponent<MeshCollider>();
    // The triangle covers x + z <= 10 at y = 1, which includes (2, 2). Its vertex order gives an
    // upward normal.
    road.SetMesh({{0, 1, 0}, {0, 1, 10}, {10, 1, 0}}, {0, 1, 2});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({2, 5, 2}, Vector3::down(), hit));
    EXPECT_NEAR(hit.point.y, 1, 1e-4f);
    EXPECT_NEAR(hit.normal.y, 1, 1e-4f);
}

struct BadShapeCase {
    const char* name;
    void (*build)(GameObject& object);
};

class BadShape : public EngineTest, public ::testing::WithParamInterface<BadShapeCase> {};

// The error must name the object, so that a broken shape can be traced to its owner in a scene.
TEST_P(BadShape, IsLoggedAndLeavesNothingToHit) {
    GameObject& object = GameObject::Create("Broken");
    GetParam().build(object);
    StepFrames(2);
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({1, 10, 1}, Vector3::down(), hit));
    EXPECT_TRUE(log().Contains(LogLevel::Error, "Broken"));
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, BadShape,
    ::testing::Values(
        BadShapeCase{"MeshIndexOutOfRange",
                     [](GameObject& o) {
                         o.AddComponent<MeshCollider>().SetMesh({{0, 0, 0}, {0, 0, 5}, {5, 0, 0}}, {0, 1, 3});
                     }},
        BadShapeCase{"MeshCountNotTriangles",
                     [](GameObject& o) {
                         o.AddComponent<MeshCollider>().SetMesh({{0, 0, 0}, {0, 0, 5}, {5, 0, 0}}, {0, 1});
                     }},
        BadShapeCase{"HeightsTooFew",
                     [](GameObject& o) {
                         o.AddComponent<HeightFieldCollider>().SetHeights(3, 3, {0, 0, 0}, 4, 4);
                     }},
        BadShapeCase{"HeightNotFinite",
                     [](GameObject& o) {
                         o.AddComponent<HeightFieldCollider>().SetHeights(2, 2, {0, 0, NAN, 0}, 4, 4);
                     }},
        BadShapeCase{"HeightFieldOfNoSize",
                     [](GameObject& o) {
                         o.AddComponent<HeightFieldCollider>().SetHeights(2, 2, {0, 0, 0, 0}, 0, 4);
                     }}),
    [](const auto& info) { return std::string(info.param.name); });

// An unknown name gives layer -1, which GetMask leaves out instead of shifting by it. Layers 0 and
// 8 together give 1 + 256 = 257.
TEST(LayerMaskTest, NamesAndMasks) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Terrain"), 8);
    EXPECT_EQ(LayerMask::NameToLayer("Nowhere"), -1);
    EXPECT_EQ(LayerMask::LayerToName(8), "Terrain");
    EXPECT_EQ(LayerMask::LayerToName(3), "");
    EXPECT_EQ(LayerMask::GetMask({"Default", "Terrain"}), (1 << 0) | (1 << 8));
    EXPECT_EQ(LayerMask::GetMask({"Nowhere"}), 0);
}

}  // namespace
}  // namespace engine::testing
