// The live places of the room race.

#include "games/rooms/common/RaceRanking.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/state/AppGlobal.h"
#include "tests/support/EngineTest.h"

namespace rowingrooms::testing {
namespace {

// Only what the ranking depends on, plus the name, which must have no influence on it.
struct Entry {
    std::int32_t userid;
    const char* name;
    float distance;
    float sportstime;
};

// Gives each member the same model and state, so that a difference in place can come only from the
// distance, the time or the list order.
rooms::RoomMemberList Members(const std::vector<Entry>& entries) {
    rooms::RoomMemberList members;
    for (const Entry& e : entries) {
        rooms::RoomPlayer member(e.userid, e.name, 0, 1011);
        member.distance = e.distance;
        member.sportstime = e.sportstime;
        members.push_back(member);
    }
    return members;
}

class RaceRankingTest : public engine::testing::EngineTest {};

TEST_F(RaceRankingTest, FartherFirstThenTheEarlierFinisherOtherwiseTheListOrder) {
    struct Case {
        const char* what;
        std::vector<Entry> members;
        std::vector<std::int32_t> places;  // by list index
    };
    // Places are listed by the member's position in the list, not by place: 100, 150 and 120 m
    // give 3, 1, 2. At 0 m the times are not compared, so 30 s stays ahead of 10 s there.
    const std::vector<Case> cases = {
        {"more metres ahead whatever the times",
         {{1, "a", 100, 90}, {2, "b", 150, 20}, {3, "c", 120, 0}},
         {3, 1, 2}},
        {"equal positive distances: the earlier finisher", {{1, "a", 500, 120}, {2, "b", 500, 95}}, {2, 1}},
        {"equal distances and times keep the list order", {{1, "a", 500, 95}, {2, "b", 500, 95}}, {1, 2}},
        {"members at 0 m keep the list order", {{1, "a", 0, 30}, {2, "b", 0, 10}, {3, "c", 5, 0}}, {2, 3, 1}},
        {"two members of one name keep places of their own",
         {{1, "同名", 80, 0}, {2, "同名", 60, 0}},
         {1, 2}},
        {"an empty race", {}, {}},
    };
    // Makes the member with id 2 the user in each case, including the one where both members share
    // a name, so the own place has to be found by id.
    AppGlobal::userid = "2";
    for (const Case& c : cases) {
        rooms::RoomMemberList members = Members(c.members);
        rooms::RoomMemberList ranklist;
        const std::int32_t own = rooms::RankMembers(members, ranklist);
        ASSERT_EQ(ranklist.size(), members.size()) << c.what;
        // Stays 0 when the user is not among the members, as in the empty race, and that is what
        // RankMembers must return then.
        std::int32_t expectedOwn = 0;
        for (std::size_t i = 0; i < members.size(); ++i) {
            EXPECT_EQ(members[i].rank, c.places[i]) << c.what << ", member " << i;
            // Both results have to agree: a member with rank 3 stands at index 2 of the ranked
            // list, while the members themselves keep their order.
            EXPECT_EQ(ranklist[static_cast<std::size_t>(c.places[i] - 1)].userid, members[i].userid)
                << c.what;
            if (members[i].userid == 2)
                expectedOwn = c.places[i];
        }
        EXPECT_EQ(own, expectedOwn) << c.what;
    }
}

}  // namespace
}  // namespace rowingrooms::testing
