// Slope resistance on a real height field: the rider tilts to the ground under it, and the level
// follows the pitch; one resistance call reaches the bicycle every frame.

#include "tests/games/online/scenic/SCRideFixture.h"

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/HeightFieldCollider.h"
#include "engine/physics/LayerMask.h"
#include "games/online/scenic/SCResistanceControl.h"

namespace scenic::testing {
namespace {

// Builds the two things a slope test needs, a terrain and a rider on it. Both are made afresh by
// the tests, which choose the angle and step the loop themselves.
class SCSlopeTest : public SCRideTest {
protected:
    // Ground rising along +z by `degrees` (negative: falling).
    static void Slope(float degrees) {
        // 11 samples over 100 units lie 10 apart. The height depends on the row z alone: at 8
        // degrees row 0 is 0, row 5 about 7.03 and row 10 about 14.05.
        constexpr int kSamples = 11;
        constexpr float kSize = 100;
        std::vector<float> heights;
        for (int z = 0; z < kSamples; ++z)
            for (int x = 0; x < kSamples; ++x)
                heights.push_back(std::tan(degrees * engine::Mathf::Deg2Rad) * kSize * z / (kSamples - 1));
        engine::GameObject& ground = engine::GameObject::Create("Terrain");
        ground.SetLayer(engine::LayerMask::NameToLayer("Terrain"));
        // Shifts the field so that the origin lies at its middle, 50 units up the slope. That is
        // why callers pass 50 * tan(degrees) as the rider's ground height.
        ground.transform().SetPosition({-50, 0, -50});
        ground.AddComponent<engine::HeightFieldCollider>().SetHeights(kSamples, kSamples, heights, kSize,
                                                                      kSize);
    }
    // A rider standing on the ground at the origin, facing +z.
    static SCResistanceControl& Rider(float groundHeight) {
        engine::GameObject& rider = engine::GameObject::Create("Player");
        rider.transform().SetPosition({0, groundHeight, 0});
        return rider.AddComponent<SCResistanceControl>();
    }
};

TEST_F(SCSlopeTest, TheLevelFollowsThePitch) {
    const SCResistanceControl& control = Rider(0);
    // Pitches are Euler angles from 0 to 360, and a climb is 360 minus its angle: 354.5 is a climb
    // of 5.5 degrees. Up to 5 degrees gives 0, 10 degrees gives 15, and from 15 degrees the level
    // stays at 20. Pitches of 5, 60 and 180 count as downhill and give 0.
    const std::vector<std::pair<float, std::int32_t>> cases = {{0, 0},    {355, 0},  {354.5f, 10}, {350, 15},
                                                               {345, 20}, {344, 20}, {300, 20},    {5, 0},
                                                               {60, 0},   {180, 0}};
    for (const auto& [pitch, level] : cases) EXPECT_EQ(control.LevelForPitch(pitch), level) << pitch;
}

TEST_F(SCSlopeTest, TheRiderTiltsToTheGroundAndTheBicycleFollows) {
    struct Case {
        float degrees;
        std::int32_t level;
    };
    // One case for each outcome: a climb between the limits, one at the top level, a descent, and
    // a climb too gentle to count.
    for (const Case& c : {Case{5.5f, 10}, Case{16, 20}, Case{-12, 0}, Case{3, 0}}) {
        engine::Loop::Reset();
        Slope(c.degrees);
        SCResistanceControl& control = Rider(50 * std::tan(c.degrees * engine::Mathf::Deg2Rad));
        // Gives the tilt time to settle on the slope before it is measured.
        StepFrames(240);
        float pitch = control.transform().eulerAngles().x;
        // Brings the angle to a signed value, so that 354.5 becomes -5.5 and can be compared with
        // the negated slope.
        if (pitch > 180)
            pitch -= 360;
        EXPECT_NEAR(pitch, -c.degrees, 0.2f) << c.degrees;
        EXPECT_EQ(control.resistance, c.level) << c.degrees;
    }
}

TEST_F(SCSlopeTest, WithoutGroundBelowTheTiltStays) {
    SCResistanceControl& control = Rider(0);
    // 344 is a climb of 16 degrees. With no terrain in the scene nothing may turn the rider back,
    // and the level keeps following the held pitch.
    control.transform().SetEulerAngles({344, 0, 0});
    StepFrames(30);
    EXPECT_NEAR(control.transform().eulerAngles().x, 344, 1e-3f);
    EXPECT_EQ(control.resistance, 20);
}

TEST_F(SCSlopeTest, EveryFrameSendsOneLevelToTheBicycle) {
    InstallPlugin(true);
    Slope(8);
    Rider(50 * std::tan(8 * engine::Mathf::Deg2Rad));
    // The first frame runs before the count is taken, so whatever is sent at the start does not
    // blur the exact count of 20 calls for 20 frames.
    Step();
    const std::size_t before = plugin->record().CountOf("SetResistance");
    StepFrames(20);
    EXPECT_EQ(plugin->record().CountOf("SetResistance"), before + 20);
}

}  // namespace
}  // namespace scenic::testing
