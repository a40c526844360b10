// The race of a city scene: its set-up, the ranking, the clip table, the finish at exactly 5000 m
// in the frame that passes it, and a finish shared with a computer rider.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "device/KelvoGlobal.h"
#include "engine/anim/Animation.h"
#include "engine/core/Transform.h"
#include "games/solo/citycycling/CSGameGlobal.h"
#include "tests/games/solo/citycycling/CityTest.h"

namespace {

using citycycling::CSBikePlayer;
using citycycling::CSGameControl;
using citycycling::CSGameGlobal;

// Label takes the full scene path here, unlike a path relative to the screen root, because the
// tests also look outside the display.
class RaceTest : public CityTest {
protected:
    // The sounds of the pool that are still there.
    static std::vector<std::string> Sounds() {
        std::vector<std::string> names;
        // An object asked to be destroyed can still hang under its parent, so those are skipped;
        // otherwise a sound that was already stopped would be listed.
        for (engine::Transform* child : Named("Audios")->transform().children())
            if (!child->gameObject().destroyRequested())
                names.push_back(child->gameObject().name());
        return names;
    }
    static std::string Label(const std::string& path) {
        return Named(path)->GetComponent<engine::UILabel>()->text();
    }
};

TEST_F(RaceTest, TheRaceStartsAtOnceWithItsMusicAndThreeDifferentRivals) {
    // A distance left over from an earlier ride, so that the zero checked below comes from the
    // race's own set-up and not from a clean start.
    KelvoGlobal::playerStatistics.Distance = 1234;
    OpenCity(0);
    EXPECT_TRUE(CSGameGlobal::gameStart);
    EXPECT_FALSE(CSGameGlobal::gameOver);
    EXPECT_EQ(CSGameGlobal::lastDistance, 0);  // a fresh record per race
    EXPECT_EQ(Sounds(), std::vector<std::string>{"BGM0"});
    EXPECT_EQ(Control().playerControl.get(), &Player());
    ASSERT_EQ(Control().aiNames.size(), 3u);
    std::vector<std::string> names;
    for (int number = 1; number <= 3; ++number) {
        const std::string& name = Computer(number).playername;
        EXPECT_NE(std::find(CSGameGlobal::totalNames.begin(), CSGameGlobal::totalNames.end(), name),
                  CSGameGlobal::totalNames.end());
        // Counted before the name is added to the list, so any hit is a rival drawn twice.
        EXPECT_EQ(std::count(names.begin(), names.end(), name), 0);
        EXPECT_EQ(
            Named("AIPlayer" + std::to_string(number) + "/NameTag")->GetComponent<engine::TextMesh>()->text(),
            name);
        names.push_back(name);
    }
    // The rider keeps the raw user name; the escaping of the bracket is applied to the text of the
    // tag over its head.
    EXPECT_EQ(Player().playername, kUsername);
    EXPECT_EQ(Named("Player/NameTag")->GetComponent<engine::TextMesh>()->text(), "骑手[[]b]小王");
}

// Asking for more names than there are distinct texts returns fewer instead of drawing on without
// end: two equal names and another give two, and an empty list gives none.
TEST_F(RaceTest, TheNameDrawEndsWithEveryDistinctTextTaken) {
    EXPECT_EQ(CSGameGlobal::totalNames.size(), 31u);
    const std::vector<std::string> drawn = CSGameControl::DrawNames(CSGameGlobal::totalNames, 3);
    EXPECT_EQ(drawn.size(), 3u);
    const std::vector<std::string> few{"甲", "甲", "乙"};
    std::vector<std::string> two = CSGameControl::DrawNames(few, 3);
    // The draw's order is random, so the result is sorted before comparing; by bytes 乙 comes
    // before 甲.
    std::sort(two.begin(), two.end());
    EXPECT_EQ(two, (std::vector<std::string>{"乙", "甲"}));
    EXPECT_TRUE(CSGameControl::DrawNames({}, 3).empty());
}

// The greater distance ranks first and, at equal distance, the shorter time. With the user at 300
// m and rivals at 400, 200 and 500 m, two are ahead and the rank is 3.
TEST_F(RaceTest, TheRankingByDistanceThenTime) {
    OpenCity(1);
    struct Case {
        const char* what;
        float playerDistance, playerTime;
        std::vector<std::pair<float, float>> computers;  // distance, time
        int rank;
    };
    const std::vector<Case> cases = {
        {"everyone at 0 m", 0, 0, {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}}, 1},
        {"equal distance: the user's time 0 first", 120, 0, {{120, 30}, {80, 30}, {120, 30}}, 1},
        {"an earlier arrival stays ahead", 5000, 950, {{5000, 900}, {4000, 950}, {3000, 950}}, 2},
        {"farther first", 300, 0, {{400, 20}, {200, 20}, {500, 20}}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Player().distance = c.playerDistance;
        Player().sportstime = c.playerTime;
        for (int number = 1; number <= 3; ++number) {
            Computer(number).distance = c.computers[static_cast<std::size_t>(number - 1)].first;
            Computer(number).sportstime = c.computers[static_cast<std::size_t>(number - 1)].second;
        }
        // Called directly, without a Step, so no frame can move the riders or their times away
        // from the values just set.
        Control().SetRank();
        EXPECT_EQ(Control().playerRank, c.rank);
        // Checks the order of the whole list, not just the user's place. Writing i + 1 < size()
        // avoids the unsigned wrap that size() - 1 would have on an empty list.
        for (std::size_t i = 0; i + 1 < Control().playerControls.size(); ++i) {
            const CSBikePlayer& a = *Control().playerControls[i];
            const CSBikePlayer& b = *Control().playerControls[i + 1];
            EXPECT_TRUE(a.distance > b.distance ||
                        (a.distance == b.distance && a.sportstime <= b.sportstime));
        }
    }
}

// A bound belongs to the band below it: 3 is still id 1, while 3.01 is id 2. Ids 1 to 3 share the
// clip "move" and differ by its playback speed, so both are checked.
TEST_F(RaceTest, TheClipBySpeedAtTheBoundsOfItsBands) {
    OpenCity(0);
    CSGameGlobal::gameStart = false;  // the riders stand; the clip still follows the speed
    struct Case {
        float speed;
        int id;
        const char* clip;
        float playback;
    };
    const std::vector<Case> cases = {
        {0, 0, "stand", 1},   {3, 1, "move", 0.4f},           {3.01f, 2, "move", 0.8f},
        {9, 3, "move", 1.2f}, {12.01f, 5, "fast_move", 1.8f}, {18.5f, 6, "fast_move", 2.4f},
    };
    citycycling::CSPlayerControl& player = Player();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        player.currentSpeed = c.speed;
        Step();
        EXPECT_EQ(player.animationID, c.id);
        EXPECT_EQ(player.myAnimation->clip(), c.clip);
        EXPECT_NEAR((*player.myAnimation)[c.clip]->speed(), c.playback, 1e-5f);
    }
}

// The clock has no hours field: 3665 s is 61 * 60 + 5 and reads 61:05. The whole seconds are
// written straight into iGameTime, so no frame is needed.
TEST_F(RaceTest, TheClockShowsMinutesBeyondAnHour) {
    OpenCity(0);
    Control().iGameTime = 3600;
    EXPECT_EQ(Control().GetGameTime(), "60:00");
    Control().iGameTime = 3665;
    EXPECT_EQ(Control().GetGameTime(), "61:05");
}

// The step would take the rider to about 5000.18 m. The distance is cut to 5000, and the ranking,
// the sound, the end view and the figures must all show the finish in that same frame.
TEST_F(RaceTest, ARiderAt4999Point9StopsAtExactly5000AndEndsTheRaceInThatFrameOnce) {
    OpenCity(2);
    HoldComputers(10);
    KelvoGlobal::playerSpeed = 6;  // 60 km/h: 0.28 m a frame
    Player().distance = 4999.9f;
    Step();
    EXPECT_EQ(Player().distance, 5000);
    EXPECT_TRUE(Player().isTerminal);
    EXPECT_TRUE(CSGameGlobal::gameOver);
    EXPECT_FALSE(CSGameGlobal::gameStart);
    // The user's finishing time is the race clock of the frame that crossed the line.
    EXPECT_EQ(Player().sportstime, Control().gameTime);
    EXPECT_EQ(Control().playerRank, 1);
    // The music has left the pool by the time the win sound is in it.
    EXPECT_EQ(Sounds(), std::vector<std::string>{"Win"});
    EXPECT_TRUE(Shown("UI Root/Screen/EndView"));
    EXPECT_EQ(Label("UI Root/Screen/HeadUp/Distance/Value"), "5000");
    EXPECT_EQ(Named("UI Root/Screen/DistanceProgress")->GetComponent<engine::UIProgressBar>()->value(), 1.f);

    const float clock = Control().gameTime;
    StepSeconds(5);
    EXPECT_EQ(Control().gameTime, clock);  // the clock and the riders stand
    EXPECT_EQ(Player().distance, 5000);
    EXPECT_TRUE(Sounds().empty());  // the win sound has played out, once
    // The upload runs through requests, so the stored rows are read after every answer is in. One
    // row after 5 more seconds shows that the finish was not handled again on later frames.
    ASSERT_TRUE(Settle());
    const auto rows = StoredStatistics();
    ASSERT_EQ(rows.size(), 1u);
    // Metres are stored as kilometres with three decimals.
    EXPECT_EQ(rows[0].distance, "5.000");
}

// Both cross in one step: the user gains about 0.28 m and the computer rider about 0.09 m, and
// both are cut to 5000 m. Distance no longer separates them, so the test leaves the winner open
// and demands that rank, sound and table name the same one.
TEST_F(RaceTest, AFinishSharedWithAComputerRiderHasTheSoundAndTheTableAgree) {
    OpenCity(0);
    HoldComputers(20);
    KelvoGlobal::playerSpeed = 6;
    Player().distance = 4999.9f;
    // Set after HoldComputers, which puts every computer rider back to 0 m.
    Computer(2).distance = 4999.99f;
    Step();
    ASSERT_TRUE(CSGameGlobal::gameOver);
    const bool won = Control().playerRank == 1;
    EXPECT_EQ(Sounds(), std::vector<std::string>{won ? "Win" : "Lose"});
    const std::string first = Label("UI Root/Screen/EndView/EndRank/Row0/NameLabel");
    EXPECT_EQ(first == "骑手[[]b]小王", won);
    EXPECT_EQ(Label("UI Root/Screen/HeadUp/Rank/Value"), std::to_string(Control().playerRank));
    const CSBikePlayer& leader = *Control().playerControls[0];
    EXPECT_EQ(Label("UI Root/Screen/EndView/EndRank/Row0/DistanceLabel"), "5000");
    EXPECT_EQ(leader.distance, 5000);
}

TEST_F(RaceTest, AComputerRiderAtTheFinishStandsThereAndStaysAhead) {
    OpenCity(0);
    HoldComputers(20);
    Computer(1).distance = 4999.95f;
    // One frame at 20 km/h, about 0.09 m, covers the missing 0.05 m; the others leave the rider
    // time to come to rest.
    StepFrames(3);
    EXPECT_EQ(Computer(1).distance, 5000);
    EXPECT_TRUE(Computer(1).isTerminal);
    EXPECT_FALSE(CSGameGlobal::gameOver);  // a computer rider does not end the race
    // The arrival time has to stay frozen: at equal distance it is what keeps this rider ahead of
    // a user who arrives later.
    const float arrival = Computer(1).sportstime;
    StepFrames(10);
    EXPECT_EQ(Computer(1).sportstime, arrival);
    EXPECT_EQ(Computer(1).moveSpeed, 0);
    EXPECT_EQ(Computer(1).myAnimation->clip(), "stand");

    KelvoGlobal::playerSpeed = 6;
    Player().distance = 4999.9f;
    Step();
    ASSERT_TRUE(CSGameGlobal::gameOver);
    // Both are now at 5000 m, so the earlier arrival decides, and the user gets rank 2 and the
    // losing sound.
    EXPECT_EQ(Control().playerControls[0].get(), &Computer(1));
    EXPECT_EQ(Control().playerRank, 2);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"Lose"});
}

}  // namespace
