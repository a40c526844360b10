/*
 * Checks that a light shines only while its object is active, the component is enabled and the
 * intensity is above zero, and that bad intensities are stored as 0.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/Light.h"
#include "engine/core/GameObject.h"
#include "tests/support/EngineTest.h"

namespace engine::testing {
namespace {

using LightTest = EngineTest;

TEST_F(LightTest, ShinesWhileActiveEnabledAndBright) {
    GameObject& lamp = GameObject::Create("Lamp");
    auto& light = lamp.AddComponent<Light>();
    EXPECT_TRUE(light.isShining());

    light.SetEnabled(false);
    EXPECT_FALSE(light.isShining());
    light.SetEnabled(true);
    lamp.SetActive(false);
    EXPECT_FALSE(light.isShining());
    lamp.SetActive(true);

    light.SetIntensity(0);
    EXPECT_FALSE(light.isShining());
}

TEST_F(LightTest, IntensityIsNeverNegative) {
    auto& light = GameObject::Create("Lamp").AddComponent<Light>();
    // Every ordered comparison with NaN is false, so a plain "less than zero" test would let it
    // through; the setter has to turn it into 0 as well.
    for (const float bad : {-2.f, NAN}) {
        light.SetIntensity(bad);
        EXPECT_EQ(light.intensity(), 0);
    }
    light.SetIntensity(2.5f);
    EXPECT_EQ(light.intensity(), 2.5f);
}

}  // namespace
}  // namespace engine::testing
