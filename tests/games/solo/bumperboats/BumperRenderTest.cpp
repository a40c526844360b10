// What a person sees of the bumper-boat match, drawn by the front end on the 1920 × 1080 landscape
// canvas: the pool from above with its four boats in their colours and name tags, the clock, the
// scores and the last seconds' count, a floating score label over the user's boat, and the result.

#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "games/solo/bumperboats/BumperBoatScenes.h"
#include "games/solo/bumperboats/PPCGameControl.h"
#include "games/solo/bumperboats/PPCGlobal.h"
#include "tests/games/solo/common/SoloRenderTest.h"

namespace {

using bumperboats::PPCGameControl;
using bumperboats::PPCGlobal;

class BumperRenderTest : public SoloRenderTest {
protected:
    static void StartMatch() {
        StartScene(bumperboats::BumperBoatScenes::match);
        ASSERT_TRUE(Click("ExplainView/StartButton"));
        ASSERT_TRUE(engine::Loop::StepUntil([] { return PPCGlobal::gameStart; }, 600));
    }
    static PPCGameControl& Game() { return *PPCGameControl::Instance.get(); }
};

TEST_F(BumperRenderTest, TheRulesViewIsReadable) {
    StartScene(bumperboats::BumperBoatScenes::match);
    StepFrames(2);
    Keep("rules");
    EXPECT_GT(Count(engine::Rect(310, 160, 1300, 760), Bright), 10000);
}

TEST_F(BumperRenderTest, TheMatchShowsThePoolTheBoatsTheScoresAndTheLastSeconds) {
    StartMatch();
    StepSeconds(2);
    Game().AddScore(0, 10);
    Game().gameTime = 116.5f;
    StepFrames(2);
    Keep("match");
    const engine::Rect view(0, 130, 1920, 950);
    const engine::Color colours[] = {
        {0.95f, 0.55f, 0.2f}, {0.3f, 0.6f, 1.f}, {0.35f, 0.85f, 0.4f}, {0.85f, 0.35f, 0.85f}};
    for (const engine::Color& colour : colours) EXPECT_GT(CountNear(view, colour), 150);
    EXPECT_GT(CountNear(view, engine::Color(0.85f, 0.85f, 0.9f)), 50);  // the pool's walls
    // The score board, the clock and the count of the last seconds.
    EXPECT_GT(Count(engine::Rect(10, 110, 380, 360), Bright), 2000);
    EXPECT_GT(Count(engine::Rect(700, 0, 500, 130), Bright), 800);
    EXPECT_TRUE(Shown("GameView/OverCountdown"));
    EXPECT_GT(Count(engine::Rect(840, 270, 240, 240), Bright), 1500);
    // The floating "+10" over the user's boat.
    const engine::Vector3 boat =
        engine::Camera::main()->WorldToScreenPoint(Named("Players/Player0")->transform().position());
    const float x = boat.x;
    const float y = static_cast<float>(Frame().height()) - boat.y - 110;
    EXPECT_GT(Count(engine::Rect(x - 80, y - 55, 160, 110), Bright), 200);
}

TEST_F(BumperRenderTest, TheResultShowsTheFourRows) {
    StartMatch();
    Game().AddScore(3, 100);
    Game().gameTime = 119.99f;
    StepSeconds(1.2f);
    Keep("result");
    EXPECT_TRUE(Shown("ResultView"));
    for (int row = 0; row < 4; ++row)
        EXPECT_GT(Count(engine::Rect(460, 260 + 120.f * static_cast<float>(row), 1000, 100), Bright), 800)
            << row;
}

}  // namespace
