// The whole road: from the hall the rowing machine's fourth mode opens the course choice, a course
// is picked in the carousel and rowed on the simulated machine to its result, and its statistics
// row is stored by the stand-in.

#include <gtest/gtest.h>

#include "app/state/AppGlobal.h"
#include "app/views/HallControl.h"
#include "device/KelvoGlobal.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/UIEventSystem.h"
#include "games/common/CommonGlobal.h"
#include "tests/training/course/CourseTest.h"
#include "training/course/BCGlobal.h"
#include "training/course/BCSelectClass.h"
#include "training/course/CourseScenes.h"

namespace {

using course::BCGlobal;
using course::BCStageControl;

TEST_F(CourseTest, FromTheHallACourseIsPickedRowedAndItsStatisticsStored) {
    ASSERT_NE(HallControl::Instance.get(), nullptr);
    AppGlobal::deviceType = AppGlobal::DeviceType::Rowing;
    HallControl::Instance->SetGameButton();
    ASSERT_TRUE(engine::UIEventSystem::Click(HallControl::Instance->gameButtons[3]->gameObject()));
    Step(kFrame);
    ASSERT_EQ(engine::SceneManager::activeSceneName(), course::CourseScenes::selectScene);
    StepSeconds(0.3f, kFrame);

    // The course after the chosen one sits below it; its button turns the carousel there.
    ASSERT_TRUE(Press("Carousel/Button3"));
    StepSeconds(0.3f, kFrame);
    ASSERT_EQ(Text("Carousel/Button2/Label"), "增强塑形");
    ASSERT_TRUE(Press("ConfirmButton"));
    Step(kFrame);
    ASSERT_EQ(engine::SceneManager::activeSceneName(), course::CourseScenes::classScene);
    EXPECT_EQ(AppGlobal::sportEvent, "划船课程 — 增强塑形");

    plugin->rowing().SetPullForce(35);
    plugin->rowing().SetStrokeRate(30);
    plugin->rowing().SetSensorState(2);
    plugin->rowing().SetHeartRate(150);
    StartRowing();
    // Three rows of ten minutes with their rests, the last rest skipped at its start.
    Row(3 * 600 + 2 * 30 + 1);
    ASSERT_EQ(BCStageControl::periodIndex, 5);
    ASSERT_TRUE(Press("Main/Relax/SkipButton"));
    Step(kFrame);
    Step(kFrame);
    ASSERT_TRUE(gamekit::CommonGlobal::over);
    ASSERT_TRUE(Shown("ResultPanel"));
    EXPECT_TRUE(BCGlobal::isFinishTotal);
    EXPECT_EQ(BCGlobal::distanceList.size(), 3u);
    EXPECT_EQ(BCGlobal::periodHeartCountList.size(), 3u);
    EXPECT_EQ(Text("ResultPanel/Data/Time/Value"), "30:00");
    EXPECT_EQ(Text("ResultPanel/Data/Heart/Value"), "达标");  // 150 above 148
    ASSERT_TRUE(Settle());

    const auto rows = StoredStatistics();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].sportevent, "划船课程 — 增强塑形");
    // The rowing time without the rests (each row ends in the frame after its last second).
    EXPECT_NEAR(std::stoi(rows[0].sportstime), 1800, 1);
    EXPECT_EQ(rows[0].devicetype, "Rowing");
    EXPECT_GT(std::stof(rows[0].distance), 0.5f);

    StepSeconds(3.5f, kFrame);
    ASSERT_TRUE(Press("ResultPanel/PageButton"));
    Step(kFrame);
    Step(kFrame);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "AppScene");
    EXPECT_TRUE(BCStageControl::isOver);
}

}  // namespace
