/*
 * Links a list of class articles to its tiles, and the tiles to the community view. The static
 * helpers work on an article list and a parallel tile list that the caller owns: they fill tiles,
 * send and show likes and open an article. A click goes the other way, handing the tile's index to
 * the SocialCircleControl instance, and does nothing when there is none. Sending a like changes no
 * tile; ShowLiked does that once it is given the article's id and count.
 */
#include "community/circle/ArticleButton.h"

#include <algorithm>

#include "app/backend/AppPhp.h"
#include "app/kit/AppControl.h"
#include "app/kit/LoadURLTexture.h"
#include "community/circle/SocialCircleControl.h"

namespace circle {

void ArticleLikeButton::SetLikeInfo(const std::string& likes, bool liked) {
    if (likeSprite)
        likeSprite->SetSpriteName(liked ? kLiked : kNotLiked);
    if (countLabel)
        countLabel->SetText(likes);
}

void ArticleLikeButton::DoOnClick() {
    if (SocialCircleControl* view = SocialCircleControl::Instance.get(); view && articleButton)
        view->LikeArticle(articleButton->index);
}

// Tiles are appended, so this has to run in article order from index 0: ShowLiked later finds an
// article's tile by the same index.
void ArticleButton::FillTile(engine::GameObject& tile, std::size_t index, const Articles& articles,
                             Tiles& tiles) {
    auto* button = tile.GetComponent<ArticleButton>();
    if (!button || index >= articles.size())
        return;
    button->SetButton(index, articles[index].titleurl, articles[index].likes);
    tiles.emplace_back(button);
}

void ArticleButton::SendLike(engine::Component& owner, const char* caller, const Articles& articles,
                             std::size_t index) {
    AppPhp* php = AppPhp::Require(caller);
    if (php && index < articles.size())
        owner.StartRoutine(php->LikeArticle(articles[index].id));
}

void ArticleButton::Open(const Articles& articles, std::size_t index, const std::string& view,
                         std::string& title, std::string& contenturl) {
    if (index >= articles.size())
        return;
    title = articles[index].title;
    contenturl = articles[index].contenturl;
    if (AppControl* control = AppControl::Instance.get())
        control->ChangeViewStay(view);
}

void ArticleButton::ShowLiked(const Articles& articles, const Tiles& tiles, const std::string& articleid,
                              const std::string& likes) {
    const auto found = std::find_if(articles.begin(), articles.end(),
                                    [&](const CommunityViews::ArticleInfo& a) { return a.id == articleid; });
    // An unknown id gives articles.size(), which the next check turns away as long as there are no
    // more tiles than articles.
    const auto index = static_cast<std::size_t>(found - articles.begin());
    if (index < tiles.size() && tiles[index])
        tiles[index]->SetLikes(likes, true);
}

void ArticleButton::SetButton(std::size_t tileIndex, const std::string& textureurl,
                              const std::string& likes) {
    index = tileIndex;
    engine::GameObject& target = tweenTarget ? *tweenTarget : gameObject();
    if (!textureurl.empty())
        StartRoutine(LoadURLTexture::IELoadImage(target.GetComponent<engine::UITexture>(), textureurl, true));
    // A newly filled tile starts with the not-liked sprite.
    SetLikes(likes, false);
}

void ArticleButton::SetLikes(const std::string& likes, bool liked) {
    // "-1" returns before anything is touched, so a hidden like group stays hidden; a count of "0"
    // does show it.
    if (likes == kNoLikes)
        return;
    if (likesObj && !likesObj->activeSelf())
        likesObj->SetActive(true);
    if (likeButton)
        likeButton->SetLikeInfo(likes, liked);
}

void ArticleButton::DoOnClick() {
    if (SocialCircleControl* view = SocialCircleControl::Instance.get())
        view->LookArticle(index);
}

}  // namespace circle
