// What a person sees of the dragon-boat race, drawn by the front end on the 1920 × 1080 landscape
// canvas: the three lanes with their boats and name tags, the finish ahead, the figures and the
// rank panel during the race, and the result with the crews in order.

#include <gtest/gtest.h>

#include "engine/ui/UILabel.h"
#include "games/common/CommonGlobal.h"
#include "games/solo/dragonboat/BLZGlobal.h"
#include "games/solo/dragonboat/DragonBoatScenes.h"
#include "tests/games/solo/common/SoloRenderTest.h"

namespace {

using engine::Color32;

class DragonBoatRenderTest : public SoloRenderTest {};

TEST_F(DragonBoatRenderTest, TheRaceShowsTheLanesTheBoatsTheirTagsAndTheRankPanel) {
    ASSERT_TRUE(ConnectRowingMachine());
    StartScene(dragonboat::DragonBoatScenes::race);
    plugin->rowing().SetPullForce(50);
    plugin->rowing().SetStrokeRate(24);
    StepSeconds(8);
    Keep("race");
    ASSERT_EQ(Frame().width(), 1920);
    ASSERT_EQ(Frame().height(), 1080);
    const engine::Rect view(0, 130, 1920, 800);
    // The boats in their lane colours: the computer crews blue and green, the user's red.
    EXPECT_GT(CountNear(view, engine::Color(0.95f, 0.3f, 0.25f)), 300);
    EXPECT_GT(
        CountNear(view, engine::Color(0.3f, 0.6f, 1.f)) + CountNear(view, engine::Color(0.35f, 0.85f, 0.4f)),
        100);
    // The lane buoys and the node gates.
    EXPECT_GT(CountNear(view, engine::Color(1.f, 0.6f, 0.1f)), 100);
    // The rank panel on the left with three names, and the figures in the bar.
    EXPECT_TRUE(Shown("RankPanel"));
    EXPECT_GT(Count(engine::Rect(60, 200, 420, 330), Bright), 1500);
    EXPECT_GT(Count(engine::Rect(400, 0, 1500, 130), Bright), 1500);
}

TEST_F(DragonBoatRenderTest, TheResultListsTheCrewsBesideTheFigures) {
    ASSERT_TRUE(ConnectRowingMachine());
    StartScene(dragonboat::DragonBoatScenes::race);
    plugin->rowing().SetPullForce(50);
    plugin->rowing().SetStrokeRate(24);
    ASSERT_TRUE(engine::Loop::StepUntil([] { return Shown("CommonResultPanel"); }, 60 * 120));
    StepFrames(2);
    Keep("result");
    // The rows panel right of the kit's panel, with three names on it.
    EXPECT_GT(Count(engine::Rect(1470, 270, 420, 420), Bright), 2000);
}

}  // namespace
