// pelmar-scenic over loopback: two people and two simulated riders in the mountain road's scene,
// with the counts, relays and echoes, chat, likes, a dropped rider's 1001 and a reconnect's 1007.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "games/online/scenic/SCRequests.h"
#include "standins/gameservers/scenic/ScenicCommandLine.h"
#include "standins/gameservers/scenic/ScenicServer.h"
#include "tests/support/gameserver/ScenicPeer.h"

namespace scenicserver {
namespace {

using engine::testing::ScenicPeer;
using scenic::SCRequests;
namespace received = scenic::received;

constexpr std::int32_t kScene = 0;
// The three coordinates differ, so a swapped axis would show when the position comes back.
const engine::Vector3 kStart(10, 0, 20);

// Each test gets its own server on a free port with two simulated riders, so the scene's count
// starts at 2 before anyone rides.
class ScenicServerTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.Start()); }

    // A person logged in from the hall.
    void Login(ScenicPeer& peer, std::int32_t userid, const std::string& name, std::int32_t sceneid = -1) {
        ASSERT_TRUE(peer.Connect(server.port()));
        // With -1 the person is in the hall and in no scene; a scene id puts a returning rider
        // straight back into that scene.
        ASSERT_TRUE(peer.Send(SCRequests::Connect(userid, name, sceneid)));
    }

    // The count of the scene as the server answers it.
    static std::int32_t Count(ScenicPeer& peer) {
        EXPECT_TRUE(peer.Send(SCRequests::GetOnlineuser(kScene)));
        const auto count = peer.NextOf<received::OnlineCount>();
        // -1 can be no real count, so a missing answer fails the caller's comparison.
        return count ? count->count : -1;
    }

    // Enters the ride as the hall and the ride scene do: 1003, 1007, 1005.
    static std::vector<std::int32_t> Ride(ScenicPeer& peer, std::int32_t model) {
        EXPECT_TRUE(peer.Send(SCRequests::InGame(kScene)));
        EXPECT_TRUE(peer.Send(SCRequests::GetPlayerData()));
        // The list is read before the start is sent. It holds the riders already there and not the
        // asker, as Anna's first list with just the two simulated riders shows.
        const auto list = peer.NextOf<received::RiderList>();
        EXPECT_TRUE(peer.Send(SCRequests::GameStart(kStart, engine::Quaternion::identity(), 0, model, 0, 0)));
        std::vector<std::int32_t> ids;
        if (list)
            for (const auto& record : list->records) ids.push_back(record.userid);
        return ids;
    }

    ScenicServer server{{.port = 0, .simulatedRiders = 2, .log = {}}};
};

TEST_F(ScenicServerTest, CountsIncludeTheSimulatedRidersAndEveryPersonRiding) {
    ScenicPeer anna;
    Login(anna, 1, "Anna");
    // Anna is logged in but not riding, so only the two simulated riders count.
    EXPECT_EQ(Count(anna), 2);
    ScenicPeer ben;
    Login(ben, 2, "Ben");
    Ride(ben, 4);
    // The hall hears of the arrival, and the count has it.
    EXPECT_TRUE(anna.NextOf<received::EnteredRide>());
    // The count is asked for after the notice, because Ben's requests run on another connection
    // and might not be handled yet. 3 is the two simulated riders and Ben; Anna in the hall is
    // left out.
    EXPECT_EQ(Count(anna), 3);
    ASSERT_TRUE(ben.Send(SCRequests::OutGame()));
    const auto left = anna.NextOf<received::Left>();
    ASSERT_TRUE(left);
    // 1004 marks a rider who left by request; a lost connection is told with 1001 instead.
    EXPECT_EQ(left->code, 1004);
    EXPECT_EQ(left->userid, 2);
    EXPECT_EQ(left->sceneid, kScene);
    EXPECT_EQ(Count(anna), 2);
}

TEST_F(ScenicServerTest, RecordsGoToTheScenesRidersTheSenderIncluded) {
    ScenicPeer anna;
    Login(anna, 1, "Anna");
    const auto riders = Ride(anna, 3);
    EXPECT_EQ(riders, (std::vector<std::int32_t>{ScenicRides::kFirstBotId, ScenicRides::kFirstBotId + 1}));
    const auto echo = anna.NextOf<received::Rider>();
    ASSERT_TRUE(echo);
    ScenicPeer ben;
    Login(ben, 2, "Ben");
    Ride(ben, 6);
    // Anna sees Ben's start with his model, then his poses; her own echo came first.
    std::optional<received::Rider> bens;
    // Anna's stream mixes the simulated riders' records and her own with Ben's, so up to 200 are
    // read until one has his id.
    for (int i = 0; i < 200 && !bens; ++i) {
        auto rider = anna.NextOf<received::Rider>();
        ASSERT_TRUE(rider);
        if (rider->record.userid == 2)
            bens = rider;
    }
    ASSERT_TRUE(bens);
    // The loop stops at Ben's first record, so this also checks that his start arrives ahead of
    // his poses.
    EXPECT_EQ(bens->code, 1005);
    EXPECT_EQ(bens->record.model, 6);
    EXPECT_EQ(bens->record.username, "Ben");
    EXPECT_EQ(bens->record.position, kStart);
}

TEST_F(ScenicServerTest, TheSimulatedRidersRideOn) {
    ScenicPeer anna;
    Login(anna, 1, "Anna");
    Ride(anna, 0);
    float first = -1;
    float later = -1;
    // Both values begin at -1, so the loop runs until a later distance is greater. For example 5.0
    // goes to first, another 5.0 goes to later and the loop goes on, then 5.2 replaces later and
    // ends it.
    for (int i = 0; i < 100 && later <= first; ++i) {
        auto rider = anna.NextOf<received::Rider>();
        ASSERT_TRUE(rider);
        // Only one rider is followed, since comparing the distances of two different riders would
        // prove nothing.
        if (rider->record.userid != ScenicRides::kFirstBotId)
            continue;
        (first < 0 ? first : later) = rider->record.distance;
    }
    EXPECT_GT(later, first);
}

TEST_F(ScenicServerTest, ChatAndLikesReachTheScene) {
    ScenicPeer anna;
    Login(anna, 1, "Anna");
    Ride(anna, 0);
    ScenicPeer ben;
    Login(ben, 2, "Ben");
    Ride(ben, 1);
    ASSERT_TRUE(ben.Send(SCRequests::Message("Ben", "hello")));
    const auto chat = anna.NextOf<received::Chat>();
    ASSERT_TRUE(chat);
    EXPECT_EQ(chat->username, "Ben");
    EXPECT_EQ(chat->message, "hello");
    ASSERT_TRUE(anna.Send(SCRequests::Like(2)));
    const auto like = ben.NextOf<received::Like>();
    ASSERT_TRUE(like);
    // The id is that of the rider who is liked, not of the sender, and the number is that rider's
    // total so far.
    EXPECT_EQ(like->userid, 2);
    EXPECT_EQ(like->likes, 1);
    // A simulated rider likes back.
    ASSERT_TRUE(anna.Send(SCRequests::Like(ScenicRides::kFirstBotId)));
    std::optional<received::Like> back;
    // The likes for Ben and for the simulated rider can reach Anna first, so a few are passed over
    // until one names her.
    for (int i = 0; i < 5 && (!back || back->userid != 1); ++i) back = anna.NextOf<received::Like>();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->userid, 1);
    EXPECT_EQ(back->likes, 1);
}

TEST_F(ScenicServerTest, ADroppedRiderLeavesAndComesBackWithItsModel) {
    ScenicPeer anna;
    Login(anna, 1, "Anna");
    Ride(anna, 0);
    {
        ScenicPeer ben;
        Login(ben, 2, "Ben");
        Ride(ben, 5);
        // A record received means that Ben is part of the scene's traffic before his connection
        // closes.
        ASSERT_TRUE(ben.NextOf<received::Rider>());
        ben.Close();
    }
    const auto left = anna.NextOf<received::Left>();
    ASSERT_TRUE(left);
    EXPECT_EQ(left->code, 1001);
    EXPECT_EQ(left->userid, 2);
    ScenicPeer again;
    // Given the scene at login, Ben gets the rider list without asking for it and sends no 1003 or
    // 1005.
    Login(again, 2, "Ben", kScene);
    const auto list = again.NextOf<received::RiderList>();
    ASSERT_TRUE(list);
    EXPECT_TRUE(std::any_of(list->records.begin(), list->records.end(),
                            [](const auto& record) { return record.userid == 1; }));
    std::optional<received::Rider> back;
    for (int i = 0; i < 200 && (!back || back->record.userid != 2); ++i)
        back = anna.NextOf<received::Rider>();
    ASSERT_TRUE(back);
    // The new connection never sent a model, so the 5 is what the server kept from the ride before
    // the drop.
    EXPECT_EQ(back->record.model, 5);
}

TEST(ScenicCommandLineTest, OptionsAndTheirBounds) {
    std::string error;
    const auto command = ParseScenicCommandLine({"--port", "26000", "--bots", "3"}, error);
    ASSERT_TRUE(command);
    EXPECT_EQ(command->options.port, 26000);
    EXPECT_EQ(command->options.simulatedRiders, 3);
    // An empty list is accepted and leaves the default port.
    EXPECT_EQ(ParseScenicCommandLine({}, error)->options.port, 25024);
    // The first list spells out its type so that the compiler can deduce the element type for the
    // others, which are bare braces. None is empty, which front() needs.
    for (const std::vector<std::string>& bad :
         {std::vector<std::string>{"--bots", "21"}, {"--port", "0"}, {"--port"}, {"--what"}})
        EXPECT_FALSE(ParseScenicCommandLine(bad, error)) << bad.front();
}

}  // namespace
}  // namespace scenicserver
