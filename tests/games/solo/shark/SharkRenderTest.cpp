// What a person sees of the shark escape, drawn by the front end with the software renderer on the
// 1920 × 1080 landscape canvas: a level in play (the course's gates and shore, the boat, the shark
// close behind with the warning, the figures and the small map) and the level select.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/core/Screen.h"
#include "engine/image/Picture.h"
#include "engine/math/Rect.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/FrontEnd.h"
#include "engine/render/ScenePainter.h"
#include "engine/ui/UILabel.h"
#include "games/common/CommonGlobal.h"
#include "games/solo/shark/BSBoatControl.h"
#include "games/solo/shark/BSSharkControl.h"
#include "games/solo/shark/SharkScenes.h"
#include "tests/games/solo/shark/SharkTest.h"
#include "tests/support/RenderedFrameTest.h"

namespace {

using engine::Color32;
using engine::Vector3;
using gamekit::CommonGlobal;

class SharkRenderTest : public engine::testing::RenderedFrameTest<SharkTest> {};

TEST_F(SharkRenderTest, ALevelInPlayShowsTheCourseTheBoatTheSharkTheWarningAndTheFigures) {
    OpenLevel(2);
    CommonGlobal::keyControl = true;
    StepSeconds(2.6f);
    PressKey(engine::KeyCode::Alpha4);
    StepSeconds(4);
    // The shark close behind the boat.
    auto& shark = *Named("Shark")->GetComponent<shark::BSSharkControl>();
    const engine::Transform& boat = Named("Boat")->transform();
    shark.transform().SetPosition(boat.position() - boat.forward() * 7);
    shark.safeTime = 20;
    Step();
    Keep("level");
    ASSERT_EQ(Frame().width(), 1920);
    ASSERT_EQ(Frame().height(), 1080);

    // The warning's red band above the middle, with its text on it.
    EXPECT_TRUE(Shown("Warning"));
    const engine::Rect warning(460, 230, 1000, 120);
    EXPECT_GT(Count(warning, [](const Color32& p) { return p.r > 120 && p.r > p.g + 60 && p.r > p.b + 60; }),
              50000);
    EXPECT_GT(Count(warning, Bright), 1500);
    // The course's gates and the boat's and the shark's drawn pieces in the view.
    const engine::Rect view(0, 130, 1400, 800);
    EXPECT_GT(CountNear(view, engine::ScenePainter::kTriggerColor), 500);
    EXPECT_GT(CountNear(view, engine::Color(0.95f, 0.55f, 0.2f)), 200);   // the rower and the oars
    EXPECT_GT(CountNear(view, engine::Color(0.55f, 0.62f, 0.72f)), 200);  // the shark
    // The small map, framed, in the top-right corner.
    EXPECT_TRUE(Shown("SmallCamera"));
    EXPECT_GT(CountNear(Everything(), engine::FrameRenderer::kViewportFrameColor), 1500);
    // The figures in the head-up bar: white text on it.
    EXPECT_EQ(Named("HeadUp/Time/Value")->GetComponent<engine::UILabel>()->text().size(), 5u);
    EXPECT_GT(Count(engine::Rect(400, 0, 1500, 130), Bright), 1500);
}

TEST_F(SharkRenderTest, TheLevelSelectShowsItsThreeLevelsOpenAndClosed) {
    StoreLevel(1);
    OpenSelect();
    StepFrames(2);
    Keep("select");
    ASSERT_EQ(Frame().width(), 1920);
    // Three level buttons of their own colours across the middle, and the lock on the third.
    EXPECT_TRUE(Shown("Level3/Lock"));
    EXPECT_FALSE(Shown("Level2/Lock"));
    for (float x : {190.f, 730.f, 1270.f})
        EXPECT_GT(Count(engine::Rect(x, 330, 460, 340), Bright), 1000) << x;
}

}  // namespace
