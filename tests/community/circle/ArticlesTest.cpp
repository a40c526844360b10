// The class articles: the tiles of the community view's article tab, their likes, the article
// view with its long picture, and the stand-alone article list.

#include <gtest/gtest.h>

#include "app/kit/AppControl.h"
#include "community/circle/CircleScenes.h"
#include "community/circle/ClassArticleControl.h"
#include "community/circle/ClassControl.h"
#include "engine/core/Input.h"
#include "engine/core/Templates.h"
#include "engine/text/TimeFormat.h"
#include "standins/backend/ArticleTable.h"
#include "tests/community/circle/CircleTest.h"
#include "tests/support/http/WebSteps.h"

namespace circle {
namespace {

using engine::testing::StepWebUntil;

// Each test first writes its articles into the backend and then opens a view, so the view's
// request finds them. The tests run against real replies; nothing in the reply path is replaced.
class ArticlesTest : public CircleTest {
protected:
    // An article in the stand-in: its tile and its page as stored pictures.
    std::string AddArticle(const std::string& title, bool likesShown, int pageHeight, int daysAgo) {
        // Both pictures are stored first because the article record refers to them by the names
        // StorePicture returns. pageHeight is left to the caller so that a test can recognise the
        // loaded page by its height.
        const std::string tile = StorePicture(48, 27);
        const std::string page = StorePicture(72, pageHeight);
        // Tiles are listed newest first, so daysAgo decides an article's index: the smallest value
        // becomes tile 0.
        const std::string addtime = engine::text::DefaultDateTimeText(clock.Now().AddDays(-daysAgo));
        return std::to_string(backend->database().Transact([&](standins::backend::Connection& connection) {
            return standins::backend::ArticleTable(connection)
                .Add({0, title, tile, page, addtime, 0, likesShown});
        }));
    }
    // The article tab, stepped until every tile is built.
    SocialCircleControl& OpenArticles(std::size_t tiles) {
        // The wait ends the first time the count equals `tiles`. Pass the full number of articles
        // added, since a smaller one could be met while tiles are still being built.
        SocialCircleControl& view = OpenClassTab();
        EXPECT_TRUE(ClickTab("Tab4"));
        EXPECT_TRUE(StepWebUntil([&] { return view.buttonlist.size() == tiles; }));
        StepFrames(2);
        return view;
    }
};

// The articles are one and two days old, so tile 0 is the one with a like count and tile 1 the one
// without.
TEST_F(ArticlesTest, TilesAreBuiltOnePerFrameAndShowTheirLikesUnlessTheCountIsMinusOne) {
    AddArticle("新的", true, 100, 1);
    AddArticle("不计数", false, 100, 2);
    SocialCircleControl& view = OpenClassTab();
    ASSERT_TRUE(ClickInView("Content/Tab4"));
    EXPECT_EQ(view.buttonlist.size(), 2u);
    ASSERT_EQ(view.articlelist.size(), 2u);
    // Counts travel as text; an article added with likesShown false arrives as "-1".
    EXPECT_EQ(view.articlelist[1].likes, "-1");
    ArticleButton& shown = *view.buttonlist[0];
    ArticleButton& hidden = *view.buttonlist[1];
    EXPECT_TRUE(shown.likesObj->activeSelf());
    EXPECT_EQ(shown.likeButton->countLabel->text(), "0");
    EXPECT_EQ(shown.likeButton->likeSprite->spriteName(), "zan");
    EXPECT_FALSE(hidden.likesObj->activeSelf());
    EXPECT_FALSE(LoadingShown());

    // A like answered 1: "zan1" and 1; a count of "-1" changes nothing.
    ASSERT_TRUE(Click(*shown.likeButton));
    EXPECT_EQ(shown.likeButton->countLabel->text(), "1");
    EXPECT_EQ(shown.likeButton->likeSprite->spriteName(), "zan1");
    hidden.SetLikes("-1", true);
    EXPECT_FALSE(hidden.likesObj->activeSelf());
    // A second tap asks again; the stand-in counts a user once.
    ASSERT_TRUE(Click(*shown.likeButton));
    // The count is cumulative for the script: the first tap gave one request and this tap the
    // second, while the label stays at 1.
    EXPECT_TRUE(Answered("ClassArticleLike", 2u));
    EXPECT_EQ(shown.likeButton->countLabel->text(), "1");
}

TEST_F(ArticlesTest, TheArticleViewTakesTheLongPicturesHeightAndEscapeGoesBack) {
    AddArticle("长文", true, 5000, 1);
    SocialCircleControl& view = OpenArticles(1);
    ASSERT_TRUE(Click(*view.buttonlist[0]));
    EXPECT_EQ(CurrentView(), CircleTemplates::classArticleView);
    ClassArticleControl& article = *ClassArticleControl::Instance.get();
    EXPECT_EQ(article.titleLabel->text(), "长文");
    EXPECT_EQ(view.articleTitle, "长文");
    // The page picture arrives over a request of its own, after the view has opened, so its height
    // has to be waited for.
    ASSERT_TRUE(StepWebUntil([&] { return article.articleTexture->height() == 5000; }));
    Step();
    EXPECT_FALSE(LoadingShown());

    // The key is down for one step and up for the next, so the view sees a single press and
    // nothing leaks into later steps.
    engine::Input::SetKey(engine::KeyCode::Escape, true);
    Step();
    engine::Input::SetKey(engine::KeyCode::Escape, false);
    Step();
    EXPECT_EQ(CurrentView(), "ClassView");
    // Indices outside the list open nothing.
    view.LookArticle(3);
    // One article is listed, so the only valid index is 0.
    EXPECT_EQ(CurrentView(), "ClassView");
}

// This list is created from its template instead of being reached by clicks. The database holds no
// articles here, so the tiles come only from the entries set by hand.
TEST_F(ArticlesTest, TheStandAloneListPlacesItsTilesAtFixedSteps) {
    StartWithLogin(me);
    engine::GameObject* root = engine::Templates::Instantiate(CircleTemplates::classListView,
                                                              AppControl::Instance->viewParent.get());
    ASSERT_NE(root, nullptr);
    Step();
    ASSERT_TRUE(Settle());
    ClassControl& list = *ClassControl::Instance.get();
    // The list's own request is finished before the entries are replaced, so its reply cannot mix
    // with them.
    EXPECT_TRUE(Answered("ClassGetArticlesInfo", 1u));
    // The first field is the id that UpdateArticleLikes looks up, the second the title and the
    // fourth the like count.
    list.articlelist = {{"1", "一", "", "3", ""}, {"2", "二", "", "-1", ""}, {"3", "三", "", "0", ""}};
    list.SetArticles();
    // One tile is built per frame, so three entries need three frames.
    StepFrames(3);
    ASSERT_EQ(list.buttonlist.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(list.buttonlist[i]->transform().localPosition(),
                  list.startPosition + list.posInterval * static_cast<float>(i));
    EXPECT_EQ(list.buttonlist[0]->likeButton->countLabel->text(), "3");
    EXPECT_FALSE(list.buttonlist[1]->likesObj->activeSelf());
    // The first argument is an id, not an index: "3" is the third entry, at index 2.
    list.UpdateArticleLikes("3", "1");
    EXPECT_EQ(list.buttonlist[2]->likeButton->likeSprite->spriteName(), "zan1");
    // Taller screens start lower down by the factor and the extra scroll height.
    list.yRatio = 1.2f;
    list.scrollChangeHeight = 100;
    // The expected height is 120 * 1.3 + 100 = 256. Only the computed base is checked; the tiles
    // already built are not placed again.
    EXPECT_EQ(list.TileBase(), engine::Vector3(0, 120 * 1.3f + 100, 0));
}

}  // namespace
}  // namespace circle
