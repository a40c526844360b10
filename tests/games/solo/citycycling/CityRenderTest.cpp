// What a person sees of the city sightseeing race, drawn by the front end with the software
// renderer on the 1920 × 1080 landscape canvas: a race under way (the road, the riders with their
// name tags, the figures, the progress bar, the live rows and a landmark's panel), its end table,
// and the city select with its selected button.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/image/Picture.h"
#include "engine/math/Rect.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/FrontEnd.h"
#include "games/solo/citycycling/CSGameGlobal.h"
#include "games/solo/citycycling/CityScenes.h"
#include "tests/games/solo/citycycling/CityTest.h"
#include "tests/support/RenderedFrameTest.h"

namespace {

class CityRenderTest : public engine::testing::RenderedFrameTest<CityTest> {};

TEST_F(CityRenderTest, ARaceUnderWayShowsTheRoadTheRidersTheFiguresAndALandmark) {
    OpenCity(0);
    HoldComputers(18);
    PressKey(engine::KeyCode::Alpha2);
    StepSeconds(3);
    Hud().ShowBuildingIntroduce("BJ", 1);
    StepSeconds(2);
    Keep("race");
    ASSERT_EQ(Frame().width(), 1920);
    ASSERT_EQ(Frame().height(), 1080);
    // The user's rider (orange) ahead of the camera, and the computer riders' colours.
    const engine::Rect view(0, 200, 1920, 880);
    EXPECT_GT(CountNear(view, engine::Color(0.95f, 0.55f, 0.15f)), 100);
    // The figures on the head-up bar, the landmark panel's text and the live rows.
    EXPECT_GT(Count(engine::Rect(300, 0, 1500, 130), Bright), 1500);
    EXPECT_GT(Count(engine::Rect(1250, 220, 640, 520), Bright), 3000);
    EXPECT_GT(Count(engine::Rect(20, 300, 480, 300), Bright), 800);
}

TEST_F(CityRenderTest, TheEndTableAndTheCitySelect) {
    OpenCity(2);
    HoldComputers(15);
    KelvoGlobal::playerSpeed = 6;
    Player().distance = 4999.9f;
    StepFrames(3);
    ASSERT_TRUE(citycycling::CSGameGlobal::gameOver);
    Keep("end");
    EXPECT_GT(Count(engine::Rect(410, 190, 1100, 700), Bright), 5000);

    StartScene(citycycling::CityScenes::select);
    StepSeconds(0.5f);
    Keep("select");
    for (float x : {290.f, 750.f, 1210.f})
        EXPECT_GT(Count(engine::Rect(x, 220, 420, 520), Bright), 1000) << x;
}

}  // namespace
