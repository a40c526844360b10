// The simulated riders of the stand-in cycling room server: their grid places, their reports along
// the course's centre line at their paces, their ends, and their leaving after the race.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "tests/standins/gameservers/cycling/CyclingServerFixture.h"

namespace cyclingtests {
namespace {

using Player = cyclingrooms::ClientData::CCRoomPlayer;

constexpr std::int32_t kFirstBot = 900001;
constexpr std::int32_t kSecondBot = 900002;
constexpr std::int32_t kRacetrack = 0;
constexpr std::int32_t kSea = 1;
constexpr float kCloseTo = 0.01f;

class SimulatedRidersTest : public CyclingServerFixture {
protected:
    // A person's room with `bots` simulated riders at that pace, started by the person; the
    // riders' first reports, from their grid places, in `placed`.
    void RaceWithBots(int bots, float kmh, std::int32_t mode, std::int32_t target, std::int32_t sceneid) {
        Start({.bots = bots, .botSpeedKmh = kmh});
        person = Rider(7, "小明");
        roomid = Create(*person, "比赛", mode, target, sceneid);
        ASSERT_TRUE(person->Send(CCRequests::RoomStart(roomid)));
        const auto started = person->NextOf<received::RoomPlayerStart>();
        ASSERT_TRUE(started && started->result == C::EPT_ROOMPLAYERSTART_SUCCESS);
        for (int i = 0; i < bots; ++i) {
            const auto first = ReportOf(kFirstBot + i, [](const Player&) { return true; });
            ASSERT_TRUE(first);
            placed.push_back(*first);
        }
    }
    // The next relayed report of that user that passes the test.
    std::optional<Player> ReportOf(std::int32_t userid, const std::function<bool(const Player&)>& wanted) {
        while (auto data = person->NextOf<received::GameData>())
            if (data->member.userid == userid && wanted(data->member))
                return data->member;
        return std::nullopt;
    }
    // The person takes its place, which starts the race clock once the riders have theirs.
    void PersonPlaced() {
        ASSERT_TRUE(person->Send(CCRequests::GameData({78, 0, -128}, {}, 0, 0, 0)));
        ASSERT_TRUE(ReportOf(7, [](const Player& p) { return p.status == 1011; }));
    }

    std::unique_ptr<CyclingPeer> person;
    std::int32_t roomid = 0;
    std::vector<Player> placed;
};

void ExpectNear(const engine::Vector3& actual, const engine::Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, kCloseTo);
    EXPECT_NEAR(actual.y, expected.y, kCloseTo);
    EXPECT_NEAR(actual.z, expected.z, kCloseTo);
}

TEST_F(SimulatedRidersTest, TheyTakeTheirGridPlacesAndRideTheCentreLineAtTheirPaces) {
    RaceWithBots(2, 20, 1, 5, kRacetrack);
    // The racetrack's grid: seat 1 beside the person's, seat 2 behind it; standing, heading +z.
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_EQ(placed[0].status, 1010);
    ExpectNear(placed[0].position, {81.08f, 0, -128});
    EXPECT_EQ(placed[0].animation, 0);
    ExpectNear(placed[1].position, {78.08f, 0, -132});
    PersonPlaced();

    // 36 s after the riders' 3-2-1: 200 m at 20 km/h and 210 m at 21 km/h up the first straight,
    // which runs along +z at x 79.58 from z -125.
    clock.Advance(40s);
    const auto riding = ReportOf(kFirstBot, [](const Player& p) { return p.distance > 0.1f; });
    ASSERT_TRUE(riding);
    EXPECT_EQ(riding->status, 1011);
    EXPECT_NEAR(riding->distance, 0.2f, 0.0001f);
    ExpectNear(riding->position, {79.58f, 0, 75});
    EXPECT_NEAR(riding->rotation.w, 1, 0.0001f);  // heading along the line
    EXPECT_EQ(riding->animation, 4);              // 20 km/h: ceil(20 / 6)
    EXPECT_FLOAT_EQ(riding->sportstime, 36);      // the race time 40 s, less the riders' 4 s
    const auto faster = ReportOf(kSecondBot, [](const Player& p) { return p.distance > 0.1f; });
    ASSERT_TRUE(faster);
    EXPECT_NEAR(faster->distance, 0.21f, 0.0001f);
    ExpectNear(faster->position, {79.58f, 0, 85});
}

TEST_F(SimulatedRidersTest, InADistanceRaceTheyFinishAtTheirPacesAndLeaveTenSecondsAfterTheEnd) {
    RaceWithBots(2, 20, 1, 1, kRacetrack);
    PersonPlaced();
    clock.Advance(204s);  // past both finishes: 1 km at 20 km/h takes 180 s, at 21 km/h 171.4 s
    std::optional<Player> finishes[2];
    for (int i = 0; i < 2; ++i) {
        const auto finished = person->NextOf<received::GameOver2>();
        ASSERT_TRUE(finished);
        finishes[finished->member.userid == kFirstBot ? 0 : 1] = finished->member;
    }
    ASSERT_TRUE(finishes[0] && finishes[1]);
    EXPECT_FLOAT_EQ(finishes[0]->sportstime, 180);
    EXPECT_NEAR(finishes[1]->sportstime, 1000 / (21 / 3.6f), 0.001f);
    for (const auto& finish : finishes) {
        EXPECT_EQ(finish->status, 10121);
        EXPECT_NEAR(finish->distance, 1, 0.0001f);
        EXPECT_EQ(finish->animation, 0);
    }
    // The racetrack's lap is a little short of a kilometre: the finish lies just past the start line.
    EXPECT_NEAR(finishes[0]->position.x, 79.58f, kCloseTo);
    EXPECT_NEAR(finishes[0]->position.z, -124.7f, 0.1f);
    EXPECT_FALSE(person->NextOf<received::GameOver>(300ms));

    ASSERT_TRUE(person->Send(CCRequests::GameOver2({79, 0, -125}, {}, 0, 1, 30)));
    const auto over = person->NextOf<received::GameOver>();
    ASSERT_TRUE(over);
    ASSERT_EQ(over->results.size(), 3u);
    EXPECT_NEAR(over->results[1].distance, 1, 0.0001f);
    EXPECT_NEAR(over->results[1].calorie, 25, 0.01f);

    clock.Advance(9900ms);
    EXPECT_FALSE(person->NextOf<received::OutRoom>(300ms));
    clock.Advance(100ms);
    for (const std::int32_t bot : {kFirstBot, kSecondBot}) {
        const auto left = person->NextOf<received::OutRoom>();
        ASSERT_TRUE(left);
        EXPECT_EQ(left->result, C::EPT_OUTROOM_SUCCESS);
        EXPECT_EQ(left->userid, bot);
    }
    const auto members = Members(*person);
    ASSERT_EQ(members.size(), 1u);
    EXPECT_EQ(members[0].userid, 7);
}

TEST_F(SimulatedRidersTest, InATimeRaceTheySendTheirEndAtTheTarget) {
    RaceWithBots(1, 30, 0, 60, kSea);
    PersonPlaced();
    clock.Advance(65s);
    ASSERT_TRUE(ReportOf(kFirstBot, [](const Player& p) { return p.distance >= 0.499f; }));
    ASSERT_TRUE(person->Send(CCRequests::GameOver(60)));
    const auto over = person->NextOf<received::GameOver>();
    ASSERT_TRUE(over);
    EXPECT_FLOAT_EQ(over->gametime, 60);
    ASSERT_EQ(over->results.size(), 2u);
    EXPECT_EQ(over->results[1].userid, kFirstBot);
    EXPECT_NEAR(over->results[1].distance, 0.5f, 0.0001f);  // 60 s at 30 km/h
}

}  // namespace
}  // namespace cyclingtests
