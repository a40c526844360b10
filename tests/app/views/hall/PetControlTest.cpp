// The hall's pet: its cycle of random clips and jumps, the greeting once per run and the
// encouragement at most every 300 s.

#include <algorithm>
#include <string>
#include <vector>

#include "app/views/PetControl.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "tests/support/EngineTest.h"

namespace {

class PetControlTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        PetControl::sayHi = true;
        engine::Random::InitState(7);
    }

    // A pet with the idle clip and these random clips (1 s each at speed 1), not started yet.
    PetControl& MakePet(const std::vector<std::string>& randomClips, const std::string& name = "Pet") {
        engine::GameObject& object = engine::GameObject::Create(name);
        engine::GameObject& body = engine::GameObject::Create("Body", &object.transform());
        auto& animation = object.AddComponent<engine::Animation>();
        auto& pet = object.AddComponent<PetControl>();
        pet.animationNames = {"idle"};
        pet.animationNames.insert(pet.animationNames.end(), randomClips.begin(), randomClips.end());
        pet.animationSpeeds.assign(pet.animationNames.size(), 1.f);
        for (const std::string& clip : pet.animationNames)
            animation.AddClip(clip, 1.f, clip == "idle" ? engine::WrapMode::Loop : engine::WrapMode::Once);
        animation.Play("idle");
        auto& audio = object.AddComponent<engine::AudioSource>();
        audio.SetPlayOnAwake(false);
        pet.petObj = &body;
        pet.petAnimation = &animation;
        pet.audioSource = &audio;
        pet.xRange = engine::Vector2(-100, 100);
        pet.yRange = engine::Vector2(-50, -10);
        pet.hiClips = {engine::AudioClip::Register("hi1", 1.f), engine::AudioClip::Register("hi2", 1.f)};
        pet.comeonClips = {engine::AudioClip::Register("comeon", 1.f)};
        return pet;
    }

    // Steps `seconds` and returns each random clip as it starts playing, in order.
    static std::vector<std::string> ClipsStartedWithin(PetControl& pet, float seconds, float frame = 0.05f) {
        std::vector<std::string> started;
        std::vector<bool> playing(pet.animationNames.size(), false);
        for (float t = 0; t < seconds; t += frame) {
            Step(frame);
            for (std::size_t i = 1; i < pet.animationNames.size(); ++i) {
                const bool now = pet.petAnimation->IsPlaying(pet.animationNames[i]);
                if (now && !playing[i])
                    started.push_back(pet.animationNames[i]);
                playing[i] = now;
            }
        }
        return started;
    }
};

TEST_F(PetControlTest, ItAnimatesThenJumpsThenAnimatesAgain) {
    PetControl& pet = MakePet({"wave", "dance"});
    pet.animationSpeeds = {1.f, 2.f, 0.5f};
    Step();
    EXPECT_EQ(pet.animationCount, 3);
    EXPECT_EQ(pet.animationLengths, (std::vector<float>{1.f, 0.5f, 2.f}));
    EXPECT_EQ(pet.petState, PetControl::PetState::Animation);

    EXPECT_TRUE(ClipsStartedWithin(pet, 29.8f).empty());
    const std::vector<std::string> first = ClipsStartedWithin(pet, 0.4f);
    ASSERT_EQ(first.size(), 1u);
    ClipsStartedWithin(pet, 2.5f);
    EXPECT_EQ(pet.petState, PetControl::PetState::Move);
    EXPECT_TRUE(pet.petAnimation->IsPlaying("idle"));

    // 30 s after the animation started, the jump: hidden for half a second at a new place.
    ClipsStartedWithin(pet, 27.f);
    EXPECT_TRUE(pet.petObj->activeSelf());
    ClipsStartedWithin(pet, 0.4f);
    EXPECT_FALSE(pet.petObj->activeSelf());
    const engine::Vector3 place = pet.transform().localPosition();
    EXPECT_GE(place.x, -100.f);
    EXPECT_LE(place.x, 100.f);
    EXPECT_GE(place.y, -50.f);
    EXPECT_LE(place.y, -10.f);
    ClipsStartedWithin(pet, 0.6f);
    EXPECT_TRUE(pet.petObj->activeSelf());
    EXPECT_EQ(pet.petState, PetControl::PetState::Animation);
}

TEST_F(PetControlTest, ARandomClipNeverFollowsItselfAndTheIdleClipIsNeverDrawn) {
    PetControl& pet = MakePet({"wave", "dance", "spin"});
    pet.animationInterval = 2;
    pet.moveInterval = 2;
    const std::vector<std::string> started = ClipsStartedWithin(pet, 200.f);
    ASSERT_GE(started.size(), 40u);
    for (std::size_t i = 1; i < started.size(); ++i) EXPECT_NE(started[i], started[i - 1]) << i;
    for (const char* clip : {"wave", "dance", "spin"})
        EXPECT_NE(std::find(started.begin(), started.end(), clip), started.end()) << clip;
}

TEST_F(PetControlTest, OneRandomClipRepeatsAndNoneLeavesThePetIdleButJumping) {
    PetControl& one = MakePet({"wave"}, "One");
    one.animationInterval = 2;
    one.moveInterval = 2;
    PetControl& none = MakePet({}, "None");
    none.animationInterval = 2;
    none.moveInterval = 2;
    const std::vector<std::string> started = ClipsStartedWithin(one, 20.f);
    EXPECT_GE(started.size(), 4u);
    EXPECT_EQ(none.petAnimation->IsPlaying("idle"), true);
    // The clip-less pet went through its cycle: it jumped and is waiting again.
    EXPECT_NE(none.transform().localPosition(), engine::Vector3::zero());
}

TEST_F(PetControlTest, TheGreetingPlaysOnceInTheRunOneSecondAfterTheFirstPet) {
    PetControl& first = MakePet({"wave", "dance"});
    StepSeconds(0.9f);
    EXPECT_FALSE(first.audioSource->isPlaying());
    StepSeconds(0.2f);
    ASSERT_TRUE(first.audioSource->isPlaying());
    const std::string greeting = first.audioSource->clip()->name();
    EXPECT_TRUE(greeting == "hi1" || greeting == "hi2") << greeting;
    EXPECT_FALSE(PetControl::sayHi);

    engine::Destroy(first.gameObject());
    PetControl& second = MakePet({"wave", "dance"}, "Second");
    StepSeconds(3.f);
    EXPECT_FALSE(second.audioSource->isPlaying());
    EXPECT_EQ(second.audioSource->clip(), nullptr);
}

TEST_F(PetControlTest, TheEncouragementComesWithAnAnimationAtMostEveryFiveMinutes) {
    PetControl::sayHi = false;
    PetControl& pet = MakePet({"wave", "dance"});
    std::vector<float> cheers;
    bool playing = false;
    float t = 0;
    for (; t < 700.f; t += 0.05f) {
        Step(0.05f);
        const bool now = pet.audioSource->isPlaying() && pet.audioSource->clip()->name() == "comeon";
        if (now && !playing)
            cheers.push_back(t);
        playing = now;
    }
    // Animations start about every 60 s from 30 s on (each wait ends on a frame, so the cycle
    // drifts by up to a frame per action): the first at or after 300 s comes at about 330 s, the
    // next one at least 300 s later at about 630 s.
    ASSERT_EQ(cheers.size(), 2u);
    EXPECT_NEAR(cheers[0], 330.f, 1.5f);
    EXPECT_NEAR(cheers[1], 630.f, 1.5f);
    EXPECT_GE(cheers[1] - cheers[0], 300.f);
}

}  // namespace
