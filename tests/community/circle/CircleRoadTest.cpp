// The road of the seeded demo user through the community: the Class tab from the hall, the post
// pages, a like, a comment in the detail, a new post with a photo picked through the simulated
// plug-in, found under "my posts" and deleted, and a class article.

#include <gtest/gtest.h>

#include <fstream>

#include "app/kit/LoadURLTexture.h"
#include "community/circle/ClassArticleControl.h"
#include "community/circle/NewCircleControl.h"
#include "engine/image/Picture.h"
#include "standins/backend/SeedData.h"
#include "tests/community/circle/CircleTest.h"
#include "tests/support/http/WebSteps.h"

namespace circle {
namespace {

using engine::testing::StepWebUntil;

class CircleRoadTest : public CircleTest {
protected:
    // The seeded stand-in, with the demo user and the seed's first other user.
    void SetUp() override {
        StandinAppTest::SetUp();
        Seed();
        me = LoginUser(standins::backend::SeedData::kDemoPhone);
        other = LoginUser("13900000001");
    }
};

TEST_F(CircleRoadTest, TheDemoUserPostsLikesCommentsDeletesAndReads) {
    AddPosts(other, 12, 20);
    SocialCircleControl& view = OpenClassTab();
    ASSERT_EQ(ShownRows().size(), 10u);
    // The seed's newest post: picture, head and more comments than a page.
    ASSERT_EQ(view.circlelist[0].content, "今天划了4公里，感觉状态不错！");
    ASSERT_TRUE(StepWebUntil(
        [&] { return Row(0)->body.contentTexture->picture() && Row(0)->body.headTexture->picture(); }));
    ASSERT_TRUE(ClickInView("Content/ScrollView/CircleList/LoadMore"));
    StepFrames(2);
    EXPECT_EQ(ShownRows().size(), 17u);

    // A like.
    const std::string likes = view.circlelist[1].likeCount;
    ASSERT_TRUE(Click(Row(1)->gameObject().transform().Find("CommentWidget/LikeButton")->gameObject()));
    EXPECT_NE(Row(1)->likeLabel->text(), likes);

    // A comment in the detail of the first post.
    ASSERT_TRUE(Click(Row(0)->body.contentLabel->gameObject()));
    StepFrames(2);
    CircleDetailControl& detail = *CircleDetailControl::Instance.get();
    EXPECT_EQ(detail.commentlist.size(), 10u);
    detail.contentInput->SetValue("路过点赞");
    ASSERT_TRUE(ClickInView("Content/ScrollView/CommentList/CommentInput/ReleaseCommentButton"));
    StepFrames(2);
    EXPECT_EQ(detail.commentlist.size(), 15u);
    EXPECT_EQ(detail.body.commentLabel->text(), "15");
    ASSERT_TRUE(ClickInView("Content/TitleBar/BackButton"));
    EXPECT_EQ(Row(0)->body.commentLabel->text(), "15");

    // A new post with a photo picked on the device.
    engine::Picture picture(64, 64);
    picture.Fill(engine::Color32(200, 60, 60));
    const std::vector<std::uint8_t> png = picture.EncodeToPNG();
    const std::string photo = dataFolder() + "/pick.png";
    std::ofstream(photo, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    ASSERT_TRUE(ClickInView("Content/PostTools/ReleaseButton"));
    plugin->messaging().SetPhotoToPick(photo);
    ASSERT_TRUE(ClickInView("Content/GetLocalPhotoButton"));
    ASSERT_TRUE(StepWebUntil([] { return !LoadURLTexture::textureData.empty(); }));
    NewCircleControl::Instance->contentInput->SetValue("新动态");
    ASSERT_TRUE(ClickInView("Content/ReleaseCircleButton"));
    StepFrames(2);
    ASSERT_EQ(CurrentView(), "ClassView");

    // Under "my posts", with its picture, and deleted.
    ASSERT_TRUE(ClickTab("Tab2"));
    StepFrames(2);
    SocialCircleControl& fresh = *SocialCircleControl::Instance.get();
    ASSERT_EQ(fresh.circlelist.front().content, "新动态");
    ASSERT_FALSE(fresh.circlelist.front().contenturl.empty());
    ASSERT_TRUE(Click(*Row(0)->deleteButton));
    ASSERT_TRUE(Click(*TipsControl::Instance->dialogOkButton));
    StepFrames(2);
    EXPECT_FALSE(Row(0)->gameObject().activeSelf());
    ASSERT_TRUE(ClickTab("Tab1"));
    EXPECT_NE(fresh.circlelist.front().content, "新动态");

    // A class article with its long picture.
    ASSERT_TRUE(ClickTab("Tab4"));
    ASSERT_TRUE(StepWebUntil([&] { return fresh.buttonlist.size() == 3; }));
    // The newest article shows no like count.
    EXPECT_FALSE(fresh.buttonlist.front()->likesObj->activeSelf());
    EXPECT_TRUE(fresh.buttonlist.back()->likesObj->activeSelf());
    ASSERT_TRUE(Click(*fresh.buttonlist[0]));
    ClassArticleControl& article = *ClassArticleControl::Instance.get();
    ASSERT_TRUE(StepWebUntil([&] { return article.articleTexture->height() == 2400; }));
    EXPECT_FALSE(article.titleLabel->text().empty());
}

}  // namespace
}  // namespace circle
