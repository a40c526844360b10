// The cycling race's rules that stand on their own: the clock texts, the speed levels, the turn
// codes and rates, the bicycle clips, the ranking, the small map's placing, the names of
// checkpoints and resistance zones, the course file and the seats of the figures.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/state/AppGlobal.h"
#include "engine/core/GameObject.h"
#include "games/rooms/cycling/CCClient.h"
#include "games/rooms/cycling/CCCourse.h"
#include "games/rooms/cycling/CCGameGlobal.h"
#include "games/rooms/cycling/CCGameUIControl.h"
#include "games/rooms/cycling/CCNetPlayerControl.h"
#include "games/rooms/cycling/CCPlayerControl.h"
#include "games/rooms/cycling/CCRaceTriggers.h"
#include "games/rooms/cycling/CCRiderSeats.h"
#include "games/rooms/cycling/CCSmallMapControl.h"
#include "games/rooms/cycling/CCTimedEffects.h"
#include "tests/support/EngineTest.h"

namespace cyclingrooms::testing {
namespace {

using Member = ClientData::CCRoomPlayer;

// Builds a member with just the fields the ranking looks at; the rest keep the defaults of the
// type. A sportstime left out counts as 0.
Member Rider(std::int32_t userid, const char* name, float distance, float sportstime = 0) {
    Member m;
    m.userid = userid;
    m.username = name;
    m.distance = distance;
    m.sportstime = sportstime;
    return m;
}

class CCRaceRulesTest : public engine::testing::EngineTest {
protected:
    // The base fixture is set up first, then the logged-in user is put into the application's
    // globals. The id is held there as text, while members carry it as a number.
    void SetUp() override {
        EngineTest::SetUp();
        AppGlobal::userid = "7";
        AppGlobal::username = "小明";
    }
};

TEST_F(CCRaceRulesTest, TheClockTextsKeepTheirSigns) {
    struct Case {
        float seconds;
        const char* clock;
        const char* chinese;
    };
    // Fractions are cut toward zero, so 59.99 gives 59 and -1.5 gives -1 with its sign kept on the
    // seconds. 3725.9 is 1 h 2 min 5 s on the clock, but the Chinese text has no hours and carries
    // them in the minutes: 62.
    for (const Case& c : {Case{0, "00:00:00", "0分0秒"}, Case{-1.5f, "00:00:-01", "0分-1秒"},
                          Case{600, "00:10:00", "10分0秒"}, Case{3725.9f, "01:02:05", "62分5秒"},
                          Case{59.99f, "00:00:59", "0分59秒"}}) {
        EXPECT_EQ(CCGameGlobal::GetGameTime(c.seconds), c.clock) << c.seconds;
        EXPECT_EQ(CCGameGlobal::GetGameTimeChn(c.seconds), c.chinese) << c.seconds;
    }
}

TEST_F(CCRaceRulesTest, SpeedLevelsFollowTheKilometresPerHour) {
    struct Case {
        float kmh;
        int level;
    };
    // A level begins at its lower bound: 1.49 is still level 2 and 1.5 is already level 3. Zero
    // and negative speeds share level 0, and from 3 km/h upward the level stays at 6.
    for (const Case& c : {Case{-1, 0}, Case{0, 0}, Case{0.5f, 1}, Case{1, 2}, Case{1.49f, 2}, Case{1.5f, 3},
                          Case{2, 4}, Case{2.4f, 4}, Case{2.5f, 5}, Case{2.99f, 5}, Case{3, 6}, Case{40, 6}})
        EXPECT_EQ(CCPlayerControl::SpeedLevel(c.kmh), c.level) << c.kmh;
}

TEST_F(CCRaceRulesTest, TheOwnRiderPedalsInSixKilometrePerHourSteps) {
    struct Case {
        float kmh;
        int id;
        float speed;
    };
    // The id is the speed divided by 6 and rounded up: 15 / 6 = 2.5 gives 3, and 18.5 / 6 = 3.08
    // gives 4. An exact 36 stays at 6, and 40 would be 7 but is held at 6. The playing speed does
    // not grow from id 3 to id 4, because id 4 changes to the faster clip.
    for (const Case& c : {Case{0, 0, 0}, Case{2.4f, 1, 0.4f}, Case{15, 3, 1.2f}, Case{18.5f, 4, 1.2f},
                          Case{36, 6, 2.4f}, Case{40, 6, 2.4f}}) {
        const CCPlayerControl::Pedalling pedalling = CCPlayerControl::PedallingAt(c.kmh);
        EXPECT_EQ(pedalling.id, c.id) << c.kmh;
        EXPECT_FLOAT_EQ(pedalling.speed, c.speed) << c.kmh;
    }
}

TEST_F(CCRaceRulesTest, EveryTurnCodeByInputAndWheelsWithItsRates) {
    struct Case {
        int input;
        bool front;
        bool back;
        int code;
        engine::Vector3 rates;
    };
    // The table covers all twelve combinations. The input decides the y rate, -40 or 40. A single
    // wheel decides the x rate: -8 for the front alone, 8 for the back alone. Both wheels together
    // give the same code as neither, so with no input both cases end at code 0.
    const std::vector<Case> cases = {
        {-1, true, true, 1, {0, -40, 0}},  {-1, true, false, 3, {-8, -40, 0}},
        {-1, false, true, 6, {8, -40, 0}}, {-1, false, false, 1, {0, -40, 0}},
        {1, true, true, 2, {0, 40, 0}},    {1, true, false, 4, {-8, 40, 0}},
        {1, false, true, 7, {8, 40, 0}},   {1, false, false, 2, {0, 40, 0}},
        {0, true, true, 0, {0, 0, 0}},     {0, true, false, 5, {-8, 0, 0}},
        {0, false, true, 8, {8, 0, 0}},    {0, false, false, 0, {0, 0, 0}},
    };
    // TurnCode is static, but TurnRates is called on a component, so the test needs a rider on an
    // object. One rider serves all cases, as the code is passed in each time.
    CCPlayerControl& rider = engine::GameObject::Create("Rider").AddComponent<CCPlayerControl>();
    for (const Case& c : cases) {
        const int code = CCPlayerControl::TurnCode(c.input, c.front, c.back);
        EXPECT_EQ(code, c.code) << c.input << c.front << c.back;
        EXPECT_EQ(rider.TurnRates(code), c.rates) << code;
    }
    // Code 9 lies just past the last one that TurnCode gives here, 8. It must yield no turning at
    // all.
    EXPECT_EQ(rider.TurnRates(9), engine::Vector3::zero());
}

TEST_F(CCRaceRulesTest, EachAnimationIdHasItsClipAndSpeed) {
    struct Case {
        int id;
        const char* clip;
        float speed;  // the clip's own, or the move speed of the id
    };
    // Ids 1 to 6 are the moving ones, with the clip changing between 3 and 4. Ids 9 and 11 share a
    // clip but play it at 1.8 and 1, as do 10 and 12. Ids outside the table, here 15 and -3, fall
    // back to standing.
    for (const Case& c :
         {Case{0, "stand", 1}, Case{1, "move", 0.4f}, Case{3, "move", 1.2f}, Case{4, "fast_move", 1.2f},
          Case{6, "fast_move", 2.4f}, Case{7, "move_left", 1}, Case{8, "move_right", 1},
          Case{9, "fast_move_left", 1.8f}, Case{10, "fast_move_right", 1.8f}, Case{11, "fast_move_left", 1},
          Case{12, "fast_move_right", 1}, Case{13, "huishou", 1}, Case{14, "cry", 1}, Case{15, "stand", 1},
          Case{-3, "stand", 1}}) {
        const CCBikeClip clip = CCBikeClip::Of(c.id);
        EXPECT_STREQ(clip.name, c.clip) << c.id;
        // A negative clip speed is a marker, not a speed: it means that the speed depends on the
        // id and has to be asked from MoveSpeed. For id 3 that gives 1.2.
        EXPECT_FLOAT_EQ(clip.speed < 0 ? CCBikeClip::MoveSpeed(c.id) : clip.speed, c.speed) << c.id;
    }
}

TEST_F(CCRaceRulesTest, TheRankingSortsByDistanceThenTimeAndKeepsEqualsInOrder) {
    auto& hud = engine::GameObject::Create("Hud").AddComponent<CCGameUIControl>();
    struct Case {
        const char* what;
        std::vector<Member> members;
        std::vector<std::int32_t> order;
    };
    // Time decides between equal distances, except at 0 km: there rider 4 with 50 s stays ahead of
    // rider 5 with 10 s, because nobody has ridden yet.
    const std::vector<Case> cases = {
        {"two at 2.500 km: the smaller time first",
         {Rider(1, "a", 2.5f, 300), Rider(2, "b", 2.5f, 280), Rider(3, "c", 3)},
         {3, 2, 1}},
        {"two at 0 km keep their order",
         {Rider(4, "a", 0, 50), Rider(5, "b", 0, 10), Rider(6, "c", 1)},
         {6, 4, 5}},
        {"equal distance and time keep their order", {Rider(8, "a", 2, 100), Rider(9, "b", 2, 100)}, {8, 9}},
    };
    for (const Case& c : cases) {
        // The HUD is shared by the cases and Ranking keeps entries it already holds, so the riders
        // of the case before would otherwise stay in the list.
        hud.rankList.clear();
        CCClient::roomplayerList = c.members;
        // Ranking starts from the order it left behind. Ten repeats show that equal riders do not
        // swap places from one tick to the next.
        for (int tick = 0; tick < 10; ++tick) {
            hud.Ranking();
            std::vector<std::int32_t> order;
            for (const Member& entry : hud.rankList) order.push_back(entry.userid);
            ASSERT_EQ(order, c.order) << c.what << ", tick " << tick;
        }
    }
}

TEST_F(CCRaceRulesTest, InADistanceRaceFinishersRankByTheirTimesThoughAnOwnCountRanOnPastTheLine) {
    auto& hud = engine::GameObject::Create("Hud").AddComponent<CCGameUIControl>();
    CCGameGlobal::mode = CCMode::Distance;
    CCGameGlobal::target = 1;
    // Rider 1 counted 0.4 m past the 1 km target. By raw distance it would lead; held to the
    // target it ties with riders 2 and 3, and its 120 s put it behind 97 and 100. Rider 4 is short
    // of the line and keeps its 0.8.
    CCClient::roomplayerList = {Rider(1, "late", 1.0004f, 120), Rider(2, "second", 1, 100),
                                Rider(3, "first", 1, 97), Rider(4, "riding", 0.8f)};
    hud.Ranking();
    std::vector<std::int32_t> order;
    for (const Member& entry : hud.rankList) order.push_back(entry.userid);
    EXPECT_EQ(order, (std::vector<std::int32_t>{3, 2, 1, 4}));
    EXPECT_FLOAT_EQ(hud.rankList[2].distance, 1);
    EXPECT_FLOAT_EQ(hud.rankList[3].distance, 0.8f);
}

TEST_F(CCRaceRulesTest, TheRankingTakesEntriesByIdAndNeverDropsOne) {
    auto& hud = engine::GameObject::Create("Hud").AddComponent<CCGameUIControl>();
    CCClient::roomplayerList = {Rider(1, "a", 1), Rider(2, "b", 2)};
    hud.Ranking();
    // The first ranking left 2, 1. Now rider 2 falls to 0.5 km and rider 3 is appended, giving 2,
    // 1, 3. With two members just the first two entries are sorted, to 1, 2, so rider 3 stays last
    // in spite of its 4 km. Rider 1 is kept although the new list lacks it.
    CCClient::roomplayerList = {Rider(2, "b", 0.5f), Rider(3, "c", 4)};
    hud.Ranking();
    ASSERT_EQ(hud.rankList.size(), 3u);
    // Rider 2 took its new entry in its place, rider 3 came last; as many entries as there are
    // members are sorted (in a race the client keeps every member, so that is all of them).
    EXPECT_EQ(hud.rankList[0].userid, 1);
    EXPECT_EQ(hud.rankList[1].userid, 2);
    EXPECT_FLOAT_EQ(hud.rankList[1].distance, 0.5f);
    EXPECT_EQ(hud.rankList[2].userid, 3);
}

TEST_F(CCRaceRulesTest, TheSmallMapScalesXAndWrapsZ) {
    auto& map = engine::GameObject::Create("Map").AddComponent<CCSmallMapControl>();
    map.terrainSize = engine::Vector3(1000, 800, 0);
    map.smallmapSize = engine::Vector2(200, 160);
    // For x, 500 / 1000 * 200 = 100, less half the map width, is 0. For z, -200 / 800 * 160 = -40
    // wraps by the map height to 120, less half of it, is 40. The height of 3 plays no part.
    EXPECT_EQ(map.MapPosition(engine::Vector3(500, 3, -200)), engine::Vector3(0, 40, 0));
    EXPECT_EQ(map.MapPosition(engine::Vector3(-100, 0, 400)), engine::Vector3(-120, 0, 0));
    // x is not wrapped: -100 becomes -20, then -120, which lies beyond the left edge at -100.
    EXPECT_LT(map.MapPosition(engine::Vector3(-100, 0, 0)).x, -100.f) << "left of the map";
}

TEST_F(CCRaceRulesTest, CheckpointNamesCarryTheirNumberAndZonesTheirLevel) {
    // An index needs digits alone between both brackets. Anything else gives -1, and so does a
    // negative number, so -1 can stand for "not a checkpoint".
    for (const auto& [name, index] : std::vector<std::pair<const char*, int>>{{"CPoint (0)", 0},
                                                                              {"CPoint (12)", 12},
                                                                              {"CPoint (x)", -1},
                                                                              {"CPoint ()", -1},
                                                                              {"CPoint", -1},
                                                                              {"CPoint (3", -1},
                                                                              {"CPoint (-2)", -1},
                                                                              {"", -1}})
        EXPECT_EQ(CCNiXingTrigger::IndexOf(name), index) << name;
    // An unknown zone gives -1, which keeps it apart from CXia, whose level is a real 0.
    for (const auto& [zone, level] : std::vector<std::pair<const char*, int>>{
             {"CPing", 10}, {"CPo1", 15}, {"CPo2", 20}, {"CXia", 0}, {"Road", -1}})
        EXPECT_EQ(CCPlayerResistance::LevelOf(zone), level) << zone;
}

TEST_F(CCRaceRulesTest, EveryRaceSceneHasAWholeCourseAndABrokenFileNone) {
    for (const std::string& scene : CCGameGlobal::sceneNames) {
        const CCCourse course = CCCourse::Of(scene);
        // The centre line has a lower bound because its length may differ by scene, while the
        // start grid must have exactly eight places.
        EXPECT_GE(course.centreLine.size(), 90u) << scene;
        EXPECT_EQ(course.startGrid.size(), 8u) << scene;
    }
    // The four texts are an empty file, cut-off JSON, a point with two numbers and a point holding
    // a string. One bad point empties the whole course, even when the points beside it can be
    // read.
    for (const char* text :
         {"", "{", R"({"CCSeaScene": {"centreLine": [[1, 2]], "startGrid": []}})",
          R"({"CCSeaScene": {"centreLine": [[1, 2, 3], [1, 2, "x"]], "startGrid": [[0, 0, 0, 0]]}})"})
        EXPECT_TRUE(CCCourse::Parse(text, "CCSeaScene").empty()) << text;
    EXPECT_TRUE(CCCourse::Of("NoSuchScene").empty());
}

TEST_F(CCRaceRulesTest, FiguresStayWithTheirRidersWhateverTheListDoes) {
    CCRiderSeats seats;
    std::vector<Member> members;
    for (std::int32_t id = 1; id <= 3; ++id) members.push_back(Rider(id, "r", 0));
    seats.Bind(members);
    // One leaves, two come: the newcomers take the free figures from the lowest.
    members.erase(members.begin());
    for (std::int32_t id = 4; id <= 10; ++id) members.push_back(Rider(id, "r", 0));
    seats.Bind(members);
    // Rider 1 has left the list but keeps figure 0. Riders 4 to 8 therefore get figures 3 to 7,
    // which uses up all eight.
    EXPECT_EQ(seats.FigureOf(1), 0);
    EXPECT_EQ(seats.FigureOf(2), 1);
    EXPECT_EQ(seats.FigureOf(3), 2);
    EXPECT_EQ(seats.FigureOf(4), 3);
    EXPECT_EQ(seats.FigureOf(8), 7);
    EXPECT_EQ(seats.FigureOf(9), -1) << "a ninth rider has no figure";
}

TEST_F(CCRaceRulesTest, TheSpinnerTurnsEverySecondWhileShown) {
    engine::GameObject& spinner = engine::GameObject::Create("Spinner");
    spinner.AddComponent<CCTimedRotate>();
    Step();
    StepSeconds(2.05f);
    EXPECT_NEAR(spinner.transform().localEulerAngles().z, 270, 0.01f);
    // No step runs between showing the spinner again and reading its angle, so the second check
    // sees what the two hidden seconds left behind.
    spinner.SetActive(false);
    StepSeconds(2);
    spinner.SetActive(true);
    EXPECT_NEAR(spinner.transform().localEulerAngles().z, 270, 0.01f);
}

}  // namespace
}  // namespace cyclingrooms::testing
