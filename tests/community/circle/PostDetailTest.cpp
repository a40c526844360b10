// The post body's re-lay on the row and in the detail, and the detail's comments against the
// stand-in.

#include <gtest/gtest.h>

#include "app/kit/AppControl.h"
#include "community/circle/CircleCommentItem.h"
#include "engine/core/Input.h"
#include "tests/community/circle/CircleTest.h"
#include "tests/support/http/WebSteps.h"

namespace circle {
namespace {

// The tests move between the community view and the detail opened over one of its posts, and check
// that both show the same state.
class PostDetailTest : public CircleTest {
protected:
    // Opens the detail of the listed post at `index` by a click on its comment icon.
    CircleDetailControl& OpenDetail(std::size_t index) {
        // The community view must be the current one and the row already built, because the click
        // goes to an icon inside that row.
        SocialCircleItem* row = Row(index);
        EXPECT_NE(row, nullptr);
        EXPECT_TRUE(Click(row->gameObject().transform().Find("CommentWidget/CommentSprite")->gameObject()));
        StepFrames(2);
        EXPECT_EQ(CurrentView(), "CircleDetailView");
        return *CircleDetailControl::Instance.get();
    }
    // The parent's first two children are the fixed PostBlock and CommentInput; the comments
    // follow. Both must exist, as erasing two entries from a shorter list would be undefined.
    static std::vector<engine::GameObject*> CommentRows(const CircleDetailControl& detail) {
        std::vector<engine::GameObject*> rows = Children(detail.commentParent.get());
        rows.erase(rows.begin(), rows.begin() + 2);
        return rows;
    }
};

// Offsets are negative below the edge they are anchored to: {-30, -70} is a bar 40 high that
// starts 30 under the text.
struct Edges {
    int top;
    int bottom;
};

Edges Offsets(const engine::UIWidget& widget) {
    return {widget.topAnchor().absolute, widget.bottomAnchor().absolute};
}

// The offsets read from the anchors after the re-lay, for the row and for the detail.
TEST_F(PostDetailTest, RowAndDetailLayTheirBodyOutAroundPictureAndEmoticons) {
    const std::string picture = StorePicture(64, 48);
    struct Case {
        const char* content;
        bool picture;
        const char* emoticon;
        Edges rowComment, detailComment;
        std::optional<Edges> emoticons;  // none: the template's (or the strip is gone)
    };
    // The bar is 40 high in every case and the strip 100. In the row the shifts add up: emoticons
    // move the bar by 100, a picture by 320, both by 420. In the detail they are 90, 300 and 420,
    // so the combined value there is not the sum and must be given on its own.
    const std::vector<Case> cases = {
        {"无图无表情", false, "", {-30, -70}, {-30, -70}, std::nullopt},
        {"只有表情", false, "emoji_1,emoji_2", {-130, -170}, {-120, -160}, Edges{-10, -110}},
        {"只有图", true, "", {-350, -390}, {-330, -370}, std::nullopt},
        {"都有", true, "emoji_1", {-450, -490}, {-450, -490}, Edges{-330, -430}},
        {"", false, "", {-30, -70}, {-30, -70}, std::nullopt},
    };
    // Case i is i minutes old and the list is newest first, so case i lands in row i. Five posts
    // also fit into the first page of ten.
    for (std::size_t i = 0; i < cases.size(); ++i)
        AddPost(other,
                {cases[i].content, cases[i].picture ? picture : "", cases[i].emoticon, static_cast<int>(i)});
    SocialCircleControl& view = OpenClassTab();
    // This guards the loops below, which use one index for both the cases and the listed posts.
    ASSERT_EQ(view.circlelist.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        const PostBody& row = Row(i)->body;
        EXPECT_EQ(Offsets(*row.commentWidget).top, c.rowComment.top) << i;
        EXPECT_EQ(Offsets(*row.commentWidget).bottom, c.rowComment.bottom) << i;
        // A post without a picture has no picture widget left, so the reference itself is tested;
        // the same holds for the emoticon strip.
        EXPECT_EQ(static_cast<bool>(row.contentTexture), c.picture) << i;
        EXPECT_EQ(static_cast<bool>(row.emoticonWidget), std::string(c.emoticon).size() > 0) << i;
        if (c.emoticons) {
            EXPECT_EQ(Offsets(*row.emoticonWidget).top, c.emoticons->top) << i;
            EXPECT_EQ(Offsets(*row.emoticonWidget).bottom, c.emoticons->bottom) << i;
        }
        // The anchored bar lies where its offsets say under the text.
        const float textBottom =
            row.contentLabel->transform().localPosition().y - row.contentLabel->height() / 2.f;
        // The bar's centre lies at the mean of its two offsets: for -30 and -70 that is 50 below
        // the bottom of the text.
        EXPECT_FLOAT_EQ(row.commentWidget->transform().localPosition().y,
                        textBottom + (c.rowComment.top + c.rowComment.bottom) / 2.f)
            << i;
    }
    // The empty text moved; the others stay.
    EXPECT_EQ(Row(4)->body.contentLabel->transform().localPosition(), engine::Vector3(-500, -125, 0));
    EXPECT_NE(Row(0)->body.contentLabel->transform().localPosition(), engine::Vector3(-500, -125, 0));
    // The emoticons are named and drawn by their names, one interval apart.
    const engine::Transform& strip = Row(1)->body.emoticonWidget->transform();
    // The post's emoticon field "emoji_1,emoji_2" is split at the comma into two children.
    ASSERT_EQ(strip.children().size(), 2u);
    EXPECT_EQ(strip.children()[1]->gameObject().name(), "emoji_2");
    // Comparing the difference keeps the check independent of where the strip begins.
    EXPECT_EQ(strip.children()[1]->localPosition() - strip.children()[0]->localPosition(),
              Row(1)->body.emoticonInterval);

    // The same posts are now opened one after the other. Each round must end in the community
    // view, because the next OpenDetail clicks a row there.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        CircleDetailControl& detail = OpenDetail(i);
        EXPECT_EQ(Offsets(*detail.body.commentWidget).top, cases[i].detailComment.top) << i;
        EXPECT_EQ(Offsets(*detail.body.commentWidget).bottom, cases[i].detailComment.bottom) << i;
        if (cases[i].emoticons) {
            EXPECT_EQ(Offsets(*detail.body.emoticonWidget).top, cases[i].emoticons->top) << i;
            EXPECT_EQ(Offsets(*detail.body.emoticonWidget).bottom, cases[i].emoticons->bottom) << i;
        }
        // The whole time stamp; the row shows its first 16 characters.
        EXPECT_EQ(detail.body.timeLabel->text(), view.circlelist[i].addtime);
        // The row behind the detail is still alive and keeps its own short form of the same stamp.
        EXPECT_EQ(Row(i)->body.timeLabel->text(), view.circlelist[i].addtime.substr(0, 16));
        ASSERT_TRUE(ClickInView("Content/TitleBar/BackButton"));
        EXPECT_EQ(CurrentView(), "ClassView");
    }
}

// The post starts without comments, so the count goes from 0 to 1 and the comment list from empty
// to one row.
TEST_F(PostDetailTest, TheFirstCommentOfAPostShowsOneOnBothLabelsAndReloadsTheComments) {
    AddPost(other, {"没人评论", "", "", 0});
    SocialCircleControl& view = OpenClassTab();
    CircleDetailControl& detail = OpenDetail(0);
    EXPECT_EQ(detail.body.commentLabel->text(), "0");
    EXPECT_TRUE(CommentRows(detail).empty());

    // Nothing typed: the tip, nothing sent.
    ASSERT_TRUE(ClickInView("Content/ScrollView/CommentList/CommentInput/ReleaseCommentButton"));
    EXPECT_EQ(TipText(), "请先输入任意内容");
    // Asking for zero answers fails if a request for the script has been logged.
    EXPECT_TRUE(Answered("SocialCircleComment", 0u));
    CloseTip();

    detail.contentInput->SetValue("第一条");
    ASSERT_TRUE(ClickInView("Content/ScrollView/CommentList/CommentInput/ReleaseCommentButton"));
    StepFrames(2);
    EXPECT_EQ(detail.body.commentLabel->text(), "1");
    // One send updates three places: the label in the detail, the listed post's data and the label
    // of the row behind. Going back therefore needs no reload to show the new count.
    EXPECT_EQ(view.circlelist[0].commentCount, "1");
    EXPECT_EQ(Row(0)->body.commentLabel->text(), "1");
    EXPECT_EQ(detail.contentInput->value(), "");
    const std::vector<engine::GameObject*> children = Children(detail.commentParent.get());
    // Two fixed children and one comment. A reload must clear old comment rows but leave the post
    // block and the input in place.
    ASSERT_EQ(children.size(), 3u);
    EXPECT_EQ(children[0]->name(), "PostBlock");
    EXPECT_EQ(children[1]->name(), "CommentInput");
    EXPECT_EQ(children[2]->GetComponent<CircleCommentItem>()->contentLabel->text(), "第一条");
    EXPECT_FALSE(LoadingShown());
}

// With 14 comments the first page is full at 10, and the comment sent makes 15, which is more than
// one page and less than two.
TEST_F(PostDetailTest, CommentsPageByTenAndAfterASendNoRowIsBuiltTwice) {
    const std::string post = AddPost(other, {"热门", "", "", 30});
    AddComments(post, other, 14);
    OpenClassTab();
    CircleDetailControl& detail = OpenDetail(0);
    ASSERT_EQ(CommentRows(detail).size(), 10u);
    // The pager keeps the time stamp of the first comment in the list.
    EXPECT_EQ(detail.comments.addtime, detail.commentlist.front().addtime);
    EXPECT_EQ(CommentRows(detail)[0]->name(), "SocialCircleItem0");

    detail.contentInput->SetValue("我也来");
    // SendComment is called directly, so the test has to settle the request itself; ClickInView
    // would have done that.
    detail.SendComment();
    ASSERT_TRUE(Settle());
    StepFrames(2);
    // All 15 in one page of the new count.
    EXPECT_EQ(detail.body.commentLabel->text(), "15");
    // A reload of the usual ten would leave 10 here, so 15 shows that the page was widened to the
    // new count.
    ASSERT_EQ(detail.commentlist.size(), 15u);
    ASSERT_EQ(CommentRows(detail).size(), 15u);

    // The next page asks from index 10: its comments are listed, so no row is built again.
    detail.UpdateCommentList();
    // This is read before the reply is in, so it is the index the request went out with.
    EXPECT_EQ(detail.comments.startIndex, 10);
    ASSERT_TRUE(Settle());
    StepFrames(2);
    // The reply covers indices 10 to 14, five comments already in the list. Appending them blindly
    // would give 20.
    EXPECT_EQ(detail.commentlist.size(), 15u);
    EXPECT_EQ(CommentRows(detail).size(), 15u);
    // Row i must still show comment i, which also rules out rows that were swapped or shifted by
    // the overlapping page.
    for (std::size_t i = 0; i < 15; ++i)
        EXPECT_EQ(detail.comments.Row(i)->GetComponent<CircleCommentItem>()->contentLabel->text(),
                  detail.commentlist[i].content);
}

// The text is planted in the listed post before the detail opens and takes its count from there.
// It is read as 0, and the comment sent makes 1.
TEST_F(PostDetailTest, ACommentCountThatIsNoNumberCountsAsNone) {
    AddPost(other, {"计数", "", "", 0});
    SocialCircleControl& view = OpenClassTab();
    view.circlelist[0].commentCount = "很多";
    CircleDetailControl& detail = OpenDetail(0);
    detail.contentInput->SetValue("好");
    detail.SendComment();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(detail.body.commentLabel->text(), "1");
    EXPECT_EQ(view.circlelist[0].commentCount, "1");
}

// Unlike the new post, the detail reacts to Escape, and it does so without asking for
// confirmation.
TEST_F(PostDetailTest, EscapeOnTheDetailGoesBack) {
    AddPost(other, {"返回", "", "", 0});
    OpenClassTab();
    OpenDetail(0);
    engine::Input::SetKey(engine::KeyCode::Escape, true);
    Step();
    engine::Input::SetKey(engine::KeyCode::Escape, false);
    Step();
    EXPECT_FALSE(DialogShown());
    EXPECT_EQ(CurrentView(), "ClassView");
}

}  // namespace
}  // namespace circle
