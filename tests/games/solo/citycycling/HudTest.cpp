// The display of a city scene: the live rows' backgrounds, the end table's times, the heart's
// blink on the race clock, and the landmark panel with its typing and its 60 s timer.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/NumberFormat.h"
#include "engine/ui/TypewriterEffect.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "games/solo/citycycling/CSGameGlobal.h"
#include "games/solo/citycycling/CSHeartrateSprite.h"
#include "tests/games/solo/citycycling/CityTest.h"

namespace {

using citycycling::CSGameGlobal;
using citycycling::CSGameUIControl;

// Ends in a slash, so callers append the path below the screen root. Where the next piece is a
// literal, kScreen is wrapped in std::string first, because two const char* cannot be added.
constexpr const char* kScreen = "UI Root/Screen/";

// The helpers find objects by their scene path and read what the widgets hold, so a test that
// writes a rider's or the race's values has to Step before it reads the display.
class HudTest : public CityTest {
protected:
    static std::string Label(const std::string& path) {
        return Named(kScreen + path)->GetComponent<engine::UILabel>()->text();
    }
    // Read from the top row down: four rows, for the user and the three computer riders.
    static std::vector<std::string> RowBackgrounds() {
        std::vector<std::string> sprites;
        for (int row = 0; row < 4; ++row)
            sprites.push_back(
                Named(std::string(kScreen) + "RankContent/Row" + std::to_string(row) + "/BgSprite")
                    ->GetComponent<engine::UISprite>()
                    ->spriteName());
        return sprites;
    }
    static bool PanelShown() { return Shown(std::string(kScreen) + "IntroducePanel"); }
};

// The user's rank picks the row with background 3; other rows go by their index, even on 2 and odd
// on 1. With rank 1 that gives 3, 1, 2, 1; with rank 2 row 0 falls back to 2 and row 1 takes the
// 3.
TEST_F(HudTest, TheUsersRowIsOnBackgroundThreeAndTheOthersAlternate) {
    EXPECT_EQ((std::vector<std::string>{
                  CSGameUIControl::RowBackground(0, 1), CSGameUIControl::RowBackground(1, 1),
                  CSGameUIControl::RowBackground(2, 1), CSGameUIControl::RowBackground(3, 1)}),
              (std::vector<std::string>{"3", "1", "2", "1"}));
    OpenCity(0);
    HoldComputers(0);
    Step();
    EXPECT_EQ(RowBackgrounds(), (std::vector<std::string>{"3", "1", "2", "1"}));
    // The label's text carries the user name with its opening bracket written as "[[]", so the
    // "[b]" in the name does not reach the label as it stands.
    EXPECT_EQ(Label("RankContent/Row0/NameLabel"), "骑手[[]b]小王");
    // The computer riders are held at 0 km/h, so this one is still at exactly 50 m after the step
    // and pushes the user down to rank 2.
    Computer(2).distance = 50;
    Step();
    EXPECT_EQ(Control().playerRank, 2);
    EXPECT_EQ(RowBackgrounds(), (std::vector<std::string>{"2", "3", "2", "1"}));
    EXPECT_EQ(Label("RankContent/Row0/NameLabel"), Computer(2).playername);
    EXPECT_EQ(Label("RankContent/Row0/DistanceLabel"), "50");
    EXPECT_EQ(Label("HeadUp/Rank/Value"), "2");
}

// Times lose their fraction and minutes run past 60: 3725.8 s is 62 * 60 + 5, shown as 62:05.
// Distances are rounded to whole metres instead: 1234.4 gives 1234 and 99.6 gives 100.
TEST_F(HudTest, TheEndTableShowsEveryRidersDistanceAndTime) {
    OpenCity(0);
    HoldComputers(0);
    Computer(1).distance = 5000;
    Computer(1).sportstime = 3725.8f;
    // Marked as arrived, so its time stays at 3725.8 s. At equal distance the shorter time ranks
    // first, which puts it above the user, who arrives at about 3800 s.
    Computer(1).isTerminal = true;
    Computer(2).distance = 1234.4f;
    Computer(3).distance = 99.6f;
    Player().distance = 4999.99f;
    Control().gameTime = 3800;
    // At 60 km/h a frame covers about 0.28 m, enough to carry the user from 4999.99 m over the
    // line in the single step below and end the race.
    KelvoGlobal::playerSpeed = 6;
    Step();
    ASSERT_TRUE(CSGameGlobal::gameOver);
    EXPECT_TRUE(Shown(std::string(kScreen) + "EndView"));
    EXPECT_EQ(Label("EndView/EndRank/Row0/TimeLabel"), "62:05");
    EXPECT_EQ(Label("EndView/EndRank/Row0/DistanceLabel"), "5000");
    EXPECT_EQ(Label("EndView/EndRank/Row1/NameLabel"), "骑手[[]b]小王");
    EXPECT_EQ(Label("EndView/EndRank/Row1/TimeLabel"), "63:20");
    EXPECT_EQ(Label("EndView/EndRank/Row2/DistanceLabel"), "1234");
    EXPECT_EQ(Label("EndView/EndRank/Row3/DistanceLabel"), "100");
    EXPECT_EQ(Label("HeadUp/Distance/Value"), "5000");
}

// The expected intervals fit 2 - bpm / 100 seconds with a floor of 0.5 s: 75 gives 1.25, 30 gives
// 1.7, 150 gives just 0.5, and 200 would give 0 but is held at 0.5.
TEST_F(HudTest, TheHeartBlinksFasterAsTheHeartRateRisesAndOnlyOnTheRaceClock) {
    ASSERT_TRUE(ConnectBicycle());
    OpenCity(0);
    HoldComputers(0);
    const auto& heart = *Named(std::string(kScreen) + "HeadUp/HeartRate/Value/Heart")
                             ->GetComponent<citycycling::CSHeartrateSprite>();
    auto alpha = [&heart] { return heart.hrSprite->alpha(); };
    // Without a heart rate it is shown solid.
    StepSeconds(3);
    EXPECT_EQ(alpha(), 1);
    EXPECT_TRUE(heart.isShow);

    struct Case {
        int bpm;
        float interval;
    };
    for (const Case& c : std::vector<Case>{{75, 1.25f}, {150, 0.5f}, {200, 0.5f}, {30, 1.7f}}) {
        SCOPED_TRACE(c.bpm);
        plugin->bicycle().SetHeartRate(c.bpm);
        // To the next toggle, then one interval less a frame and one more.
        ASSERT_TRUE(engine::Loop::StepUntil(
            [&] { return heart.hr == c.bpm && heart.lastTime == heart.curTime; }, 600));
        const bool shown = heart.isShow;
        EXPECT_NEAR(heart.interval, c.interval, 1e-4f);
        // Two frames short of the interval, then three more to end one frame past it. For 1.25 s,
        // which is 75 frames, the heart is checked at about frame 73 and frame 76.
        StepSeconds(c.interval - 2 / 60.f);
        EXPECT_EQ(heart.isShow, shown);
        StepFrames(3);
        EXPECT_NE(heart.isShow, shown);
        EXPECT_EQ(alpha(), heart.isShow ? 1.f : 0.f);
    }
    // Once the race is over the clock and the heart stand still.
    CSGameGlobal::gameStart = false;
    const bool shown = heart.isShow;
    // The last case left an interval of 1.7 s and a toggle just behind, so a blink still running
    // would toggle exactly once in 3 s and show up. A wait with two toggles would hide it.
    StepSeconds(3);
    EXPECT_EQ(heart.isShow, shown);
}

// Rejected calls must leave the panel closed and the title empty. Accepted ones set the title
// whole, while the description grows in the label under the typewriter effect.
TEST_F(HudTest, ALandmarkOpensThePanelAndTypesItsDescription) {
    OpenCity(0);
    CSGameUIControl& hud = Hud();
    EXPECT_FALSE(PanelShown());
    // An unknown city or index changes nothing.
    hud.ShowBuildingIntroduce("XX", 0);
    hud.ShowBuildingIntroduce("BJ", 4);
    hud.ShowBuildingIntroduce("QD", -1);
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(Label("IntroducePanel/TitleLabel"), "");

    hud.ShowBuildingIntroduce("BJ", 0);
    EXPECT_TRUE(PanelShown());
    StepSeconds(1);
    EXPECT_EQ(Label("IntroducePanel/TitleLabel"), CSGameGlobal::buildingTitlesBJ[0]);
    const std::string partial = Label("IntroducePanel/ContentLabel");
    EXPECT_FALSE(partial.empty());
    // One second is enough to type something but not everything, so the label is caught halfway
    // with the effect still active.
    EXPECT_LT(partial.size(), CSGameGlobal::buildingContentsBJ[0].size());
    EXPECT_TRUE(hud.contentTE->isActive());

    // A second landmark while the first types: the first is finished, the second typed from its start.
    hud.ShowBuildingIntroduce("BJ", 2);
    Step();
    EXPECT_EQ(Label("IntroducePanel/TitleLabel"), CSGameGlobal::buildingTitlesBJ[2]);
    const std::string second = Label("IntroducePanel/ContentLabel");
    // Sizes are in bytes, and a Chinese character takes three in UTF-8, so fewer than 8 bytes
    // means two such characters at most: the typing has just begun.
    EXPECT_LT(second.size(), 8u);
    // Searching backwards from position 0 can match at the start alone, so this tests that the
    // label is a prefix of the second description and holds nothing of the first.
    EXPECT_EQ(CSGameGlobal::buildingContentsBJ[2].rfind(second, 0), 0u);
    StepSeconds(30);
    EXPECT_EQ(Label("IntroducePanel/ContentLabel"), CSGameGlobal::buildingContentsBJ[2]);
}

// Each landmark starts the 60 s afresh. The waits stop half a second past the limit, leaving room
// for frame rounding.
TEST_F(HudTest, ThePanelClosesSixtySecondsAfterTheLatestLandmark) {
    OpenCity(2);
    CSGameUIControl& hud = Hud();
    hud.ShowBuildingIntroduce("SC", 0);
    StepSeconds(30);
    hud.ShowBuildingIntroduce("SC", 3);
    StepSeconds(45);
    EXPECT_TRUE(PanelShown());  // 75 s after the first, 45 s after the latest
    // Now 60.5 s after the latest landmark.
    StepSeconds(15.5f);
    EXPECT_FALSE(PanelShown());

    // Hidden sooner, its timer goes: shown again, it stays its full 60 s from then.
    hud.ShowBuildingIntroduce("SC", 1);
    StepSeconds(10);
    hud.introduceObj->SetActive(false);
    StepSeconds(10);
    hud.introduceObj->SetActive(true);
    // A timer surviving from the opening would have ended 40 s after the panel came back, since 20
    // s had already gone by, and the panel would be closed here.
    StepSeconds(50);
    EXPECT_TRUE(PanelShown());
    StepSeconds(10.5f);
    EXPECT_FALSE(PanelShown());
}

// Key 2 sets 20 km/h, so 65 s of riding makes about 361 m, and the progress bar, a fraction of the
// 5000 m course, stands near 0.07.
TEST_F(HudTest, TheFiguresFollowTheRaceAndStandBeforeItsStart) {
    OpenCity(1);
    HoldComputers(0);
    PressKey(engine::KeyCode::Alpha2);
    StepSeconds(65);
    EXPECT_EQ(Label("HeadUp/Speed/Value"), "20.0");
    EXPECT_EQ(Label("HeadUp/Time/Value"), "01:05");
    EXPECT_EQ(Label("HeadUp/Distance/Value"), engine::text::Fixed(Player().distance, 0));
    EXPECT_NEAR(
        Named(std::string(kScreen) + "DistanceProgress")->GetComponent<engine::UIProgressBar>()->value(),
        Player().distance / 5000, 1e-4f);
    // Clearing the flag stops the race clock while frames go on, so the time label must hold its
    // text through the next 3 s.
    CSGameGlobal::gameStart = false;
    const std::string time = Label("HeadUp/Time/Value");
    StepSeconds(3);
    EXPECT_EQ(Label("HeadUp/Time/Value"), time);
}

}  // namespace
