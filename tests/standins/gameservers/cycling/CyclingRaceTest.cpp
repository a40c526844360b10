// The race of the stand-in cycling room server, ridden by loopback riders on the test's clock:
// the start deadline and the wait that 1015 tells, the relays (the sender's own report too), the
// race time every 5 s and the ends of time and distance races.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/standins/gameservers/cycling/CyclingServerFixture.h"
#include "tests/support/gameserver/WireBytes.h"

namespace cyclingtests {
namespace {

using Player = cyclingrooms::ClientData::CCRoomPlayer;

constexpr std::int32_t kTime = 0;
constexpr std::int32_t kDistance = 1;

class CyclingRaceTest : public CyclingServerFixture {
protected:
    // Two riders in a room of that mode and target whose host has started the race.
    void RaceOfTwo(std::int32_t mode, std::int32_t target) {
        Start();
        host = Rider(7, "小明");
        guest = Rider(8, "小红");
        roomid = Create(*host, "比赛", mode, target, 1);
        ASSERT_EQ(Join(*guest, roomid), C::EPT_INROOM_SUCCESS);
        ASSERT_TRUE(host->Send(CCRequests::RoomStart(roomid)));
        for (CyclingPeer* rider : {host.get(), guest.get()}) {
            const auto started = rider->NextOf<received::RoomPlayerStart>();
            ASSERT_TRUE(started && started->result == C::EPT_ROOMPLAYERSTART_SUCCESS);
        }
    }

    static void Report(CyclingPeer& rider, engine::Vector3 position, float distance = 0, float calorie = 0) {
        ASSERT_TRUE(rider.Send(CCRequests::GameData(position, {}, 3, distance, calorie)));
    }
    // The next relayed report of that user.
    static std::optional<Player> ReportOf(CyclingPeer& rider, std::int32_t userid) {
        while (auto data = rider.NextOf<received::GameData>())
            if (data->member.userid == userid)
                return data->member;
        return std::nullopt;
    }
    std::optional<received::GetRoomPlayerData> StartData(CyclingPeer& rider) {
        EXPECT_TRUE(rider.Send(CCRequests::GetRoomPlayerData(roomid)));
        return rider.NextOf<received::GetRoomPlayerData>();
    }
    // Both riders report; the second report starts the race clock.
    void BothPlaced() {
        Report(*host, {1, 0, 2});
        ASSERT_TRUE(ReportOf(*guest, 7));
        Report(*guest, {3, 0, 2});
        const auto seen = ReportOf(*host, 8);
        ASSERT_TRUE(seen);
        ASSERT_EQ(seen->status, 1011);
    }

    void BothHearTheRaceTime(float seconds) {
        for (CyclingPeer* rider : {host.get(), guest.get()}) {
            const auto time = rider->NextOf<received::GameTime>();
            ASSERT_TRUE(time);
            EXPECT_FLOAT_EQ(time->time, seconds);
        }
    }

    std::unique_ptr<CyclingPeer> host;
    std::unique_ptr<CyclingPeer> guest;
    std::int32_t roomid = 0;
};

TEST_F(CyclingRaceTest, TheWaitUntilTheStartDeadlineAndTheMembersStartData) {
    RaceOfTwo(kTime, 600);
    clock.Advance(5s);
    const auto waiting = StartData(*guest);
    ASSERT_TRUE(waiting);
    EXPECT_FLOAT_EQ(waiting->waitlength, 10);
    ASSERT_EQ(waiting->members.size(), 2u);
    EXPECT_EQ(waiting->members[0].userid, 7);
    EXPECT_EQ(waiting->members[0].username, "小明");
    EXPECT_EQ(waiting->members[1].index, 1);
    for (const Player& member : waiting->members) {
        EXPECT_EQ(member.status, 1010);
        EXPECT_EQ(member.position, engine::Vector3::zero());
    }

    // Only one rider reports: its report goes to both, the race clock waits for the deadline.
    Report(*host, {4, 0.5f, -3});
    for (CyclingPeer* rider : {host.get(), guest.get()}) {
        const auto seen = ReportOf(*rider, 7);
        ASSERT_TRUE(seen);
        EXPECT_EQ(seen->status, 1010);
        EXPECT_EQ(seen->position, engine::Vector3(4, 0.5f, -3));
        EXPECT_EQ(seen->animation, 3);
    }
    const auto placed = StartData(*guest);
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->members[0].position, engine::Vector3(4, 0.5f, -3));
    EXPECT_EQ(placed->members[0].animation, 3);

    clock.Advance(10s);
    std::optional<received::GetRoomPlayerData> running;
    for (int i = 0; i < 100 && !(running && running->members[1].status == 1011); ++i) {
        std::this_thread::sleep_for(20ms);  // for the server's tick thread, not for the clock
        running = StartData(*guest);
    }
    ASSERT_TRUE(running);
    EXPECT_FLOAT_EQ(running->waitlength, 0);
    EXPECT_EQ(running->members[0].status, 1011);
    EXPECT_EQ(running->members[1].status, 1011);
    clock.Advance(5s);
    const auto time = guest->NextOf<received::GameTime>();
    ASSERT_TRUE(time);
    EXPECT_FLOAT_EQ(time->time, 5);
}

TEST_F(CyclingRaceTest, AllPlacedStartTheClockWhichTheRelaysAndTheRaceTimeCarry) {
    RaceOfTwo(kTime, 600);
    clock.Advance(2s);
    BothPlaced();
    const auto wait = StartData(*host);
    ASSERT_TRUE(wait);
    EXPECT_FLOAT_EQ(wait->waitlength, 0);

    clock.Advance(5s);
    BothHearTheRaceTime(5);
    clock.Advance(2s);
    Report(*guest, {3, 0, 40}, 0.02f, 1.5f);
    for (CyclingPeer* rider : {host.get(), guest.get()}) {
        const auto seen = ReportOf(*rider, 8);
        ASSERT_TRUE(seen);
        EXPECT_FLOAT_EQ(seen->sportstime, 3);  // the race time 7 s, less the riders' 4 s
        EXPECT_FLOAT_EQ(seen->distance, 0.02f);
        EXPECT_EQ(seen->status, 1011);
    }
    clock.Advance(3s);
    BothHearTheRaceTime(10);
}

struct TimeEnd {
    const char* what;
    bool hostEnds;
    bool guestEnds;
    std::chrono::milliseconds notYet;  // from the ends sent: no end yet (while the server ticks)
    std::chrono::milliseconds ends;    // and this much later the end
};

TEST_F(CyclingRaceTest, ATimeRaceEndsWhenEveryRacerEndedOrAtTheLatestBound) {
    const std::vector<TimeEnd> cases = {
        {"both end", true, true, 0ms, 0ms},
        {"one ends, the other is silent: 3 s after the first end", true, false, 2900ms, 100ms},
        {"no one ends: 3 s after the riders' clocks passed 60 s", false, false, 4900ms, 100ms},
    };
    for (const TimeEnd& c : cases) {
        SCOPED_TRACE(c.what);
        RaceOfTwo(kTime, 60);
        BothPlaced();
        Report(*host, {1, 0, 300}, 0.4f, 12);
        Report(*guest, {3, 0, 250}, 0.35f, 10);
        // The riders' clocks run 4 s behind the race clock; this host's reaches 60 s early.
        clock.Advance(62s);
        if (c.hostEnds) {
            ASSERT_TRUE(host->Send(CCRequests::GameOver(60)));
            ASSERT_TRUE(StartData(*host));  // the end is in before the clock moves on
        }
        if (c.guestEnds) {
            ASSERT_TRUE(guest->Send(CCRequests::GameOver(60)));
        }
        if (c.notYet > 0ms) {
            clock.Advance(c.notYet);
            EXPECT_FALSE(guest->NextOf<received::GameOver>(300ms));
            clock.Advance(c.ends);
        }
        const auto over = guest->NextOf<received::GameOver>();
        ASSERT_TRUE(over);
        EXPECT_FLOAT_EQ(over->gametime, 60);
        ASSERT_EQ(over->results.size(), 2u);
        EXPECT_EQ(over->results[0].userid, 7);
        EXPECT_EQ(over->results[0].username, "小明");
        EXPECT_FLOAT_EQ(over->results[0].distance, 0.4f);
        EXPECT_FLOAT_EQ(over->results[0].calorie, 12);
        EXPECT_FLOAT_EQ(over->results[1].distance, 0.35f);
        EXPECT_TRUE(host->NextOf<received::GameOver>());
        // The room waits again.
        EXPECT_EQ(Rooms(*host)[0].status, 0);
        for (const Player& member : Members(*host)) EXPECT_EQ(member.status, 0);
        server.reset();
    }
}

struct DistanceEnd {
    const char* what;
    bool guestFinishes;  // or leaves
};

TEST_F(CyclingRaceTest, ADistanceRaceEndsOnceEveryMemberFinishedOrLeft) {
    for (const DistanceEnd& c :
         {DistanceEnd{"the other finishes", true}, DistanceEnd{"the other leaves", false}}) {
        SCOPED_TRACE(c.what);
        RaceOfTwo(kDistance, 5);
        BothPlaced();
        clock.Advance(904s);
        ASSERT_TRUE(host->Send(CCRequests::GameOver2({8, 0, 9}, {}, 0, 5.0f, 150)));
        for (CyclingPeer* rider : {host.get(), guest.get()}) {
            const auto finished = rider->NextOf<received::GameOver2>();
            ASSERT_TRUE(finished);
            EXPECT_EQ(finished->member.userid, 7);
            EXPECT_EQ(finished->member.status, 10121);
            EXPECT_FLOAT_EQ(finished->member.sportstime, 900);
            EXPECT_FLOAT_EQ(finished->member.distance, 5.0f);
            EXPECT_FLOAT_EQ(finished->member.calorie, 150);
        }
        // The finish time stays with the rider's later reports.
        clock.Advance(10s);
        Report(*host, {8, 0, 10}, 5.0f, 150);
        const auto after = ReportOf(*guest, 7);
        ASSERT_TRUE(after);
        EXPECT_FLOAT_EQ(after->sportstime, 900);
        EXPECT_EQ(after->status, 10121);
        EXPECT_FALSE(host->NextOf<received::GameOver>(300ms));

        const net::Bytes guestEnd =
            c.guestFinishes ? CCRequests::GameOver2({9, 0, 9}, {}, 0, 5.0f, 140) : CCRequests::OutRoom();
        ASSERT_TRUE(guest->Send(guestEnd));
        const auto over = host->NextOf<received::GameOver>();
        ASSERT_TRUE(over);
        EXPECT_FLOAT_EQ(over->gametime, 910);  // the riders' time at the end
        ASSERT_EQ(over->results.size(), c.guestFinishes ? 2u : 1u);
        EXPECT_FLOAT_EQ(over->results[0].distance, 5.0f);
        server.reset();
    }
}

TEST_F(CyclingRaceTest, RaceMessagesThatCannotCountChangeNothing) {
    RaceOfTwo(kTime, 600);
    // Another room's riders are not told.
    ASSERT_TRUE(host->Send(CCRequests::GetRoomPlayerData(roomid + 1)));
    EXPECT_FALSE(host->NextOf<received::GetRoomPlayerData>(300ms));
    // A report with a number that is not finite is dropped and places no one.
    ASSERT_TRUE(guest->Send(
        WireBytes().I32(1011).F32(1).F32(0).F32(1).F32(NAN).F32(0).F32(0).F32(0).I32(1).F32(0).F32(0)));
    Report(*host, {1, 0, 2});
    const auto seen = ReportOf(*guest, 7);
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->status, 1010);
    const auto data = StartData(*host);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->members[1].position, engine::Vector3::zero());
    EXPECT_GT(data->waitlength, 0);
}

}  // namespace
}  // namespace cyclingtests
