#pragma once
// A class-article tile: its picture (the button's own target widget) opens the article, and its
// like group (hidden until the article has a count to show) holds the like button with its sprite
// and count. The tiles always report to the community view.

#include <cstddef>
#include <string>
#include <vector>

#include "app/backend/CommunityViews.h"
#include "app/kit/KelvoButtonBase.h"
#include "engine/core/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"

namespace circle {

class ArticleButton;

class ArticleLikeButton : public KelvoButtonBase {
public:
    static constexpr const char* kLiked = "zan1";
    static constexpr const char* kNotLiked = "zan";

    engine::Ref<ArticleButton> articleButton;
    engine::Ref<engine::UISprite> likeSprite;
    engine::Ref<engine::UILabel> countLabel;

    void SetLikeInfo(const std::string& likes, bool liked);
    void DoOnClick() override;
};

class ArticleButton : public KelvoButtonBase {
public:
    using Articles = std::vector<CommunityViews::ArticleInfo>;
    using Tiles = std::vector<engine::Ref<ArticleButton>>;

    // The like count of an article that shows none.
    static constexpr const char* kNoLikes = "-1";

    // What the article lists do with their tiles (the community view's and the stand-alone one):
    // fill the tile made for articles[index] and list it in `tiles` (index-parallel to articles),
    // and show a like answered for an article on its tile.
    static void FillTile(engine::GameObject& tile, std::size_t index, const Articles& articles, Tiles& tiles);
    static void ShowLiked(const Articles& articles, const Tiles& tiles, const std::string& articleid,
                          const std::string& likes);
    // Sends the like of articles[index] as a routine of `owner` (`caller` names it in the log).
    static void SendLike(engine::Component& owner, const char* caller, const Articles& articles,
                         std::size_t index);
    // Opens articles[index] in `view` over the current view, with its title and address.
    static void Open(const Articles& articles, std::size_t index, const std::string& view, std::string& title,
                     std::string& contenturl);

    std::size_t index = 0;
    engine::Ref<engine::GameObject> likesObj;
    engine::Ref<ArticleLikeButton> likeButton;

    void SetButton(std::size_t index, const std::string& textureurl, const std::string& likes);
    void SetLikes(const std::string& likes, bool liked);
    void DoOnClick() override;
};

}  // namespace circle
