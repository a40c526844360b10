// The scenic ride's best-time scripts: every ride's time is stored, the ranking is by each user's
// best, and times and scenes outside their bounds are refused.

#include <string>

#include "tests/standins/backend/BackendFixture.h"

namespace standins::backend::testing {
namespace {

// Save and Rank both use scene "0" unless a test names another for saving, so times saved with the
// default count in the ranking that Rank reads.
class SceneRideScriptsTest : public BackendFixture {
protected:
    HttpReply Save(const Session& session, const std::string& seconds, const std::string& sceneid = "0") {
        return Post("Game/SceneCyclingSaveData",
                    Signed(session, {{"sceneid", sceneid}, {"sportstime", seconds}}));
    }
    HttpReply Rank(const Session& session) {
        return Post("Game/SceneCyclingGetRank", Signed(session, {{"sceneid", "0"}}));
    }
};

TEST_F(SceneRideScriptsTest, TheRankingIsByEachUsersBestTime) {
    const Session fast = Register("13900000001");
    const Session slow = Register("13900000002");
    // Each user's best sits at a different place: fast improves from 300 to 150, slow worsens from
    // 200 to 400. Ranking by the first or by the latest time would give another result for one of
    // them.
    for (const auto& [session, seconds] :
         {std::pair{fast, "300"}, std::pair{slow, "200"}, std::pair{fast, "150"}, std::pair{slow, "400"}})
        ASSERT_EQ(Save(session, seconds).body["state"], "1");
    // Asked as the slower user, so the own best of 200 and the overall best of 150 differ.
    const HttpReply mine = Rank(slow);
    ASSERT_EQ(mine.body["state"], "1") << mine.body.dump();
    EXPECT_EQ(mine.body["msg"]["mybestrank"], "2");
    EXPECT_EQ(mine.body["msg"]["mybesttime"], "200");
    EXPECT_EQ(mine.body["msg"]["besttime"], "150");
    EXPECT_TRUE(mine.body["msg"].contains("bestusername"));
    EXPECT_TRUE(mine.body["msg"].contains("bestuserhead"));
}

// The request still succeeds; the fields are left out instead of being sent as zero. besttime is
// absent too, because nobody has ridden yet.
TEST_F(SceneRideScriptsTest, ARiderWithoutARideHasNoRank) {
    const Session none = Register("13900000003");
    const HttpReply reply = Rank(none);
    ASSERT_EQ(reply.body["state"], "1");
    EXPECT_FALSE(reply.body["msg"].contains("mybestrank"));
    EXPECT_FALSE(reply.body["msg"].contains("besttime"));
}

TEST_F(SceneRideScriptsTest, TimesAndScenesOutsideTheirBoundsAreRefused) {
    const Session session = Register("13900000004");
    struct Case {
        const char* seconds;
        const char* sceneid;
        const char* state;
    };
    // Accepted times are whole seconds from 1 to 86400, one day, tested on both sides of each
    // bound. The last three cases have a valid time, so the scene alone is refused.
    for (const Case& c : {Case{"0", "0", "0"}, Case{"1", "0", "1"}, Case{"86400", "0", "1"},
                          Case{"86401", "0", "0"}, Case{"12.5", "0", "0"}, Case{"abc", "0", "0"},
                          Case{"60", "1", "0"}, Case{"60", "-1", "0"}, Case{"60", "x", "0"}}) {
        const HttpReply reply = Save(session, c.seconds, c.sceneid);
        EXPECT_EQ(reply.body["state"], c.state) << c.seconds << " " << c.sceneid;
    }
}

TEST_F(SceneRideScriptsTest, AnotherUsersTokenIsRefused) {
    const Session me = Register("13900000005");
    Session forged = Register("13900000006");
    // The token stays a genuine one but belongs to the other user, so the pair must match and not
    // merely exist.
    forged.userid = me.userid;
    EXPECT_EQ(Save(forged, "60").body["state"], "0");
}

}  // namespace
}  // namespace standins::backend::testing
