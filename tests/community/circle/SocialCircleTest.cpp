// The community view against the stand-in: its tabs and their requests, the post pages and their
// rows, likes, deletion, the team rows, the picture viewer and the keys.

#include <gtest/gtest.h>

#include "app/backend/AppPhp.h"
#include "app/state/AppGlobal.h"
#include "community/circle/GroupItem.h"
#include "community/circle/PictureViewer.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/ui/UIEventSystem.h"
#include "standins/backend/TeamTable.h"
#include "tests/community/circle/CircleTest.h"
#include "tests/support/http/WebSteps.h"

namespace circle {
namespace {

using engine::testing::StepWebUntil;

using SocialType = SocialCircleControl::SocialType;

// Adds nothing of its own to CircleTest; the accounts, the post and click helpers and the row
// lookup used below are inherited.
class SocialCircleTest : public CircleTest {};

// The last value of a post sets its place in the list, the smaller the newer: 1 is listed before
// 2, although the posts belong to different users.
TEST_F(SocialCircleTest, EachTabAsksForItsOwnListAndShowsOnlyItsContainer) {
    AddPost(me, {"我的", "", "", 1});
    AddPost(other, {"别人的", "", "", 2});
    SocialCircleControl& view = OpenClassTab();
    EXPECT_EQ(view.socialType, SocialType::CIRCLEALL);
    EXPECT_TRUE(Answered("SocialCircleInfo", 1u));
    EXPECT_EQ(ListedTexts(), (std::vector<std::string>{"我的", "别人的"}));
    EXPECT_FALSE(LoadingShown());

    // What one tab must lead to: the view's type, the script it asks and the containers left
    // active. The post tools have no flag of their own because they follow `posts`.
    struct Case {
        const char* tab;
        SocialType type;
        const char* script;
        bool posts, articles, teams;
    };
    const std::vector<Case> cases = {
        {"Tab2", SocialType::CIRCLEMY, "SocialCircleInfo", true, false, false},
        {"Tab3", SocialType::GROUP, "GroupUserGet", false, false, true},
        {"Tab4", SocialType::CLASS, "ClassGetArticlesInfo", false, true, false},
        {"Tab1", SocialType::CIRCLEALL, "SocialCircleInfo", true, false, false},
    };
    // Tab1 is already shown, so it comes last, when choosing it is a real change again. The count
    // is read before the click because tabs share a script: SocialCircleInfo stands at 1 after
    // opening, Tab2 must bring it to 2 and Tab1 to 3.
    for (const Case& c : cases) {
        const std::size_t before = Served(c.script);
        ASSERT_TRUE(ClickTab(c.tab)) << c.tab;
        EXPECT_EQ(view.socialType, c.type) << c.tab;
        EXPECT_TRUE(Answered(c.script, before + 1)) << c.tab;
        EXPECT_EQ(view.listParent->activeSelf(), c.posts) << c.tab;
        EXPECT_EQ(view.postTools->activeSelf(), c.posts) << c.tab;
        EXPECT_EQ(view.articleParent->activeSelf(), c.articles) << c.tab;
        EXPECT_EQ(view.groupView->activeSelf(), c.teams) << c.tab;
    }
    // "我的" sent "MY": only the user's own post came.
    ASSERT_TRUE(ClickTab("Tab2"));
    EXPECT_EQ(view.shareType, SocialCircleControl::ShareType::MY);
    EXPECT_EQ(ListedTexts(), std::vector<std::string>{"我的"});
    // Teams and articles keep the share type of the posts.
    ASSERT_TRUE(ClickTab("Tab4"));
    EXPECT_EQ(view.shareType, SocialCircleControl::ShareType::MY);
}

// Opening lists 10 of the 12 posts and the update adds the other 2 at start index 10. The third
// request repeats that start index, so its reply holds two posts that are already listed, and list
// and rows must stay at 12.
TEST_F(SocialCircleTest, ChoosingTheShownTabAgainAsksAgainWithTheSamePagingAndClearsNothing) {
    AddPosts(other, 12);
    SocialCircleControl& view = OpenClassTab();
    view.UpdateCircleList();
    ASSERT_TRUE(Settle());
    ASSERT_EQ(view.circlelist.size(), 12u);
    // The anchor is the time that paging is tied to. It is kept here to show that asking again
    // does not take a new one.
    const std::string anchor = view.posts.addtime;

    // Called directly with the arguments of a toggle, its state and its name, so that the shown
    // tab can be reported a second time.
    view.ChangeSocialType(true, "Tab1");
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Answered("SocialCircleInfo", 3u));
    EXPECT_EQ(view.posts.startIndex, 10);
    EXPECT_EQ(view.posts.addtime, anchor);
    EXPECT_EQ(view.circlelist.size(), 12u);
    EXPECT_EQ(ShownRows().size(), 12u);
    // A toggle switched off reports nothing.
    view.ChangeSocialType(false, "Tab3");
    EXPECT_EQ(view.socialType, SocialType::CIRCLEALL);
}

// Both tabs ask the same script, so the reply itself does not tell which list it was meant for. A
// late first reply that was accepted would put the other user's posts under "my posts".
TEST_F(SocialCircleTest, AReplyForAListThatATabChangeClearedIsDropped) {
    AddPost(me, {"我的", "", "", 5});
    AddPosts(other, 10);
    StartWithLogin(me);
    // The first tab's request is on its way when the user switches to "my posts".
    ASSERT_NE(InView("Content/Tabs/ClassTab"), nullptr);
    // OpenClassTab is avoided because it returns with the first list already filled. A bare click
    // and a single frame leave no wait for the reply before the next tab is chosen.
    ASSERT_TRUE(engine::UIEventSystem::Click(*InView("Content/Tabs/ClassTab")));
    Step();
    SocialCircleControl& view = *SocialCircleControl::Instance.get();
    ASSERT_TRUE(engine::UIEventSystem::Click(*InView("Content/Tab2")));
    ASSERT_TRUE(Settle());
    StepFrames(2);
    // Two answers prove that the first request was served as well, so the single listed post is
    // not due to a request that was never sent.
    EXPECT_TRUE(Answered("SocialCircleInfo", 2u));
    EXPECT_EQ(ListedTexts(), std::vector<std::string>{"我的"});
    EXPECT_EQ(ShownRows().size(), 1u);
    // The anchor must come from the list now shown, not from the dropped reply.
    EXPECT_EQ(view.posts.addtime, view.circlelist.front().addtime);
}

// Full page, short page, full page: every entry gets its row at its list index.
TEST_F(SocialCircleTest, AShortPageKeepsEveryLaterRowAtItsListIndex) {
    // Thirty posts with the ages 10 to 39; the first page takes 10 to 19.
    AddPosts(other, 30, 10);
    SocialCircleControl& view = OpenClassTab();
    ASSERT_EQ(view.circlelist.size(), 10u);
    // Three posts slip in among the first page: the second page repeats three listed posts.
    for (int i = 0; i < 3; ++i) AddPost(other, {"插入" + std::to_string(i), "", "", 15});
    // The second page starts at offset 10. With three posts added at age 15, offsets 10 to 12 now
    // hold the listed posts 17, 18 and 19, and offsets 13 to 19 hold 20 to 26. Seven of the ten
    // are new, so the list grows from 10 to 17.
    view.UpdateCircleList();
    ASSERT_TRUE(Settle());
    ASSERT_EQ(view.circlelist.size(), 17u);
    // Offset 20 starts at post 27, past the repeats, so the whole page is new: 17 + 10 = 27.
    view.UpdateCircleList();
    ASSERT_TRUE(Settle());
    StepFrames(2);
    ASSERT_EQ(view.circlelist.size(), 27u);
    // The start index moves by the page size and not by the number of posts added: after pages of
    // 10, 7 and 10 new posts it is 20, not 17.
    EXPECT_EQ(view.posts.startIndex, 20);
    EXPECT_EQ(view.posts.built(), 27u);
    ASSERT_EQ(ShownRows().size(), 27u);
    // Position, stored index, object name and text must agree for every row. Likes and deletions
    // are addressed by index, so a row that is off by one would act on its neighbour's post.
    for (std::size_t i = 0; i < view.circlelist.size(); ++i) {
        SocialCircleItem* row = Row(i);
        ASSERT_NE(row, nullptr) << i;
        EXPECT_EQ(row->index, i);
        EXPECT_EQ(row->name(), "SocialCircleItem" + std::to_string(i));
        EXPECT_EQ(row->body.contentLabel->text(), view.circlelist[i].content) << i;
    }
    // A like on the last post reaches the last row.
    view.LikeCircle(26);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Row(26)->likeLabel->text(), "1");
    EXPECT_EQ(Row(26)->likeSprite->spriteName(), SocialCircleItem::kLiked);
}

TEST_F(SocialCircleTest, APageOfListedPostsBuildsNoRowAndTheAnchorIsTakenOnce) {
    AddPosts(other, 15, 10);
    SocialCircleControl& view = OpenClassTab();
    // The anchor is the time of the newest post on the first page, and later pages are requested
    // with it.
    const std::string anchor = view.circlelist.front().addtime;
    EXPECT_EQ(view.posts.addtime, anchor);
    // The first page again: every post is listed already.
    view.posts.Request(AppPhp::Instance->GetSocialCircle("ALL", 0, 10, view.posts.addtime));
    ASSERT_TRUE(Settle());
    StepFrames(2);
    // All ten posts of the repeated page are recognised as listed, so neither the list nor the
    // rows grow.
    EXPECT_EQ(view.circlelist.size(), 10u);
    EXPECT_EQ(ShownRows().size(), 10u);
    // A newer post and the next page: the anchor stays and keeps the newer post out.
    AddPost(other, {"新的", "", "", 0});
    view.UpdateCircleList();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(view.posts.addtime, anchor);
    // Five of the fifteen posts were left behind the first page: 10 + 5 = 15.
    EXPECT_EQ(view.circlelist.size(), 15u);
    EXPECT_EQ(ListedTexts().front(), "10");
    // A refresh starts again with a new anchor.
    view.RefreshCircle();
    ASSERT_TRUE(Settle());
    StepFrames(2);
    EXPECT_EQ(ListedTexts().front(), "新的");
    EXPECT_EQ(view.posts.addtime, view.circlelist.front().addtime);
    EXPECT_EQ(view.posts.startIndex, 0);
    // The refresh drops the fifteen earlier rows and shows one page, which the newer post now
    // leads.
    EXPECT_EQ(ShownRows().size(), 10u);
}

TEST_F(SocialCircleTest, DeletingTheThirdOfFivePostsHidesItsRowAndALikeOnTheFourthReachesTheFourthRow) {
    AddPosts(me, 5);
    SocialCircleControl& view = OpenClassTab();
    ASSERT_EQ(ShownRows().size(), 5u);
    // The button is offered on the user's own posts; the test with another user's post checks the
    // opposite.
    for (std::size_t i = 0; i < 5; ++i) EXPECT_TRUE(Row(i)->deleteButton->activeSelf());

    // "取消" closes the question and sends nothing.
    ASSERT_TRUE(Click(*Row(2)->deleteButton));
    EXPECT_EQ(DialogText(), "是否确定删除?");
    ASSERT_TRUE(Click(*TipsControl::Instance->dialogCancelButton));
    EXPECT_FALSE(DialogShown());
    EXPECT_TRUE(Answered("SocialCircleDelete", 0u));

    ASSERT_TRUE(Click(*Row(2)->deleteButton));
    ASSERT_TRUE(Click(*TipsControl::Instance->dialogOkButton));
    StepFrames(2);
    EXPECT_TRUE(Answered("SocialCircleDelete", 1u));
    EXPECT_FALSE(LoadingShown());
    // The deleted row is only hidden, and its entry stays in the list: five entries, four visible
    // rows. Removing either would shift the later indices, and row 3 would no longer belong to
    // circlelist[3].
    EXPECT_FALSE(Row(2)->gameObject().activeSelf());
    EXPECT_FALSE(Row(2)->gameObject().destroyRequested());
    EXPECT_EQ(view.circlelist.size(), 5u);
    EXPECT_EQ(ShownRows().size(), 4u);

    // The like button is looked up by its path in the row. A missing button becomes a null
    // pointer, so the assertion below reports it before it is dereferenced.
    engine::GameObject* like =
        Row(3)->gameObject().transform().Find("CommentWidget/LikeButton") != nullptr
            ? &Row(3)->gameObject().transform().Find("CommentWidget/LikeButton")->gameObject()
            : nullptr;
    ASSERT_NE(like, nullptr);
    ASSERT_TRUE(Click(*like));
    EXPECT_EQ(Row(3)->likeLabel->text(), "1");
    EXPECT_EQ(Row(3)->likeSprite->spriteName(), SocialCircleItem::kLiked);
    EXPECT_TRUE(view.circlelist[3].ilike);
    // The neighbour must stay at 0: an index shifted by the deletion would have put the like on
    // another row.
    EXPECT_EQ(Row(4)->likeLabel->text(), "0");
    // Liked again: taken back.
    ASSERT_TRUE(Click(*like));
    EXPECT_EQ(Row(3)->likeLabel->text(), "0");
    EXPECT_EQ(Row(3)->likeSprite->spriteName(), SocialCircleItem::kNotLiked);
}

TEST_F(SocialCircleTest, AnotherUsersPostHasNoDeleteButtonAndTheStandInRefusesToDeleteIt) {
    AddPost(other, {"别人的", "", "", 0});
    SocialCircleControl& view = OpenClassTab();
    ASSERT_EQ(ShownRows().size(), 1u);
    EXPECT_FALSE(Row(0)->deleteButton->activeSelf());
    // Called directly because the row has no button to click. DeleteCircle must come first: it
    // names the post, while EnsureDeleteCircle takes no index and acts on the one chosen before.
    view.DeleteCircle(0);
    view.EnsureDeleteCircle();
    ASSERT_TRUE(Settle());
    // The refusal reaches the user as a tip with a text, and the row stays visible because only a
    // successful deletion may hide it.
    EXPECT_TRUE(TipShown());
    EXPECT_FALSE(TipText().empty());
    EXPECT_TRUE(Row(0)->gameObject().activeSelf());
}

TEST_F(SocialCircleTest, ALikeAnsweredAfterItsListWasClearedChangesNoRow) {
    AddPost(other, {"别人的", "", "", 0});
    SocialCircleControl& view = OpenClassTab();
    // The like is sent before the teams tab clears the posts, so its answer can find no entry to
    // update. It must still count as answered, which shows that the request did go out.
    view.LikeCircle(0);
    ASSERT_TRUE(ClickTab("Tab3"));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(view.circlelist.empty());
    EXPECT_TRUE(Answered("SocialCircleLike", 1u));
    // Answers for ids that are not listed, and indices outside the list, change nothing.
    view.UpdateCircleLikes("999", "7");
    // The first two calls search by id, the next two take an index. The list is empty here, so 5
    // is out of range, and the unchanged view shows that LookCircle opened no post.
    view.DeleteCircleObj("999");
    view.UpdateCircleComments(5, "3");
    view.LookCircle(5);
    EXPECT_EQ(CurrentView(), "ClassView");
}

// Read as markup, the text would shrink to a red "x". Drawn as typed, it keeps its brackets and
// forms a single run in the label's own color.
TEST_F(SocialCircleTest, AnotherUsersNameAndTextAreDrawnAsTyped) {
    const Account marked = RegisterUser("13800000003", "[ff0000]x[-]");
    AddPost(marked, {"[ff0000]x[-]", "", "", 0});
    OpenClassTab();
    ASSERT_EQ(ShownRows().size(), 1u);
    for (const engine::UILabel* label : {Row(0)->body.nameLabel.get(), Row(0)->body.contentLabel.get()}) {
        EXPECT_EQ(label->plainText(), "[ff0000]x[-]");
        ASSERT_EQ(label->runs().size(), 1u);
        EXPECT_EQ(label->runs().front().color, label->color());
    }
}

// The picture is scaled by the smaller of the two screen-to-picture ratios, and not at all if it
// fits. For 3000x7000 the ratios are 0.36 and about 0.274, so the height decides and the width
// becomes 3000 * 1920 / 7000.
TEST_F(SocialCircleTest, ThePictureViewerFitsThePictureToTheScreenWithoutEnlargingIt) {
    struct Case {
        int screenWidth, screenHeight, width, height;
        PictureViewer::Size size;
    };
    const std::vector<Case> cases = {
        {1080, 1920, 640, 480, {640, 480}},      // fits: its own size
        {1080, 1920, 2160, 1000, {1080, 500}},   // too wide: the width meets the edge
        {1080, 1920, 1000, 3000, {640, 1920}},   // too tall: the height meets the edge
        {1080, 1920, 3000, 7000, {822, 1920}},   // both: the height limits, 822.857 truncated
        {1080, 1920, 1081, 1921, {1080, 1919}},  // both by a pixel: the width limits, 1919.2 truncated
        {1080, 1920, 1080, 1920, {1080, 1920}},  // exactly the screen
        {720, 1280, 1000, 333, {720, 239}},      // 239.76 truncated
    };
    for (const Case& c : cases) {
        const PictureViewer::Size size =
            PictureViewer::FitToScreen(c.screenWidth, c.screenHeight, c.width, c.height);
        EXPECT_EQ(size.width, c.size.width) << c.width << "x" << c.height;
        EXPECT_EQ(size.height, c.size.height) << c.width << "x" << c.height;
    }
}

TEST_F(SocialCircleTest, ARowsPictureOpensTheViewerAndItsButtonClosesIt) {
    AddPost(other, {"有图", StorePicture(2160, 1000), "", 0});
    SocialCircleControl& view = OpenClassTab();
    engine::Screen::SetResolution(1080, 1920);
    // The picture arrives over the web after the row is built. A click before that would find no
    // picture to open.
    ASSERT_TRUE(StepWebUntil([&] { return Row(0)->body.contentTexture->picture() != nullptr; }));
    ASSERT_TRUE(Click(Row(0)->body.contentTexture->gameObject()));
    ASSERT_TRUE(view.showTexture->gameObject().activeSelf());
    // 2160x1000 is twice as wide as the screen, so both sides are halved to 1080x500.
    EXPECT_EQ(view.showTexture->width(), 1080);
    EXPECT_EQ(view.showTexture->height(), 500);
    ASSERT_TRUE(Click(view.showTexture->gameObject()));
    EXPECT_FALSE(view.showTexture->gameObject().activeSelf());
    // Without a picture nothing opens.
    view.ShowTexture(nullptr);
    EXPECT_FALSE(view.showTexture->gameObject().activeSelf());
}

TEST_F(SocialCircleTest, TheNewMessageMarkShowsForAWholeCountAboveZeroAndOpeningTheTeamHidesIt) {
    struct Case {
        const char* count;
        bool shown;
    };
    // The number decides, not the text: "00" differs from "0" but is still zero, "-1" is below it,
    // and an empty or non-numeric count shows no mark.
    for (const Case c : {Case{"0", false}, Case{"3", true}, Case{"", false}, Case{"00", false},
                         Case{"-1", false}, Case{"25", true}, Case{"x", false}})
        EXPECT_EQ(GroupItem::HasNewMessages(c.count), c.shown) << c.count;

    // Both teams have the test's user as a member, but only one holds a message. They are stored
    // before the view opens, so the first team request returns both.
    backend->database().Transact([&](standins::backend::Connection& connection) {
        standins::backend::TeamTable teams(connection);
        const std::int64_t team =
            teams.Create("晨练", std::stoll(other.userid), {std::stoll(me.userid)}, "2024-04-30 08:00:00");
        teams.AddMessage(team, std::stoll(other.userid), "早", "2024-04-30 09:00:00");
        (void)teams.Create("安静", std::stoll(other.userid), {std::stoll(me.userid)}, "2024-04-29 08:00:00");
    });
    SocialCircleControl& view = OpenClassTab();
    ASSERT_TRUE(ClickTab("Tab3"));
    StepFrames(2);
    ASSERT_EQ(view.grouplist.size(), 2u);
    // The order of the teams is not assumed: the busy one is found by name, and with two teams the
    // quiet one has index 1 - busyIndex.
    const std::size_t busyIndex = view.grouplist[0].name == "晨练" ? 0 : 1;
    auto* busy = view.groups.Row(busyIndex)->GetComponent<GroupItem>();
    auto* quiet = view.groups.Row(1 - busyIndex)->GetComponent<GroupItem>();
    EXPECT_TRUE(busy->newtips->activeSelf());
    EXPECT_FALSE(quiet->newtips->activeSelf());
    EXPECT_EQ(busy->msgLabel->text(), "[1]");
    EXPECT_EQ(busy->nameLabel->text(), "晨练");
    EXPECT_FALSE(view.groupEmtypView->activeSelf());

    ASSERT_TRUE(Click(*busy));
    // The mark goes with the click itself, without the team list being loaded again.
    EXPECT_FALSE(busy->newtips->activeSelf());
    EXPECT_EQ(view.groupIndex, busyIndex);
    EXPECT_EQ(CurrentView(), "GroupMessagePanel");
}

TEST_F(SocialCircleTest, AUserInNoTeamSeesTheEmptyTeamPanel) {
    SocialCircleControl& view = OpenClassTab();
    ASSERT_TRUE(ClickTab("Tab3"));
    // An empty answer must show the panel and also end the loading display; the test with two
    // teams checks that the panel is hidden otherwise.
    EXPECT_TRUE(view.groupEmtypView->activeSelf());
    EXPECT_FALSE(LoadingShown());
}

TEST_F(SocialCircleTest, JudgeRefreshGroupReloadsTheTeamsOnTheNextFrameOnlyOnTheTeamsTab) {
    SocialCircleControl& view = OpenClassTab();
    // On the posts tab the call must leave the flag unset, or a later frame would reload teams
    // that are not shown.
    view.JudgeRefreshGroup();
    EXPECT_FALSE(view.groupRefresh);
    ASSERT_TRUE(ClickTab("Tab3"));
    ASSERT_TRUE(Answered("GroupUserGet", 1u));
    // The call only raises the flag; the next frame clears it and sends the request. The second
    // answer therefore needs a step first and then time to settle.
    view.JudgeRefreshGroup();
    EXPECT_TRUE(view.groupRefresh);
    Step();
    EXPECT_FALSE(view.groupRefresh);
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Answered("GroupUserGet", 2u));
}

TEST_F(SocialCircleTest, EscapeAsksWhetherToQuit) {
    OpenClassTab();
    // The key is down for one frame and released for the next, so that the test makes a single
    // press.
    engine::Input::SetKey(engine::KeyCode::Escape, true);
    Step();
    engine::Input::SetKey(engine::KeyCode::Escape, false);
    Step();
    EXPECT_EQ(DialogText(), "是否确定退出?");
    ASSERT_TRUE(Click(*TipsControl::Instance->dialogCancelButton));
    EXPECT_FALSE(DialogShown());
    EXPECT_EQ(CurrentView(), "ClassView");
}

}  // namespace
}  // namespace circle
