// The single-player race against the computer boat, with the simulated rowing machine, a seeded
// random source and the engine stepped at 60 frames a second: the opening, the figures and the
// power gauge, the speed effect, the live ranking, the end at the second crossing of the end line,
// the result with its upload and countdown, and the pause.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/state/AppGlobal.h"
#include "device/KelvoGlobal.h"
#include "engine/anim/Material.h"
#include "engine/anim/Renderer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/UILabel.h"
#include "games/rooms/rowing/BJSSTSoloScenes.h"
#include "tests/games/rooms/rowing/SoloRaceFixture.h"
#include "tests/support/http/TestHttpServer.h"

namespace rowingrooms::testing {
namespace {

using gamekit::CommonGlobal;

// Adds ways to read labels and to move boats over the end line. Tests often write the shared
// static figures directly and then call a part's update method themselves, so that no frame can
// overwrite the figures in between.
class SoloRaceStageTest : public SoloRaceTest {
protected:
    [[nodiscard]] static std::string Text(const Ref<engine::UILabel>& label) { return label->text(); }
    // Puts a boat on the end line, then back off it.
    static void Cross(BJSSTBoat& boat) {
        // Only z changes along the lane: x is kept and y goes back to 0, so the same steps serve a
        // boat in either lane. Three frames at z = 10 let the line notice the boat; three more at
        // z = 4 take it clear, its hit zone reaching no further than 6.5 while the line begins at
        // 9.5. Without the second move the next call would not be a new entry.
        const Vector3 from = boat.transform().position();
        boat.transform().SetPosition(Vector3(from.x, 0, kEndLineZ));
        StepFrames(3);
        boat.transform().SetPosition(Vector3(from.x, 0, kEndLineZ - 6));
        StepFrames(3);
    }
    // The race to its end: the user's boat crosses the end line twice.
    static void CrossTwice(Race& race) {
        // Works because Cross leaves the boat off the line, so that the second call enters it
        // anew.
        Cross(*race.player);
        Cross(*race.player);
    }
};

// Looks at the opening at about 0.6, 1.6 and 2.6 seconds: the ready sign, then the go sign with
// the race still held, then the running race. These moments lie well inside their phases, so a
// frame more or less does not matter.
TEST_F(SoloRaceStageTest, TheOpeningShowsReadyThenGoAndStartsTheRaceWithTheMusicAndTheRanking) {
    ASSERT_TRUE(ConnectRowingMachine());
    Race& race = StartRace();
    EXPECT_EQ(AppGlobal::sportEvent, "竞速赛艇");
    EXPECT_EQ(Text(race.stage->labelTime), "00:00");
    EXPECT_EQ(Text(race.stage->labelDistance), "0");
    StepSeconds(0.6f);
    EXPECT_TRUE(Active(race.stage->readyGoBg));
    EXPECT_TRUE(Active(race.stage->ready));
    plugin->rowing().Stroke();  // counted by the machine, reset at "go"
    StepSeconds(1.f);
    EXPECT_FALSE(Active(race.stage->ready));
    EXPECT_TRUE(Active(race.stage->go));
    // The go sign alone does not start the race; the start flag and the music wait until the sign
    // has gone.
    EXPECT_FALSE(CommonGlobal::start);
    EXPECT_FALSE(Active(race.stage->bgm));
    StepSeconds(1.f);
    EXPECT_TRUE(CommonGlobal::start);
    EXPECT_FALSE(Active(race.stage->go));
    EXPECT_FALSE(Active(race.stage->readyGoBg));
    EXPECT_TRUE(Active(race.stage->bgm));
    EXPECT_TRUE(Active(race.stage->rank));
    EXPECT_EQ(KelvoGlobal::rowingcount, 0);
    EXPECT_TRUE(race.stage->bgm->GetComponent<engine::AudioSource>()->isPlaying());
}

// Strokes add their force to the gauge until it passes a hundred, when it shows full for one frame
// and empties. The total in BJSSTGlobal::power runs on regardless.
TEST_F(SoloRaceStageTest, TheGaugeFillsWithEachStrokesPullForceAndStartsAgainPastAHundred) {
    ASSERT_TRUE(ConnectRowingMachine());
    Race& race = StartRace();
    PastOpening();
    struct Case {
        int force;
        std::string shown;
        float fill;
        float markerX;
        bool markerShown;
    };
    const float posX = race.stage->posX;
    // The sums are 40, then 40 + 45 = 85, then 85 + 30 = 115, which is shown as 100 with a full
    // sprite. The marker stands at posX + 156 and posX + 331.5 for the first two, and is hidden
    // back at posX for the third.
    const std::vector<Case> cases = {
        {40, "40", 0.4f, posX + 0.4f * 390, true},
        {45, "85", 0.85f, posX + 0.85f * 390, true},
        {30, "100", 1.f, posX, false},
    };
    for (const Case& c : cases) {
        plugin->rowing().SetPullForce(c.force);
        plugin->rowing().Stroke();
        // A stroke takes some frames to arrive, so the test waits for its force to show. The three
        // forces differ, so the text left by the previous case cannot end the wait early.
        ASSERT_TRUE(engine::Loop::StepUntil(
            [&] { return Text(race.stage->labelForce) == std::to_string(c.force); }, 60));
        EXPECT_EQ(Text(race.stage->labelPower), c.shown) << c.force;
        EXPECT_FLOAT_EQ(race.stage->spritePower->fillAmount(), c.fill) << c.force;
        EXPECT_FLOAT_EQ(race.stage->txPower->localPosition().x, c.markerX) << c.force;
        EXPECT_FLOAT_EQ(race.stage->txPower->localPosition().y, -390) << c.force;
        EXPECT_EQ(race.stage->txPower->gameObject().activeSelf(), c.markerShown) << c.force;
    }
    // One frame later the gauge is back at zero, while the race's total keeps all of 40 + 45 + 30
    // = 115.
    Step();
    EXPECT_EQ(Text(race.stage->labelPower), "0");
    EXPECT_FLOAT_EQ(race.stage->spritePower->fillAmount(), 0);
    EXPECT_FLOAT_EQ(BJSSTGlobal::power, 115);

    // However high the pull force, no new stroke adds nothing.
    KelvoGlobal::pullforce = 500;
    // Called directly, with a new force but no new stroke: gauge and total have to stay as they
    // are.
    race.stage->SetData();
    EXPECT_FLOAT_EQ(BJSSTGlobal::power, 115);
    EXPECT_EQ(Text(race.stage->labelPower), "0");
}

// The label divides by a thousand and rounds to two places, so 346 shows as 0.35, while
// distance[0] keeps the unrounded metres used for the ranking.
TEST_F(SoloRaceStageTest, TheDistanceShowsInKilometresAndIsTheUsersRaceDistance) {
    ASSERT_TRUE(ConnectRowingMachine());
    Race& race = StartRace();
    PastOpening();
    KelvoGlobal::playerStatistics.Distance = 346.f;
    race.stage->SetData();
    EXPECT_EQ(Text(race.stage->labelDistance), "0.35");
    EXPECT_FLOAT_EQ(BJSSTGlobal::distance[0], 346.f);
}

TEST_F(SoloRaceStageTest, TheFlowTilesByTheMachinesSpeedEasedOverASecond) {
    struct Case {
        float speed;
        float tiling;
    };
    // The tiling stops growing at speed 7, and zero or a negative speed gives none. It is not
    // proportional in between: half of 7 gives 0.95 and not 0.6.
    for (const Case& c : std::vector<Case>{{7, 1.2f}, {9, 1.2f}, {3.5f, 0.95f}, {0, 0}, {-1, 0}})
        EXPECT_NEAR(BJSSTPowerTX::SetLiuGuang(c.speed), c.tiling, 1e-6f) << c.speed;

    Race& race = StartRace();
    PastOpening();
    KelvoGlobal::playerDeviceSpeed = 7;
    // The race has already run some frames, so an easing may be under way. Clearing all four
    // values makes the next call start a fresh one from zero.
    race.powerTX->tiling_X = race.powerTX->lastTiling_X = 0;
    race.powerTX->isChangeXValue = false;
    race.powerTX->timeXValue = 0;
    // The first call only picks the target; the calls after it do the easing. No frame is stepped
    // from here on, so the test alone decides how often SetX runs.
    race.powerTX->SetX();  // samples the target
    EXPECT_FLOAT_EQ(race.powerTX->targetTiling_X, 1.2f);
    // Halfway through the easing, halfway there (the linear curve).
    for (int frame = 0; frame < 30; ++frame) race.powerTX->SetX();
    EXPECT_NEAR(race.powerTX->tiling_X, 0.6f, 0.03f);
    const auto& material = race.powerTX->pre->GetComponent<engine::Renderer>()->material();
    EXPECT_FLOAT_EQ(material.mainTextureScale.x, race.powerTX->tiling_X);
    EXPECT_FLOAT_EQ(material.mainTextureScale.y, 1);
    // With the 30 calls before, this makes 61, one more than a second needs, so that rounding in
    // the sum of frame times cannot leave the easing just short of its end.
    for (int frame = 0; frame < 31; ++frame) race.powerTX->SetX();
    EXPECT_FLOAT_EQ(race.powerTX->tiling_X, 1.2f);
    EXPECT_FALSE(race.powerTX->isChangeXValue);
    EXPECT_FLOAT_EQ(race.powerTX->pre2->GetComponent<engine::Renderer>()->material().mainTextureScale.x,
                    1.2f);
}

// Goes through a tie at zero, the computer ahead, a tie further on and the user just ahead, so
// that the rows have to swap in both directions.
TEST_F(SoloRaceStageTest, TheRankingPutsTheLeaderFirstAndEqualDistancesCountForTheUser) {
    AppGlobal::username = "划船者";
    Race& race = StartRace();
    PastOpening();
    struct Case {
        float user;
        float computer;
        bool userFirst;
    };
    for (const Case& c : std::vector<Case>{{0, 0, true}, {10, 20, false}, {30, 30, true}, {31, 30, true}}) {
        CommonGlobal::pause = true;  // the distances stay as set
        BJSSTGlobal::distance = {c.user, c.computer};
        Step();
        // The other boat is expected in row 1 - userRow. For 10 against 20 the user is in row 1
        // and the computer's name in row 0.
        const std::size_t userRow = c.userFirst ? 0 : 1;
        EXPECT_EQ(race.rank->username[userRow]->text(), "划船者") << c.user << " " << c.computer;
        EXPECT_EQ(race.rank->username[1 - userRow]->text(), BJSSTPlayerAIControl::username);
    }
    // Makes sure that the comparison above was made with a real name and not with two empty texts.
    EXPECT_FALSE(BJSSTPlayerAIControl::username.empty());
}

// Counts requests at a local server, which answers 404: what matters is that the picture was asked
// for, not that one arrives.
TEST_F(SoloRaceStageTest, TheUsersPictureIsAskedForAtTheFirstUpdateAndAtEachChangeOfLeader) {
    engine::testing::TestHttpServer pictures;
    pictures.Answer("/head.png", engine::testing::ScriptedReply(404, ""));
    AppGlobal::headurl = "http://127.0.0.1:" + std::to_string(pictures.port()) + "/head.png";
    auto asked = [&pictures] { return pictures.requests().size(); };
    StartRace();
    PastOpening();
    // The computer's boat has rowed a little in the first racing frame: it leads at the first update.
    ASSERT_TRUE(engine::Loop::StepUntil([&] { return asked() == 1; }, 600));
    CommonGlobal::pause = true;  // the distances stay as set
    struct Case {
        float user;
        float computer;
        std::size_t asked;
    };
    // Starting with the computer ahead and one request made, 0:5 changes nothing. At 9:8 the user
    // takes the lead, the second request; 10:8 and the tie at 10:10 leave the user in front. At
    // 10:11 the lead changes again, the third, and at 12:11 once more, the fourth.
    for (const Case& c :
         std::vector<Case>{{0, 5, 1}, {9, 8, 2}, {10, 8, 2}, {10, 10, 2}, {10, 11, 3}, {12, 11, 4}}) {
        BJSSTGlobal::distance = {c.user, c.computer};
        Step();
        EXPECT_TRUE(engine::Loop::StepUntil([&] { return asked() >= c.asked; }, 600))
            << c.user << " " << c.computer;
        // The wait above ends as soon as enough requests are in; these extra frames give a surplus
        // one time to show up before the exact count is checked.
        StepFrames(10);
        EXPECT_EQ(asked(), c.asked) << c.user << " " << c.computer;
    }
}

TEST_F(SoloRaceStageTest, TheRaceEndsAtTheSecondCrossingOfTheUsersBoatOnly) {
    Race& race = StartRace();
    PastOpening();
    // The computer's boat crossing changes nothing.
    Cross(*race.computer);
    // Two crossings would be enough to end the race if the computer's boat counted, so the zero
    // counts below show that it does not.
    Cross(*race.computer);
    EXPECT_EQ(race.computer->lines, 0);
    EXPECT_EQ(race.player->lines, 0);
    EXPECT_TRUE(CommonGlobal::start);

    // The first crossing is only counted and the race goes on; it is the second that stops the
    // boat, the music and the race.
    Cross(*race.player);
    EXPECT_EQ(race.player->lines, 1);
    EXPECT_TRUE(CommonGlobal::start);
    Cross(*race.player);
    EXPECT_EQ(race.player->lines, 2);
    EXPECT_FALSE(CommonGlobal::start);
    EXPECT_TRUE(CommonGlobal::over);
    EXPECT_TRUE(BJSSTStageControl::isOver);
    EXPECT_TRUE(Active(race.stage->result));
    EXPECT_FALSE(Active(race.stage->bgm));
    EXPECT_FALSE(Active(race.stage->buttonBack));
    EXPECT_EQ(race.player->moveSpeed, 0);
}

TEST_F(SoloRaceStageTest, TheResultShowsAWinOrALossWithTheWorkoutsFigures) {
    struct Case {
        float user;
        float computer;
        const char* sprite;
        const char* place;
        bool trophy;
    };
    // Equal distances count as a win with the trophy, in line with the ranking. Each turn builds a
    // fresh race, so nothing that the first result showed can help the second.
    for (const Case& c : std::vector<Case>{{200, 200, "jie3", "1", true}, {150, 200, "jie3-1", "2", false}}) {
        Race& race = StartRace();
        PastOpening();
        CommonGlobal::pause = true;
        BJSSTGlobal::distance = {c.user, c.computer};
        KelvoGlobal::playerStatistics.Distance = 1234.f;
        KelvoGlobal::playerStatistics.Second = 125.f;
        KelvoGlobal::rowingcount = 50;
        KelvoGlobal::calorie = 17;
        BJSSTGlobal::power = 2345.6f;
        // Fills the panel from the figures set above: 125 seconds become 02:05, 1234 metres 1.23,
        // and the power of 2345.6 is rounded to 2346. The stroke rate is 50 strokes * 60 / 125
        // seconds = 24.
        race.result->SetUIData();
        EXPECT_EQ(race.result->spriteRank->spriteName(), c.sprite);
        EXPECT_EQ(race.result->spriteRank2->spriteName(), c.place);
        EXPECT_EQ(Active(race.result->jiangBei), c.trophy);
        EXPECT_EQ(Active(race.result->jiangPai), !c.trophy);
        EXPECT_EQ(race.result->labelTime->text(), "02:05");
        EXPECT_EQ(race.result->labelDistance->text(), "里程 1.23KM");
        EXPECT_EQ(race.result->labelCalories->text(), "卡路里 17KCAL");
        EXPECT_EQ(race.result->labelSPM->text(), "桨频 24SPM");
        EXPECT_EQ(race.result->labelPower->text(), "总功率 2346N");
        // The flag is static and outlives the scene, so it is cleared before the next turn.
        CommonGlobal::pause = false;
    }
    // No elapsed time gives "0" instead of a division by zero. Otherwise the rate is not rounded
    // to a whole number: 10 * 60 / 7 = 85.71429.
    EXPECT_EQ(BJSSTResultControl::StrokeRate(50, 0), "0");
    EXPECT_EQ(BJSSTResultControl::StrokeRate(10, 7), "85.71429");
}

TEST_F(SoloRaceStageTest, TheResultUploadsOnceAndCountsDownToTheSelectScene) {
    ASSERT_TRUE(ConnectRowingMachine());
    Race& race = StartRace();
    PastOpening();
    plugin->rowing().SetPullForce(80);
    plugin->rowing().SetStrokeRate(30);
    // Some distance has to be rowed first, because a race without any is not uploaded. The stroke
    // rate then drops to zero before the boat is moved over the line by hand.
    ASSERT_TRUE(engine::Loop::StepUntil([] { return KelvoGlobal::playerStatistics.Distance > 5; }, 1200));
    plugin->rowing().SetStrokeRate(0);
    CrossTwice(race);
    ASSERT_TRUE(Active(race.stage->result));
    ASSERT_TRUE(engine::Loop::StepUntil([&] { return StoredStatistics().size() == 1; }, 600));
    EXPECT_EQ(StoredStatistics().front().sportevent, "竞速赛艇");

    // The parts one after the other, then the countdown.
    EXPECT_TRUE(Active(race.result->myRank));
    ASSERT_TRUE(engine::Loop::StepUntil([&] { return race.result->isCount; }, 600));
    EXPECT_TRUE(Active(race.result->data));
    Step();
    EXPECT_EQ(race.result->labelCountDown->text(), "离退出还有[ffee00]10[-]秒");
    // The countdown rounds up: with about 0.2 seconds left it still shows 1. The quarter second
    // after that takes it past ten seconds and so into the select scene.
    StepSeconds(9.8f);
    EXPECT_EQ(race.result->labelCountDown->text(), "离退出还有[ffee00]1[-]秒");
    EXPECT_NE(engine::SceneManager::activeSceneName(), BJSSTSoloScenes::kSelect);
    StepSeconds(0.25f);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), BJSSTSoloScenes::kSelect);
    EXPECT_EQ(StoredStatistics().size(), 1u);
}

// No machine is connected and nothing is rowed, so the distance stays at zero. The two seconds
// give an upload time to arrive before its absence is checked.
TEST_F(SoloRaceStageTest, ARaceWithoutDistanceUploadsNothing) {
    Race& race = StartRace();
    PastOpening();
    CrossTwice(race);
    ASSERT_TRUE(Active(race.stage->result));
    StepSeconds(2);
    EXPECT_TRUE(StoredStatistics().empty());
}

// Samples the state just after pausing, lets two seconds pass with a stroke in them and compares
// exactly: a paused value must not change at all.
TEST_F(SoloRaceStageTest, ThePauseFreezesTheClockGaugeMusicFlowBoatsAndTheComputersTimer) {
    ASSERT_TRUE(ConnectRowingMachine());
    Race& race = StartRace();
    PastOpening();
    // Gives the flow a tiling above zero; otherwise an unchanged value would prove little. The
    // time stepped next also gets the clock and the computer's timer going.
    KelvoGlobal::playerDeviceSpeed = 3;
    StepSeconds(1.3f);
    CommonGlobal::pause = true;
    // One frame lets the parts react to the pause, such as the music stopping, before their values
    // are taken.
    Step();
    const float clock = race.stage->gameTime;
    const float timer = race.computer->time;
    const float computerMetres = BJSSTGlobal::distance[1];
    const float tiling = race.powerTX->tiling_X;
    const Vector3 player = race.player->transform().position();
    const Vector3 computer = race.computer->transform().position();
    EXPECT_FALSE(race.stage->bgm->GetComponent<engine::AudioSource>()->isPlaying());
    plugin->rowing().SetPullForce(60);
    plugin->rowing().Stroke();
    StepSeconds(2);
    EXPECT_EQ(race.stage->gameTime, clock);
    EXPECT_EQ(race.computer->time, timer);
    EXPECT_EQ(BJSSTGlobal::distance[1], computerMetres);
    EXPECT_EQ(race.powerTX->tiling_X, tiling);
    // The stroke made during the pause must not reach the gauge.
    EXPECT_EQ(race.stage->power, 0);
    EXPECT_EQ(race.player->transform().position(), player);
    EXPECT_EQ(race.computer->transform().position(), computer);
    CommonGlobal::pause = false;
    Step();
    EXPECT_TRUE(race.stage->bgm->GetComponent<engine::AudioSource>()->isPlaying());
    EXPECT_GT(race.stage->gameTime, clock);
}

}  // namespace
}  // namespace rowingrooms::testing
