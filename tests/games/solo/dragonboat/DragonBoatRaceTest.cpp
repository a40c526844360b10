// The dragon-boat race on its own scene with the simulated rowing machine: the crews' names, the
// ranking's order, and a race rowed to the user's finish, which stops every boat, freezes the rows,
// shows the result once and stores one statistics row however often the panel is shown.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "app/state/AppGlobal.h"
#include "device/KelvoGlobal.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UILabel.h"
#include "games/common/CommonGlobal.h"
#include "games/solo/dragonboat/BLZBoats.h"
#include "games/solo/dragonboat/BLZGlobal.h"
#include "games/solo/dragonboat/BLZRank.h"
#include "games/solo/dragonboat/BLZStageControl.h"
#include "games/solo/dragonboat/DragonBoatScenes.h"
#include "tests/games/solo/common/SoloBackendTest.h"

namespace {

using dragonboat::BLZGlobal;
using dragonboat::BLZRank;
using gamekit::CommonGlobal;

// The tests drive the race scene frame by frame and read the outcome from its scene objects and
// from BLZGlobal's static arrays. The lane number ties these together: it indexes playerName and
// playerDistance and is the id of a rank entry, with lane 1 the user's. The helpers turn a lane
// order into names, so that one expected order can be checked against both the live panel and the
// result rows. They dereference what they look up, so the race scene has to be open before they
// are called.
class DragonBoatRaceTest : public SoloBackendTest {
protected:
    static void OpenRace() { StartScene(dragonboat::DragonBoatScenes::race); }
    static BLZRank& Rank() { return *Named("BLZRank")->GetComponent<BLZRank>(); }
    // The names of the live rank panel's rows, top first.
    static std::vector<std::string> RankRows() {
        std::vector<std::string> rows;
        // k counts places, not lanes: RankItem0 is the leader's row, whichever lane leads.
        for (int k = 0; k < BLZGlobal::playerCount; ++k)
            rows.push_back(Named("RankPanel/RankItem" + std::to_string(k) + "/LabelName")
                               ->GetComponent<engine::UILabel>()
                               ->text());
        return rows;
    }
    static std::vector<std::string> ResultRows() {
        std::vector<std::string> rows;
        for (int k = 0; k < BLZGlobal::playerCount; ++k)
            rows.push_back(
                Named("ResultRows/ResultName" + std::to_string(k))->GetComponent<engine::UILabel>()->text());
        return rows;
    }
    // For example, {1, 2, 0} gives the user's name, then lane 2's, then lane 0's. The names are
    // read at the call, so call it after the scene has drawn them.
    static std::vector<std::string> LaneNames(const std::vector<int>& lanes) {
        std::vector<std::string> names;
        for (int lane : lanes) names.push_back(BLZGlobal::playerName[static_cast<std::size_t>(lane)]);
        return names;
    }
};

TEST_F(DragonBoatRaceTest, TheComputerCrewsDrawTwoDifferentNamesAndLaneOneIsTheUsers) {
    // The set drops duplicates, so equal sizes prove the names unique. Otherwise two different
    // draws could still give both crews the same text.
    const std::set<std::string> known(BLZGlobal::AIName.begin(), BLZGlobal::AIName.end());
    ASSERT_EQ(known.size(), BLZGlobal::AIName.size());  // every name is different
    for (unsigned seed : {1u, 2u, 3u, 7u, 11u, 42u, 99u, 1234u, 65535u, 4000000000u}) {
        // Seeded before the scene opens, because the crews' names are already drawn when OpenRace
        // returns.
        engine::Random::InitState(seed);
        OpenRace();
        EXPECT_NE(BLZGlobal::playerName[0], BLZGlobal::playerName[2]) << seed;
        EXPECT_TRUE(known.count(BLZGlobal::playerName[0]) && known.count(BLZGlobal::playerName[2])) << seed;
        EXPECT_EQ(BLZGlobal::playerName[1], kUserName) << seed;
        // Nobody has passed a node: the rows read lane 0, the user, lane 2.
        EXPECT_EQ(RankRows(), LaneNames({0, 1, 2})) << seed;
        EXPECT_EQ(Named("PlayerBoat/NameTag")->GetComponent<engine::TextMesh>()->text(), kUserName) << seed;
        EXPECT_EQ(Named("AIBoat0/NameTag")->GetComponent<engine::TextMesh>()->text(),
                  BLZGlobal::playerName[0]);
    }
}

TEST_F(DragonBoatRaceTest, AUserWithoutANameGivesAnEmptyRowAndAMarkedUpNameShowsAsTyped) {
    struct Case {
        const char* username;
        const char* shown;
    };
    // In a label's markup a literal opening bracket is written as [[], so [ff0000] is stored as
    // [[]ff0000]. The plain text must give back exactly what was typed.
    for (const Case& c : std::vector<Case>{{"", ""}, {"[ff0000]红[-]", "[[]ff0000]红[[]-]"}}) {
        AppGlobal::username = c.username;
        OpenRace();
        EXPECT_EQ(RankRows()[1], std::string(c.shown)) << c.username;
        EXPECT_EQ(Named("PlayerBoat/NameTag")->GetComponent<engine::TextMesh>()->plainText(), c.username);
        EXPECT_EQ(Named("RankPanel/RankItem1/LabelName")->GetComponent<engine::UILabel>()->plainText(),
                  c.username);
    }
}

TEST_F(DragonBoatRaceTest, TheFartherBoatLeadsAndEqualProgressKeepsLaneOrder) {
    struct Case {
        // Indexed by lane, while order lists lanes by place: progress {2, 9, 4} puts lane 1 first,
        // then lane 2, then lane 0.
        std::array<float, 3> progress;
        std::vector<int> order;
    };
    const std::vector<Case> cases{
        {{0, 0, 0}, {0, 1, 2}},
        {{5, 5, 1}, {0, 1, 2}},
        {{1, 5, 5}, {1, 2, 0}},
        {{10, 3, 10}, {0, 2, 1}},
        {{2, 9, 4}, {1, 2, 0}},
        // A computer boat that finished (its progress frozen at 480.5) stays ahead of a user who
        // crosses the line with less, and behind one who crosses with more.
        {{480.5f, 480.2f, 300}, {0, 1, 2}},
        {{480.5f, 480.9f, 300}, {1, 0, 2}},
    };
    OpenRace();
    for (const Case& c : cases) {
        BLZGlobal::playerDistance = c.progress;
        // One frame is enough for the ranking to take up the written progress and refill both sets
        // of rows.
        Step();
        std::vector<int> order;
        for (const BLZRank::Rank& rank : Rank().ranklist) order.push_back(rank.id);
        EXPECT_EQ(order, c.order) << c.progress[0] << " " << c.progress[1] << " " << c.progress[2];
        EXPECT_EQ(RankRows(), LaneNames(c.order));
        // The result rows follow the ranking during the race too, not just once it is over.
        EXPECT_EQ(ResultRows(), LaneNames(c.order));
    }
}

TEST_F(DragonBoatRaceTest, TheOrderIsTotal) {
    // Ids 0 and 1 tie on the last value, and id 1 appears twice with different values, so both the
    // tie-break and the same-id case are covered.
    const std::vector<BLZRank::Rank> ranks{{0, "", 1}, {1, "", 1}, {2, "", 0}, {1, "", 3}};
    for (const auto& x : ranks)
        for (const auto& y : ranks) {
            // Each entry also meets itself here, where the result must equal its own negative and
            // so be 0.
            EXPECT_EQ(BLZRank::Compare(x, y), -BLZRank::Compare(y, x));
            if (x.id != y.id) {
                EXPECT_NE(BLZRank::Compare(x, y), 0);
            }
        }
}

TEST_F(DragonBoatRaceTest, ARaceRowedToTheUsersFinishStopsEveryBoatAndStoresOneRow) {
    ASSERT_TRUE(ConnectRowingMachine());
    engine::Random::InitState(5);
    OpenRace();
    EXPECT_FALSE(Shown("RankPanel"));
    // The pull has to be strong enough for the user to win, since the check of the first result
    // row depends on it.
    plugin->rowing().SetPullForce(50);
    plugin->rowing().SetStrokeRate(24);
    StepSeconds(2.6f);  // the opening
    EXPECT_TRUE(Shown("RankPanel"));
    EXPECT_FALSE(Shown("Go"));
    // The limit of 7200 frames, two minutes at 60 a second, makes a race that never ends fail
    // instead of hanging.
    ASSERT_TRUE(engine::Loop::StepUntil([] { return CommonGlobal::over; }, 60 * 120));
    // One more frame lets the scene react to the end of the race before its panels are read.
    Step();
    EXPECT_TRUE(Shown("CommonResultPanel"));
    EXPECT_TRUE(Shown("RankPanel"));
    EXPECT_TRUE(dragonboat::BLZStageControl::isOver);
    const std::vector<std::string> rows = ResultRows();
    EXPECT_EQ(rows, RankRows());
    EXPECT_EQ(rows.front(), kUserName);  // the machine rows faster than the computer crews
    std::array<engine::Vector3, 3> at{};
    const char* boats[] = {"AIBoat0", "PlayerBoat", "AIBoat2"};
    for (std::size_t i = 0; i < at.size(); ++i) at[i] = Named(boats[i])->transform().position();
    const std::array<float, 3> progress = BLZGlobal::playerDistance;

    // The machine's force and stroke rate stay set, so a boat that still listened to it would move
    // during these three seconds.
    StepSeconds(3);
    for (std::size_t i = 0; i < at.size(); ++i)
        EXPECT_LT(engine::Vector3::Distance(Named(boats[i])->transform().position(), at[i]), 0.01f)
            << boats[i];
    // Compared exactly, unlike the positions, because progress must not change at all after the
    // finish.
    EXPECT_EQ(BLZGlobal::playerDistance, progress);
    EXPECT_EQ(ResultRows(), rows);
    ASSERT_TRUE(Settle());
    ASSERT_EQ(StoredStatistics().size(), 1u);
    EXPECT_EQ(StoredStatistics().front().sportevent, "龙舟竞技");

    // Hiding and showing the panel repeats its activation. If storing were tied to that, a second
    // row would turn up after the next Settle.
    Named("CommonResultPanel")->SetActive(false);
    Step();
    Named("CommonResultPanel")->SetActive(true);
    Step();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(StoredStatistics().size(), 1u);
}

TEST_F(DragonBoatRaceTest, FromTheHallTheRaceIsRowedToItsResult) {
    OpenRowingMenuFromHall();
    ASSERT_TRUE(Click("DragonBoatButton"));
    // The click sets the event name before the race has loaded, and the stored row must carry the
    // same name at the end.
    EXPECT_EQ(AppGlobal::sportEvent, "龙舟竞技");
    ASSERT_TRUE(StepToScene(dragonboat::DragonBoatScenes::race));
    plugin->rowing().SetPullForce(50);
    plugin->rowing().SetStrokeRate(24);
    ASSERT_TRUE(engine::Loop::StepUntil([] { return Shown("CommonResultPanel"); }, 60 * 120));
    const std::vector<std::string> rows = ResultRows();
    // No seed is set here, so the test asks that the user be listed exactly once, not in a
    // particular place.
    EXPECT_EQ(std::count(rows.begin(), rows.end(), BLZGlobal::playerName[1]), 1);
    for (const std::string& row : rows) EXPECT_FALSE(row.empty());
    ASSERT_TRUE(Settle());
    ASSERT_EQ(StoredStatistics().size(), 1u);
    EXPECT_EQ(StoredStatistics().front().sportevent, "龙舟竞技");
    ASSERT_TRUE(Click("CommonResultPanel/PageButton"));
    EXPECT_TRUE(StepToScene(AppScene::kName));
}

TEST_F(DragonBoatRaceTest, EachBoatTakesOnlyItsOwnLanesNodes) {
    ASSERT_TRUE(ConnectRowingMachine());
    OpenRace();
    plugin->rowing().SetPullForce(50);
    plugin->rowing().SetStrokeRate(24);
    StepSeconds(20);
    for (const char* name : {"AIBoat0", "PlayerBoat", "AIBoat2"}) {
        const auto* boat = Named(name)->GetComponent<solo::WaypointBoat>();
        ASSERT_NE(boat->curNode.get(), nullptr) << name;
        // Addresses are compared, so the node must hang below this boat's own path object and not
        // a similar one of another lane.
        EXPECT_EQ(&boat->curNode->parent()->gameObject(), &boat->path->gameObject()) << name;
        EXPECT_GT(boat->index, 1) << name;
        // Still in its lane: never more than half a lane from the lane's middle.
        const int lane = std::string(name) == "PlayerBoat" ? 1 : boat->playerId;
        // The lanes lie 14 apart around the centre: -14, 0 and 14.
        const float laneX = (static_cast<float>(lane) - 1) * 14;
        const engine::Vector3 p = boat->transform().position();
        // The course winds, so the lane's middle shifts with z. Near z = 251 the sine is about 1,
        // which puts the middle of lane 1 at x = 18 and that of lane 2 at x = 32.
        EXPECT_LT(std::abs(p.x - laneX - 18 * std::sin(p.z / 160)), 7) << name;
    }
}

}  // namespace
