/*
 * Lets the effect type texts into a label at a fixed rate and reads the label back after each
 * frame. Setting the label's text is what starts a run: the effect takes it over as its full text
 * in the next step, or at once on ResetToBeginning, and from then on writes growing prefixes into
 * the same label.
 */
#include "engine/ui/TypewriterEffect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/UILabel.h"
#include "tests/engine/ui/UITestSupport.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

class TypewriterEffectTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject& object = GameObject::Create("ContentLabel");
        label = &object.AddComponent<UILabel>();
        effect = &object.AddComponent<TypewriterEffect>();
        receiver = &object.AddComponent<uitest::Receiver>();
        // One character every quarter of a second.
        effect->SetCharsPerSecond(4.f);
        effect->onFinished().Add(*receiver, "Handle");
    }
    UILabel* label = nullptr;
    TypewriterEffect* effect = nullptr;
    uitest::Receiver* receiver = nullptr;
};

TEST_F(TypewriterEffectTest, TypesCharactersAndTagsWhole) {
    label->SetText("塔[ffee00]高[-]3");
    // Tags take no time: each comes with the character before it.
    const std::vector<std::string> shown = {"", "塔[ffee00]", "塔[ffee00]高[-]", "塔[ffee00]高[-]3"};
    // The half character is carried over: the totals become 1.5, 2.5 and 3.5 characters, which
    // keeps each check clear of a boundary.
    Step(0.125f);  // half a character: nothing yet
    EXPECT_EQ(label->text(), shown[0]);
    for (std::size_t i = 1; i < shown.size(); ++i) {
        Step(0.25f);
        EXPECT_EQ(label->text(), shown[i]) << i;
    }
    EXPECT_FALSE(effect->isActive());
    EXPECT_EQ(receiver->calls.size(), 1u);
    StepFrames(3, 0.25f);
    EXPECT_EQ(receiver->calls.size(), 1u);
}

TEST_F(TypewriterEffectTest, NewTextStartsOverAndFinishShowsAll) {
    label->SetText("abcdef");
    StepFrames(2, 0.25f);
    EXPECT_EQ(label->text(), "ab");
    label->SetText("xyz");
    Step(0.25f);
    EXPECT_EQ(effect->fullText(), "xyz");
    EXPECT_EQ(label->text(), "x");
    effect->Finish();
    EXPECT_EQ(label->text(), "xyz");
    // The first text was replaced before its end, so only finishing the second one counts.
    EXPECT_EQ(receiver->calls.size(), 1u);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// The effect is idle after Finish, and no frame runs between the new text and the reset, so the
// reset itself must pick up the text and blank the label.
TEST_F(TypewriterEffectTest, ResetToBeginningTypesATextGivenSinceTheLastStep) {
    label->SetText("abcdef");
    StepFrames(2, 0.25f);
    effect->Finish();
    label->SetText("xyz");
    effect->ResetToBeginning();
    EXPECT_EQ(effect->fullText(), "xyz");
    EXPECT_EQ(label->text(), "");
    Step(0.25f);
    EXPECT_EQ(label->text(), "x");
}

}  // namespace
}  // namespace engine
