// What a person sees of the city row, drawn by the front end on the 1920 × 1080 landscape canvas:
// the canal between the houses, the boat with its oars and splashes, the figures, and a milestone.

#include <gtest/gtest.h>

#include "device/KelvoGlobal.h"
#include "games/solo/cityrow/CityRowScenes.h"
#include "tests/games/solo/common/SoloRenderTest.h"

namespace {

class CityRowRenderTest : public SoloRenderTest {};

TEST_F(CityRowRenderTest, TheRowShowsTheCanalTheBoatItsSplashesAndAMilestone) {
    ASSERT_TRUE(ConnectRowingMachine());
    StartScene(cityrow::CityRowScenes::row);
    plugin->rowing().SetPullForce(50);
    plugin->rowing().SetStrokeRate(24);
    StepSeconds(10);
    ASSERT_TRUE(engine::Loop::StepUntil(
        [] { return Named("Boat")->transform().Find(cityrow::CityRowScenes::splash) != nullptr; }, 300));
    KelvoGlobal::playerStatistics.Distance = 201;
    Step();
    Keep("row");
    ASSERT_EQ(Frame().width(), 1920);
    const engine::Rect view(0, 130, 1920, 800);
    EXPECT_GT(CountNear(view, engine::Color(0.95f, 0.55f, 0.2f)), 300);  // the boat and its rower
    EXPECT_GT(CountNear(view, engine::Color(0.85f, 0.95f, 1.f)), 30);    // a splash
    EXPECT_GT(CountNear(view, engine::Color(0.6f, 0.6f, 0.62f)), 1000);  // the quays
    // The milestone's golden text above the middle.
    EXPECT_TRUE(Shown("Milestone"));
    EXPECT_GT(Count(engine::Rect(360, 240, 1200, 160),
                    [](const engine::Color32& p) { return p.r > 200 && p.g > 160 && p.b < 120; }),
              1500);
}

}  // namespace
