// The social circle and article scripts: posts with and without photos, pages held still by
// their anchor, the scopes, likes that toggle, comments, and deletion by the author only.

#include <filesystem>
#include <string>
#include <vector>

#include "standins/backend/ArticleTable.h"
#include "standins/backend/BackendMessages.h"
#include "standins/backend/CommunityMessages.h"
#include "standins/backend/TeamTable.h"
#include "tests/standins/backend/BackendFixture.h"

namespace standins::backend::testing {
namespace {

namespace msg = messages;

// Runs the scripts over HTTP as two registered users and checks the replies, and for photos also
// the files on disk. Publish moves the clock before it posts, so its posts get distinct times and
// a known order. Page fetches a slice of the list; Contents and FirstPostId take texts or an id
// out of that reply, to compare or to send in the next request. Where a test needs a team or an
// article, it writes the table directly through the server's database.
class CircleScriptsTest : public BackendFixture {
protected:
    // The base set-up has to run first: Register sends its requests to the fixture's server.
    // Registering leaves the clock where it was, so the first Publish of a test lands at 08:01:00.
    void SetUp() override {
        BackendFixture::SetUp();
        ann_ = Register("13800000001");
        bob_ = Register("13800000002");
    }

    // A post of that text, one minute after the one before.
    void Publish(const Session& session, const std::string& content) {
        // Without this step posts would share one addtime, and neither the newest-first order nor
        // an anchor could tell them apart.
        clock_.Advance(60);
        const HttpReply reply =
            Post("SocialCircleCreate",
                 Signed(session, {{"content", content}, {"emoction", ""}, {"shareType", "ALL"}}));
        // A failed ASSERT leaves only this helper, not the calling test, which then goes on
        // without the post. ASSERT also requires the helper to return void.
        ASSERT_EQ(reply.body["state"], "1") << reply.body.dump();
    }

    // An empty anchor asks for the list as it stands now. For later pages pass the addtime of the
    // first page's newest post, and let start count posts, not pages: with count 2 the starts are
    // 0, 2, 4.
    HttpReply Page(const Session& viewer, const std::string& scope, int start, int count,
                   const std::string& anchor = "") {
        return Post("SocialCircleInfo", Signed(viewer, {{"sharetype", scope},
                                                        {"start", std::to_string(start)},
                                                        {"count", std::to_string(count)},
                                                        {"addtime", anchor}}));
    }

    // Needs a reply whose msg is a list. A refused or empty page carries text there, so tests
    // check such replies by state or msg instead.
    static std::vector<std::string> Contents(const HttpReply& reply) {
        std::vector<std::string> contents;
        // A post without text has null as its content, which does not convert to a string; "-"
        // keeps its place in the list.
        for (const Json& post : reply.body["msg"])
            contents.push_back(post["content"].is_null() ? "-" : post["content"]);
        return contents;
    }

    // Takes the newest post, so call it right after publishing the one that is meant. At least one
    // post must exist.
    std::string FirstPostId(const Session& viewer) { return Page(viewer, "ALL", 0, 1).body["msg"][0]["id"]; }

    // Reads the folder itself, so a file left behind by a refused or deleted post shows up. The
    // order of a directory listing is unspecified: compare the count, or a name only when there is
    // one file.
    std::vector<std::string> PhotoFiles() const {
        std::vector<std::string> names;
        for (const auto& entry :
             std::filesystem::directory_iterator(BackendServer::DefaultPhotoFolder(options_.database)))
            names.push_back(entry.path().filename().string());
        return names;
    }

    // Ann is the author in most tests and bob the other user; the userid and token of both stay
    // valid for the whole test.
    Session ann_;
    Session bob_;
};

// Bob reads ann's post, so the author's fields cannot come from the viewer's own session. Counts
// travel as text, and the empty emoction that Publish sends comes back as a null emoticon, while a
// missing head picture is "" and not null.
TEST_F(CircleScriptsTest, APostListsWithItsAuthorCountsAndNullsForWhatItLacks) {
    Publish(ann_, "第一条");
    const HttpReply page = Page(bob_, "ALL", 0, 10);
    ASSERT_EQ(page.body["state"], "1") << page.body.dump();
    const Json& post = page.body["msg"][0];
    EXPECT_EQ(post["userid"], ann_.userid);
    EXPECT_EQ(post["username"], "张三");
    EXPECT_EQ(post["headurl"], "");
    EXPECT_EQ(post["content"], "第一条");
    EXPECT_TRUE(post["contenturl"].is_null());
    EXPECT_TRUE(post["emoticon"].is_null());
    EXPECT_EQ(post["likecount"], "0");
    EXPECT_EQ(post["ilike"], "0");
    EXPECT_EQ(post["commentcount"], "0");
    EXPECT_EQ(post["addtime"], "2024-05-01 08:01:00");
}

TEST_F(CircleScriptsTest, APhotoPostGoesOutAsItsAddressAndABadOneIsRefused) {
    const Fields form = {{"content", ""}, {"emoction", ""}, {"shareType", "ALL"}};
    ASSERT_EQ(PostPhoto("SocialCircleCreate", Signed(ann_, form), JpegBytes()).body["state"], "1");
    const std::vector<std::string> photos = PhotoFiles();
    ASSERT_EQ(photos.size(), 1u);
    // A copy, not a reference: the reply is a temporary that is gone after this statement.
    const Json post = Page(ann_, "ALL", 0, 10).body["msg"][0];
    EXPECT_TRUE(post["content"].is_null());
    // The address is built from the running server's port, which differs between runs, and the one
    // file name found on disk.
    EXPECT_EQ(post["contenturl"],
              "http://127.0.0.1:" + std::to_string(server().port()) + "/PelmarSports/photos/" + photos[0]);

    // Refused for its first bytes, which are neither those of a JPEG nor of a PNG.
    EXPECT_EQ(PostPhoto("SocialCircleCreate", Signed(ann_, form), "GIF89a").body["msg"],
              msg::kPhotoNotPicture);
    // The same form passed above because it came with a photo; with neither text nor photo there
    // is nothing to post.
    EXPECT_EQ(Post("SocialCircleCreate", Signed(ann_, form)).body["msg"], msg::kPostEmpty);
    EXPECT_EQ(Post("SocialCircleCreate", Signed(ann_, With(form, "shareType", "WORLD"))).body["state"], "0");
    // Still the one file from the accepted post: the refused upload left nothing in the folder.
    EXPECT_EQ(PhotoFiles().size(), 1u);
}

TEST_F(CircleScriptsTest, PagesHoldStillByTheirAnchor) {
    for (const char* text : {"一", "二", "三", "四", "五"}) Publish(ann_, text);
    const HttpReply first = Page(bob_, "ALL", 0, 2);
    EXPECT_EQ(Contents(first), (std::vector<std::string>{"五", "四"}));
    // The anchor is the time of "五", 08:05:00, and "新的" follows at 08:06:00. Posts up to and
    // including the anchor count, so start 2 skips "五" and "四" and gives "三" and "二". Without the
    // anchor the same start would skip "新的" and "五" and show "四" a second time.
    const std::string anchor = first.body["msg"][0]["addtime"];
    // A post published meanwhile does not push the later pages down.
    Publish(bob_, "新的");
    EXPECT_EQ(Contents(Page(bob_, "ALL", 2, 2, anchor)), (std::vector<std::string>{"三", "二"}));
    // A page that is only partly filled is still a success; the "0" comes when no post is left at
    // start.
    EXPECT_EQ(Contents(Page(bob_, "ALL", 4, 2, anchor)), std::vector<std::string>{"一"});
    const HttpReply past = Page(bob_, "ALL", 6, 2, anchor);
    EXPECT_EQ(past.body, Json({{"state", "0"}, {"msg", msg::kNoMore}}));
    // Without the anchor the new post leads.
    EXPECT_EQ(Contents(Page(bob_, "ALL", 0, 1)), std::vector<std::string>{"新的"});
}

TEST_F(CircleScriptsTest, ScopesListEveryonesTeamMatesOrOwnPosts) {
    const Session cat = Register("13800000003");
    Publish(ann_, "ann");
    Publish(bob_, "bob");
    Publish(cat, "cat");
    // The team is written straight into the table, with ann first and bob as member. Cat stays
    // outside, which is what separates FRIEND from ALL below.
    server().database().Transact([&](Connection& c) {
        (void)TeamTable(c).Create("队", std::stoll(ann_.userid), {std::stoll(bob_.userid)},
                                  "2024-05-01 08:00:00");
    });
    EXPECT_EQ(Contents(Page(ann_, "ALL", 0, 10)), (std::vector<std::string>{"cat", "bob", "ann"}));
    // FRIEND includes the viewer's own posts beside those of team mates.
    EXPECT_EQ(Contents(Page(ann_, "FRIEND", 0, 10)), (std::vector<std::string>{"bob", "ann"}));
    EXPECT_EQ(Contents(Page(ann_, "MY", 0, 10)), std::vector<std::string>{"ann"});
    EXPECT_EQ(Page(ann_, "NONE", 0, 10).body["state"], "0");
    // The message ends with the name of the offending field. A count of 0 is refused as well, not
    // answered with an empty page.
    EXPECT_EQ(Page(ann_, "ALL", -1, 10).body["msg"], std::string(msg::kBadNumber) + "start");
    EXPECT_EQ(Page(ann_, "ALL", 0, 0).body["msg"], std::string(msg::kBadNumber) + "count");
}

TEST_F(CircleScriptsTest, ALikeTogglesAndAnswersTheNewCount) {
    Publish(ann_, "赞");
    const std::string id = FirstPostId(ann_);
    // The msg of a like is the post's new total as text. Bob makes it 1, ann 2, and bob's second
    // request takes back only his own like, so it returns to 1.
    EXPECT_EQ(Post("SocialCircleLike", Signed(bob_, {{"circleid", id}})).body["msg"], "1");
    EXPECT_EQ(Post("SocialCircleLike", Signed(ann_, {{"circleid", id}})).body["msg"], "2");
    // ilike belongs to the viewer: bob's turns "1" and then "0", although ann's like stays
    // throughout.
    EXPECT_EQ(Page(bob_, "ALL", 0, 1).body["msg"][0]["ilike"], "1");
    EXPECT_EQ(Post("SocialCircleLike", Signed(bob_, {{"circleid", id}})).body["msg"], "1");
    EXPECT_EQ(Page(bob_, "ALL", 0, 1).body["msg"][0]["ilike"], "0");
    EXPECT_EQ(Post("SocialCircleLike", Signed(bob_, {{"circleid", "999"}})).body["msg"], msg::kPostNotFound);
    // An id that is no number gets the same answer as one that no post has.
    EXPECT_EQ(Post("SocialCircleLike", Signed(bob_, {{"circleid", "x"}})).body["msg"], msg::kPostNotFound);
}

TEST_F(CircleScriptsTest, CommentsArePagedNewestFirst) {
    Publish(ann_, "帖子");
    const std::string id = FirstPostId(ann_);
    for (const char* text : {"c1", "c2", "c3"}) {
        // Gives the comments distinct times, 08:02:00 to 08:04:00, so their order and the anchor
        // are definite.
        clock_.Advance(60);
        ASSERT_EQ(
            Post("SocialCircleComment", Signed(bob_, {{"circleid", id}, {"content", text}})).body["state"],
            "1");
    }
    const auto comments = [&](int start, int count, const std::string& anchor) {
        return Post("SocialCircleCommentInfo", Signed(ann_, {{"circleid", id},
                                                             {"start", std::to_string(start)},
                                                             {"count", std::to_string(count)},
                                                             {"addtime", anchor}}));
    };
    const HttpReply first = comments(0, 2, "");
    ASSERT_EQ(first.body["msg"].size(), 2u);
    EXPECT_EQ(first.body["msg"][0]["content"], "c3");
    EXPECT_EQ(first.body["msg"][0]["userid"], bob_.userid);
    // Anchored at c3's time, start 2 skips c3 and c2 and leaves c1; start 3 is past the end and
    // answers "0".
    EXPECT_EQ(comments(2, 2, first.body["msg"][0]["addtime"]).body["msg"][0]["content"], "c1");
    EXPECT_EQ(comments(3, 2, first.body["msg"][0]["addtime"]).body["state"], "0");
    EXPECT_EQ(Page(ann_, "ALL", 0, 1).body["msg"][0]["commentcount"], "3");

    EXPECT_EQ(Post("SocialCircleComment", Signed(bob_, {{"circleid", id}, {"content", ""}})).body["msg"],
              msg::kTextEmpty);
    // One character over the limit of 300.
    EXPECT_EQ(
        Post("SocialCircleComment", Signed(bob_, {{"circleid", id}, {"content", std::string(301, 'x')}}))
            .body["msg"],
        "内容过长,最多300个字");
    EXPECT_EQ(Post("SocialCircleComment", Signed(bob_, {{"circleid", "77"}, {"content", "x"}})).body["msg"],
              msg::kPostNotFound);
}

TEST_F(CircleScriptsTest, OnlyTheAuthorDeletesAPostAndItsPhotoGoes) {
    ASSERT_EQ(PostPhoto("SocialCircleCreate",
                        Signed(ann_, {{"content", "图"}, {"emoction", ""}, {"shareType", "ALL"}}), PngBytes())
                  .body["state"],
              "1");
    const std::string id = FirstPostId(ann_);
    ASSERT_EQ(Post("SocialCircleComment", Signed(bob_, {{"circleid", id}, {"content", "好"}})).body["state"],
              "1");
    // Another user, also one who names the author's id with a token of their own, is refused.
    EXPECT_EQ(Post("SocialCircleDelete", Signed(bob_, {{"circleid", id}})).body["msg"], msg::kNotOwnPost);
    // Built by hand, because Signed would put bob's own userid beside his token.
    EXPECT_EQ(Post("SocialCircleDelete", {{"userid", ann_.userid}, {"token", bob_.token}, {"circleid", id}})
                  .body["msg"],
              msg::kSessionInvalid);
    // Checked before the real deletion, to show that the refused attempts did not touch the photo.
    EXPECT_EQ(PhotoFiles().size(), 1u);

    EXPECT_EQ(Post("SocialCircleDelete", Signed(ann_, {{"circleid", id}})).body["msg"], msg::kPostDeleted);
    EXPECT_TRUE(PhotoFiles().empty());
    EXPECT_EQ(Page(ann_, "ALL", 0, 10).body["state"], "0");
    // A second deletion finds no post, so even the author gets "not found" here.
    EXPECT_EQ(Post("SocialCircleDelete", Signed(ann_, {{"circleid", id}})).body["msg"], msg::kPostNotFound);
}

TEST_F(CircleScriptsTest, ArticlesListWithTheirLikesAndALikeCountsOncePerUser) {
    // With no articles the answer is state "1" and an empty list, unlike the circle's pages, which
    // answer "0" when they hold nothing.
    EXPECT_EQ(Get("ClassGetArticlesInfo").body, Json({{"state", "1"}, {"msg", Json::array()}}));
    const std::int64_t id = server().database().Transact([](Connection& c) {
        return ArticleTable(c).Add({0, "入门", "", "https://example.com/a/1", "2024-04-01 10:00:00", 0});
    });
    const std::string articleid = std::to_string(id);
    EXPECT_EQ(Post("ClassArticleLike", Signed(ann_, {{"articleid", articleid}})).body["msg"], "1");
    // Repeating the request neither adds a like nor takes it back, in contrast to the toggle on
    // posts.
    EXPECT_EQ(Post("ClassArticleLike", Signed(ann_, {{"articleid", articleid}})).body["msg"], "1");
    EXPECT_EQ(Post("ClassArticleLike", Signed(bob_, {{"articleid", articleid}})).body["msg"], "2");
    EXPECT_EQ(Post("ClassArticleLike", Signed(bob_, {{"articleid", "5"}})).body["msg"],
              msg::kArticleNotFound);
    // Compares the whole object, so an extra key would fail too: the stored date is not sent out.
    EXPECT_EQ(Get("ClassGetArticlesInfo").body["msg"][0], Json({{"id", articleid},
                                                                {"title", "入门"},
                                                                {"titleurl", ""},
                                                                {"contenturl", "https://example.com/a/1"},
                                                                {"likes", "2"}}));
}

}  // namespace
}  // namespace standins::backend::testing
