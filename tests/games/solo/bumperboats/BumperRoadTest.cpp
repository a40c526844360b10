// The whole road of the bumper-boat match: from the hall through the rowing game menu into the
// match, two minutes rowed with the simulated machine against the computer boats, a ram and a
// border push scored, the result, and the statistics row stored.

#include <gtest/gtest.h>

#include <array>

#include "app/state/AppGlobal.h"
#include "engine/core/Random.h"
#include "engine/ui/UISprite.h"
#include "tests/games/solo/bumperboats/BumperTest.h"

namespace {

using bumperboats::PPCGlobal;

class BumperRoadTest : public BumperTest {};

TEST_F(BumperRoadTest, FromTheHallAMatchIsPlayedToItsResultWithRamsAndBorderPushes) {
    OpenRowingMenuFromHall();
    engine::Random::InitState(17);
    ASSERT_TRUE(Click("BumperBoatButton"));
    EXPECT_EQ(AppGlobal::sportEvent, "欢乐碰碰船");
    ASSERT_TRUE(StepToScene(bumperboats::BumperBoatScenes::match));
    Step();
    ASSERT_TRUE(Click("ExplainView/StartButton"));
    ASSERT_TRUE(engine::Loop::StepUntil([] { return PPCGlobal::gameStart; }, 600));
    plugin->rowing().SetPullForce(50);
    plugin->rowing().SetStrokeRate(24);

    int rams = 0;
    int borderPushes = 0;
    std::array<int, PPCGlobal::kPlayers> scores = PPCGlobal::gameScores;
    ASSERT_TRUE(engine::Loop::StepUntil(
        [&] {
            for (std::size_t i = 0; i < scores.size(); ++i) {
                const int gained = PPCGlobal::gameScores[i] - scores[i];
                rams += gained == 10 || gained == 20;
                borderPushes += gained >= 100;
            }
            scores = PPCGlobal::gameScores;
            return !PPCGlobal::gameStart;
        },
        60 * 130));
    EXPECT_GT(rams, 0);
    EXPECT_GT(borderPushes, 0);
    EXPECT_GT(KelvoGlobal::playerStatistics.Distance, 100);
    ASSERT_TRUE(engine::Loop::StepUntil([] { return Shown("ResultView"); }, 90));
    EXPECT_EQ(Named("ResultView/RankParent/PlayerRank0/ScoreLabel")->GetComponent<engine::UILabel>()->text(),
              std::to_string(PPCGlobal::ranklist.front().score));
    ASSERT_TRUE(Settle());
    const auto rows = StoredStatistics();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows.front().sportevent, "欢乐碰碰船");
    EXPECT_GT(std::stod(rows.front().distance), 0.1);
}

}  // namespace
