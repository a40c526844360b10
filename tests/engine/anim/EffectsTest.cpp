/*
 * Checks how particle effects and materials spread, or do not spread, from one object to others.
 * Pause, Stop and Play reach the particle systems of child objects unless told otherwise, and
 * activation starts or stops an effect. Renderers share a material until one asks for its own,
 * which gives it a private copy.
 */
#include <gtest/gtest.h>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/Renderer.h"
#include "engine/core/GameObject.h"
#include "tests/support/EngineTest.h"

namespace engine::testing {
namespace {

using EffectsTest = EngineTest;

TEST_F(EffectsTest, ParticlesPlayPauseAndStopWithTheirChildren) {
    GameObject& wake = GameObject::Create("Wake");
    auto& effect = wake.AddComponent<ParticleSystem>();
    auto& spray = GameObject::Create("Spray", &wake.transform()).AddComponent<ParticleSystem>();
    ASSERT_TRUE(effect.isPlaying());  // plays on activation

    effect.Pause();
    EXPECT_TRUE(effect.isPaused());
    EXPECT_TRUE(spray.isPaused());
    EXPECT_FALSE(effect.isPlaying());

    // Passing false limits the call to this system, so the child keeps the pause it got from its
    // parent.
    effect.Play(false);
    EXPECT_TRUE(effect.isPlaying());
    EXPECT_TRUE(spray.isPaused());

    effect.Stop();
    EXPECT_TRUE(effect.isStopped());
    EXPECT_TRUE(spray.isStopped());
}

TEST_F(EffectsTest, ParticlesFollowTheirObjectsActivation) {
    GameObject& hit = GameObject::Create("Hit");
    auto& effect = hit.AddComponent<ParticleSystem>();
    auto& quiet = GameObject::Create("Quiet").AddComponent<ParticleSystem>();
    // The flag is set after the component was added to an active object, so the object is switched
    // off and on to have an activation that obeys it.
    quiet.SetPlayOnAwake(false);
    quiet.gameObject().SetActive(false);
    quiet.gameObject().SetActive(true);
    EXPECT_TRUE(quiet.isStopped());

    hit.SetActive(false);
    EXPECT_TRUE(effect.isStopped());
    hit.SetActive(true);
    EXPECT_TRUE(effect.isPlaying());
}

TEST_F(EffectsTest, OwnMaterialLeavesTheSharedOneAlone) {
    auto lane = std::make_shared<Material>();
    lane->name = "Lane";
    auto& first = GameObject::Create("Lane A").AddComponent<Renderer>();
    auto& second = GameObject::Create("Lane B").AddComponent<Renderer>();
    first.SetSharedMaterial(lane);
    second.SetSharedMaterial(lane);

    // The first call to material() replaces the shared material with a copy that keeps its values,
    // such as the name. Later calls return that same copy, so this colour and the scale below land
    // on one object.
    first.material().color = Color(0.22745098f, 0.8392157f, 1);
    first.material().mainTextureScale = {1.85f, 1};

    EXPECT_EQ(first.material().name, "Lane");
    EXPECT_EQ(first.material().color, Color(0.22745098f, 0.8392157f, 1));
    EXPECT_EQ(second.sharedMaterial()->color, Color::white());
    EXPECT_EQ(lane->mainTextureScale, Vector2(1, 1));
    EXPECT_EQ(&first.material(), first.sharedMaterial().get());  // the copy is made once

    // With no shared material set, material() still returns a usable one, white by default.
    second.SetSharedMaterial(nullptr);
    EXPECT_EQ(second.material().color, Color::white());
}

}  // namespace
}  // namespace engine::testing
