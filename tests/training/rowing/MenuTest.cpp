// The target-training menu against the stand-in: the presets and the self-made plans that fill the
// active plan, the slots, the preview and its paging, the target carousel and its drag detector,
// and the back key.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "tests/training/rowing/RowingTest.h"
#include "training/rowing/BTGlobal.h"
#include "training/rowing/BTTargetStart.h"
#include "training/rowing/BTTrainingTexts.h"
#include "training/rowing/RowingScenes.h"

namespace {

using rowing::BTGlobal;
using rowing::BTTargetStart;
using rowing::BTTrainingTexts;
using rowing::RowingScenes;

// The helpers cover the two things the tests repeat: reading the preview as plain strings, and
// steering the pointer over the carousel. Pointer helpers set the input state and then run one
// frame, so each call is one frame of a drag and the number of calls sets its speed.
class MenuTest : public RowingTest {
protected:
    // The menu with its self-made plans fetched.
    void OpenMenu() {
        LoadScene(RowingScenes::menu);
        // The plans are requested half a second after the menu opens, so the wait goes just past
        // that before Settle waits for the answer.
        StepSeconds(0.6f);
        ASSERT_TRUE(Settle());
    }

    // The texts of the shown preview rows under `area` ("Target" or "TargetSelf"), as "id title value".
    static std::vector<std::string> PreviewRows(const std::string& area) {
        std::vector<std::string> rows;
        for (int i = 0; i < 5; ++i) {
            const std::string row = "PannelStart/" + area + "/Step" + std::to_string(i);
            // Hidden rows are left out, so the length of the result is the number of steps shown;
            // a last page of four steps gives four strings.
            if (Shown(row))
                rows.push_back(Text(row + "/LabelId") + " " + Text(row + "/LabelValueTitle") + " " +
                               Text(row + "/LabelValue"));
        }
        return rows;
    }

    // The screen point of a spot of the carousel's drag area, `dx` units right of its centre.
    static engine::Vector2 CarouselPoint(float dx, float dy = 0) {
        // Offsets are given in the carousel's own units and converted to screen pixels, so the
        // drag tests do not depend on the scale of the screen.
        engine::Transform& area = At("PannelMain/Select").transform();
        return engine::UIRoot::WorldToScreen(area, area.TransformPoint(engine::Vector3(dx, dy, 0)));
    }

    static void PressAt(const engine::Vector2& at) {
        // The position is set before the button goes down, so the frame that sees the press
        // already finds the pointer at its starting point.
        engine::Input::SetMousePosition(at);
        engine::Input::SetMouseButton(0, true);
        Step();
    }
    static void MoveTo(const engine::Vector2& at) {
        engine::Input::SetMousePosition(at);
        Step();
    }
    static void Release() {
        engine::Input::SetMouseButton(0, false);
        Step();
    }
};

TEST_F(MenuTest, APresetBecomesTheActivePlanAndItsPreviewShowsAllItsSteps) {
    struct Case {
        int button;
        std::string title;
        std::vector<BTGlobal::Target> steps;
        float estimate;
        std::string time;
        std::vector<std::string> rows;
    };
    // Estimates are in minutes and include the rests: 3 × 10 + 2 × 2 = 34 and 3 × 15 + 2 × 4 = 53.
    // For the 750 m preset 15.5 leaves 13.5 minutes for rowing beside the two rests, or 4.5 a
    // group, and is shown as 15:30.
    const std::vector<Case> cases = {
        {0,
         "750米×3组",
         {{"distance", 750}, {"relax", 1}, {"distance", 750}, {"relax", 1}, {"distance", 750}},
         15.5f,
         "15:30",
         {"1 距离 750[sub]m[/sub]", "2 休息 01:00", "3 距离 750[sub]m[/sub]", "4 休息 01:00",
          "5 距离 750[sub]m[/sub]"}},
        {1,
         "10分钟×3组",
         {{"time", 10}, {"relax", 2}, {"time", 10}, {"relax", 2}, {"time", 10}},
         34,
         "34:00",
         {"1 时间 10:00", "2 休息 02:00", "3 时间 10:00", "4 休息 02:00", "5 时间 10:00"}},
        {2,
         "15分钟×3组",
         {{"time", 15}, {"relax", 4}, {"time", 15}, {"relax", 4}, {"time", 15}},
         53,
         "53:00",
         {"1 时间 15:00", "2 休息 04:00", "3 时间 15:00", "4 休息 04:00", "5 时间 15:00"}},
    };
    OpenMenu();
    for (const Case& c : cases) {
        ASSERT_TRUE(Click("PannelMain/Preset" + std::to_string(c.button))) << c.title;
        Step();
        EXPECT_EQ(BTGlobal::targetList, c.steps) << c.title;
        EXPECT_EQ(BTGlobal::smoothTime, c.estimate);
        EXPECT_EQ(BTGlobal::trainingTitle, c.title);
        EXPECT_FALSE(BTGlobal::isSelfTarget);
        EXPECT_FALSE(Shown("PannelMain"));
        EXPECT_FALSE(Shown("MainButtons"));
        EXPECT_TRUE(Shown("StartButtons"));
        EXPECT_EQ(Text("PannelStart/Title"), c.title);
        EXPECT_EQ(Text("PannelStart/Target/LabelTime"), c.time);
        EXPECT_TRUE(Shown("PannelStart/Target"));
        EXPECT_FALSE(Shown("PannelStart/TargetSelf"));
        EXPECT_EQ(PreviewRows("Target"), c.rows) << c.title;
        // Going back brings the main panel up again, which the next case needs for its own preset
        // button.
        ASSERT_TRUE(Click("StartButtons/BackButton"));
        Step();
        EXPECT_TRUE(Shown("PannelMain"));
        EXPECT_FALSE(Shown("PannelStart"));
    }
}

TEST_F(MenuTest, TheSlotsShowTheFetchedPlansAndHideTheRest) {
    AddPlan(userid, "晨练", BTTrainingTexts::PlanText(BTTrainingTexts::Time, 5, 1, 2));
    // The name carries a colour tag on purpose. Users choose these names freely, so the label must
    // show the tag as typed instead of colouring the text.
    AddPlan(userid, "[ff0000]夜练", BTTrainingTexts::PlanText(BTTrainingTexts::Distance, 500, 1, 1));
    LoadScene(RowingScenes::menu);
    // 0.4 seconds lies before the fetch and the further 0.2 carries the menu past it, so the two
    // waits enclose the half-second delay.
    StepSeconds(0.4f);
    EXPECT_TRUE(BTGlobal::targetListSelfStr.empty()) << "fetched half a second after the menu opened";
    StepSeconds(0.2f);
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Shown("PannelMain/Slot0"));
    EXPECT_TRUE(Shown("PannelMain/Slot1"));
    EXPECT_FALSE(Shown("PannelMain/Slot2"));
    EXPECT_EQ(Text("PannelMain/Slot0/LabelTitle"), "晨练");
    EXPECT_EQ(Text("PannelMain/Slot1/LabelTitle"), "[ff0000]夜练");
    EXPECT_FALSE(At("PannelMain/Slot1/LabelTitle").GetComponent<engine::UILabel>()->markupEnabled());
    EXPECT_FALSE(BTGlobal::isGetSelfData) << "the menu took the flag";
}

TEST_F(MenuTest, WithoutSelfMadePlansEverySlotIsHidden) {
    OpenMenu();
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Shown("PannelMain/Slot" + std::to_string(i))) << i;
    EXPECT_TRUE(BTGlobal::targetListSelfStr.empty());
}

TEST_F(MenuTest, ASelfMadePlanPreviewsAPageOfStepsAtATime) {
    // Twenty groups with nineteen rests between them make 39 steps: odd numbers are work and even
    // numbers are rests.
    AddPlan(userid, "二十组", BTTrainingTexts::PlanText(BTTrainingTexts::Time, 3, 1, 20));
    AddPlan(userid, "一组", BTTrainingTexts::PlanText(BTTrainingTexts::Distance, 800, 2, 1));
    OpenMenu();
    // A preset first: its estimate stays behind, hidden with the preset area.
    ASSERT_TRUE(Click("PannelMain/Preset0"));
    Step();
    ASSERT_TRUE(Click("StartButtons/BackButton"));
    Step();

    ASSERT_TRUE(Click("PannelMain/Slot0"));
    Step();
    EXPECT_TRUE(BTGlobal::isSelfTarget);
    EXPECT_EQ(BTGlobal::tIndex, 0);
    EXPECT_EQ(BTGlobal::trainingTitle, "二十组");
    EXPECT_EQ(BTGlobal::targetList.size(), 39u);
    EXPECT_EQ(BTGlobal::smoothTime, 15.5f);
    EXPECT_EQ(Text("PannelStart/Target/LabelTime"), "15:30");
    EXPECT_FALSE(Shown("PannelStart/Target"));
    EXPECT_TRUE(Shown("PannelStart/TargetSelf"));
    // Page indexes start at 0. Pages of five split 39 steps into seven full pages and one of four,
    // so the last index is 7.
    EXPECT_EQ(BTTargetStart::paging.pageMaxIndex, 7);
    EXPECT_EQ(PreviewRows("TargetSelf"),
              (std::vector<std::string>{"1 时间 03:00", "2 休息 01:00", "3 时间 03:00", "4 休息 01:00",
                                        "5 时间 03:00"}));

    // On the first page the previous button must change nothing, and the index must not fall below
    // 0.
    ASSERT_TRUE(Click("PannelStart/TargetSelf/PreviousPage"));
    Step();
    EXPECT_EQ(BTTargetStart::paging.pageIndex, 0);
    // Seven clicks reach the last page from the first; the eighth checks that the index stops
    // there.
    for (int page = 1; page <= 8; ++page) {
        ASSERT_TRUE(Click("PannelStart/TargetSelf/NextPage"));
        Step();
    }
    EXPECT_EQ(BTTargetStart::paging.pageIndex, 7);
    // Page 7 starts after 7 × 5 = 35 steps, so it shows 36 to 39 and hides its fifth row.
    EXPECT_EQ(PreviewRows("TargetSelf"),
              (std::vector<std::string>{"36 休息 01:00", "37 时间 03:00", "38 休息 01:00", "39 时间 03:00"}));

    ASSERT_TRUE(Click("StartButtons/BackButton"));
    Step();
    ASSERT_TRUE(Click("PannelMain/Slot1"));
    Step();
    // The paging is static and stood at page 7 a moment ago; opening another plan has to bring it
    // back to the first page, or this plan's only step would be out of view.
    EXPECT_EQ(BTTargetStart::paging.pageIndex, 0);
    EXPECT_EQ(BTTargetStart::paging.pageMaxIndex, 0);
    EXPECT_EQ(PreviewRows("TargetSelf"), (std::vector<std::string>{"1 距离 800[sub]m[/sub]"}));
}

TEST_F(MenuTest, ABrokenStoredPlanPreviewsNoStep) {
    // The text breaks off in the middle of an object. The plan is still listed in a slot, but
    // opening it gives an empty step list and a warning in the log, not a half-read step.
    AddPlan(userid, "坏的", "[{\"type\":\"time\"");
    OpenMenu();
    ASSERT_TRUE(Click("PannelMain/Slot0"));
    Step();
    EXPECT_TRUE(BTGlobal::targetList.empty());
    EXPECT_TRUE(PreviewRows("TargetSelf").empty());
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "the plan text is not what it should be"));
}

TEST_F(MenuTest, TheMenuResetsTheActivePlanAndTheRecordIdButKeepsTheRest) {
    // Each global gets a value unlike its reset value, so the checks can tell what was cleared
    // from what was left alone. The first five belong to the plan or training in progress; the
    // other five are expected to survive a return to the menu.
    BTGlobal::targetList = {{"time", 1}};
    BTGlobal::recordid = "5";
    BTGlobal::trainingrecord = "[]";
    BTGlobal::isGetRecord = true;
    BTGlobal::freeBPMLevel = 3;
    BTGlobal::sportDataList = {{600, 1, 2, 3}};
    BTGlobal::recordList = {{"1", "t", "[]", "2024-01-01"}};
    BTGlobal::targetListSelfStr = {{"9", "旧", "[]"}};
    BTGlobal::targetType = 1;
    BTGlobal::selectRecordId = 2;
    // No time passes after loading, so the plan fetch has not run and cannot be what changed or
    // kept these values.
    LoadScene(RowingScenes::menu);
    EXPECT_TRUE(BTGlobal::targetList.empty());
    EXPECT_EQ(BTGlobal::recordid, "");
    EXPECT_EQ(BTGlobal::trainingrecord, "");
    EXPECT_FALSE(BTGlobal::isGetRecord);
    EXPECT_EQ(BTGlobal::freeBPMLevel, 0);
    EXPECT_EQ(BTGlobal::sportDataList.size(), 1u);
    EXPECT_EQ(BTGlobal::recordList.size(), 1u);
    EXPECT_EQ(BTGlobal::targetListSelfStr.size(), 1u);
    EXPECT_EQ(BTGlobal::targetType, 1);
    EXPECT_EQ(BTGlobal::selectRecordId, 2);
}

TEST_F(MenuTest, TheCarouselStepsItsTargetAndKeepsEachValueInBounds) {
    OpenMenu();
    const std::string area = "PannelMain/Select/";
    EXPECT_EQ(Text(area + "Target/LabelValue"), "30");
    // The value starts at 30 and must stop at the upper bound of 60 however often the button is
    // pressed; the twelve clicks on distance below check its bound of 10 in the same way.
    for (int i = 0; i < 7; ++i) ASSERT_TRUE(Click(area + "Target/AddButton"));
    EXPECT_EQ(BTGlobal::time, 60);
    EXPECT_EQ(Text(area + "Target/LabelValue"), "60");

    ASSERT_TRUE(Click(area + "Right"));  // to calories
    // The target is hidden while the carousel turns, so its labels and buttons are used only after
    // the turn has ended.
    StepSeconds(0.3f);
    EXPECT_EQ(BTGlobal::selectIndex, 1);
    EXPECT_EQ(Text(area + "Target/LabelTitle"), "目标卡路里");
    EXPECT_EQ(Text(area + "Target/LabelUnit"), "kcal");
    EXPECT_EQ(Text(area + "Target/LabelValue"), "100");
    // 100 is the lowest value for calories, so the cut button has to leave it as it is.
    ASSERT_TRUE(Click(area + "Target/CutButton"));
    EXPECT_EQ(BTGlobal::calories, 100);

    ASSERT_TRUE(Click(area + "Right"));  // to distance
    StepSeconds(0.3f);
    EXPECT_EQ(Text(area + "Target/LabelUnit"), "km");
    for (int i = 0; i < 12; ++i) ASSERT_TRUE(Click(area + "Target/AddButton"));
    EXPECT_EQ(BTGlobal::distance, 10);
    ASSERT_TRUE(Click(area + "Right"));  // wraps to time
    StepSeconds(0.3f);
    EXPECT_EQ(BTGlobal::selectIndex, 0);
    // The three targets form a ring with indexes 0 to 2: a step back from 0 gives 2, just as the
    // step forward from 2 gave 0 above.
    ASSERT_TRUE(Click(area + "Left"));  // wraps to distance
    EXPECT_TRUE(BTGlobal::fingerLeft);
    EXPECT_EQ(BTGlobal::selectIndex, 2);
}

TEST_F(MenuTest, TheCarouselTurnsItsPicturesAndRestsWithTheNeighboursAtTheSides) {
    OpenMenu();
    const std::string area = "PannelMain/Select/";
    const engine::Vector3 left = At(area + "Left").transform().localPosition();
    const engine::Vector3 right = At(area + "Right").transform().localPosition();
    ASSERT_TRUE(Click(area + "Right"));
    Step();
    EXPECT_FALSE(Shown(area + "Target")) << "hidden while it turns";
    EXPECT_TRUE(Shown(area + "Middle"));
    // Catches the pictures in the middle of the turn; the further 0.2 seconds below bring it to
    // its end.
    StepSeconds(0.1f);
    // A step forward moves each picture towards the place before it: the left one towards the right.
    EXPECT_GT(At(area + "Left").transform().localPosition().x, left.x);
    EXPECT_LT(At(area + "Right").transform().localPosition().x, right.x);
    StepSeconds(0.2f);
    EXPECT_TRUE(Shown(area + "Target"));
    EXPECT_FALSE(Shown(area + "Middle"));
    // After the turn the pictures are back in their old places and have swapped sprites instead.
    // With calories (index 1) in front, time stands on the left and distance on the right.
    EXPECT_EQ(At(area + "Left").transform().localPosition(), left);
    EXPECT_EQ(At(area + "Left").GetComponent<engine::UISprite>()->spriteName(), "target_time");
    EXPECT_EQ(At(area + "Right").GetComponent<engine::UISprite>()->spriteName(), "target_distance");
}

TEST_F(MenuTest, AQuickDragStepsTheCarouselOnceUntilItTurns) {
    OpenMenu();
    // Starting from the last target makes the forward step wrap to 0, so this drag checks the wrap
    // as well.
    BTGlobal::selectIndex = 2;
    StepSeconds(0.3f);
    // 60 screen pixels in well under 0.1 s, then on to the left: one step forward.
    const float unit = CarouselPoint(1).x - CarouselPoint(0).x;
    PressAt(CarouselPoint(0));
    // Each move is one frame of 15 pixels, so four frames already cover 60, more than the 50
    // needed within 0.1 seconds. After eight moves the pointer is 120 pixels to the left.
    for (int i = 1; i <= 8; ++i) MoveTo(CarouselPoint(-15 * static_cast<float>(i) / unit));
    EXPECT_EQ(BTGlobal::selectIndex, 0);
    EXPECT_FALSE(BTGlobal::fingerLeft);
    for (int i = 9; i <= 16; ++i) MoveTo(CarouselPoint(-15 * static_cast<float>(i) / unit));
    EXPECT_EQ(BTGlobal::selectIndex, 0) << "going on to the left steps no more";
    // The reference point stayed where the step was (120 pixels left): a quick turn back to the
    // right by more than 50 pixels past it steps back.
    for (int i = 1; i <= 8; ++i) MoveTo(CarouselPoint((-240 + 15 * static_cast<float>(i)) / unit));
    EXPECT_EQ(BTGlobal::selectIndex, 0) << "back at the reference point";
    // The first eight moves went from −240 back to −120, the reference point. These six go on to
    // −30, 90 pixels past it, and cause the step back from 0 to 2.
    for (int i = 9; i <= 14; ++i) MoveTo(CarouselPoint((-240 + 15 * static_cast<float>(i)) / unit));
    EXPECT_EQ(BTGlobal::selectIndex, 2);
    EXPECT_TRUE(BTGlobal::fingerLeft);
    Release();
}

TEST_F(MenuTest, ASlowOrVerticalDragStepsNothing) {
    OpenMenu();
    const float unit = CarouselPoint(1).x - CarouselPoint(0).x;
    // 3 pixels a frame: less than 50 pixels in every 0.1 s, 300 pixels in all.
    PressAt(CarouselPoint(0));
    for (int i = 1; i <= 100; ++i) MoveTo(CarouselPoint(-3 * static_cast<float>(i) / unit));
    Release();
    EXPECT_EQ(BTGlobal::selectIndex, 0);
    // This drag is quick, 20 pixels a frame from 100 below the centre to 100 above it, but it has
    // no sideways part, so speed alone must not step the carousel.
    PressAt(CarouselPoint(0, -100 / unit));
    for (int i = 1; i <= 10; ++i) MoveTo(CarouselPoint(0, (-100 + 20 * static_cast<float>(i)) / unit));
    Release();
    EXPECT_EQ(BTGlobal::selectIndex, 0);
}

TEST_F(MenuTest, TheBackKeyClosesThePanelInFrontAndThenLeavesForTheHall) {
    OpenMenu();
    ASSERT_TRUE(Click("PannelMain/Preset1"));
    Step();
    // Each press holds the key for one frame and lets it go for another, so that the second press
    // below counts as a new one and not as the first still held.
    engine::Input::SetKey(engine::KeyCode::Escape, true);
    Step();
    engine::Input::SetKey(engine::KeyCode::Escape, false);
    Step();
    EXPECT_TRUE(Shown("PannelMain"));
    EXPECT_FALSE(Shown("PannelStart"));
    engine::Input::SetKey(engine::KeyCode::Escape, true);
    Step();
    engine::Input::SetKey(engine::KeyCode::Escape, false);
    Step();
    // One more frame lets the scene change finish before the active scene is read.
    Step();
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "AppScene");
}

}  // namespace
