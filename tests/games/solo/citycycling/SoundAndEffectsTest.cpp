// The city scene's sound pool (its music by index, the win and lose sounds, StopAllAudio keeping
// the names) and the user's rider's speed effects.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "games/solo/citycycling/CSAudioControl.h"
#include "games/solo/citycycling/CSPlayerEffects.h"
#include "tests/games/solo/citycycling/CityTest.h"

namespace {

using citycycling::CSAudioControl;

class SoundAndEffectsTest : public CityTest {
protected:
    static std::vector<std::string> Sounds() {
        std::vector<std::string> names;
        for (engine::Transform* child : Named("Audios")->transform().children())
            if (!child->gameObject().destroyRequested())
                names.push_back(child->gameObject().name());
        return names;
    }
};

TEST_F(SoundAndEffectsTest, TheMusicPlaysOncePerIndexAndStopAllKeepsItsName) {
    OpenCity(0);
    CSAudioControl& audio = *CSAudioControl::Instance.get();
    audio.PlayBGM(0, 1);  // kept already: refused
    audio.PlayBGM(1, 1);  // no such music
    audio.PlayBGM(-1, 1);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"BGM0"});
    audio.PlayLose();
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"BGM0", "Lose"}));
    audio.StopAllAudio();
    Step();
    EXPECT_TRUE(Sounds().empty());
    EXPECT_EQ(audio.audiolist.count("BGM0"), 1u);  // still remembered
    audio.PlayBGM(0, 1);
    EXPECT_TRUE(Sounds().empty());
    audio.StopBGM(0);  // its sound is gone: nothing to stop
    Step();
    EXPECT_TRUE(Sounds().empty());
}

TEST_F(SoundAndEffectsTest, TheSpeedEffectFollowsTheSpeedInStepsOfTwoKilometresAnHour) {
    OpenCity(0);
    auto& effects = *Named("Player")->GetComponent<citycycling::CSPlayerEffects>();
    auto shown = [&effects] {
        std::vector<bool> on;
        for (const auto& effect : effects.moveEffects) on.push_back(effect->activeSelf());
        return on;
    };
    effects.ShowMoveEffects(1.5f);
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(effects.showIndex, 0);
    effects.ShowMoveEffects(3);
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));
    effects.ShowMoveEffects(6);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
    effects.ShowMoveEffects(40);  // beyond the three: the one shown goes, none comes
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false}));
    effects.ShowMoveEffects(0.5f);
    effects.HideMoveEffects();
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false}));
    effects.ShowCollisionEffects(1);
    effects.ShowCollisionEffects(7);
    EXPECT_TRUE(effects.collisionEffects[1]->activeSelf());
    EXPECT_FALSE(effects.collisionEffects[0]->activeSelf());
}

}  // namespace
