// The effect table of the scenic client: what each server message does to the rider list, the
// removal and creation queues, the chat queue, the user's likes and the hall's count.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/state/AppGlobal.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "games/online/scenic/SCEffects.h"
#include "games/online/scenic/SCGlobal.h"
#include "games/online/scenic/SCHallControl.h"
#include "games/online/scenic/SCNetGlobal.h"
#include "tests/support/EngineTest.h"

namespace scenic {
namespace {

constexpr std::int32_t kOwn = 7;
constexpr std::int32_t kOther = 8;

SCRiderRecord Rider(std::int32_t userid, float distance = 0) {
    SCRiderRecord record;
    record.userid = userid;
    record.username = "r" + std::to_string(userid);
    record.distance = distance;
    return record;
}

class SCEffectsTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        AppGlobal::userid = std::to_string(kOwn);
        // The user is in scene 0. A departure that names another scene must change neither the
        // lists nor the hall's count.
        SCNetGlobal::sceneID = 0;
    }
    // Puts a hall with a known count into the loop. Rows that call this can tell an unchanged
    // count from a changed one; without it the messages meet no hall at all.
    static SCHallControl& ShowHall(std::int32_t count) {
        auto& hall = engine::GameObject::Create("UI Root").AddComponent<SCHallControl>();
        hall.onlineCount = count;
        return hall;
    }
    // Keeps the order of the list, so the comparisons check the order of the riders as well as who
    // is listed.
    static std::vector<std::int32_t> ListedIds() {
        std::vector<std::int32_t> ids;
        for (const auto& user : SCNetGlobal::userlist) ids.push_back(user.userid);
        return ids;
    }
};

TEST_F(SCEffectsTest, EachMessageChangesWhatItsRowSays) {
    struct Case {
        const char* what;
        std::function<void()> before;  // the state the message meets
        ServerMessage message;
        std::vector<std::int32_t> listed;
        std::vector<std::int32_t> added;
        std::vector<std::int32_t> deleted;
        int hallCount;  // -1: no hall shown
    };
    // Builds a `before` step that lists these riders. Applying a record of a new rider also queues
    // it in addlist, so the queue is cleared and `added` shows just what the tested message
    // queued. The ids are captured by value because the step runs long after this call has
    // returned.
    auto listed = [](std::vector<std::int32_t> ids) {
        return [ids] {
            for (std::int32_t id : ids) ApplyRiderRecord(Rider(id));
            SCNetGlobal::addlist.clear();
        };
    };
    // The hall starts at 3 where a row shows one: 2 means a departure was counted, 4 an arrival, 3
    // no change, and 9 a count taken from the message. A departed rider stays in `listed` and is
    // queued in `deleted`; the message itself does not take the entry out.
    const std::vector<Case> cases = {
        {"own departure", listed({kOwn}), received::Left{1001, kOwn, 0}, {kOwn}, {}, {}, 3},
        {"departure from another scene",
         listed({kOther}),
         received::Left{1004, kOther, 1},
         {kOther},
         {},
         {},
         3},
        {"departure of a rider not listed", listed({}), received::Left{1001, kOther, 0}, {}, {}, {}, 2},
        {"departure of a listed rider",
         listed({kOther}),
         received::Left{1004, kOther, 0},
         {kOther},
         {},
         {kOther},
         2},
        {"departure already queued",
         [&] {
             // The rider is listed and its removal is already waiting. The second departure must
             // not queue it twice, yet the hall's count still drops from 3 to 2.
             listed({kOther})();
             SCNetGlobal::deletelist = {kOther};
         },
         received::Left{1001, kOther, 0},
         {kOther},
         {},
         {kOther},
         2},
        {"count while riding", [] {}, received::OnlineCount{9}, {}, {}, {}, -1},
        {"arrival while riding", [] {}, received::EnteredRide{}, {}, {}, {}, -1},
        {"count in the hall", [] {}, received::OnlineCount{9}, {}, {}, {}, 9},
        {"negative count in the hall", [] {}, received::OnlineCount{-4}, {}, {}, {}, 0},
        {"arrival in the hall", [] {}, received::EnteredRide{}, {}, {}, {}, 4},
        {"update of an unknown rider",
         [] {},
         received::Rider{1006, Rider(kOther)},
         {kOther},
         {kOther},
         {},
         -1},
        {"own echo", [] {}, received::Rider{1005, Rider(kOwn)}, {kOwn}, {}, {}, -1},
        {"empty rider list", [] {}, received::RiderList{}, {}, {}, {}, -1},
        {"rider list",
         listed({kOther}),
         received::RiderList{{Rider(kOther, 5), Rider(9)}},
         {kOther, 9},
         {9},
         {},
         -1},
    };
    for (const Case& c : cases) {
        // The rows compare whole lists, so nothing may remain from the row before. The user id and
        // scene are set again after the reset, and the hall is made after it because it lives in
        // the loop.
        engine::Loop::Reset();
        AppGlobal::userid = std::to_string(kOwn);
        SCNetGlobal::sceneID = 0;
        SCHallControl* hall = c.hallCount >= 0 ? &ShowHall(3) : nullptr;
        c.before();
        ApplyServerMessage(c.message);
        EXPECT_EQ(ListedIds(), c.listed) << c.what;
        EXPECT_EQ(SCNetGlobal::addlist, c.added) << c.what;
        EXPECT_EQ(SCNetGlobal::deletelist, c.deleted) << c.what;
        if (hall) {
            EXPECT_EQ(hall->onlineCount, c.hallCount) << c.what;
        }
    }
}

TEST_F(SCEffectsTest, TheHallsCountNeverGoesBelowZero) {
    SCHallControl& hall = ShowHall(0);
    // The rider is not listed, but a departure from the user's scene lowers the count all the
    // same; from 0 it has to stay at 0 instead of reaching -1.
    ApplyServerMessage(received::Left{1001, kOther, 0});
    EXPECT_EQ(hall.onlineCount, 0);
}

TEST_F(SCEffectsTest, AnUpdateKeepsTheEntrysObjectAndAnimation) {
    ApplyRiderRecord(Rider(kOther));
    engine::GameObject& shown = engine::GameObject::Create("NetPlayer");
    // These two fields belong to the shown avatar and are not in the message. If an update
    // replaced the whole entry, the rider would lose its object and its last animation.
    SCNetGlobal::userlist[0].playerObj = &shown;
    SCNetGlobal::userlist[0].lastanimationid = 2;
    SCRiderRecord moved = Rider(kOther, 40);
    moved.username = "renamed";
    ApplyServerMessage(received::Rider{1006, moved});
    ASSERT_EQ(SCNetGlobal::userlist.size(), 1u);
    EXPECT_EQ(SCNetGlobal::userlist[0].username, "renamed");
    EXPECT_EQ(SCNetGlobal::userlist[0].distance, 40);
    EXPECT_EQ(SCNetGlobal::userlist[0].playerObj.get(), &shown);
    EXPECT_EQ(SCNetGlobal::userlist[0].lastanimationid, 2);
}

TEST_F(SCEffectsTest, ALikeOfTheOwnIdSetsTheUsersLikesAlsoWhenNotListed) {
    // The rider list is still empty here, so the own likes cannot depend on finding an entry for
    // the user.
    ApplyServerMessage(received::Like{kOwn, 5});
    EXPECT_EQ(SCGlobal::like, 5);
    // Rider 8 becomes entry 0, as the own id was never listed. Its like goes to that entry and
    // leaves the user's 5 alone.
    ApplyRiderRecord(Rider(kOther));
    ApplyServerMessage(received::Like{kOther, 3});
    EXPECT_EQ(SCNetGlobal::userlist[0].like, 3);
    EXPECT_EQ(SCGlobal::like, 5);
}

TEST_F(SCEffectsTest, HiddenChatKeepsTheNewestTwentyLines) {
    SCGlobal::showChat = false;
    // 25 lines, "0" to "24", go into a queue that keeps 20: the five oldest drop off the front,
    // which leaves "5" first and "24" last.
    for (int i = 0; i < 25; ++i) ApplyServerMessage(received::Chat{"a", std::to_string(i)});
    ASSERT_EQ(SCNetGlobal::umlist.size(), 20u);
    EXPECT_EQ(SCNetGlobal::umlist.front().message, "5");
    EXPECT_EQ(SCNetGlobal::umlist.back().message, "24");
}

}  // namespace
}  // namespace scenic
