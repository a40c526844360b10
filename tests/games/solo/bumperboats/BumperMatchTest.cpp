// The bumper-boat match on its scene: the clock and the last five seconds, the scores with their
// floor, the floating labels over the user's boat on two screen sizes, the stable ranking, the end
// at 120 s with its sounds, result and one statistics row, Escape, and restarting twice.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "app/views/AppScene.h"
#include "engine/camera/Camera.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/ui/UISprite.h"
#include "tests/games/solo/bumperboats/BumperTest.h"

namespace {

using bumperboats::PPCGlobal;
using bumperboats::PPCSoundControl;

// Adds short readers for the clock label and the count sprite, and a jump in match time, so that a
// case near the end needs no two minutes of frames. Each test opens the match itself, because the
// scores, the ranking and the clock live in the scene's controllers and in PPCGlobal.
class BumperMatchTest : public BumperTest {
protected:
    static std::string TimeLabel() { return Display().timeLabel->text(); }
    static std::string LastSecondsSprite() { return Display().overCountdownSprite->spriteName(); }
    // Moves the clock so that the next frame ends at `played` seconds.
    static void PlayTo(float played) {
        // A step is taken as 1/60 s: for 60.5 the clock is written as about 60.483 and the frame
        // carries it over. The match's own update thus refreshes labels and views, while whatever
        // lay between the old and the new time is skipped.
        Game().gameTime = played - 1.f / 60;
        Step();
    }
};

TEST_F(BumperMatchTest, TheClockShowsTheTimeLeft) {
    OpenMatch();
    EXPECT_TRUE(Shown("ExplainView"));
    EXPECT_FALSE(Shown("GameView"));
    EXPECT_EQ(TimeLabel(), "02:00");
    EXPECT_EQ(Display().distanceLabel->text(), "0M");
    StartMatch();
    EXPECT_TRUE(Shown("GameView"));
    EXPECT_FALSE(Shown("ExplainView"));
    EXPECT_EQ(Sounds("GameBGM"), 1);
    // 120 - 60.5 leaves 59.5 s. The label and the whole-number getter cut the fraction off, so
    // they give 59 and not 60.
    PlayTo(60.5f);
    EXPECT_EQ(TimeLabel(), "00:59");
    EXPECT_EQ(Game().GetGameTimeInt(), 59);
    EXPECT_NEAR(Game().GetGameTime(), 59.5f, 1e-3f);
}

TEST_F(BumperMatchTest, TheLastFiveSecondsCountDownWithOneTickEach) {
    StartMatch();
    PlayTo(113);
    EXPECT_FALSE(Shown("GameView/OverCountdown"));
    std::vector<std::pair<float, std::string>> changes;
    int ticks = 0;
    std::string last;
    // Real frames are stepped here, since a jump would pass over changes and ticks. The loop stops
    // half a second before the match ends.
    while (Game().gameTime < 119.5f) {
        const int before = Sounds("OverCountdown");
        Step();
        // The count is read anew before each frame, so a tick that has finished playing and left
        // the pool doesn't disturb the sum.
        ticks += Sounds("OverCountdown") > before;
        // A hidden count is recorded as an empty name, which makes its disappearance the sixth
        // change.
        const std::string now = Shown("GameView/OverCountdown") ? LastSecondsSprite() : "";
        if (now != last)
            changes.emplace_back(Game().gameTime, now);
        last = now;
    }
    // Must hold before the loop below, which indexes the six expected names by the number of
    // changes.
    ASSERT_EQ(changes.size(), 6u);
    const char* expected[] = {"s5", "s4", "s3", "s2", "s1", ""};
    for (std::size_t i = 0; i < changes.size(); ++i) {
        EXPECT_EQ(changes[i].second, expected[i]);
        // The first change falls at 114 s and the others follow a second apart: "s1" at 118,
        // hidden at 119. Two frames of tolerance cover the step in which the change is seen.
        EXPECT_NEAR(changes[i].first, 114.f + static_cast<float>(i), 1.f / 30) << i;
    }
    EXPECT_EQ(ticks, 5);
    // The clock goes backwards here, from about 119.5 to 114.5, so the sprite has to follow from
    // the time alone and not from what was shown before.
    PlayTo(114.5f);
    EXPECT_EQ(LastSecondsSprite(), "s5");
    PlayTo(118.5f);
    EXPECT_EQ(LastSecondsSprite(), "s1");
    EXPECT_TRUE(Shown("GameView/OverCountdown"));
    PlayTo(119.02f);
    EXPECT_FALSE(Shown("GameView/OverCountdown"));
}

TEST_F(BumperMatchTest, ScoresStopAtZeroAndOnlyTheUserGetsFloatingLabels) {
    struct Case {
        int playerid;
        int score;
        int total;
        const char* label;  // "" for none
    };
    // Totals run on through the list: the user goes 0 (the floor holds), 10, 110, 100. A deduction
    // at zero still brings up its "jian" label although the total stays the same.
    const std::vector<Case> cases{{0, -10, 0, "jian"},   {0, 10, 10, "jia"}, {0, 100, 110, "100"},
                                  {0, -10, 100, "jian"}, {1, 100, 100, ""},  {2, -10, 0, ""}};
    for (const auto& [width, height] : std::vector<std::pair<int, int>>{{1920, 1080}, {1280, 720}}) {
        // Set before the scene opens. Opening it again also puts the scores back to zero, so the
        // same running totals hold for both sizes.
        engine::Screen::SetResolution(width, height);
        OpenMatch();
        Step();
        for (const Case& c : cases) {
            Game().AddScore(c.playerid, c.score);
            EXPECT_EQ(PPCGlobal::gameScores[static_cast<std::size_t>(c.playerid)], c.total) << c.score;
            EXPECT_EQ(Display().scoreLabels[static_cast<std::size_t>(c.playerid)]->text(),
                      std::to_string(c.total));
            const auto labels = Named("AddScoreParent")->transform().children();
            ASSERT_EQ(labels.size(), std::string(c.label).empty() ? 0u : 1u) << width << " " << c.score;
            if (labels.empty())
                continue;
            engine::GameObject& label = labels.front()->gameObject();
            EXPECT_EQ(label.GetComponent<engine::UISprite>()->spriteName(), c.label);
            // The screen point counts from a corner and the label's position from the middle,
            // hence half the size is taken off, and the label sits 110 higher. At 1920 × 1080 a
            // boat at (960, 400) gives (0, -30). No frame passes between the score and this check,
            // so neither boat nor label has moved.
            const engine::Vector3 screen =
                engine::Camera::main()->WorldToScreenPoint(Named("Players/Player0")->transform().position());
            const engine::Vector3 expected(screen.x - static_cast<float>(width / 2),
                                           screen.y - static_cast<float>(height / 2) + 110, screen.z);
            EXPECT_LT(engine::Vector3::Distance(label.transform().localPosition(), expected), 1e-3f);
            EXPECT_EQ(label.transform().localScale(), engine::Vector3::one());
            // It floats over the user's boat on the screen, and is gone after a second.
            EXPECT_LT(std::abs(label.transform().localPosition().x), static_cast<float>(width) / 2);
            // Slightly over the label's second of life. It also empties the parent for the next
            // case, which counts its children.
            StepSeconds(1.05f);
            EXPECT_TRUE(Named("AddScoreParent")->transform().children().empty());
        }
    }
}

TEST_F(BumperMatchTest, TheRankingKeepsTheOrderOfEqualScores) {
    struct Case {
        std::vector<std::pair<int, int>> scores;  // playerid, score, in order
        std::vector<int> order;
        int leader;
    };
    // A boat moves up only past lower scores. In the last case boat 0 drops from 100 to 90 and
    // falls behind 1 and 2, yet stays ahead of 3, which has 0.
    const std::vector<Case> cases{
        {{}, {0, 1, 2, 3}, 0},
        {{{2, 10}}, {2, 0, 1, 3}, 2},
        {{{3, 10}, {1, 10}}, {3, 1, 0, 2}, 3},
        {{{1, 10}, {3, 100}, {1, 100}}, {1, 3, 0, 2}, 1},
        // Dropping back to the score of the boat below keeps the place.
        {{{2, 10}, {1, 10}, {2, 10}, {2, -10}}, {2, 1, 0, 3}, 2},
        {{{0, -10}, {3, -10}}, {0, 1, 2, 3}, 0},
        {{{0, 100}, {1, 100}, {2, 100}, {0, -10}}, {1, 2, 0, 3}, 1},
    };
    for (const Case& c : cases) {
        // Reopening resets the order to 0, 1, 2, 3, from which each case starts.
        OpenMatch();
        for (const auto& [playerid, score] : c.scores) Game().AddScore(playerid, score);
        std::vector<int> order;
        for (const PPCGlobal::Rankitem& item : PPCGlobal::ranklist) order.push_back(item.playerid);
        EXPECT_EQ(order, c.order) << c.scores.size();
        // Without any score only the starting order is checked, not the first-place tags.
        if (c.scores.empty())
            continue;
        for (int playerid = 0; playerid < PPCGlobal::kPlayers; ++playerid)
            EXPECT_EQ(Named("GameView/Scores/Score" + std::to_string(playerid) + "/FirstTag")->activeSelf(),
                      playerid == c.leader);
    }
}

TEST_F(BumperMatchTest, TheMatchEndsAt120SecondsWithItsResultAndOneRowAlsoWithoutDistance) {
    StartMatch();
    Game().AddScore(2, 100);
    Game().AddScore(0, 10);
    // Just short of the end, the match still runs; the next frame brings the clock to about
    // 120.007 and ends it.
    PlayTo(119.99f);
    EXPECT_TRUE(PPCGlobal::gameStart);
    Step();
    EXPECT_FALSE(PPCGlobal::gameStart);
    EXPECT_EQ(Sounds("GameBGM"), 0);
    EXPECT_EQ(Sounds("GameOver"), 1);
    EXPECT_TRUE(Shown("GameView/OverSprite"));
    EXPECT_FALSE(Shown("ResultView"));
    // The closing sprite stays for about a second before the result: 0.95 s is still too early,
    // 1.05 s is enough.
    StepSeconds(0.95f);
    EXPECT_FALSE(Shown("ResultView"));
    StepSeconds(0.1f);
    EXPECT_TRUE(Shown("ResultView"));
    EXPECT_FALSE(Shown("GameView"));
    EXPECT_EQ(Sounds("ResultBGM"), 1);
    // Sprite numbers are one above the player ids, so the order 2, 0, 1, 3 reads P3, P1, P2, P4.
    // The two boats without points keep their order.
    const char* sprites[] = {"P3", "P1", "P2", "P4"};
    const char* scores[] = {"100", "10", "0", "0"};
    for (int row = 0; row < 4; ++row) {
        const std::string item = "ResultView/RankParent/PlayerRank" + std::to_string(row);
        EXPECT_EQ(Named(item + "/PlayerSprite")->GetComponent<engine::UISprite>()->spriteName(),
                  sprites[row]);
        EXPECT_EQ(Named(item + "/ScoreLabel")->GetComponent<engine::UILabel>()->text(), scores[row]);
    }
    EXPECT_EQ(Named("ResultView/RankParent/PlayerRank1/PlayerSprite/Caption")
                  ->GetComponent<engine::UILabel>()
                  ->text(),
              kUserName);
    // The row travels by a web request, which has to finish before the database is read.
    ASSERT_TRUE(Settle());
    const auto rows = StoredStatistics();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows.front().sportevent, "欢乐碰碰船");
    EXPECT_EQ(std::stod(rows.front().distance), 0);
}

TEST_F(BumperMatchTest, EscapeLeavesAtOnceWithoutARow) {
    StartMatch();
    StepSeconds(5);
    PressKey(engine::KeyCode::Escape);
    EXPECT_TRUE(StepToScene(AppScene::kName));
    // Waiting for open requests first means that a row sent on leaving would be seen here.
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(StoredStatistics().empty());
}

TEST_F(BumperMatchTest, RestartingTwiceGivesEachMatchItsOwnPool) {
    StartMatch();
    // The second round restarts a match that was itself a restart, so the pool is replaced twice.
    for (int restart = 0; restart < 2; ++restart) {
        PlayTo(120);
        // Longer than the second between the end and the result view, whose button is needed next.
        StepSeconds(1.1f);
        ASSERT_TRUE(Shown("ResultView"));
        ASSERT_TRUE(Click("ResultView/AgainButton"));
        Step();
        Step();
        // The reloaded scene's pool holds the slot.
        ASSERT_NE(PPCSoundControl::Instance.get(), nullptr) << restart;
        EXPECT_EQ(PPCSoundControl::Instance.get(), Named("PPCSoundControl")->GetComponent<PPCSoundControl>());
        EXPECT_FALSE(PPCSoundControl::Instance->gameObject().destroyRequested());
        EXPECT_LT(Game().gameTime, 1.f);
        // No sound of the previous match may be carried over; the background music becomes the
        // single entry once the match starts.
        EXPECT_TRUE(PPCSoundControl::Instance->audiolist.empty()) << restart;
        EXPECT_FALSE(PPCGlobal::gameStart);
        EXPECT_EQ(PPCGlobal::gameScores, (std::array<int, 4>{}));
        EXPECT_EQ(TimeLabel(), "02:00");
        ASSERT_TRUE(Click("ExplainView/StartButton"));
        ASSERT_TRUE(engine::Loop::StepUntil([] { return PPCGlobal::gameStart; }, 600));
        EXPECT_EQ(PPCSoundControl::Instance->audiolist.size(), 1u);
        EXPECT_EQ(PPCSoundControl::Instance->audiolist.count("GameBGM"), 1u);
        EXPECT_EQ(Sounds("GameBGM"), 1);
    }
}

TEST_F(BumperMatchTest, AKeptSoundPlaysAgainFromItsStartAndStoppingAllForgetsIt) {
    // The match is opened but not started, so the music starts only by the calls below.
    OpenMatch();
    PPCSoundControl& pool = *PPCSoundControl::Instance.get();
    pool.PlayGameBGM();
    StepSeconds(2);
    engine::AudioSource* source = pool.audiolist.at("GameBGM").get();
    ASSERT_NE(source, nullptr);
    EXPECT_GT(source->time(), 1.5f);
    // The kept source is rewound rather than joined by a second one: its time falls from about 2 s
    // to nearly zero and one sound remains.
    pool.PlayGameBGM();
    EXPECT_LT(source->time(), 0.1f);
    EXPECT_EQ(Sounds("GameBGM"), 1);
    // Deactivating the pool's object clears its list, so the next play has to enter the music
    // afresh.
    pool.gameObject().SetActive(false);
    EXPECT_TRUE(pool.audiolist.empty());
    pool.gameObject().SetActive(true);
    pool.PlayGameBGM();
    EXPECT_EQ(pool.audiolist.size(), 1u);
}

}  // namespace
