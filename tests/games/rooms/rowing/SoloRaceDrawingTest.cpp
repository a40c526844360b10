// What a person sees of the single-player race, drawn by the front end on the 1920 × 1080
// landscape canvas: the canal with its banks and the end line, both boats with their rowers, the
// head-up bar, the power gauge and the two ranking rows during the race, the spin's marks, and the
// result with its countdown.

#include <gtest/gtest.h>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "games/common/CommonGlobal.h"
#include "games/rooms/rowing/BJSSTSoloScenes.h"
#include "tests/games/solo/common/SoloRenderTest.h"

namespace {

using engine::Color;
using engine::Rect;
using rowingrooms::BJSSTSoloScenes;

class SoloRaceDrawingTest : public SoloRenderTest {
protected:
    // Anything brighter than the dark water and the dimmed backdrop.
    static bool Lit(const engine::Color32& p) { return p.r + p.g + p.b > 150; }
    // A light text on a dark panel.
    static bool Text(const engine::Color32& p) { return p.r > 140 && p.g > 140 && p.b > 140; }

    void StartRowing() {
        ASSERT_TRUE(ConnectRowingMachine());
        StartScene(BJSSTSoloScenes::kSoloRace);
        plugin->rowing().SetPullForce(45);
        plugin->rowing().SetStrokeRate(24);
    }
};

TEST_F(SoloRaceDrawingTest, TheRaceShowsTheCanalTheBoatsTheGaugeAndTheRanking) {
    StartRowing();
    StepSeconds(6);
    Keep("solo-race");
    ASSERT_EQ(Frame().width(), 1920);
    ASSERT_EQ(Frame().height(), 1080);
    const Rect view(0, 130, 1920, 750);
    // The user's blue boat in front of the camera, the computer's red one, the banks.
    EXPECT_GT(CountNear(view, Color(0.3f, 0.6f, 1.f)), 150);
    EXPECT_GT(CountNear(view, Color(0.95f, 0.35f, 0.25f)), 30);
    EXPECT_GT(Count(view, Bright), 2000);
    // The two ranking rows, the figures of the bar and the gauge's fill at 45 of 100.
    EXPECT_GT(Count(Rect(30, 180, 420, 260), Text), 800);
    EXPECT_GT(Count(Rect(400, 0, 1520, 130), Bright), 1500);
    EXPECT_GT(Count(Rect(749, 915, 390, 30), Lit), 390 * 30 / 3);
    EXPECT_LT(Count(Rect(749, 915, 390, 30), Lit), 390 * 30 * 2 / 3);
}

TEST_F(SoloRaceDrawingTest, TheResultShowsThePlaceThenTheFiguresAndTheCountdown) {
    StartRowing();
    StepSeconds(3);
    gamekit::CommonGlobal::start = false;
    gamekit::CommonGlobal::over = true;
    StepSeconds(1);
    Keep("solo-result-place");
    EXPECT_GT(Count(Rect(660, 300, 600, 400), Lit), 50000);
    StepSeconds(4);
    Keep("solo-result-figures");
    // The five lines and the countdown's yellow number.
    EXPECT_GT(Count(Rect(460, 300, 1000, 500), Bright), 8000);
    EXPECT_GT(CountNear(Rect(460, 780, 1000, 100), Color(1.f, 0.933f, 0.f)), 100);
}

}  // namespace
