// The team scripts: creation with chosen members, the list with its message counts, the chat
// and what the first page marks read, the members, renaming by the owner only, leaving with the
// hand-over of the team, and the refusals for users outside a team.

#include <string>
#include <vector>

#include "standins/backend/BackendMessages.h"
#include "standins/backend/CommunityMessages.h"
#include "tests/standins/backend/BackendFixture.h"

namespace standins::backend::testing {
namespace {

namespace msg = messages;

// Three users are registered for each test: Ann creates and owns the team, Bob belongs to it, and
// Cat stays outside except where the creation test adds her. A request acts for the user whose
// session signs it, and its effect is then read through another script, often as a different
// member, since unread counts differ by user. Tests that need a team start with AnnsTeam, whose id
// the later requests carry.
class TeamScriptsTest : public BackendFixture {
protected:
    void SetUp() override {
        BackendFixture::SetUp();
        // The order of registration matters: the last test expects Bob's id before Cat's.
        ann_ = Register("13800000001");
        bob_ = Register("13800000002");
        cat_ = Register("13800000003");
    }

    // Members are user ids joined by commas; the owner is added by the server and need not be
    // listed.
    HttpReply Create(const Session& owner, const std::string& name, const std::string& members) {
        return Post("GroupCreate", Signed(owner, {{"groupname", name}, {"userlist", members}}));
    }
    // Ann's team with Bob, and its id.
    std::string AnnsTeam() {
        EXPECT_EQ(Create(ann_, "晨练", bob_.userid).body["state"], "1");
        // Creation answers with a text and no id, so the id is read from Ann's list. Index 0 is
        // right only while this is her one team.
        return Post("GroupUserGet", Signed(ann_)).body["msg"][0]["groupid"];
    }
    HttpReply Send(const Session& session, const std::string& team, const std::string& text) {
        // Gives each message a time of its own, so that an addtime used as an anchor points at
        // exactly one message.
        clock_.Advance(60);
        return Post("GroupSendMessage", Signed(session, {{"groupid", team}, {"content", text}}));
    }
    // The start is an offset from the newest message, and a non-empty anchor leaves out those sent
    // after it, so pages do not shift while others write.
    HttpReply Messages(const Session& session, const std::string& team, int start, int count,
                       const std::string& anchor = "") {
        return Post("GroupUserGetMessage", Signed(session, {{"groupid", team},
                                                            {"start", std::to_string(start)},
                                                            {"count", std::to_string(count)},
                                                            {"addtime", anchor}}));
    }

    Session ann_;
    Session bob_;
    Session cat_;
};

TEST_F(TeamScriptsTest, CreationChecksTheNameAndTheMembers) {
    struct Case {
        std::string name;
        std::string members;
        std::string message;
    };
    // The 21 letters are one over the limit of 20. Naming just the owner counts as naming nobody,
    // and a single unknown id refuses the whole list, with that entry quoted in the message.
    const std::vector<Case> refused = {
        {"", bob_.userid, std::string(msg::kTextEmpty)},
        {std::string(21, 'n'), bob_.userid, "内容过长,最多20个字"},
        {"队", "", std::string(msg::kNoMembers)},
        {"队", ann_.userid, std::string(msg::kNoMembers)},
        {"队", bob_.userid + ",abc", std::string(msg::kMemberUnknown) + "abc"},
        {"队", bob_.userid + ",999", std::string(msg::kMemberUnknown) + "999"},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.name + " / " + c.members);
        EXPECT_EQ(Create(ann_, c.name, c.members).body, Json({{"state", "0"}, {"msg", c.message}}));
    }
    // Ann still has no team, so none of the refusals created one halfway.
    EXPECT_EQ(Post("GroupUserGet", Signed(ann_)).body, Json({{"state", "0"}, {"msg", msg::kNoTeam}}));

    // Bob is listed twice but counted once: Ann, Bob and Cat make the peoplecount of 3.
    EXPECT_EQ(Create(ann_, "晨练", bob_.userid + "," + cat_.userid + "," + bob_.userid).body["msg"],
              msg::kTeamCreated);
    for (const Session& member : {ann_, bob_, cat_}) {
        const HttpReply teams = Post("GroupUserGet", Signed(member));
        ASSERT_EQ(teams.body["msg"].size(), 1u);
        EXPECT_EQ(teams.body["msg"][0]["groupname"], "晨练");
        EXPECT_EQ(teams.body["msg"][0]["peoplecount"], "3");
    }
}

TEST_F(TeamScriptsTest, TheChatPagesNewestFirstAndTheFirstPageMarksItRead) {
    const std::string team = AnnsTeam();
    for (const char* text : {"m1", "m2", "m3"}) ASSERT_EQ(Send(ann_, team, text).body["state"], "1");
    Json summary = Post("GroupUserGet", Signed(bob_)).body["msg"][0];
    EXPECT_EQ(summary["msgcount"], "3");
    EXPECT_EQ(summary["newmsgcount"], "3");

    const HttpReply first = Messages(bob_, team, 0, 2);
    ASSERT_EQ(first.body["msg"].size(), 2u);
    EXPECT_EQ(first.body["msg"][0]["content"], "m3");
    EXPECT_EQ(first.body["msg"][0]["userid"], ann_.userid);
    EXPECT_EQ(first.body["msg"][0]["username"], "张三");
    // The page held two messages, yet all three are now read: opening the first page marks the
    // whole chat, not just what it returned.
    EXPECT_EQ(Post("GroupUserGet", Signed(bob_)).body["msg"][0]["newmsgcount"], "0");
    // Ann has not opened the chat, so even her own messages count as new for her.
    EXPECT_EQ(Post("GroupUserGet", Signed(ann_)).body["msg"][0]["newmsgcount"], "3");

    ASSERT_EQ(Send(ann_, team, "m4").body["state"], "1");
    // Anchored at m3, the offsets are m3 = 0, m2 = 1 and m1 = 2. Without the anchor m4 would take
    // offset 0, and offset 2 would give m2.
    EXPECT_EQ(Messages(bob_, team, 2, 2, first.body["msg"][0]["addtime"]).body["msg"][0]["content"], "m1");
    // Still 1, because a page with a start above 0 does not mark m4 read.
    EXPECT_EQ(Post("GroupUserGet", Signed(bob_)).body["msg"][0]["newmsgcount"], "1");
    // Offset 3 lies past the oldest message, and an empty page is answered with state "0".
    EXPECT_EQ(Messages(bob_, team, 3, 2, first.body["msg"][0]["addtime"]).body["state"], "0");
    EXPECT_EQ(Send(ann_, team, "").body["msg"], msg::kTextEmpty);
}

TEST_F(TeamScriptsTest, UsersOutsideTheTeamAreRefused) {
    const std::string team = AnnsTeam();
    // The fields are valid apart from who sends them, and since every request is refused, the same
    // team serves all rows, including the one that quits.
    const std::vector<std::pair<std::string, Fields>> scripts = {
        {"GroupUserGetMessage", {{"groupid", team}, {"start", "0"}, {"count", "10"}, {"addtime", ""}}},
        {"GroupSendMessage", {{"groupid", team}, {"content", "hi"}}},
        {"GroupUserGetDetail", {{"groupid", team}}},
        {"GroupUpdate", {{"groupid", team}, {"groupname", "抢走"}}},
        {"GroupUserQuit", {{"groupid", team}}},
    };
    for (const auto& [script, fields] : scripts) {
        SCOPED_TRACE(script);
        EXPECT_EQ(Post(script, Signed(cat_, fields)).body["msg"], msg::kNotMember);
        // A team that does not exist is reported as such, even to someone who is in no team.
        EXPECT_EQ(Post(script, Signed(cat_, With(fields, "groupid", "999"))).body["msg"], msg::kTeamNotFound);
        // Naming a member with another user's token is no way in.
        EXPECT_EQ(Post(script, With(With(fields, "userid", bob_.userid), "token", cat_.token)).body["msg"],
                  msg::kSessionInvalid);
    }
}

TEST_F(TeamScriptsTest, OnlyTheOwnerRenamesAndLeavingHandsTheTeamOn) {
    const std::string team = AnnsTeam();
    const Json detail = Post("GroupUserGetDetail", Signed(bob_, {{"groupid", team}})).body["msg"];
    EXPECT_EQ(detail["ownerid"], ann_.userid);
    ASSERT_EQ(detail["userlist"].size(), 2u);
    EXPECT_EQ(detail["userlist"][0], Json({{"id", ann_.userid}, {"headurl", ""}, {"username", "张三"}}));

    // Bob is a member, so this refusal is about ownership and differs from the one outsiders get.
    EXPECT_EQ(Post("GroupUpdate", Signed(bob_, {{"groupid", team}, {"groupname", "新名"}})).body["msg"],
              msg::kNotOwner);
    EXPECT_EQ(Post("GroupUpdate", Signed(ann_, {{"groupid", team}, {"groupname", "新名"}})).body["msg"],
              msg::kTeamRenamed);
    EXPECT_EQ(Post("GroupUserGet", Signed(bob_)).body["msg"][0]["groupname"], "新名");

    EXPECT_EQ(Post("GroupUserQuit", Signed(ann_, {{"groupid", team}})).body["msg"], msg::kTeamQuit);
    EXPECT_EQ(Post("GroupUserGet", Signed(ann_)).body["state"], "0");
    EXPECT_EQ(Post("GroupUserGetDetail", Signed(bob_, {{"groupid", team}})).body["msg"]["ownerid"],
              bob_.userid);
    // The new owner can rename, so the hand-over changed the rights and not just the id shown.
    EXPECT_EQ(Post("GroupUpdate", Signed(bob_, {{"groupid", team}, {"groupname", "再改"}})).body["state"],
              "1");

    EXPECT_EQ(Post("GroupUserQuit", Signed(bob_, {{"groupid", team}})).body["state"], "1");
    // When the last member leaves, the team itself is gone; otherwise Bob would be told that he is
    // not a member.
    EXPECT_EQ(Post("GroupUserGetDetail", Signed(bob_, {{"groupid", team}})).body["msg"], msg::kTeamNotFound);
}

TEST_F(TeamScriptsTest, TheUsersOfferedAsMembersAreEveryoneElse) {
    const HttpReply reply = Post("GetOtherUserInfo", Signed(ann_));
    ASSERT_EQ(reply.body["state"], "1");
    std::vector<std::string> ids;
    for (const Json& user : reply.body["msg"]) ids.push_back(user["id"]);
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(ids, (std::vector<std::string>{bob_.userid, cat_.userid}));
    EXPECT_EQ(reply.body["msg"][0]["username"], "张三");
}

}  // namespace
}  // namespace standins::backend::testing
