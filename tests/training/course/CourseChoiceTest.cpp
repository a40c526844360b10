// The course choice: the carousel's labels and turns, its drag detector's thresholds and wrap, the
// side buttons, the keys, and the confirm button that loads the course scene.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/UISprite.h"
#include "tests/training/course/CourseTest.h"
#include "training/course/BCFingerSlider.h"
#include "training/course/BCSelectButtons.h"
#include "training/course/BCSelectClass.h"
#include "training/course/CourseScenes.h"

namespace {

using course::BCFingerSlider;
using course::BCSelectClass;

// Every test starts one frame after the scene is loaded, with the opening turn still under way.
// Tests that need the buttons at rest call FinishTurn first.
class CourseChoiceTest : public CourseTest {
protected:
    void SetUp() override {
        CourseTest::SetUp();
        ASSERT_TRUE(engine::SceneManager::LoadSceneImmediately(course::CourseScenes::selectScene));
        Step(kFrame);
    }
    // Reads the labels in button order. Button2 is the centre and shows the chosen course; button
    // b shows course (index + b - 2) modulo 5, so at index 0 Button0 shows course 3.
    static std::vector<std::string> Labels() {
        std::vector<std::string> labels;
        for (int i = 0; i < BCSelectClass::kButtons; ++i)
            labels.push_back(Text("Carousel/Button" + std::to_string(i) + "/Label"));
        return labels;
    }
    // The reference belongs to the loaded scene and must not be kept across a scene change.
    static BCSelectClass& Carousel() { return *At("Carousel").GetComponent<BCSelectClass>(); }
    static BCFingerSlider& Slider() { return *At("Carousel").GetComponent<BCFingerSlider>(); }
    // 0.3 s outlasts a turn, after which the labels and positions are those of the new course.
    static void FinishTurn() { StepSeconds(0.3f, kFrame); }
};

// The opening turn is visible in the centre sprite, which is rumen4 while turning and rumen3 at
// rest. When the turn ends, the labels are in place and the button stands at its starting position
// again.
TEST_F(CourseChoiceTest, ItStartsAtCourse0WithOneTurn) {
    EXPECT_EQ(BCSelectClass::index, 0);
    EXPECT_TRUE(Carousel().isChange);  // lastIndex 2 against index 0
    EXPECT_EQ(At("Carousel/Button2").GetComponent<engine::UISprite>()->spriteName(), "rumen4");
    FinishTurn();
    EXPECT_EQ(Labels(),
              (std::vector<std::string>{"耐力进阶", "高强训练", "基础入门", "增强塑形", "耐力燃脂"}));
    EXPECT_EQ(At("Carousel/Button2").GetComponent<engine::UISprite>()->spriteName(), "rumen3");
    EXPECT_EQ(At("Carousel/Button2").transform().localPosition(), Carousel().posFrom[2]);
}

TEST_F(CourseChoiceTest, Course4ShowsCourses2To1AndTheSideButtonsFollow) {
    FinishTurn();
    // Writing the static index is enough to start a turn; the carousel notices the change in the
    // next frame.
    BCSelectClass::index = 4;
    Step(kFrame);
    // Half way through the turn the buttons have moved and keep their labels.
    EXPECT_NE(At("Carousel/Button0").transform().localPosition(), Carousel().posFrom[0]);
    EXPECT_EQ(Labels()[2], "基础入门");
    FinishTurn();
    EXPECT_EQ(Labels(),
              (std::vector<std::string>{"耐力燃脂", "耐力进阶", "高强训练", "基础入门", "增强塑形"}));
    const std::vector<int> courses = {2, 3, 0, 1};
    // The centre button is left out because it shows the chosen course itself. The others must
    // carry the course their label names, or a tap would select the wrong one.
    const std::vector<int> buttons = {0, 1, 3, 4};
    for (std::size_t i = 0; i < buttons.size(); ++i)
        EXPECT_EQ(At("Carousel/Button" + std::to_string(buttons[i]))
                      .GetComponent<course::BCButtonSelectIndex>()
                      ->index,
                  courses[i]);
}

// isAdd tells the direction of the slide, not whether the index grew: 0 to 1 leaves it false,
// while 1 to 4, reached through Button0, sets it.
TEST_F(CourseChoiceTest, TappingButton3SelectsTheNextCourseInItsDirection) {
    FinishTurn();
    ASSERT_TRUE(Press("Carousel/Button3"));
    EXPECT_EQ(BCSelectClass::index, 1);
    EXPECT_FALSE(BCSelectClass::isAdd);
    Step(kFrame);
    EXPECT_GT(At("Carousel/Button2").transform().localPosition().y, Carousel().posFrom[2].y);  // slides up
    FinishTurn();
    EXPECT_EQ(Labels()[2], "增强塑形");
    // With course 1 in the centre, Button0 lies two places before it: 1 - 2 wraps to course 4.
    ASSERT_TRUE(Press("Carousel/Button0"));
    EXPECT_EQ(BCSelectClass::index, 4);
    EXPECT_TRUE(BCSelectClass::isAdd);
}

// Calls the detector's handlers directly, so that distance and time are exact. Each case places
// the pointer for the one drag event on which the check runs.
TEST_F(CourseChoiceTest, TheDragThresholdsAndTheWrap) {
    struct Case {
        int from;
        float up;  // pixels up (negative: down) when the check runs
        float sideways;
        int to;
    };
    // A vertical drag of 70 pixels is too short and 71 is enough. The sideways limit grows with
    // the vertical travel: 40 is refused against 80, a ratio of 2, while 45 passes against 100, a
    // ratio of 2.2. Courses wrap at both ends, 4 to 0 and 0 to 4.
    const std::vector<Case> cases = {
        {0, 60, 20, 0},  {0, 80, 20, 1},  {4, 80, 0, 0},   {0, -80, 0, 4},
        {2, -71, 20, 1}, {2, -70, 20, 2}, {2, 80, -40, 2}, {3, 100, 45, 4},
    };
    BCFingerSlider& slider = Slider();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " " + std::to_string(c.up) + " " + std::to_string(c.sideways));
        BCSelectClass::index = c.from;
        // The timer must start at zero in each case, otherwise the check could run on an earlier
        // drag event than the third.
        slider.timer = 0;
        Step(0.04f);  // the frame time the detector adds
        slider.OnPointerPress(engine::Vector2(500, 900));
        // Two drag events of 0.04 s do not pass 0.1 s; the third does.
        slider.OnPointerDrag(engine::Vector2(500, 900));
        slider.OnPointerDrag(engine::Vector2(500, 900));
        EXPECT_EQ(BCSelectClass::index, c.from);
        slider.OnPointerDrag(engine::Vector2(500 + c.sideways, 900 + c.up));
        EXPECT_EQ(BCSelectClass::index, c.to);
        // Timer and starting point are renewed after every check, including those that change no
        // course, so short movements do not add up over several checks.
        EXPECT_FLOAT_EQ(slider.timer, 0);
        EXPECT_EQ(slider.touchFirst, engine::Vector2(500 + c.sideways, 900 + c.up));
    }
}

TEST_F(CourseChoiceTest, ASteadyDragWithThePointerStepsOncePerTenthOfASecond) {
    FinishTurn();
    // The press gets a frame of its own before the pointer moves, so that the drag is measured
    // from 600.
    engine::Input::SetMousePosition(engine::Vector2(540, 600));
    engine::Input::SetMouseButton(0, true);
    Step(0.04f);
    for (int frame = 1; frame <= 6; ++frame) {
        engine::Input::SetMousePosition(engine::Vector2(540, 600 + 40.f * static_cast<float>(frame)));
        Step(0.04f);
    }
    engine::Input::SetMouseButton(0, false);
    Step(0.04f);
    // A look every third frame (0.12 s), each 120 pixels up: two courses on.
    EXPECT_EQ(BCSelectClass::index, 2);
}

// Down from course 0 wraps to 4, and two presses of Up lead over 0 to 1.
TEST_F(CourseChoiceTest, KeysTurnTheCarouselAndConfirm) {
    FinishTurn();
    PressKey(engine::KeyCode::DownArrow);
    EXPECT_EQ(BCSelectClass::index, 4);
    PressKey(engine::KeyCode::UpArrow);
    PressKey(engine::KeyCode::UpArrow);
    EXPECT_EQ(BCSelectClass::index, 1);
    PressKey(engine::KeyCode::Return);
    Step(kFrame);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), course::CourseScenes::classScene);
    // The index is static and outlives the scene change, which is how the course scene learns the
    // choice. Course 1 has three row periods, hence the total of 3.
    EXPECT_EQ(BCSelectClass::index, 1);
    EXPECT_EQ(Stage().totalIndex, 3);
    EXPECT_TRUE(log().Contains("增强塑形"));
}

TEST_F(CourseChoiceTest, TheBackButtonReturnsToTheHall) {
    ASSERT_TRUE(Press("BackButton"));
    // The scene name is read only after a further frame, as for the confirm key.
    Step(kFrame);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "AppScene");
}

}  // namespace
