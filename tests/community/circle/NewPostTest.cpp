// The new post against the stand-in and the simulated plug-in's photo picks.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/kit/AppControl.h"
#include "app/kit/LoadURLTexture.h"
#include "community/circle/NewCircleControl.h"
#include "engine/core/Input.h"
#include "engine/image/Picture.h"
#include "standins/backend/CircleTable.h"
#include "tests/community/circle/CircleTest.h"
#include "tests/support/http/WebSteps.h"

namespace circle {
namespace {

using engine::testing::StepWebUntil;

// The helpers work on the current view: call OpenClassTab first, then OpenNewPost, and only then
// Pick.
class NewPostTest : public CircleTest {
protected:
    NewCircleControl& OpenNewPost() {
        EXPECT_TRUE(ClickInView("Content/PostTools/ReleaseButton"));
        EXPECT_EQ(CurrentView(), "NewCircleView");
        return *NewCircleControl::Instance.get();
    }
    // A picture file in the test's data folder.
    std::string PhotoFile(const std::string& name, int width, int height) {
        // The file is a real PNG because the view loads and shows it; tests tell pictures apart by
        // their width.
        engine::Picture picture(width, height);
        picture.Fill(engine::Color32(30, 160, 90));
        const std::vector<std::uint8_t> png = picture.EncodeToPNG();
        const std::string path = dataFolder() + "/" + name;
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before its path is handed out.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        return path;
    }
    // Picks the file through the photo button, as the user would.
    void Pick(const std::string& path) {
        // The plug-in must know the file before the click, since the click starts the pick.
        plugin->messaging().SetPhotoToPick(path);
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(ClickInView("Content/GetLocalPhotoButton"));
        // Waiting for this very path also works for a second pick, when data from the first is
        // already present.
        ASSERT_TRUE(StepWebUntil([&] { return LoadURLTexture::textureUrl == path; }));
    }
    // The user's posts in the stand-in, newest first: text and stored photo.
    std::vector<std::pair<std::string, std::string>> StoredPosts() {
        // This reads the database directly, so it shows what was really stored, whatever the view
        // displays.
        return backend->database().Transact([&](standins::backend::Connection& connection) {
            std::vector<std::pair<std::string, std::string>> posts;
            for (const auto& post :
                 standins::backend::CircleTable(connection)
                     .Posts(std::stoll(me.userid), standins::backend::CircleScope::My, {0, 50, ""}))
                posts.emplace_back(post.post.content, post.post.photo);
            return posts;
        });
    }
};

TEST_F(NewPostTest, ATextAloneIsPublishedWithoutAPhotoAndLeadsToAFreshCommunityView) {
    OpenClassTab();
    NewCircleControl& view = OpenNewPost();
    view.contentInput->SetValue("只有文字");
    ASSERT_TRUE(ClickInView("Content/ReleaseCircleButton"));
    // The fresh view asks for its first page when it starts.
    ASSERT_TRUE(Settle());
    // The reply has arrived by now; the rows are built in the frames that follow.
    StepFrames(2);
    const auto posts = StoredPosts();
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].first, "只有文字");
    EXPECT_EQ(posts[0].second, "");
    EXPECT_EQ(CurrentView(), "ClassView");
    // The fresh view is the one the rows and sub-pages read, and it lists the new post.
    EXPECT_EQ(SocialCircleControl::Instance->gameObject().name(), "ClassView");
    // The name alone proves little, as the earlier community view was called "ClassView" too.
    // Comparing addresses shows that Instance is the view on screen.
    EXPECT_EQ(&SocialCircleControl::Instance->gameObject(), AppControl::Instance->currentView());
    EXPECT_EQ(ListedTexts(), std::vector<std::string>{"只有文字"});
    ASSERT_EQ(ShownRows().size(), 1u);
    EXPECT_EQ(ShownRows()[0]->body.contentLabel->text(), "只有文字");
}

// The two files are 40 and 50 wide, so the width tells which pick is shown.
TEST_F(NewPostTest, APhotoAloneIsPublishedAndASecondPickReplacesTheFirst) {
    OpenClassTab();
    NewCircleControl& view = OpenNewPost();
    Pick(PhotoFile("first.png", 40, 30));
    EXPECT_TRUE(view.texture->gameObject().activeSelf());
    EXPECT_EQ(view.texture->picture()->width(), 40);
    const std::string second = PhotoFile("second.png", 50, 20);
    Pick(second);
    EXPECT_EQ(view.texture->picture()->width(), 50);
    // The kept data is the encoded file itself. Equal sizes show that the second pick replaced the
    // first instead of being appended to it.
    EXPECT_EQ(LoadURLTexture::textureData.size(), std::filesystem::file_size(second));

    ASSERT_TRUE(ClickInView("Content/ReleaseCircleButton"));
    const auto posts = StoredPosts();
    ASSERT_EQ(posts.size(), 1u);
    // An empty text is accepted because a photo is attached; the record holds the name of the
    // stored photo.
    EXPECT_EQ(posts[0].first, "");
    EXPECT_FALSE(posts[0].second.empty());
}

TEST_F(NewPostTest, APhotoPickedBeforeTheViewOpenedIsNotAttached) {
    OpenClassTab();
    plugin->messaging().SetPhotoToPick(PhotoFile("old.png", 20, 20));
    // The photo is delivered while the community view is still open, so no new post is there to
    // receive it.
    plugin->messaging().TakePhoto();
    NewCircleControl& view = OpenNewPost();
    // A few frames give a leftover photo the chance to appear before its absence is checked.
    StepFrames(3);
    EXPECT_FALSE(view.texture->gameObject().activeSelf());
    EXPECT_TRUE(LoadURLTexture::textureData.empty());
    // With neither text nor photo the button only raises the tip. This also proves that the old
    // photo does not count as content.
    ASSERT_TRUE(ClickInView("Content/ReleaseCircleButton"));
    EXPECT_EQ(TipText(), "请先输入任意内容或图片");
    EXPECT_TRUE(StoredPosts().empty());
}

// One draft goes through every way of staying, cancel, Escape and a refused post, before the
// confirmed way back discards it.
TEST_F(NewPostTest, BackAsksAndCancelOrARefusalKeepsTextAndPhoto) {
    OpenClassTab();
    NewCircleControl& view = OpenNewPost();
    view.contentInput->SetValue("草稿");
    Pick(PhotoFile("draft.png", 30, 30));

    ASSERT_TRUE(ClickInView("Content/TitleBar/BackButton"));
    EXPECT_EQ(DialogText(), "是否确定返回?");
    ASSERT_TRUE(Click(*TipsControl::Instance->dialogCancelButton));
    EXPECT_EQ(CurrentView(), "NewCircleView");
    // The same view object is read again: cancelling closes the dialog and does not rebuild the
    // view.
    EXPECT_EQ(view.contentInput->value(), "草稿");
    EXPECT_FALSE(LoadURLTexture::textureData.empty());

    // Escape is not handled here.
    engine::Input::SetKey(engine::KeyCode::Escape, true);
    Step();
    engine::Input::SetKey(engine::KeyCode::Escape, false);
    Step();
    EXPECT_FALSE(DialogShown());
    EXPECT_EQ(CurrentView(), "NewCircleView");

    // A text over the stand-in's limit is refused: the tip, and the view keeps both.
    view.contentInput->SetValue(std::string(3000, 'a'));
    ASSERT_TRUE(ClickInView("Content/ReleaseCircleButton"));
    EXPECT_TRUE(TipShown());
    EXPECT_EQ(CurrentView(), "NewCircleView");
    // The text is plain ASCII, one byte per character, so the size is still 3000 if nothing was
    // cut.
    EXPECT_EQ(view.contentInput->value().size(), 3000u);
    EXPECT_FALSE(LoadURLTexture::textureData.empty());
    CloseTip();

    ASSERT_TRUE(ClickInView("Content/TitleBar/BackButton"));
    ASSERT_TRUE(Click(*TipsControl::Instance->dialogOkButton));
    EXPECT_EQ(CurrentView(), "ClassView");
    // Neither the refused post nor the abandoned draft reached the database.
    EXPECT_TRUE(StoredPosts().empty());
}

}  // namespace
}  // namespace circle
