// The replies of the social circle, article and team operations: records built field by field,
// nulls read as their defaults, elements already listed skipped, the refusal classes and the
// view each reply calls.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/state/ConstString.h"
#include "tests/app/backend/PhpTest.h"

namespace {

// The path under which the test server is given its answer; it has to match the address the
// operation calls.
std::string Page(const std::string& script) {
    return "/PelmarSports/php/" + script + ".php";
}

using Calls = std::vector<std::string>;

// The id is put in quotes here, but ilike and content go in as raw JSON. A caller passes the
// quotes along for a text and a bare null for a missing value. The picture, the emoticon and the
// number of likes are null in every record.
std::string Post(const std::string& id, const std::string& ilike, const std::string& content = R"("内容")") {
    return R"({"id":")" + id + R"(","userid":"7","headurl":"h","username":"Ann","content":)" + content +
           R"(,"contenturl":null,"emoticon":null,"likecount":null,"ilike":)" + ilike +
           R"(,"commentcount":"2","addtime":"2024-05-01 08:00:00"})";
}

// Comments on a post and messages of a team share this form, so one body can serve both
// operations.
std::string Comment(const std::string& id) {
    return R"({"id":")" + id +
           R"(","userid":"7","headurl":"h","username":"Ann","content":"好","addtime":"t"})";
}

// Works without a back end: the server hands out the body written in the test, so odd replies can
// be tried that a real one would hardly send.
class CommunityTest : public PhpTest {
protected:
    // Answers the script with the body, runs the operation and returns the calls it made.
    Calls Reply(const std::string& script, const std::string& body,
                const std::function<engine::Routine(AppPhp&)>& start) {
        // Emptied first, so the result holds the calls of this one operation and nothing from
        // earlier ones.
        ViewCalls().clear();
        server.Answer(Page(script), {200, body});
        // An EXPECT, because the ASSERT macros return without a value and cannot stand in a
        // function that returns something.
        EXPECT_TRUE(Run(start(php())));
        return ViewCalls();
    }
};

TEST_F(CommunityTest, PostsAreReadWithTheirDefaultsAndAppendedOnce) {
    auto& view = MakeView<RecordingSocialCircle>("SocialCircleView");
    // Each reply below uses the same request. The pages differ only in the body the server gives.
    const auto posts = [](AppPhp& p) { return p.GetSocialCircle("ALL", 0, 10, ""); };
    EXPECT_EQ(Reply("SocialCircleInfo",
                    R"({"state":"1","msg":[)" + Post("1", R"("1")") + "," + Post("2", R"("0")") + "," +
                        Post("3", "null", "null") + "," + Post("2", R"("1")") + "]}",
                    posts),
              Calls{"SocialCircle.ShowCircleList:3"});
    // Four elements came, but the id 2 came twice. The first one wins: the repeat says it is
    // liked, and circlelist[1] stays unliked.
    ASSERT_EQ(view.circlelist.size(), 3u);
    EXPECT_TRUE(view.circlelist[0].ilike);
    EXPECT_FALSE(view.circlelist[1].ilike);
    // A null for ilike counts as not liked, and a null content becomes an empty text.
    EXPECT_FALSE(view.circlelist[2].ilike);
    EXPECT_EQ(view.circlelist[2].content, "");
    EXPECT_EQ(view.circlelist[0].name, "Ann");
    EXPECT_EQ(view.circlelist[0].likeCount, "");
    EXPECT_EQ(view.circlelist[0].commentCount, "2");
    // The next page repeats the last post of the first: only the new one is added.
    EXPECT_EQ(Reply("SocialCircleInfo",
                    R"({"state":"1","msg":[)" + Post("3", "null") + "," + Post("4", "null") + "]}", posts),
              Calls{"SocialCircle.ShowCircleList:4"});
    // A page that brings nothing more is a refusal: the overlay hides, the list stays.
    ShowLoading();
    // The refusal here is an ordinary end of the list, so its text is not shown as a tip.
    EXPECT_TRUE(Reply("SocialCircleInfo", R"({"state":"0","msg":"没有更多了"})", posts).empty());
    EXPECT_FALSE(LoadingShown());
    EXPECT_FALSE(TipShown());
    // An element without a key ends the pass: what came before stays, the view is not told.
    EXPECT_TRUE(
        Reply("SocialCircleInfo", R"({"state":"1","msg":[)" + Post("5", "null") + R"(,{"id":"6"}]})", posts)
            .empty());
    // Four posts were listed and the 5 was added before the pass ended at the incomplete 6, which
    // is not in the list.
    EXPECT_EQ(view.circlelist.size(), 5u);
}

TEST_F(CommunityTest, CommentsAndTeamMessagesAreSkipListed) {
    auto& detail = MakeView<RecordingCircleDetail>("CircleDetailView");
    auto& chat = MakeView<RecordingGroupMessage>("GroupMessagePanel");
    // The ids are 1, 2 and 1 again, so each view ends up with two entries.
    const std::string body =
        R"({"state":"1","msg":[)" + Comment("1") + "," + Comment("2") + "," + Comment("1") + "]}";
    EXPECT_EQ(Reply("SocialCircleCommentInfo", body,
                    [](AppPhp& p) { return p.GetSocialCircleComment("3", 0, 10, ""); }),
              Calls{"CircleDetail.ShowCommentList:2"});
    EXPECT_EQ(
        Reply("GroupUserGetMessage", body, [](AppPhp& p) { return p.GetUserGroupMessage("4", 0, 10, ""); }),
        Calls{"GroupMessage.ShowCommentList:2"});
    EXPECT_EQ(detail.commentlist[1].name, "Ann");
    EXPECT_EQ(chat.messagelist[0].content, "好");
    // A null list in an accepted reply adds nothing, but the view is still told, with the two
    // messages it already had.
    EXPECT_EQ(Reply("GroupUserGetMessage", R"({"state":"1","msg":null})",
                    [](AppPhp& p) { return p.GetUserGroupMessage("4", 0, 10, ""); }),
              Calls{"GroupMessage.ShowCommentList:2"});
    // The team-message request writes its five values to the log before it goes out.
    EXPECT_TRUE(Logged("groupid:4"));
    EXPECT_TRUE(Logged("addtime:"));
}

TEST_F(CommunityTest, ArticlesAreAppendedWholeAndLikesCarryTheNewCount) {
    auto& view = MakeView<RecordingSocialCircle>("SocialCircleView");
    // The likes are a number in this record and not a text; the view gets them as "3" all the
    // same.
    const std::string article = R"({"id":"a1","title":"T","titleurl":"u","contenturl":"c","likes":3})";
    const auto articles = [](AppPhp& p) { return p.GetClassArticles(); };
    // The same article twice gives two entries: articles have no skip list, unlike posts and
    // comments.
    EXPECT_EQ(
        Reply("ClassGetArticlesInfo", R"({"state":"1","msg":[)" + article + "," + article + "]}", articles),
        Calls{"SocialCircle.SetArticles:2"});
    EXPECT_EQ(view.articlelist[0].likes, "3");
    EXPECT_EQ(view.articlelist[0].contenturl, "c");
    EXPECT_EQ(Reply("ClassGetArticlesInfo", R"({"state":"0","msg":"x"})", articles), Calls{});
    // The reply carries only the new count, so the id in the call is the one the operation was
    // started with. A number here and a text in the next like are passed on alike.
    EXPECT_EQ(
        Reply("ClassArticleLike", R"({"state":"1","msg":4})", [](AppPhp& p) { return p.LikeArticle("a1"); }),
        Calls{"SocialCircle.UpdateArticleLikes(a1,4)"});
    EXPECT_EQ(Reply("ClassArticleLike", R"({"state":"0","msg":"x"})",
                    [](AppPhp& p) { return p.LikeArticle("a1"); }),
              Calls{});
    EXPECT_FALSE(TipShown());
    EXPECT_EQ(
        Reply("SocialCircleLike", R"({"state":"1","msg":"8"})", [](AppPhp& p) { return p.LikeCircle("c9"); }),
        Calls{"SocialCircle.UpdateCircleLikes(c9,8)"});
}

TEST_F(CommunityTest, TheTeamListEmptyOrFilled) {
    auto& view = MakeView<RecordingSocialCircle>("SocialCircleView");
    const auto teams = [](AppPhp& p) { return p.GetUserGroup(); };
    // A refusal means that the user has no team yet. It goes to the view as an empty list and not
    // to the tip.
    EXPECT_EQ(Reply("GroupUserGet", R"({"state":"0","msg":"您还没有加入战队"})", teams),
              Calls{"SocialCircle.ShowGroupEmpty"});
    EXPECT_FALSE(TipShown());
    const std::string team =
        R"({"groupid":"g1","groupname":"晨练","peoplecount":"3","msgcount":"5","newmsgcount":"1"})";
    // The team comes twice in the reply and is listed once, by its groupid.
    EXPECT_EQ(Reply("GroupUserGet", R"({"state":"1","msg":[)" + team + "," + team + "]}", teams),
              Calls{"SocialCircle.ShowGroupList:1"});
    EXPECT_EQ(view.grouplist[0].id, "g1");
    EXPECT_EQ(view.grouplist[0].name, "晨练");
    EXPECT_EQ(view.grouplist[0].peopleCount, "3");
    EXPECT_EQ(view.grouplist[0].msgCount, "5");
    EXPECT_EQ(view.grouplist[0].newMsgCount, "1");
}

TEST_F(CommunityTest, TheTeamDetailGivesTheMembersAndTheOwner) {
    auto& view = MakeView<RecordingGroupDetail>("GroupDetailView");
    const auto detail = [](AppPhp& p) { return p.GetGroupDetail("g1"); };
    const std::string member = R"({"id":"7","headurl":"h","username":"Ann"})";
    // The message is an object here, with the owner beside the list. The repeated member is
    // skipped, so owner 7 comes with a count of 1.
    EXPECT_EQ(
        Reply("GroupUserGetDetail",
              R"({"state":"1","msg":{"ownerid":"7","userlist":[)" + member + "," + member + "]}}", detail),
        Calls{"GroupDetail.ShowGroupDetail(7):1"});
    EXPECT_EQ(view.userlist[0].userid, "7");
    EXPECT_EQ(view.userlist[0].name, "Ann");
    // New members are added to what the view holds. Without the clearing, the member of the first
    // reply would still be counted, and the 0 for the null list could not show.
    view.userlist.clear();
    EXPECT_EQ(Reply("GroupUserGetDetail", R"({"state":"1","msg":{"ownerid":"8","userlist":null}})", detail),
              Calls{"GroupDetail.ShowGroupDetail(8):0"});
    ShowLoading();
    EXPECT_EQ(Reply("GroupUserGetDetail", R"({"state":"1","msg":null})", detail), Calls{});
    EXPECT_TRUE(LoadingShown());
    // Here a refusal is told to the user, in the words of the back end.
    EXPECT_EQ(Reply("GroupUserGetDetail", R"({"state":"0","msg":"您不是该战队成员"})", detail), Calls{});
    EXPECT_EQ(TipText(), "您不是该战队成员");
}

TEST_F(CommunityTest, ActionsCallTheirViewOrTipTheRefusal) {
    // The views of all the actions are made at once, because the loop below goes through them one
    // after the other.
    MakeView<RecordingSocialCircle>("SocialCircleView");
    MakeView<RecordingCircleDetail>("CircleDetailView");
    MakeView<RecordingNewCircle>("NewCircleView");
    MakeView<RecordingGroupDetail>("GroupDetailView");
    MakeView<RecordingGroupMessage>("GroupMessagePanel");
    MakeView<RecordingNewGroup>("NewGroupView");
    MakeView<RecordingUpdateGroup>("UpdateGroupView");
    // One operation: the script that is answered, the call that starts it and the single view call
    // an accepted reply should lead to.
    struct Action {
        std::string script;
        std::function<engine::Routine(AppPhp&)> start;
        std::string call;
    };
    // In the first entry the "ok" of the reply turns up as the number of likes: the message is
    // handed on without being read as a number.
    const std::vector<Action> actions = {
        {"SocialCircleLike", [](AppPhp& p) { return p.LikeCircle("c1"); },
         "SocialCircle.UpdateCircleLikes(c1,ok)"},
        {"SocialCircleCreate", [](AppPhp& p) { return p.CreateSocialCircle("x", "", "ALL", {}); },
         "NewCircle.ReleaseSuccess"},
        {"SocialCircleComment", [](AppPhp& p) { return p.CommentCircle("c1", "好"); },
         "CircleDetail.SendSuccess"},
        {"SocialCircleDelete", [](AppPhp& p) { return p.DeleteCircle("c1"); },
         "SocialCircle.DeleteCircleObj(c1)"},
        {"GroupCreate",
         [](AppPhp& p) {
             return p.CreateGroup("队", {"7", "8"});
         },
         "NewGroup.CreateSuccess"},
        {"GroupSendMessage", [](AppPhp& p) { return p.SendGroupMessage("g1", "hi"); },
         "GroupMessage.SendSuccess"},
        {"GroupUpdate", [](AppPhp& p) { return p.UpdateGroup("g1", "新"); }, "UpdateGroup.SaveSuccess"},
        {"GroupUserQuit", [](AppPhp& p) { return p.QuitGroup("g1"); }, "GroupDetail.QuitSuccess"},
        {"GetOtherUserInfo", [](AppPhp& p) { return p.GetTotalUserInfo(); }, "NewGroup.ShowUserList:0"},
    };
    for (const Action& action : actions) {
        SCOPED_TRACE(action.script);
        // The list of users needs a list or null as its message, so the text "ok" would not do.
        // Null gives the empty list and the count 0.
        const std::string accepted = action.script == "GetOtherUserInfo" ? R"({"state":"1","msg":null})"
                                                                         : R"({"state":"1","msg":"ok"})";
        EXPECT_EQ(Reply(action.script, accepted, action.start), Calls{action.call});
        ShowLoading();
        EXPECT_EQ(Reply(action.script, R"({"state":"0","msg":"不行"})", action.start), Calls{});
        EXPECT_EQ(TipText(), "不行");
        EXPECT_FALSE(LoadingShown());
        // Takes the tip away so that a later check of the text cannot pass on an old one.
        HideTip();
        EXPECT_EQ(Reply(action.script, "", action.start), Calls{});  // a body that is no JSON
        ViewCalls().clear();
        // Set up by hand instead of through Reply, which answers with status 200; for the same
        // reason the calls are cleared above.
        server.Answer(Page(action.script), {503, "busy"});
        ASSERT_TRUE(Run(action.start(php())));
        // For a failed status the user sees the fixed message, not the "busy" of the body.
        EXPECT_EQ(TipText(), ConstString::serverErrorMsg);
        HideTip();
    }
}

TEST_F(CommunityTest, TheUsersOfferedForATeamAreSkipListedByUserId) {
    auto& view = MakeView<RecordingNewGroup>("NewGroupView");
    // The id 7 comes twice under different names. The id decides, so A2 is skipped and A stays.
    EXPECT_EQ(
        Reply(
            "GetOtherUserInfo",
            R"({"state":"1","msg":[{"id":"7","headurl":"","username":"A"},{"id":"8","headurl":"","username":"B"},)"
            R"({"id":"7","headurl":"","username":"A2"}]})",
            [](AppPhp& p) { return p.GetTotalUserInfo(); }),
        Calls{"NewGroup.ShowUserList:2"});
    EXPECT_EQ(view.userlist[0].name, "A");
    EXPECT_EQ(view.userlist[1].userid, "8");
}

TEST_F(CommunityTest, PostAndCommentTextsLoseTheirEmojiAndAPhotoMakesItMultipart) {
    // No reply is scripted in this test: what counts is the text that was sent, not what came
    // back.
    ASSERT_TRUE(Run(php().CommentCircle("c1", "好\xF0\x9F\x91\x8D")));
    EXPECT_EQ(OnlyRequest().Field("content"), "好");
    ASSERT_TRUE(Run(php().CreateSocialCircle("晒图\xF0\x9F\x98\x80", "", "ALL", {0xFF, 0xD8, 0xFF, 0x00})));
    // The comment was sent before, so the post is the last of the requests recorded.
    const auto sent = server.requests().back();
    EXPECT_EQ(sent.Field("content"), "晒图");
    // An ASSERT, since back() on an empty list is undefined behaviour.
    ASSERT_FALSE(sent.parts.empty());
    // The photo is the last part, behind the text fields.
    EXPECT_EQ(sent.parts.back().name, "file");
}

}  // namespace
